/*
 * Sizes a scroll bar from its theme styles, and has its host control measure and redraw again when
 * the theme changes.
 */
#include "engine/ScrollBar.h"

namespace eng {

ScrollBar::ScrollBar(Control* host) : Control("VScrollBar"), host_(host) {}

std::span<const char* const> ScrollBar::theme_type_chain() const {
  // Static because the returned span only points at this array.
  static const char* const chain[] = {"VScrollBar", "ScrollBar"};
  return chain;
}

Vec2 ScrollBar::_get_minimum_size() const {
  Vec2 track = get_theme_stylebox("scroll")->get_minimum_size();
  Vec2 grab = get_theme_stylebox("grabber")->get_minimum_size();
  // Widths overlap, heights add: a 4x10 track with an 8x20 grabber needs 8x30.
  return {std::max(track.x, grab.x), track.y + grab.y};
}

void ScrollBar::_theme_changed() {
  Control::_theme_changed();
  if (host_) host_->update_minimum_size();
  if (host_) host_->queue_redraw();
}

}  // namespace eng
