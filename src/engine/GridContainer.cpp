/*
 * Lays out a container's children as a table, filled left to right and then down. The minimum size
 * and the arrangement both start from the same measuring pass, and child i sits in row i /
 * columns_ and column i % columns_. The minimum size sums the tracks and gaps, while sorting first
 * shares the free space among the expanding tracks and then turns the sizes into running offsets.
 */
#include "engine/GridContainer.h"

#include <cmath>

namespace eng {

std::span<const char* const> GridContainer::theme_type_chain() const {
  static const char* const chain[] = {"GridContainer"};
  return chain;
}

void GridContainer::set_columns(int n) {
  n = std::max(1, n);
  if (n == columns_) return;
  columns_ = n;
  queue_sort();
  update_minimum_size();
}

void GridContainer::_measure(const std::vector<Control*>& kids, std::vector<double>& col_w,
                             std::vector<double>& row_h, std::vector<bool>& col_x,
                             std::vector<bool>& row_x) const {
  // Fewer children than columns make fewer tracks, so empty columns add neither width nor gaps.
  // Rows round up: 5 children in 3 columns give (5 + 2) / 3 = 2 rows.
  int cols = std::min<int>(columns_, static_cast<int>(kids.size()));
  int rows = kids.empty() ? 0 : static_cast<int>((kids.size() + columns_ - 1) / columns_);
  col_w.assign(cols, 0);
  row_h.assign(rows, 0);
  col_x.assign(cols, false);
  row_x.assign(rows, false);
  for (size_t i = 0; i < kids.size(); ++i) {
    int r = static_cast<int>(i) / columns_, c = static_cast<int>(i) % columns_;
    Vec2 m = kids[i]->get_combined_minimum_size();
    col_w[c] = std::max(col_w[c], m.x);
    row_h[r] = std::max(row_h[r], m.y);
    if (kids[i]->h_size_flags() & SIZE_EXPAND) col_x[c] = true;
    if (kids[i]->v_size_flags() & SIZE_EXPAND) row_x[r] = true;
  }
}

Vec2 GridContainer::_get_minimum_size() const {
  auto kids = _sortable_children();
  std::vector<double> cw, rh;
  std::vector<bool> cx, rx;
  _measure(kids, cw, rh, cx, rx);
  Vec2 m;
  for (double w : cw) m.x += w;
  for (double h : rh) m.y += h;
  if (!cw.empty()) m.x += h_separation() * double(cw.size() - 1);
  if (!rh.empty()) m.y += v_separation() * double(rh.size() - 1);
  return {std::max(0.0, m.x), std::max(0.0, m.y)};
}

std::vector<double> GridContainer::track_sizes(const std::vector<double>& mins,
                                               std::vector<bool> expand, double avail) {
  std::vector<double> out = mins;
  double remaining = avail;
  for (size_t i = 0; i < mins.size(); ++i)
    if (!expand[i]) remaining -= mins[i];
  // Fixing a track at its minimum lowers the share of the others, so the test runs again after
  // each one, largest minimum first. With minimums 100, 20 and 20 in 180 px the share is 60, so
  // the first track keeps 100 and the other two get 40 each. If no expanding track is left, the
  // minimums stand, even when they exceed avail.
  for (;;) {
    int n = 0;
    for (bool e : expand) n += e ? 1 : 0;
    if (n == 0) return out;
    double share = remaining / n;
    int worst = -1;
    for (size_t i = 0; i < mins.size(); ++i)
      if (expand[i] && share < mins[i] && (worst < 0 || mins[i] > mins[worst])) worst = int(i);
    if (worst < 0) break;
    expand[worst] = false;
    remaining -= mins[worst];
  }
  int n = 0;
  for (bool e : expand) n += e ? 1 : 0;
  // Splitting 101 px between two tracks gives 51 and 50; a leftover fraction below one px stays
  // unused.
  double whole = std::floor(std::max(0.0, remaining) / n);
  double extra = std::max(0.0, remaining) - whole * n;
  for (size_t i = 0; i < mins.size(); ++i) {
    if (!expand[i]) continue;
    out[i] = whole + (extra >= 1 ? 1 : 0);
    if (extra >= 1) extra -= 1;
  }
  return out;
}

void GridContainer::_sort() {
  auto kids = _sortable_children();
  if (kids.empty()) return;
  std::vector<double> cw, rh;
  std::vector<bool> cx, rx;
  _measure(kids, cw, rh, cx, rx);
  double hs = h_separation(), vs = v_separation();
  std::vector<double> widths =
      track_sizes(cw, cx, size().x - hs * double(std::max<size_t>(cw.size(), 1) - 1));
  std::vector<double> heights =
      track_sizes(rh, rx, size().y - vs * double(std::max<size_t>(rh.size(), 1) - 1));
  std::vector<double> xs(widths.size()), ys(heights.size());
  double x = 0, y = 0;
  for (size_t i = 0; i < widths.size(); ++i) {
    xs[i] = x;
    x += widths[i] + hs;
  }
  for (size_t i = 0; i < heights.size(); ++i) {
    ys[i] = y;
    y += heights[i] + vs;
  }
  for (size_t i = 0; i < kids.size(); ++i) {
    int r = static_cast<int>(i) / columns_, c = static_cast<int>(i) % columns_;
    fit_child_in_rect(kids[i], {xs[c], ys[r], widths[c], heights[r]});
  }
}

}  // namespace eng
