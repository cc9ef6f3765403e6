// Fonts and their installation; outlined labels, caption looks, big buttons and hold tips.
#include "engine/Font.h"
#include "engine/Image.h"
#include "ui/UILib.h"

std::shared_ptr<eng::Font> UILib::_bubbly, UILib::_btnface;
bool UILib::_font_done = false;

// Both fonts use the engine's rendering: greyscale antialiasing, glyphs rasterised from the
// outlines at each size (no signed-distance fields).
std::shared_ptr<eng::Font> UILib::bubbly_font() {
  if (_bubbly) return _bubbly;
  std::vector<uint8_t> bytes = eng::base64_decode(_asset_text(Asset::FONT));
  if (bytes.empty()) return nullptr;
  _bubbly = eng::Font::from_bytes(std::move(bytes));
  return _bubbly;
}

std::shared_ptr<eng::Font> UILib::button_font() {
  if (_btnface) return _btnface;
  std::vector<uint8_t> bytes = eng::base64_decode(_asset_text(Asset::BTN));
  if (bytes.empty() || eng::Font::face_count(bytes) < 1) return nullptr;
  _btnface = eng::Font::from_bytes(std::move(bytes));
  return _btnface;
}

void UILib::install_font() {
  if (_font_done) return;
  _font_done = true;  // set first: a run that stops part-way is never repeated
  std::shared_ptr<eng::Font> body = bubbly_font();
  if (!body) return;
  // The platform's fallback chain (symbol faces for arrows, stars, padlocks ...) goes behind
  // the body font, so every glyph the body font lacks still draws.
  std::shared_ptr<eng::Font> platform = eng::Font::default_font();
  if (!platform) platform = eng::install_fallback_fonts();
  if (platform && platform != body && body->fallbacks().empty()) body->add_fallback(platform);
  eng::Font::set_default(body);
  std::shared_ptr<eng::Font> button = button_font();
  if (!button) return;
  if (button->fallbacks().empty()) button->add_fallback(body);
  _install_button_theme_font(button);
}

void UILib::_install_button_theme_font(const std::shared_ptr<eng::Font>&) {}
