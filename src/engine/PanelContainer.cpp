/*
 * Wraps children in a style box: the same "panel" box sets the margins added to the minimum size,
 * the rectangle children are fitted into, and the background.
 */
#include "engine/PanelContainer.h"

namespace eng {

PanelContainer::PanelContainer(std::string name) : Container(std::move(name)) {
  set_mouse_filter(MouseFilter::Stop);
}

std::span<const char* const> PanelContainer::theme_type_chain() const {
  static const char* const chain[] = {"PanelContainer"};
  return chain;
}

Vec2 PanelContainer::_get_minimum_size() const {
  auto box = get_theme_stylebox("panel");
  Vec2 m;
  for (Control* c : _sortable_children()) {
    Vec2 cm = c->get_combined_minimum_size();
    m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
  }
  // Children overlap, so the largest counts, not the sum: 40x20 and 30x50 with margins of 4 need
  // 48x58.
  return {std::max(0.0, m.x + box->get_margin(SIDE_LEFT) + box->get_margin(SIDE_RIGHT)),
          std::max(0.0, m.y + box->get_margin(SIDE_TOP) + box->get_margin(SIDE_BOTTOM))};
}

void PanelContainer::_sort() {
  auto box = get_theme_stylebox("panel");
  Rect2 r = box->content_rect({{0, 0}, size()});
  // Keeps the extent from going negative when margins exceed the size.
  r.size = {std::max(0.0, r.size.x), std::max(0.0, r.size.y)};
  for (Control* c : _sortable_children()) fit_child_in_rect(c, r);
}

void PanelContainer::_draw_builtin() {
  get_theme_stylebox("panel")->draw(*this, {{0, 0}, size()});
}

}  // namespace eng
