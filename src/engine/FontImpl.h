// Inside of a Font: the FreeType face, the HarfBuzz font over it and the bytes both read from.
// Private to the text engine (Font.cpp, GlyphAtlas.cpp, ShapedText.cpp); game code never sees it.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Font;

/// The one FreeType library of the process (made on first use, never released: faces held by
/// static fonts may outlive any other static).
FT_Library freetype_library();

/// Bumped whenever a fallback list or the default font changes; shaped text reshapes when the
/// generation it was shaped under is older.
uint64_t font_config_generation();
void bump_font_config_generation();

struct FontImpl {
  ~FontImpl();

  /// Unique id for atlas keys (never reused in a run, unlike addresses).
  uint32_t uid = 0;
  std::vector<uint8_t> bytes;  // kept alive: FreeType reads the face from them (empty for a
                               // face FreeType opened from its file)
  FT_Face face = nullptr;
  hb_font_t* hb = nullptr;
  int upem = 1000;
  bool scalable = true;
  /// A colour face: bitmap-only with colour strikes (CBDT, sbix). Its glyphs come from the
  /// strike `strike` of `strike_ppem` px and are scaled to the size asked.
  bool color = false;
  int strike = 0;
  double strike_ppem = 0;
  /// Vertical metrics in font units (a bitmap-only face reports none on the FT face, so they
  /// come from its hhea table).
  int ascender = 0, descender = 0, height = 0;
  /// Pixel size the FT face is currently set to, in 1/64 px (0: not set yet).
  long ft_size_26_6 = 0;
  std::vector<std::shared_ptr<Font>> fallbacks;

  /// Sets the FreeType face to `size_26_6` (1/64 px) when it is not set to it already (a colour
  /// face selects its strike instead, whatever the size).
  bool set_ft_size(long size_26_6);
};

}  // namespace eng
