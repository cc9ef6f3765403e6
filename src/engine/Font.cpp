// Fonts from bytes: FreeType opens the face (OpenType/CFF, TrueType, collections and WOFF2, the
// last through FreeType's own Brotli-backed reader) and HarfBuzz shapes over the same face.
#include "engine/Font.h"

#include <hb-ft.h>
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <filesystem>

#include "engine/FontImpl.h"

namespace eng {

namespace {
std::shared_ptr<Font> g_default;
uint64_t g_config_gen = 1;
uint32_t g_next_uid = 1;
double g_oversampling = 1.0;
// Font files larger than this are refused (a font for this game is well under a megabyte; the
// largest system fallback is about 3 MB).
constexpr size_t MAX_FONT_BYTES = 64u << 20;
}  // namespace

FT_Library freetype_library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

uint64_t font_config_generation() {
  return g_config_gen;
}
void bump_font_config_generation() {
  ++g_config_gen;
}

FontImpl::~FontImpl() {
  if (hb) hb_font_destroy(hb);
  if (face) FT_Done_Face(face);
}

bool FontImpl::set_ft_size(long size_26_6) {
  if (!face) return false;
  if (color) {
    // One fixed strike: every size is scaled from it (GlyphAtlas).
    if (ft_size_26_6 == -1) return true;
    if (FT_Select_Size(face, strike) != 0) return false;
    ft_size_26_6 = -1;
    return true;
  }
  if (size_26_6 == ft_size_26_6) return true;
  if (FT_Set_Char_Size(face, 0, size_26_6, 72, 72) != 0) return false;
  ft_size_26_6 = size_26_6;
  return true;
}

Font::Font() : impl_(std::make_unique<FontImpl>()) {}
Font::~Font() = default;

namespace {

/// Reads the metrics of the face `im.face` and puts HarfBuzz over it; false when the face is
/// of no use for text.
bool adopt_face(FontImpl& im) {
  FT_Face face = im.face;
  // Outline faces are rasterised from their outlines at every size. Of the faces that hold
  // nothing but bitmap strikes only colour ones (emoji) are taken: their largest strike is
  // scaled to each size. Other bitmap-only faces would give blocky letters and are refused.
  if (face->num_glyphs <= 0) return false;
  im.upem = face->units_per_EM;
  im.ascender = face->ascender;
  im.descender = face->descender;
  im.height = face->height;
  if (!FT_IS_SCALABLE(face)) {
    // FreeType leaves the em and the vertical metrics of a bitmap-only face unset; its head
    // and hhea tables still hold them, and HarfBuzz's advances are in the same units.
    auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
    auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (!head || !hhea || head->Units_Per_EM == 0) return false;
    im.upem = head->Units_Per_EM;
    im.ascender = hhea->Ascender;
    im.descender = hhea->Descender;
    im.height = hhea->Ascender - hhea->Descender + hhea->Line_Gap;
    if (!FT_HAS_COLOR(face) || face->num_fixed_sizes <= 0 || !face->available_sizes) return false;
    im.scalable = false;
    im.color = true;
    for (int i = 0; i < face->num_fixed_sizes; ++i)
      if (face->available_sizes[i].y_ppem > face->available_sizes[im.strike].y_ppem) im.strike = i;
    im.strike_ppem = face->available_sizes[im.strike].y_ppem / 64.0;
    if (!(im.strike_ppem > 0) || FT_Select_Size(face, im.strike) != 0) return false;
    im.ft_size_26_6 = -1;
  }
  // A Unicode character map is what every lookup goes through.
  if (!face->charmap || face->charmap->encoding != FT_ENCODING_UNICODE) {
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) return false;
  }
  if (im.upem <= 0) return false;
  hb_face_t* hf = hb_ft_face_create_referenced(face);
  im.hb = hb_font_create(hf);
  hb_face_destroy(hf);
  hb_font_set_scale(im.hb, im.upem, im.upem);
  im.uid = g_next_uid++;
  return true;
}

}  // namespace

std::shared_ptr<Font> Font::from_bytes(std::vector<uint8_t> bytes, int face_index) {
  FT_Library lib = freetype_library();
  if (!lib || bytes.empty() || bytes.size() > MAX_FONT_BYTES || face_index < 0) return nullptr;
  std::shared_ptr<Font> font(new Font());
  FontImpl& im = *font->impl_;
  im.bytes = std::move(bytes);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(lib, im.bytes.data(), static_cast<FT_Long>(im.bytes.size()), face_index,
                         &face) != 0 ||
      !face)
    return nullptr;
  im.face = face;
  if (!adopt_face(im)) return nullptr;
  return font;
}

std::shared_ptr<Font> Font::from_file(const std::string& path, int face_index) {
  // FreeType opens the file itself and maps it rather than reading it: only the pages of the
  // glyphs and tables in use count against memory (the colour emoji face is about 11 MB, of
  // which a game's few pictographs touch a sliver).
  FT_Library lib = freetype_library();
  if (!lib || path.empty() || face_index < 0) return nullptr;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  uintmax_t len = std::filesystem::file_size(path, ec);
  if (ec || len == 0 || len > MAX_FONT_BYTES) return nullptr;
  std::shared_ptr<Font> font(new Font());
  FontImpl& im = *font->impl_;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), face_index, &face) != 0 || !face) return nullptr;
  im.face = face;
  if (!adopt_face(im)) return nullptr;
  return font;
}

int Font::face_count(const std::vector<uint8_t>& bytes) {
  FT_Library lib = freetype_library();
  if (!lib || bytes.empty() || bytes.size() > MAX_FONT_BYTES) return 0;
  FT_Face face = nullptr;
  // Face index -1 only checks the format and reports how many faces the data holds.
  if (FT_New_Memory_Face(lib, bytes.data(), static_cast<FT_Long>(bytes.size()), -1, &face) != 0 ||
      !face)
    return 0;
  int n = static_cast<int>(face->num_faces);
  FT_Done_Face(face);
  return std::max(0, n);
}

void Font::add_fallback(std::shared_ptr<Font> f) {
  if (!f || f.get() == this) return;
  impl_->fallbacks.push_back(std::move(f));
  bump_font_config_generation();
}

const std::vector<std::shared_ptr<Font>>& Font::fallbacks() const {
  return impl_->fallbacks;
}

void Font::set_default(std::shared_ptr<Font> f) {
  g_default = std::move(f);
  bump_font_config_generation();
}

std::shared_ptr<Font> Font::default_font() {
  return g_default;
}

namespace {

/// Unicode's characters with emoji presentation by default (Emoji_Presentation=Yes), as
/// sorted, inclusive ranges.
constexpr char32_t EMOJI_DEFAULT[][2] = {
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},
    {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},
    {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},
    {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},
    {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},
    {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E},
    {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A},
    {0x1F22F, 0x1F22F}, {0x1F232, 0x1F236}, {0x1F238, 0x1F23A}, {0x1F250, 0x1F251},
    {0x1F300, 0x1F320}, {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393},
    {0x1F3A0, 0x1F3CA}, {0x1F3CF, 0x1F3D3}, {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4},
    {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC}, {0x1F4FF, 0x1F53D},
    {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A}, {0x1F595, 0x1F596},
    {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC},
    {0x1F6D0, 0x1F6D2}, {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF}, {0x1F6EB, 0x1F6EC},
    {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7EB}, {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A},
    {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FA7C}, {0x1FA80, 0x1FA88},
    {0x1FA90, 0x1FABD}, {0x1FABF, 0x1FAC5}, {0x1FACE, 0x1FADB}, {0x1FAE0, 0x1FAE8},
    {0x1FAF0, 0x1FAF8},
};

std::u32string g_color_symbols;

}  // namespace

bool Font::prefers_color(char32_t cp) {
  // Letters, digits and punctuation (everything below the symbol blocks) are text.
  if (cp < 0x2190) return false;
  for (char32_t s : g_color_symbols)
    if (s == cp) return true;
  auto it = std::upper_bound(std::begin(EMOJI_DEFAULT), std::end(EMOJI_DEFAULT), cp,
                             [](char32_t c, const char32_t(&r)[2]) { return c < r[0]; });
  return it != std::begin(EMOJI_DEFAULT) && cp <= (*(it - 1))[1];
}

void Font::set_color_symbols(std::u32string symbols) {
  g_color_symbols = std::move(symbols);
  bump_font_config_generation();
}

const std::u32string& Font::color_symbols() {
  return g_color_symbols;
}

std::shared_ptr<Font> Font::resolve(const std::shared_ptr<Font>& f, char32_t cp, Presentation p) {
  // Chains are short (a handful of faces) and may share members or even loop back (the body
  // font's fallback is the old default, and the body font becomes the default), so each face
  // is tried once per walk. A walk visits only faces of one kind (colour or outline).
  const Font* seen[32];
  int n_seen = 0;
  bool want_color = false;
  std::shared_ptr<Font> found;
  auto visit = [&](auto& self, const std::shared_ptr<Font>& x, int depth) -> bool {
    if (!x || depth > 16) return false;
    for (int i = 0; i < n_seen; ++i)
      if (seen[i] == x.get()) return false;
    if (n_seen < 32) seen[n_seen++] = x.get();
    if (x->impl_->color == want_color && x->has_glyph(cp)) {
      found = x;
      return true;
    }
    for (const auto& fb : x->impl_->fallbacks)
      if (self(self, fb, depth + 1)) return true;
    return false;
  };
  auto walk = [&](bool color) {
    want_color = color;
    n_seen = 0;
    return visit(visit, f, 0) || visit(visit, g_default, 0);
  };
  bool color_first = p == Presentation::Emoji || (p == Presentation::Default && prefers_color(cp));
  if (walk(color_first) || walk(!color_first)) return found;
  return nullptr;
}

void Font::set_oversampling(double factor) {
  if (!(factor > 0)) factor = 1;
  g_oversampling = std::clamp(factor, 0.25, 4.0);
}

double Font::oversampling() {
  return g_oversampling;
}

bool Font::has_glyph(char32_t cp) const {
  return impl_->face && FT_Get_Char_Index(impl_->face, static_cast<FT_ULong>(cp)) != 0;
}

bool Font::is_color() const {
  return impl_->color;
}

std::string Font::family_name() const {
  return impl_->face && impl_->face->family_name ? impl_->face->family_name : std::string();
}

int Font::glyph_count() const {
  return impl_->face ? static_cast<int>(impl_->face->num_glyphs) : 0;
}

double Font::ascent(double size) const {
  if (!impl_->face) return size * 0.8;
  return impl_->ascender * size / impl_->upem;
}

double Font::descent(double size) const {
  if (!impl_->face) return size * 0.2;
  return -impl_->descender * size / impl_->upem;
}

double Font::line_height(double size) const {
  if (!impl_->face) return size * 1.2;
  double h = impl_->height;
  double ad = impl_->ascender - impl_->descender;
  return std::max(h, ad) * size / impl_->upem;
}

}  // namespace eng
