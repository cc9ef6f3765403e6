// Fonts made from bytes in memory (OpenType/CFF, TrueType, WOFF2, and colour-bitmap emoji faces)
// with fallback chains, and shaped text that draws from a shared glyph atlas.
//
// Contract used by the controls (Label, Button, LineEdit) and the toolkit:
//   auto f = Font::from_bytes(bytes);             // nullptr when the bytes are not a font
//   f->add_fallback(Font::from_file("/usr/share/fonts/.../NotoSansSymbols2-Regular.ttf"));
//   ShapedText t; t.set_text("Hello ★"); t.set_font(f); t.set_size(48); t.set_wrap_width(400);
//   Vec2 box = t.size();                           // measured, outline included
//   t.draw(item, top_left, style);                 // textured quads into `item`'s draw list
//
// Glyphs come from FreeType (greyscale antialiasing, light hinting) and are kept in one shared
// atlas keyed by face, pixel size, outline and glyph (GlyphAtlas.h). Shaping is HarfBuzz, per
// run of characters that one face of the chain draws. Text runs left to right only.
//
// Colour faces (bitmap-only emoji fonts such as Noto Color Emoji) sit in the same chains. Their
// glyphs are scaled from the face's fixed strike, drawn in their own colours (the text colour's
// alpha still fades them), and outlines and shadows use their dilated silhouette. Which face a
// symbol takes depends on its presentation: characters that are emoji by default (and any
// character followed by U+FE0F) look in the colour faces first, every other character looks in
// the outline faces first (U+FE0E forces that), each falling back to the other kind.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class CanvasItem;
struct FontImpl;

/// Which kind of face a character prefers (see resolve).
enum class Presentation : uint8_t {
  Default,  // by the character: colour for emoji-by-default characters, else outline
  Text,     // outline faces first (the character was followed by U+FE0E)
  Emoji,    // colour faces first (the character was followed by U+FE0F)
};

class Font {
 public:
  ~Font();
  /// A font from the bytes of a font file; nullptr when they hold no face.
  static std::shared_ptr<Font> from_bytes(std::vector<uint8_t> bytes, int face_index = 0);
  /// A font from a file on disk; nullptr when missing or unreadable.
  static std::shared_ptr<Font> from_file(const std::string& path, int face_index = 0);
  /// How many faces the bytes hold (0 when they are not a font). A collection (TTC) holds
  /// several; OpenType, TrueType and WOFF2 files hold one.
  static int face_count(const std::vector<uint8_t>& bytes);

  /// Characters this face lacks come from the fallbacks, in order.
  void add_fallback(std::shared_ptr<Font> f);
  const std::vector<std::shared_ptr<Font>>& fallbacks() const;
  /// The engine-wide fallback used by every text whose font (and its chain) lacks a character,
  /// and by texts that have no font at all.
  static void set_default(std::shared_ptr<Font> f);
  static std::shared_ptr<Font> default_font();
  /// The face that draws `cp` for text set in `f`: `f`, then its fallbacks depth-first, then
  /// the engine-wide default and its chain (each face once). `f` may be null (the default's
  /// chain alone). Null when no face of the chain has the character. The walk first visits
  /// only the faces of the preferred kind (colour faces when the character prefers colour,
  /// outline faces otherwise) and then, when none of those has it, the other kind.
  static std::shared_ptr<Font> resolve(const std::shared_ptr<Font>& f, char32_t cp,
                                       Presentation p = Presentation::Default);
  /// True when `cp` looks in colour faces first under Presentation::Default: Unicode's
  /// emoji-by-default characters (the padlock U+1F512 among them) and the extra symbols set
  /// with set_color_symbols.
  static bool prefers_color(char32_t cp);
  /// Symbols that are text by default in Unicode but should still draw in colour when a colour
  /// face has them (replaces the earlier list; empty by default).
  static void set_color_symbols(std::u32string symbols);
  static const std::u32string& color_symbols();
  /// Glyphs are rasterised at size x this factor and drawn at size: set it to the ratio of
  /// output px to canvas px so text stays crisp on scaled screens (default 1). Items drawn
  /// before the change keep their old glyphs until they redraw.
  static void set_oversampling(double factor);
  static double oversampling();

  /// True when this face itself (not its fallbacks) has a glyph for the code point.
  bool has_glyph(char32_t cp) const;
  /// True for a colour face: its glyphs are colour bitmaps from a fixed strike, scaled to size.
  bool is_color() const;
  /// Family name as the face reports it ("" when the face has no name records).
  std::string family_name() const;
  /// Number of glyphs in the face.
  int glyph_count() const;
  /// Metrics at a pixel size.
  double ascent(double size) const;
  double descent(double size) const;
  double line_height(double size) const;

  FontImpl* impl() const { return impl_.get(); }

 private:
  Font();
  std::unique_ptr<FontImpl> impl_;
};

enum class HAlign : uint8_t { Left, Center, Right, Fill };
enum class VAlign : uint8_t { Top, Center, Bottom, Fill };

/// How shaped text is painted.
struct TextStyle {
  Color color{1, 1, 1, 1};
  /// Outline thickness in px (0 = none), drawn under the fill: a stroke this wide centred on
  /// the glyph's edge, so it reaches outline_size / 2 px past the letter (1 to 28 in use).
  int outline_size = 0;
  Color outline_color{0, 0, 0, 1};
  /// Drop shadow (alpha 0 = none), its offset in px and its own outline (same measure as
  /// outline_size), drawn under the outline.
  Color shadow_color{0, 0, 0, 0};
  Vec2 shadow_offset{1, 1};
  int shadow_outline_size = 0;
};

/// One positioned glyph of shaped text (for carets, hit tests and tests).
struct ShapedGlyph {
  /// The face it comes from (kept alive by the shaped text).
  const Font* font = nullptr;
  uint32_t glyph = 0;
  /// Index of the first character (code point, after upper-casing) the glyph draws.
  int cluster = 0;
  int line = 0;
  /// Pen position on the baseline, in px from the box's top-left, lines left-aligned.
  Vec2 pos;
  double advance = 0;
};

struct ShapedTextImpl;

/// A string shaped with HarfBuzz, wrapped to a width. Shaping is cached until its text, font,
/// size or upper-casing changes (or a fallback chain does); a new wrap width or outline room
/// only breaks the lines again. Nothing is reshaped per frame; drawing reuses atlas glyphs.
/// A short paragraph that any text shaped lately in the same font and size is taken from that
/// shaping, and a counter's (set_warm_digits) new number is put together from its characters'
/// shaping where the face allows; both give exactly HarfBuzz's glyphs and positions.
class ShapedText {
 public:
  ShapedText();
  ~ShapedText();
  ShapedText(ShapedText&&) noexcept;
  ShapedText& operator=(ShapedText&&) noexcept;

  void set_text(const std::string& utf8);
  const std::string& text() const;
  void set_font(std::shared_ptr<Font> f);
  void set_size(double px);
  double font_size() const;
  /// Wrap at this width in px, the outline's room included, so size().x never exceeds it
  /// unless one character alone is wider (<= 0: one line per explicit line break). Lines break
  /// at spaces; a word longer than the width breaks between characters.
  void set_wrap_width(double px);
  void set_align(HAlign a);
  /// Extra room in px kept on every side for the outline (the box grows by 2 x px, the glyphs
  /// move in by px). The style's outline reaches outline_size / 2 past the letters, so passing
  /// the style's outline_size leaves room for the outline and most shadows.
  void set_outline_size(int px);
  /// Upper-cases the text before shaping (ASCII and Latin-1 letters).
  void set_uppercase(bool on);
  /// The characters every counter may come to show: digits, the thousands comma and the
  /// decimal point. A counter's own signs ("/", "%", "+", "x") come from its text.
  static constexpr const char* COUNTER_CHARS = "0123456789,.";
  /// Marks text that shows changing numbers (scores, counts, gold). Its first draw at a font,
  /// size and outline queues COUNTER_CHARS (once per font, size and outline for all such texts)
  /// and the glyphs of its text then (its words and signs) at every sub-pixel phase for
  /// rasterising ahead, and the scene tree works the queue off a few glyphs a frame
  /// (GlyphAtlas::queue_warm). A new number, which shifts a centred or right-aligned text to new
  /// phases, then draws from glyphs already in the atlas. Costs about 50 small glyphs per font,
  /// size and outline (tens of KB of atlas): meant for the few counters a screen keeps showing,
  /// set by their owners, never for every text nor for one-off pops.
  void set_warm_digits(bool on);
  bool warm_digits() const;

  /// The laid-out box in px (widest line, all lines), including the outline's room.
  Vec2 size() const;
  int line_count() const;
  /// Baseline of the first line measured from the top of the box.
  double first_baseline() const;
  /// Draws into `item` (its current draw transform applies) with the box's top-left at `pos`;
  /// `box_width` > 0 aligns lines within that width.
  void draw(CanvasItem& item, Vec2 pos, const TextStyle& style, double box_width = -1) const;

  /// Width of line `i` in px without the outline's room (0 when out of range).
  double line_width(int i) const;
  /// Height of one line in px (the font's line height at the size).
  double line_height() const;
  /// The laid-out glyphs (shapes first if needed).
  const std::vector<ShapedGlyph>& glyphs() const;
  /// How many times this text has been shaped: it changes only when the text, font, size,
  /// wrap width or upper-casing changed (or a fallback chain did).
  int shape_count() const;

 private:
  std::unique_ptr<ShapedTextImpl> impl_;
};

/// Builds the engine-wide fallback chain from the system fonts the install script brings
/// (Noto Sans, Noto Sans Symbols 2, Noto Sans Symbols, DejaVu Sans, Symbola, Noto Color Emoji),
/// makes its head the default font and answers it; missing files are skipped (null when none
/// is there). Also sets the symbols that draw in colour (set_color_symbols). Runs its search
/// once; later calls answer the same head.
std::shared_ptr<Font> install_fallback_fonts();

}  // namespace eng
