/*
 * Lays out children along one main axis, x or y depending on the vertical flag. The minimum size
 * adds the children's minimums and the gaps along that axis and takes the largest minimum across
 * it. Sorting measures the same minimums again, shares spare length among expanding children, then
 * gives each child a rectangle with whole-pixel edges on the main axis.
 */
#include "engine/BoxContainer.h"

#include <cmath>

namespace eng {

BoxContainer::BoxContainer(bool vertical, std::string name)
    : Container(std::move(name)), vertical_(vertical) {}

std::span<const char* const> BoxContainer::theme_type_chain() const {
  static const char* const h[] = {"HBoxContainer", "BoxContainer"};
  static const char* const v[] = {"VBoxContainer", "BoxContainer"};
  return vertical_ ? std::span<const char* const>(v) : std::span<const char* const>(h);
}

void BoxContainer::set_alignment(BoxAlignment a) {
  alignment_ = a;
  queue_sort();
}

Vec2 BoxContainer::_get_minimum_size() const {
  double main = 0, cross = 0;
  int count = 0;
  _for_each_sortable_child([&](Control* c) {
    Vec2 m = c->get_combined_minimum_size();
    main += vertical_ ? m.y : m.x;
    cross = std::max(cross, vertical_ ? m.x : m.y);
    ++count;
  });
  // Gaps lie between children, so three children have two. A negative separation can pull the sum
  // below zero, hence the clamp that follows.
  if (count > 0) main += separation() * double(count - 1);
  main = std::max(0.0, main);
  return vertical_ ? Vec2{cross, main} : Vec2{main, cross};
}

void BoxContainer::_sort() {
  auto kids = _sortable_children();
  if (kids.empty()) return;
  const double sep = separation();
  const double avail = vertical_ ? size().y : size().x;
  const double cross = vertical_ ? size().x : size().y;
  struct Slot {
    double min = 0, final = 0;
    bool stretch = false;
  };
  std::vector<Slot> slots(kids.size());
  double min_total = 0, stretch_avail = 0, ratio_total = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    Control* c = kids[i];
    Vec2 m = c->get_combined_minimum_size();
    slots[i].min = slots[i].final = vertical_ ? m.y : m.x;
    min_total += slots[i].min;
    int flags = vertical_ ? c->v_size_flags() : c->h_size_flags();
    if (flags & SIZE_EXPAND) {
      slots[i].stretch = true;
      stretch_avail += slots[i].min;
      ratio_total += std::max(0.0, c->stretch_ratio());
    }
  }
  double free_space = avail - min_total - sep * double(kids.size() - 1);
  // When the children do not fit, they keep their minimums and run past the end of the box.
  if (free_space < 0) free_space = 0;
  stretch_avail += free_space;
  bool stretched = false;
  // Share the space by ratio; a child whose share is below its minimum keeps its minimum and
  // leaves the sharing, and the rest share again.
  while (ratio_total > 0) {
    stretched = true;
    bool fits = true;
    for (size_t i = 0; i < kids.size(); ++i) {
      if (!slots[i].stretch) continue;
      // With minimums 60 and 10, equal ratios and 100 px to share, each is offered 50. The first
      // keeps 60 and leaves; the second then gets the remaining 40.
      double share = stretch_avail * std::max(0.0, kids[i]->stretch_ratio()) / ratio_total;
      if (share < slots[i].min) {
        slots[i].stretch = false;
        ratio_total -= std::max(0.0, kids[i]->stretch_ratio());
        stretch_avail -= slots[i].min;
        slots[i].final = slots[i].min;
        fits = false;
        break;
      }
      slots[i].final = share;
    }
    if (fits) break;
  }
  double ofs = 0;
  // Alignment applies only when no child took part in the sharing, which would have used up the
  // free length.
  if (!stretched) {
    if (alignment_ == BoxAlignment::Center)
      ofs = std::floor(free_space * 0.5);
    else if (alignment_ == BoxAlignment::End)
      ofs = free_space;
  }
  // Whole-pixel edges: each child runs from the rounded start to the rounded end.
  for (size_t i = 0; i < kids.size(); ++i) {
    // Three children of 33.33 px with no gap get the edges 0, 33, 67 and 100, so rounding opens no
    // holes between them.
    double from = std::round(ofs);
    double to = std::round(ofs + slots[i].final);
    ofs += slots[i].final + sep;
    Rect2 r = vertical_ ? Rect2{0, from, cross, to - from} : Rect2{from, 0, to - from, cross};
    fit_child_in_rect(kids[i], r);
  }
}

}  // namespace eng
