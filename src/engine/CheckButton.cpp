/*
 * Turns a Button into a left-aligned toggle drawn as a switch: a rounded track coloured by state,
 * with a round knob at the right end when on and the left when off.
 */
#include "engine/CheckButton.h"

#include <cmath>

#include "engine/StyleBoxFlat.h"

namespace eng {

CheckButton::CheckButton(std::string name) : Button(std::move(name)) {
  set_toggle_mode(true);
  set_alignment(HAlign::Left);
}

CheckButton::CheckButton(std::string name, std::string text) : CheckButton(std::move(name)) {
  set_text(std::move(text));
}

std::span<const char* const> CheckButton::theme_type_chain() const {
  static const char* const chain[] = {"CheckButton", "Button"};
  return chain;
}

Vec2 CheckButton::_indicator_size() const {
  double h = get_theme_constant("check_size");
  if (h <= 0) h = std::round(font_size() * 1.1);
  // A height of 22 px gives a track 40 px wide.
  return {std::round(h * 1.8), h};
}

void CheckButton::_draw_indicator(Rect2 r) {
  bool on = button_pressed();
  Color track = on ? get_theme_color("check_color") : get_theme_color("check_off_color");
  if (disabled()) track = track.darkened(0.35f);
  StyleBoxFlat box(track);
  box.set_corner_radius_all(static_cast<int>(r.size.y * 0.5));
  box.draw(*this, r);
  // The knob keeps a gap of at least 2 px to the track's edge: height 22 gives radius 11 - 2.64 =
  // 8.36.
  double rad = r.size.y * 0.5 - std::max(2.0, r.size.y * 0.12);
  double cx = on ? r.end().x - r.size.y * 0.5 : r.position.x + r.size.y * 0.5;
  draw_circle({cx, r.position.y + r.size.y * 0.5}, rad, get_theme_color("check_mark_color"));
}

}  // namespace eng
