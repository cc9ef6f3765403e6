/*
 * Keeps a number inside a range and draws it as a fill over a background, with an optional centred
 * percentage. Value changes, tweened ones included, go through set_value, which clamps, redraws
 * and emits in one place.
 */
#include "engine/ProgressBar.h"

#include <cmath>

#include "engine/Font.h"

namespace eng {

ProgressBar::ProgressBar(std::string name) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::Stop);
}

std::span<const char* const> ProgressBar::theme_type_chain() const {
  static const char* const chain[] = {"ProgressBar"};
  return chain;
}

void ProgressBar::set_min(double v) {
  min_ = v;
  // Clamps the old value to the new range, which can emit value_changed: a value of 10 becomes 20
  // when the minimum rises to 20.
  set_value(value_);
  queue_redraw();
}

void ProgressBar::set_max(double v) {
  max_ = v;
  set_value(value_);
  queue_redraw();
}

void ProgressBar::set_value(double v) {
  // The limits may be crossed while they are set one by one, and std::clamp needs them in order.
  // From 0..100, set_min(200) gives a working range of 100..200 until set_max(300) makes it
  // 200..300.
  double lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  // Stopping here also ends the recursion when a handler sets the same value again.
  if (v == value_) return;
  value_ = v;
  queue_redraw();
  value_changed.emit(v);
}

double ProgressBar::ratio() const {
  // An empty range would divide by zero.
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0);
}

void ProgressBar::set_show_percentage(bool on) {
  show_pct_ = on;
  update_minimum_size();
  queue_redraw();
}

Vec2 ProgressBar::_get_minimum_size() const {
  Vec2 a = get_theme_stylebox("background")->get_minimum_size();
  Vec2 b = get_theme_stylebox("fill")->get_minimum_size();
  Vec2 m{std::max(a.x, b.x), std::max(a.y, b.y)};
  if (show_pct_) {
    ShapedText t;
    t.set_font(get_theme_font("font"));
    t.set_size(get_theme_font_size("font_size"));
    t.set_text("100%");
    // Only the label's height counts; it does not widen the bar.
    m.y = std::max(m.y, std::ceil(t.size().y));
  }
  return m;
}

void ProgressBar::_draw_builtin() {
  Rect2 r{{0, 0}, size()};
  get_theme_stylebox("background")->draw(*this, r);
  double k = ratio();
  auto fill = get_theme_stylebox("fill");
  if (k > 0) {
    double mw = fill->get_minimum_size().x;
    // A 200 px bar with a 20 px fill minimum at ratio 0.5 draws 20 + 90 = 110 px, and reaches
    // exactly 200 at ratio 1.
    double w = mw + std::round(k * std::max(0.0, r.size.x - mw));
    fill->draw(*this, {0, 0, w, r.size.y});
  }
  if (show_pct_) {
    ShapedText t;
    t.set_font(get_theme_font("font"));
    t.set_size(get_theme_font_size("font_size"));
    t.set_outline_size(static_cast<int>(get_theme_constant("outline_size")));
    t.set_text(std::to_string(static_cast<int>(std::round(k * 100))) + "%");
    TextStyle st;
    st.color = get_theme_color("font_color");
    st.outline_size = static_cast<int>(get_theme_constant("outline_size"));
    st.outline_color = get_theme_color("font_outline_color");
    Vec2 ts = t.size();
    t.draw(*this, {std::round((r.size.x - ts.x) * 0.5), std::round((r.size.y - ts.y) * 0.5)}, st);
  }
}

bool ProgressBar::get_tween_prop(TweenProp prop, double out[4], int& n) const {
  if (prop == TweenProp::Value) {
    out[0] = value_;
    n = 1;
    return true;
  }
  return Control::get_tween_prop(prop, out, n);
}

bool ProgressBar::set_tween_prop(TweenProp prop, const double in[4], int n) {
  if (prop == TweenProp::Value) {
    set_value(in[0]);
    return true;
  }
  return Control::set_tween_prop(prop, in, n);
}

}  // namespace eng
