/*
 * Turns a Button into a left-aligned toggle with a box drawn from theme values: filled with a tick
 * when pressed, an empty outline when not.
 */
#include "engine/CheckBox.h"

#include <cmath>

#include "engine/StyleBoxFlat.h"

namespace eng {

CheckBox::CheckBox(std::string name) : Button(std::move(name)) {
  set_toggle_mode(true);
  set_alignment(HAlign::Left);
}

CheckBox::CheckBox(std::string name, std::string text) : CheckBox(std::move(name)) {
  set_text(std::move(text));
}

std::span<const char* const> CheckBox::theme_type_chain() const {
  static const char* const chain[] = {"CheckBox", "Button"};
  return chain;
}

Vec2 CheckBox::_indicator_size() const {
  double s = get_theme_constant("check_size");
  // With no usable theme size, a 20 px font gives a 22 px box.
  if (s <= 0) s = std::round(font_size() * 1.1);
  return {s, s};
}

void CheckBox::_draw_indicator(Rect2 r) {
  bool on = button_pressed();
  Color fill = on ? get_theme_color("check_color") : get_theme_color("check_off_color");
  if (disabled()) fill = fill.darkened(0.35f);
  StyleBoxFlat box(fill);
  box.set_corner_radius_all(static_cast<int>(r.size.x * 0.22));
  if (!on) {
    box.set_draw_center(false);
    // The outline keeps at least 2 px: a 12 px box would otherwise get only 1.
    box.set_border_width_all(std::max(2, static_cast<int>(r.size.x * 0.12)));
    box.set_border_color(fill.lightened(0.25f));
  }
  box.draw(*this, r);
  if (on) {
    double s = r.size.x;
    Vec2 o = r.position;
    // The tick's corners are fractions of the box side, so the tick scales with it.
    std::vector<Vec2> tick{o + Vec2{s * 0.24, s * 0.52}, o + Vec2{s * 0.42, s * 0.70},
                           o + Vec2{s * 0.77, s * 0.32}};
    draw_polyline(tick, get_theme_color("check_mark_color"), std::max(2.0, s * 0.14), nullptr,
                  true);
  }
}

}  // namespace eng
