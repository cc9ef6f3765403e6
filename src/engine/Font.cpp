// Placeholder implementation: keeps the contract compiling until the FreeType/HarfBuzz text
// engine replaces this file. Measures every character as half an em and draws nothing.
#include "engine/Font.h"

#include "engine/CanvasItem.h"

namespace eng {

struct FontImpl {
  std::vector<std::shared_ptr<Font>> fallbacks;
};
struct ShapedTextImpl {
  std::string text;
  std::shared_ptr<Font> font;
  double size = 16;
  double wrap = -1;
  HAlign align = HAlign::Left;
  int outline = 0;
  bool upper = false;
};

namespace {
std::shared_ptr<Font> g_default;
}

Font::Font() : impl_(std::make_unique<FontImpl>()) {}
Font::~Font() = default;
std::shared_ptr<Font> Font::from_bytes(std::vector<uint8_t>, int) {
  return nullptr;
}
std::shared_ptr<Font> Font::from_file(const std::string&, int) {
  return nullptr;
}
int Font::face_count(const std::vector<uint8_t>&) {
  return 0;
}
void Font::add_fallback(std::shared_ptr<Font> f) {
  impl_->fallbacks.push_back(std::move(f));
}
const std::vector<std::shared_ptr<Font>>& Font::fallbacks() const {
  return impl_->fallbacks;
}
void Font::set_default(std::shared_ptr<Font> f) {
  g_default = std::move(f);
}
std::shared_ptr<Font> Font::default_font() {
  return g_default;
}
bool Font::has_glyph(char32_t) const {
  return false;
}
std::string Font::family_name() const {
  return {};
}
double Font::ascent(double size) const {
  return size * 0.8;
}
double Font::descent(double size) const {
  return size * 0.2;
}
double Font::line_height(double size) const {
  return size * 1.2;
}

ShapedText::ShapedText() : impl_(std::make_unique<ShapedTextImpl>()) {}
ShapedText::~ShapedText() = default;
ShapedText::ShapedText(ShapedText&&) noexcept = default;
ShapedText& ShapedText::operator=(ShapedText&&) noexcept = default;
void ShapedText::set_text(const std::string& t) {
  impl_->text = t;
}
const std::string& ShapedText::text() const {
  return impl_->text;
}
void ShapedText::set_font(std::shared_ptr<Font> f) {
  impl_->font = std::move(f);
}
void ShapedText::set_size(double px) {
  impl_->size = px;
}
double ShapedText::font_size() const {
  return impl_->size;
}
void ShapedText::set_wrap_width(double px) {
  impl_->wrap = px;
}
void ShapedText::set_align(HAlign a) {
  impl_->align = a;
}
void ShapedText::set_outline_size(int px) {
  impl_->outline = px;
}
void ShapedText::set_uppercase(bool on) {
  impl_->upper = on;
}
Vec2 ShapedText::size() const {
  double w = impl_->text.size() * impl_->size * 0.5 + 2 * impl_->outline;
  return {w, impl_->size * 1.2 + 2 * impl_->outline};
}
int ShapedText::line_count() const {
  return 1;
}
double ShapedText::first_baseline() const {
  return impl_->size * 0.8 + impl_->outline;
}
void ShapedText::draw(CanvasItem&, Vec2, const TextStyle&, double) const {}

}  // namespace eng
