// Containers place their children: a change (a child added, removed, hidden, resized in its
// minimum size, or the container resized) queues one sort, run at the next layout flush.
// Children are placed with `fit_child_in_rect`, which honours their size flags.
#pragma once
#include <vector>

#include "engine/Control.h"

namespace eng {

namespace detail {
/// Queues a container sort (or, for other controls, an anchor refresh) for the next flush.
void queue_layout(Control* c);
/// Queues a control's anchor refresh (its minimum size changed) for the next flush.
void queue_anchor_refresh(Control* c);
}  // namespace detail

class Container : public Control {
 public:
  static constexpr uint32_t NODE_TRAIT = TRAIT_CONTAINER;
  explicit Container(std::string name = {});
  const char* kind() const override { return "Container"; }
  /// Asks for a sort at the next layout flush (at most one per flush).
  void queue_sort();
  /// Places `child` in `r` (parent px) by its size flags: fill, or its minimum size at the
  /// begin, centre or end of the space.
  void fit_child_in_rect(Control* child, Rect2 r);
  /// Emitted before / after the children are placed.
  Signal<> pre_sort_children;
  Signal<> sort_children;
  /// Sorts now (the layout flush calls it).
  void _run_sort();

 protected:
  /// Places the children (subclasses).
  virtual void _sort() {}
  /// Visible control children that the container places, in order.
  std::vector<Control*> _sortable_children() const;
  /// Calls `f(Control*)` for each of them, in order, without gathering them first.
  template <class F>
  void _for_each_sortable_child(F&& f) const {
    for (auto& ch : children())
      if (auto* c = node_cast<Control>(ch.get()); c && c->visible() && !c->is_queued_for_deletion())
        f(c);
  }
  void _size_changed() override { queue_sort(); }
  void _children_changed() override;
  void _theme_changed() override;
};

}  // namespace eng
