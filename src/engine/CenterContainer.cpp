/*
 * Centres its children by placing each at its minimum size, and reports the largest minimum on
 * each axis as its own.
 */
#include "engine/CenterContainer.h"

#include <cmath>

namespace eng {

void CenterContainer::set_use_top_left(bool on) {
  use_top_left_ = on;
  queue_sort();
  update_minimum_size();
}

Vec2 CenterContainer::_get_minimum_size() const {
  if (use_top_left_) return {};
  Vec2 m;
  for (Control* c : _sortable_children()) {
    Vec2 cm = c->get_combined_minimum_size();
    m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
  }
  return m;
}

void CenterContainer::_sort() {
  for (Control* c : _sortable_children()) {
    Vec2 m = c->get_combined_minimum_size();
    Vec2 p = use_top_left_ ? Vec2{-m.x * 0.5, -m.y * 0.5}
                           : Vec2{(size().x - m.x) * 0.5, (size().y - m.y) * 0.5};
    // Floored to whole pixels: a 50 px child in 101 px goes to 25, not 25.5.
    c->_set_layout_rect({{std::floor(p.x), std::floor(p.y)}, m});
  }
}

}  // namespace eng
