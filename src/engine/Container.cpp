/*
 * Queues a sort when the children, size or theme change and, when the sort runs, emits a signal on
 * each side of _sort. fit_child_in_rect turns a child's size flags into a place within a given
 * space.
 */
#include "engine/Container.h"

namespace eng {

Container::Container(std::string name) : Control(std::move(name)) {
  _add_trait(TRAIT_CONTAINER);
  set_mouse_filter(MouseFilter::Pass);
}

void Container::queue_sort() {
  detail::queue_layout(this);
}

void Container::_run_sort() {
  pre_sort_children.emit();
  _sort();
  sort_children.emit();
}

void Container::_children_changed() {
  queue_sort();
  update_minimum_size();
}

void Container::_theme_changed() {
  Control::_theme_changed();
  queue_sort();
}

std::vector<Control*> Container::_sortable_children() const {
  std::vector<Control*> out;
  out.reserve(children().size());
  _for_each_sortable_child([&out](Control* c) { out.push_back(c); });
  return out;
}

// Without fill the child gets its minimum length: 40 in a space of 101 leaves 61, so centre shifts
// it by 30, end by 61 and begin by 0.
void Container::fit_child_in_rect(Control* c, Rect2 r) {
  Vec2 m = c->get_combined_minimum_size();
  auto axis = [](int flags, double& pos, double& len, double min) {
    if (flags & SIZE_FILL) return;
    double extra = std::max(0.0, len - min);
    if (flags & SIZE_SHRINK_CENTER)
      pos += std::floor(extra * 0.5);
    else if (flags & SIZE_SHRINK_END)
      pos += extra;
    len = std::min(len, min);
  };
  axis(c->h_size_flags(), r.position.x, r.size.x, m.x);
  axis(c->v_size_flags(), r.position.y, r.size.y, m.y);
  c->_set_layout_rect(r);
}

}  // namespace eng
