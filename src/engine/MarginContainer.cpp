/*
 * Gives all its sortable children the same rectangle, its own size less four theme margins, so
 * several children overlap. The minimum size is the largest child's on each axis plus the margins.
 */
#include "engine/MarginContainer.h"

namespace eng {

namespace {
// margin() indexes this table with a Side, so the order must match that enum's values.
const char* const MARGIN_NAMES[4] = {"margin_left", "margin_top", "margin_right", "margin_bottom"};
}

std::span<const char* const> MarginContainer::theme_type_chain() const {
  static const char* const chain[] = {"MarginContainer"};
  return chain;
}

void MarginContainer::set_margins(double l, double t, double r, double b) {
  add_theme_constant_override("margin_left", l);
  add_theme_constant_override("margin_top", t);
  add_theme_constant_override("margin_right", r);
  add_theme_constant_override("margin_bottom", b);
}

double MarginContainer::margin(Side s) const {
  return get_theme_constant(MARGIN_NAMES[s]);
}

Vec2 MarginContainer::_get_minimum_size() const {
  Vec2 m;
  for (Control* c : _sortable_children()) {
    Vec2 cm = c->get_combined_minimum_size();
    m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
  }
  m.x += margin(SIDE_LEFT) + margin(SIDE_RIGHT);
  m.y += margin(SIDE_TOP) + margin(SIDE_BOTTOM);
  return m;
}

void MarginContainer::_sort() {
  double l = margin(SIDE_LEFT), t = margin(SIDE_TOP);
  Rect2 r{l, t, size().x - l - margin(SIDE_RIGHT), size().y - t - margin(SIDE_BOTTOM)};
  // Margins wider than the container would give a negative size: 30 px with margins of 20 and 20
  // leaves -10, which becomes 0.
  r.size = {std::max(0.0, r.size.x), std::max(0.0, r.size.y)};
  for (Control* c : _sortable_children()) fit_child_in_rect(c, r);
}

}  // namespace eng
