// Fonts and their installation; outlined labels, caption looks, big buttons and hold tips.
#include <algorithm>

#include "engine/Button.h"
#include "engine/Font.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/Theme.h"
#include "engine/Tween.h"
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

void UILib::_install_button_theme_font(const std::shared_ptr<eng::Font>& button) {
  const std::shared_ptr<eng::Theme>& theme = eng::Theme::default_theme();
  if (!theme) return;
  for (const char* type : eng::Theme::BUTTON_TYPES) theme->set_font("font", type, button);
}

// ---- Labels and caption looks -------------------------------------------------------------

std::unique_ptr<eng::Label> UILib::outline_label(const std::string& text, int size,
                                                 eng::Color color) {
  auto l = std::make_unique<eng::Label>("", text);  // the text is shown as it is, never formatted
  const int fs = std::max(10, static_cast<int>(round_half_away(1.10 * size)));
  l->set_font_size(fs);
  l->set_font_color(bright_ink(color));
  l->set_outline(fat_outline(fs), INK);
  l->add_theme_color_override("font_shadow_color", eng::Color(0.05f, 0.03f, 0.09f, 0.42f));
  l->add_theme_constant_override("shadow_offset_x", std::max(2, fs / 9));
  l->add_theme_constant_override("shadow_offset_y", std::max(3, fs / 7));
  l->add_theme_constant_override("shadow_outline_size", std::max(2, fs / 8));
  l->set_horizontal_alignment(eng::HAlign::Center);
  return l;
}

void UILib::_caption_text(eng::Button* button, eng::Color disabled, int outline) {
  for (const char* state : {"font_color", "font_pressed_color", "font_hover_color",
                            "font_hover_pressed_color", "font_focus_color"})
    button->add_theme_color_override(state, CAPTION_CREAM);
  button->add_theme_color_override("font_disabled_color", disabled);
  button->add_theme_color_override("font_outline_color", CAPTION_INK);
  button->add_theme_constant_override("outline_size", outline);
  button->set_clip_text(false);
}

void UILib::white_text(eng::Button* button, int outline) {
  if (!button) return;
  _caption_text(button, eng::Color::rgb8(0xcd, 0xbf, 0xae), outline);
}

// ---- Button pattern -----------------------------------------------------------------------

namespace {

// Dots, squares or diamonds in a faint ink over a key's face, in rows 20.8 px apart.
class ButtonPattern : public eng::Control {
 public:
  ButtonPattern(int kind, eng::Color ink) : Control("BtnPattern"), kind_(kind), ink_(ink) {}
  bool has_custom_draw() const override { return true; }

 protected:
  void _draw() override {
    const double w = size().x, h = size().y;
    int row = 0;
    for (double y = 8; y < h - 4; y += 0.8 * 26, ++row) {
      for (double x = (row % 2) ? 21 : 8; x < w - 4; x += 26) {
        switch (kind_) {
          case 0:
            draw_circle({x, y}, 3.4, ink_);
            break;
          case 1:
            draw_rect({x - 3, y - 3, 6, 6}, ink_);
            break;
          default:
            draw_colored_polygon({{x, y - 4}, {x + 4, y}, {x, y + 4}, {x - 4, y}}, ink_);
            break;
        }
      }
    }
  }
  void _size_changed() override { queue_redraw(); }

 private:
  int kind_;
  eng::Color ink_;
};

// FNV-1a over the text: the same value for the same text in every run and on every machine.
uint32_t stable_hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

int UILib::_pattern_kind(eng::Color bg) {
  return static_cast<int>(stable_hash(hex6(bg)) % 3);
}

void UILib::add_button_pattern(eng::Button* button, eng::Color bg) {
  if (!button) return;
  const eng::Color ink =
      luminance(bg) < 0.62 ? eng::Color(1, 1, 1, 0.10f) : eng::Color(0, 0, 0, 0.08f);
  auto* p = put(button, std::make_unique<ButtonPattern>(_pattern_kind(bg), ink));
  p->set_mouse_filter(eng::MouseFilter::Ignore);
  p->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  button->move_child(p, 0);  // over the face and caption, under the gloss band
}

// ---- Big buttons --------------------------------------------------------------------------

std::unique_ptr<eng::Button> UILib::big_button(const std::string& text, eng::Color bg,
                                               int font_size, const std::string& icon_path) {
  auto b = std::make_unique<eng::Button>("", text);
  deepen(b.get(), bg, 18, 5, 14);
  face_text(b.get(), bg, font_size);
  add_button_pattern(b.get(), bg);
  b->set_custom_minimum_size({0, 96});
  if (!icon_path.empty()) {
    if (auto tex = ui_tex(icon_path)) {
      b->set_icon(tex);
      b->set_expand_icon(true);
      b->add_theme_constant_override("icon_max_width", 52);
      b->add_theme_constant_override("h_separation", 14);
    }
  }
  return b;
}

// ---- Press-and-hold tips ------------------------------------------------------------------

void UILib::hold_info(eng::Button* button, const std::string& text, double secs) {
  if (!button || !eng::NodeRef(button).valid() || text.empty()) return;
  const bool wired = button->has_meta("hold_txt");
  button->set_meta("hold_txt", text);
  if (wired) return;  // a second call only changes the text
  eng::Ref<eng::Button> ref(button);
  button->button_down.connect(
      [ref, secs] {
        eng::Button* b = ref.get();
        if (!b || !b->is_inside_tree()) return;
        // Each press gets its own serial; a timer left over from an earlier press sees a newer
        // serial and does nothing, so it can never cut a later press short.
        const int64_t press = b->get_meta("hold_press", 0).as_int() + 1;
        b->set_meta("hold_press", press);
        b->set_meta("holding", true);
        b->tree()->create_timer(secs, [ref, press] {
          eng::Button* b = ref.get();
          if (!b || !b->is_inside_tree() || !has_tag(b, "holding")) return;
          if (b->get_meta("hold_press", 0).as_int() != press) return;
          b->set_meta("holding", false);
          const bool was_disabled = b->disabled();
          b->set_disabled(true);  // cancels the press: lifting the finger does not trigger it
          b->tree()->create_timer(0.28, [ref, was_disabled] {
            if (eng::Button* bb = ref.get()) bb->set_disabled(was_disabled);
          });
          _show_tip(b, b->get_meta("hold_txt").as_string());
        });
      },
      button);
  auto release = [ref] {
    if (eng::Button* b = ref.get()) b->set_meta("holding", false);
  };
  button->button_up.connect(release, button);
  button->mouse_exited.connect(release, button);
  // Sliding the finger off the key ends the hold too (the key keeps the press it captured).
  button->gui_input.connect(
      [ref](const eng::InputEvent& ev) {
        eng::Button* b = ref.get();
        if (b && ev.type == eng::InputType::PointerMove && !b->has_point(ev.position))
          b->set_meta("holding", false);
      },
      button);
}

void UILib::_show_tip(eng::Control* b, const std::string& text) {
  if (!b || !eng::NodeRef(b).valid() || !b->is_inside_tree()) return;
  eng::SceneTree* tree = b->tree();
  auto* layer = tree->root()->add<eng::CanvasLayer>(97, "HoldTip");
  auto* panel = layer->add<eng::PanelContainer>("TipCard");
  auto style = chunky_style(eng::Color::hex("1c1406"), 16, 5);
  style->set_border_color(eng::Color::hex("f5c93d"));
  panel->add_theme_stylebox_override("panel", style);
  panel->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* label = put(panel, outline_label(text, 22, eng::Color::hex("ffe9b0")));
  label->set_autowrap_mode(eng::AutowrapMode::Word);
  label->set_custom_minimum_size({400, 0});
  label->set_horizontal_alignment(eng::HAlign::Center);
  label->set_mouse_filter(eng::MouseFilter::Ignore);
  label->set_meta("darktext", true);
  // Two passes: the wrapped text is as tall as its lines at the width the panel gives it.
  eng::Vec2 size;
  for (int pass = 0; pass < 2; ++pass) {
    eng::Control::flush_layout(panel->tree());
    size = panel->get_combined_minimum_size();
    panel->set_size(size);
  }
  panel->set_pivot_offset(size * 0.5);

  const eng::Rect2 br = b->get_global_rect();
  const eng::Vec2 view = tree->canvas_size();
  double x = std::clamp(br.center().x - size.x / 2, 8.0, std::max(8.0, view.x - size.x - 8));
  double y = br.position.y - size.y - 18;
  if (y < 8) y = std::clamp(br.end().y + 18, 8.0, std::max(8.0, view.y - size.y - 8));
  panel->set_position({x, y});
  panel->set_scale({0.62, 0.62});
  panel->set_modulate(eng::Color(1, 1, 1, 0));

  auto tw = tree->create_tween(panel);
  tw->tween_property(panel, "scale", eng::Vec2{1, 1}, 0.24)
      .trans(eng::Trans::Back)
      .ease(eng::Ease::Out);
  tw->parallel().tween_property(panel, "modulate:a", 1.0, 0.16);
  tw->tween_interval(3.8);
  tw->tween_property(panel, "modulate:a", 0.0, 0.38);
  tw->tween_callback([lref = eng::NodeRef(layer)] {
    if (eng::Node* l = lref.get()) l->queue_free();
  });
}
