// Fonts from bytes: FreeType opens the face (OpenType/CFF, TrueType, collections and WOFF2, the
// last through FreeType's own Brotli-backed reader) and HarfBuzz shapes over the same face.
#include "engine/Font.h"

#include <hb-ft.h>

#include <algorithm>
#include <fstream>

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
  if (size_26_6 == ft_size_26_6) return true;
  if (FT_Set_Char_Size(face, 0, size_26_6, 72, 72) != 0) return false;
  ft_size_26_6 = size_26_6;
  return true;
}

Font::Font() : impl_(std::make_unique<FontImpl>()) {}
Font::~Font() = default;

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
  // Only outline faces: every size from 8 to 240 px is rasterised from the outlines. Faces that
  // hold nothing but bitmap strikes (colour emoji) are refused.
  if (face->num_glyphs <= 0 || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) return nullptr;
  // A Unicode character map is what every lookup goes through.
  if (!face->charmap || face->charmap->encoding != FT_ENCODING_UNICODE) {
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) return nullptr;
  }
  im.upem = face->units_per_EM;
  hb_face_t* hf = hb_ft_face_create_referenced(face);
  im.hb = hb_font_create(hf);
  hb_face_destroy(hf);
  hb_font_set_scale(im.hb, im.upem, im.upem);
  im.uid = g_next_uid++;
  return font;
}

std::shared_ptr<Font> Font::from_file(const std::string& path, int face_index) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  in.seekg(0, std::ios::end);
  std::streamoff len = in.tellg();
  if (len <= 0 || static_cast<uint64_t>(len) > MAX_FONT_BYTES) return nullptr;
  in.seekg(0, std::ios::beg);
  std::vector<uint8_t> bytes(static_cast<size_t>(len));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), len)) return nullptr;
  return from_bytes(std::move(bytes), face_index);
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

std::shared_ptr<Font> Font::resolve(const std::shared_ptr<Font>& f, char32_t cp) {
  // Chains are short (a handful of faces) and may share members or even loop back (the body
  // font's fallback is the old default, and the body font becomes the default), so each face
  // is tried once.
  const Font* seen[32];
  int n_seen = 0;
  std::shared_ptr<Font> found;
  auto visit = [&](auto& self, const std::shared_ptr<Font>& x, int depth) -> bool {
    if (!x || depth > 16) return false;
    for (int i = 0; i < n_seen; ++i)
      if (seen[i] == x.get()) return false;
    if (n_seen < 32) seen[n_seen++] = x.get();
    if (x->has_glyph(cp)) {
      found = x;
      return true;
    }
    for (const auto& fb : x->impl_->fallbacks)
      if (self(self, fb, depth + 1)) return true;
    return false;
  };
  if (visit(visit, f, 0)) return found;
  visit(visit, g_default, 0);
  return found;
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

std::string Font::family_name() const {
  return impl_->face && impl_->face->family_name ? impl_->face->family_name : std::string();
}

int Font::glyph_count() const {
  return impl_->face ? static_cast<int>(impl_->face->num_glyphs) : 0;
}

double Font::ascent(double size) const {
  if (!impl_->face) return size * 0.8;
  return impl_->face->ascender * size / impl_->upem;
}

double Font::descent(double size) const {
  if (!impl_->face) return size * 0.2;
  return -impl_->face->descender * size / impl_->upem;
}

double Font::line_height(double size) const {
  if (!impl_->face) return size * 1.2;
  double h = impl_->face->height;
  double ad = impl_->face->ascender - impl_->face->descender;
  return std::max(h, ad) * size / impl_->upem;
}

}  // namespace eng
