/*
 * Lays out a long grid of cards while building only those near the scrolled view. fill() builds
 * and measures one card per shape, and row and column tables made from these sizes give the cell
 * rectangles without the other cards. Scrolling queues a layout, in which _sort() builds the
 * visible rows at once, frees distant cards and places the rest. _process() then adds rows just
 * outside the view, one per frame. The cards are children of the grid, and cards_ finds them by
 * index.
 */
#include "ui/LazyGrid.h"

#include <algorithm>

#include "engine/GridContainer.h"
#include "engine/ScrollContainer.h"

using eng::Control;
using eng::Rect2;
using eng::Vec2;

LazyGrid::LazyGrid(std::string name) : eng::Container(std::move(name)) {
  set_mouse_filter(eng::MouseFilter::Pass);
}

void LazyGrid::set_columns(int n) {
  // At least 1, because cell positions are found by dividing by the column count.
  n = std::max(1, n);
  if (n == columns_) return;
  columns_ = n;
  _lay_out_rows();
}

void LazyGrid::set_separation(double h_px, double v_px) {
  h_sep_ = h_px;
  v_sep_ = v_px;
  _lay_out_rows();
}

void LazyGrid::set_reach(double ahead, double keep) {
  ahead_ = std::max(0.0, ahead);
  // Never less than ahead_, or rows built ahead of the view would be freed at the next layout and
  // then built again.
  keep_ = std::max(ahead_, keep);
  queue_sort();
}

void LazyGrid::_enter_tree() {
  eng::ScrollContainer* list = _list();
  // Entering the tree again under the same list must not connect twice, or each scroll and press
  // would be handled twice.
  if (!list || list_.get() == list) return;
  list_ = eng::NodeRef(list);
  // The offset moves: the rows near the view change at the next layout.
  list->scrolled.connect([this](double) { queue_sort(); }, this);
  list->gui_input.connect([this](const eng::InputEvent& ev) { _on_list_input(ev); }, this);
}

eng::ScrollContainer* LazyGrid::_list() const {
  // Null under another kind of parent; the grid then takes its own height as the view.
  return dynamic_cast<eng::ScrollContainer*>(parent());
}

// ===== Cells ==================================================================================

void LazyGrid::clear() {
  for (auto& [i, ref] : cards_)
    if (Control* c = ref.get()) c->free_now();
  cards_.clear();
  // The index belonged to the old set; if kept, it would shield an unrelated new card from being
  // freed.
  held_ = SIZE_MAX;
}

void LazyGrid::fill(size_t count, Make make, Shape shape) {
  // Old cards go first: an index still in cards_ counts as built, so its card would not be made by
  // the new callback.
  clear();
  count_ = count;
  make_ = std::move(make);
  shape_ = std::move(shape);
  // Without a shape function all cells share shape 0, and one card is measured for the whole grid.
  shape_of_.assign(count_, 0);
  if (shape_)
    for (size_t i = 0; i < count_; ++i) shape_of_[i] = shape_(i);
  _measure_shapes();
  _lay_out_rows();
}

void LazyGrid::_measure_shapes() {
  // The first card of each shape is built now (it stays if it is near the view) and measured.
  shape_size_.clear();
  expand_ = false;
  for (size_t i = 0; i < count_; ++i) {
    if (shape_size_.count(shape_of_[i])) continue;
    // Entered before the card is made, so a shape whose card cannot be built keeps size zero and
    // is not tried again for its other cells.
    shape_size_[shape_of_[i]] = {};
    auto made = make_ ? make_(i) : nullptr;
    if (!made) continue;
    Control* c = made.get();
    add_child(std::move(made));
    cards_[i] = eng::Ref<Control>(c);
    shape_size_[shape_of_[i]] = c->get_combined_minimum_size();
    // One expanding card is enough to let all columns share the spare width.
    expand_ = expand_ || (c->h_size_flags() & eng::SIZE_EXPAND);
  }
}

void LazyGrid::_lay_out_rows() {
  const size_t cols = static_cast<size_t>(columns_);
  // Rounded up: 10 cards in 4 columns give (10 + 3) / 4 = 3 rows.
  const size_t rows = (count_ + cols - 1) / cols;
  row_y_.assign(rows, 0);
  row_h_.assign(rows, 0);
  // Heights of 100 and 80 with a 10 px gap put the row tops at 0 and 110. The minimum height is
  // then 110 + 80 = 190, without the gap after the last row.
  double y = 0;
  for (size_t r = 0; r < rows; ++r) {
    for (size_t i = r * cols; i < std::min(count_, (r + 1) * cols); ++i)
      row_h_[r] = std::max(row_h_[r], shape_size_[shape_of_[i]].y);
    row_y_[r] = y;
    y += row_h_[r] + v_sep_;
  }
  _update_columns();
  update_minimum_size();
  queue_sort();
}

Vec2 LazyGrid::_get_minimum_size() const {
  if (row_y_.empty()) return {};
  double w = 0;
  for (const auto& [shape, sz] : shape_size_) w = std::max(w, sz.x);
  // With fewer cards than columns, only the columns in use count towards the width.
  const double cols = static_cast<double>(std::min<size_t>(columns_, count_));
  return {w * cols + h_sep_ * (cols - 1), row_y_.back() + row_h_.back()};
}

void LazyGrid::_update_columns() {
  // Every column is as wide as the widest card; expanding cards share the width as a grid
  // container's columns do.
  const size_t cols = std::min<size_t>(columns_, count_);
  double w = 0;
  for (const auto& [shape, sz] : shape_size_) w = std::max(w, sz.x);
  // cols is unsigned, so with no cards cols - 1 would wrap to a huge number without this test.
  const double avail = size().x - h_sep_ * static_cast<double>(cols ? cols - 1 : 0);
  col_w_ = eng::GridContainer::track_sizes(std::vector<double>(cols, w),
                                           std::vector<bool>(cols, expand_), avail);
  col_x_.assign(cols, 0);
  for (size_t k = 1; k < cols; ++k) col_x_[k] = col_x_[k - 1] + col_w_[k - 1] + h_sep_;
}

Rect2 LazyGrid::cell_rect(size_t i) const {
  if (i >= count_) return {};
  const size_t r = i / static_cast<size_t>(columns_), c = i % static_cast<size_t>(columns_);
  if (c >= col_w_.size()) return {};
  return {col_x_[c], row_y_[r], col_w_[c], row_h_[r]};
}

size_t LazyGrid::cell_at(Vec2 p) const {
  // The row by its top edge, then the column; a gap belongs to no cell.
  auto it = std::upper_bound(row_y_.begin(), row_y_.end(), p.y);
  if (it == row_y_.begin()) return count_;
  const size_t r = static_cast<size_t>(it - row_y_.begin()) - 1;
  for (size_t c = 0; c < static_cast<size_t>(columns_); ++c) {
    const size_t i = r * static_cast<size_t>(columns_) + c;
    if (i < count_ && cell_rect(i).has_point(p)) return i;
  }
  // count_ stands for no cell; card() finds nothing under it.
  return count_;
}

Control* LazyGrid::card(size_t i) const {
  auto it = cards_.find(i);
  return it == cards_.end() ? nullptr : it->second.get();
}

std::vector<size_t> LazyGrid::built() const {
  std::vector<size_t> out;
  for (const auto& [i, ref] : cards_)
    if (ref.get()) out.push_back(i);
  return out;
}

// ===== The view ===============================================================================

LazyGrid::Span LazyGrid::_rows_near(double margin_share) const {
  double top = 0, bottom = size().y;
  if (eng::ScrollContainer* list = _list()) {
    top = list->scroll_vertical();
    bottom = top + list->page();
  }
  // The margin is a share of the view's height: at offset 1000 with an 800 px page, a share of 0.5
  // widens 1000..1800 to 600..2200.
  const double margin = margin_share * (bottom - top);
  top -= margin;
  bottom += margin;
  Span s;
  // First row whose bottom reaches the band, first row whose top lies past it.
  s.first = static_cast<size_t>(std::partition_point(row_y_.begin(), row_y_.end(),
                                                     [&](const double& y) {
                                                       // The search hands over only a row's top, so its
                                                       // index is worked out from the element's address.
                                                       // This needs y taken by reference; a copy would give
                                                       // a meaningless index.
                                                       const size_t r =
                                                           static_cast<size_t>(&y - row_y_.data());
                                                       return y + row_h_[r] < top;
                                                     }) -
                                row_y_.begin());
  s.last =
      static_cast<size_t>(std::upper_bound(row_y_.begin(), row_y_.end(), bottom) - row_y_.begin());
  // Never before first, because _process() subtracts the two as unsigned numbers.
  s.last = std::max(s.last, s.first);
  return s;
}

size_t LazyGrid::rows_waiting() const {
  const Span near = _rows_near(ahead_);
  size_t n = 0;
  const size_t cols = static_cast<size_t>(columns_);
  for (size_t r = near.first; r < near.last; ++r)
    for (size_t i = r * cols; i < std::min(count_, (r + 1) * cols); ++i)
      if (!card(i)) {
        ++n;
        // A row counts once, however many of its cards are missing.
        break;
      }
  return n;
}

void LazyGrid::_build_row(size_t r) {
  const size_t cols = static_cast<size_t>(columns_);
  for (size_t i = r * cols; i < std::min(count_, (r + 1) * cols); ++i) {
    // Cards already there stay, so a row that measuring left part-built is filled up without
    // duplicates.
    if (card(i) || !make_) continue;
    auto made = make_(i);
    if (!made) continue;
    Control* c = made.get();
    add_child(std::move(made));
    cards_[i] = eng::Ref<Control>(c);
    _place(i, c);
  }
}

void LazyGrid::_place(size_t i, Control* c) const {
  // Row tops and column widths are those of the grid's last layout.
  const_cast<LazyGrid*>(this)->fit_child_in_rect(c, cell_rect(i));
}

void LazyGrid::_free_far() {
  const Span keep = _rows_near(keep_);
  const size_t cols = static_cast<size_t>(columns_);
  for (auto it = cards_.begin(); it != cards_.end();) {
    Control* c = it->second.get();
    // The card under a held press stays however far it scrolls, so it is not freed in the middle
    // of its gesture.
    const bool far = !keep.contains(it->first / cols) && it->first != held_;
    if (c && !far) {
      ++it;
      continue;
    }
    if (c) c->free_now();  // the layout runs no card code: nothing of it is on the stack
    it = cards_.erase(it);
  }
}

void LazyGrid::_sort() {
  // 1. The rows in view are built now, those far away freed; 2. every card takes its cell.
  _update_columns();
  const Span view = _rows_near(0);
  for (size_t r = view.first; r < view.last; ++r) _build_row(r);
  _free_far();
  for (const auto& [i, ref] : cards_)
    if (Control* c = ref.get()) _place(i, c);
  // Frame calls run only while rows ahead are waiting.
  set_process(rows_waiting() > 0);
}

void LazyGrid::_process(double) {
  // One row a frame of those close to the view, nearest the view first.
  const Span view = _rows_near(0), near = _rows_near(ahead_);
  const size_t cols = static_cast<size_t>(columns_);
  auto waiting = [&](size_t r) {
    for (size_t i = r * cols; i < std::min(count_, (r + 1) * cols); ++i)
      if (!card(i)) return true;
    return false;
  };
  // Works outwards, below before above: with rows 5 to 7 in view the order is 8, 4, 9, 3.
  for (size_t d = 0; d < near.last - near.first; ++d) {
    for (size_t r : {view.last + d, view.first - 1 - d}) {
      // Above row 0 the unsigned subtraction wraps to a huge number, which the range test
      // discards.
      if (r < near.first || r >= near.last || !waiting(r)) continue;
      _build_row(r);
      set_process(rows_waiting() > 0);
      return;
    }
  }
  set_process(false);
}

void LazyGrid::_on_list_input(const eng::InputEvent& ev) {
  // The list reports every pointer event of a gesture in its own px.
  if (ev.type == eng::InputType::PointerDown) {
    // Taking off the grid's position turns list px into the grid px that cell_at() expects.
    const size_t i = cell_at(ev.position - position());
    held_ = card(i) ? i : SIZE_MAX;
  } else if (ev.type == eng::InputType::PointerUp && held_ != SIZE_MAX) {
    held_ = SIZE_MAX;
    // The released card may be far from the view by now; the queued layout can then free it.
    queue_sort();
  }
}
