/*
 * Shows one text that is shaped lazily and cached. Setters that affect shaping raise dirty_, and
 * _sync, reached through shaped(), shapes again only if that flag is up or the wrap width has
 * moved. Measuring and drawing both go through shaped(), so they agree on the same lines. Colours
 * and shadow are read from the theme at each draw and need no reshaping.
 */
#include "engine/Label.h"

#include <cmath>

#include "engine/Theme.h"

namespace eng {

Label::Label(std::string name) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::Ignore);
}

Label::Label(std::string name, std::string text) : Label(std::move(name)) {
  text_ = std::move(text);
}

std::span<const char* const> Label::theme_type_chain() const {
  static const char* const chain[] = {"Label"};
  return chain;
}

void Label::set_text(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  dirty_ = true;
  // A counter's new number seldom changes its box: then its containers stay as they are.
  _recheck_minimum_size();
  queue_redraw();
}

void Label::set_horizontal_alignment(HAlign a) {
  h_align_ = a;
  dirty_ = true;
  queue_redraw();
}

void Label::set_vertical_alignment(VAlign a) {
  v_align_ = a;
  queue_redraw();
}

void Label::set_autowrap_mode(AutowrapMode m) {
  if (m == wrap_) return;
  wrap_ = m;
  dirty_ = true;
  update_minimum_size();
  queue_redraw();
}

void Label::set_clip_text(bool on) {
  clip_text_ = on;
  set_clip_contents(on);
  update_minimum_size();
  queue_redraw();
}

void Label::set_uppercase(bool on) {
  upper_ = on;
  dirty_ = true;
  update_minimum_size();
  queue_redraw();
}

// Goes straight to the shaped text, so dirty_ stays as it is and nothing is laid out again.
void Label::set_warm_digits(bool on) {
  warm_digits_ = on;
  shaped_.set_warm_digits(on);
}

void Label::set_outline(int size, Color c) {
  add_theme_constant_override("outline_size", size);
  add_theme_color_override("font_outline_color", c);
}

void Label::_theme_changed() {
  dirty_ = true;
  Control::_theme_changed();
}

void Label::_size_changed() {
  if (wrap_ == AutowrapMode::Off) return;
  // A new width may give a new height: tell the layout when it does.
  double before = shaped_.size().y;
  // _sync overwrites the shaped size and last_wrap_, so both are saved first for the comparison
  // below.
  double wrap_before = last_wrap_;
  _sync();
  if (last_wrap_ != wrap_before || shaped_.size().y != before) update_minimum_size();
}

void Label::_sync() const {
  // -1 stands for no wrapping. With wrapping on, a width of 200 and side margins of 10 each give
  // 180; a width of 15 would give -5 and falls back to -1.
  double wrap = -1;
  if (wrap_ != AutowrapMode::Off) {
    auto box = get_theme_stylebox("normal");
    double w = size().x - box->get_margin(SIDE_LEFT) - box->get_margin(SIDE_RIGHT);
    wrap = w > 0 ? w : -1;
  }
  if (!dirty_ && wrap == last_wrap_) return;
  dirty_ = false;
  last_wrap_ = wrap;
  shaped_.set_font(get_theme_font("font"));
  shaped_.set_size(get_theme_font_size("font_size"));
  shaped_.set_outline_size(static_cast<int>(get_theme_constant("outline_size")));
  shaped_.set_uppercase(upper_);
  shaped_.set_align(h_align_);
  shaped_.set_wrap_width(wrap);
  shaped_.set_text(text_);
}

const ShapedText& Label::shaped() const {
  _sync();
  return shaped_;
}

Vec2 Label::_get_minimum_size() const {
  Vec2 box = get_theme_stylebox("normal")->get_minimum_size();
  Vec2 t = shaped().size();
  Vec2 m{std::ceil(t.x), std::ceil(t.y)};
  // Clipped or wrapped text asks for no width of its own, only height. Otherwise a text of 120.3
  // by 24.5 asks for 121 by 25, rounded up so that it fits.
  if (clip_text_ || wrap_ != AutowrapMode::Off) m.x = 0;
  return m + box;
}

TextStyle Label::_style() const {
  TextStyle st;
  st.color = get_theme_color("font_color");
  st.outline_size = static_cast<int>(get_theme_constant("outline_size"));
  st.outline_color = get_theme_color("font_outline_color");
  st.shadow_color = get_theme_color("font_shadow_color");
  st.shadow_offset = {get_theme_constant("shadow_offset_x"), get_theme_constant("shadow_offset_y")};
  st.shadow_outline_size = static_cast<int>(get_theme_constant("shadow_outline_size"));
  return st;
}

void Label::_draw_builtin() {
  auto box = get_theme_stylebox("normal");
  box->draw(*this, {{0, 0}, size()});
  if (text_.empty()) return;
  const ShapedText& t = shaped();
  Rect2 c = box->content_rect({{0, 0}, size()});
  Vec2 ts = t.size();
  double y = c.position.y;
  // Only y is worked out here; the content width handed to draw serves the horizontal alignment. A
  // 40 px text in a 100 px content box starts 30 px down when centred and 60 px down at the
  // bottom. Other alignments stay at the top.
  if (v_align_ == VAlign::Center)
    y += (c.size.y - ts.y) * 0.5;
  else if (v_align_ == VAlign::Bottom)
    y += c.size.y - ts.y;
  t.draw(*this, {std::round(c.position.x), std::round(y)}, _style(), c.size.x);
}

void Label::describe(NodeDescription& d) const {
  Control::describe(d);
  d.has_text = true;
  d.text = text_;
}

}  // namespace eng
