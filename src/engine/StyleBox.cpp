/*
 * Keeps the explicit content margins and derives sizes from them, bumping the version on each
 * change so caches notice.
 */
#include "engine/StyleBox.h"

namespace eng {

void StyleBox::set_content_margin(Side s, double px) {
  margin_[s] = px;
  margin_set_[s] = true;
  _changed();
}

void StyleBox::set_content_margin_all(double px) {
  for (int i = 0; i < 4; ++i) {
    margin_[i] = px;
    margin_set_[i] = true;
  }
  _changed();
}

void StyleBox::clear_content_margin(Side s) {
  margin_set_[s] = false;
  _changed();
}

Vec2 StyleBox::get_minimum_size() const {
  // The sum is clamped, not each side: -3 and 5 give 2, while -4 and 1 give 0.
  return {std::max(0.0, get_margin(SIDE_LEFT) + get_margin(SIDE_RIGHT)),
          std::max(0.0, get_margin(SIDE_TOP) + get_margin(SIDE_BOTTOM))};
}

Rect2 StyleBox::content_rect(Rect2 r) const {
  return r.grow_sides(-get_margin(SIDE_LEFT), -get_margin(SIDE_TOP), -get_margin(SIDE_RIGHT),
                      -get_margin(SIDE_BOTTOM));
}

}  // namespace eng
