// One paragraph's shaping as the text engine keeps it between HarfBuzz and the line breaker:
// glyphs in logical order with their face, clusters counted from the paragraph's start, and
// HarfBuzz's positions in 1/64 px. Private to the text engine (ShapedText.cpp, ShapeCache.cpp,
// CounterShaper.cpp); game code never sees it.
#pragma once
#include <hb.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Font;
struct FontImpl;

/// One glyph as HarfBuzz places it (positions in 1/64 px).
struct RunGlyph {
  const Font* font = nullptr;
  uint32_t glyph = 0;
  int cluster = 0;  // character index within the paragraph
  int32_t x_advance = 0, x_offset = 0, y_offset = 0;
  bool operator==(const RunGlyph&) const = default;
};

/// A shaped paragraph and the faces its glyphs come from (each once, kept alive).
struct ShapedRun {
  std::vector<RunGlyph> glyphs;
  std::vector<std::shared_ptr<Font>> faces;
  void clear() {
    glyphs.clear();
    faces.clear();
  }
  /// Adds `f` to faces unless it is there already.
  void hold(const std::shared_ptr<Font>& f);
};

/// Shapes the characters [start, start + len) of the paragraph `cps[0, n)` in `face` at
/// `scale` (1/64 px) and appends the glyphs to `out` (font = `font`, clusters within the
/// paragraph). The whole paragraph is HarfBuzz's context. `script` HB_SCRIPT_INVALID lets
/// HarfBuzz guess it from the characters, as it does for any run.
void shape_run(const Font& font, const char32_t* cps, int n, int start, int len, int scale,
               hb_script_t script, std::vector<RunGlyph>& out);

/// Characters that stay in the face of the character before them (marks, joiners, variation
/// selectors): splitting them off would break the cluster.
bool sticks_to_previous(char32_t cp);

/// The script HarfBuzz guesses for a run: its first character of a script other than Common,
/// Inherited and Unknown (HB_SCRIPT_INVALID when it has none).
hb_script_t guessed_script(const char32_t* cps, int len);

}  // namespace eng
