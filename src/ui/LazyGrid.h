// LazyGrid: a long grid of cards that only holds the cards near its view. The grid knows how many
// cells it has and how to make the card of a cell; it is as tall as the whole grid would be (so
// a scroll list's height, bar and offsets are those of every card built), but a card exists only
// while its row is on screen or close to it.
//
// Inside a ScrollContainer (its direct child) the view is the list's visible part; anywhere else
// the view is the whole grid and every card is built. On each layout the rows in view are built
// at once (the first frame shows exactly what is on screen), the rows within `ahead` x the view's
// height above and below are built one row a frame afterwards (a fling finds them ready), and the
// rows beyond `keep` x the view's height are freed. The cell a press began on is kept until the
// finger lifts, so a card under a drag never disappears from under it.
//
// Cells come in shapes (the caller's small numbers: cards that share a shape share a size). The
// first card of each shape is built when the grid is filled and its minimum size measured; a row
// is as tall as its tallest shape, a column as wide as the widest; when the cards expand
// horizontally the columns share the width evenly, each card placed in its cell by its size
// flags (as a GridContainer places them).
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Container.h"
#include "engine/Handle.h"
#include "engine/Input.h"

namespace eng {
class ScrollContainer;
}

class LazyGrid : public eng::Container {
 public:
  /// Builds the card of cell i (may return nullptr: the cell stays empty).
  using Make = std::function<std::unique_ptr<eng::Control>(size_t i)>;
  /// The shape of cell i; cells of one shape are the same size.
  using Shape = std::function<int(size_t i)>;

  /// Default reach of the rows built ahead over the next frames, as a share of the view's
  /// height above and below it (about a row of cards on the phone).
  static constexpr double AHEAD = 0.25;
  /// Default reach past which rows are freed, as a share of the view's height.
  static constexpr double KEEP = 0.75;

  explicit LazyGrid(std::string name = "Grid");
  const char* kind() const override { return "LazyGrid"; }

  /// Columns per row (at least 1).
  int columns() const { return columns_; }
  void set_columns(int n);
  /// Gaps between columns and rows, px.
  void set_separation(double h_px, double v_px);
  /// How far from the view rows are built ahead and kept, as shares of the view's height
  /// (`keep` is at least `ahead`).
  void set_reach(double ahead, double keep);
  double ahead() const { return ahead_; }
  double keep() const { return keep_; }

  /// Forgets every card and shows `count` cells made by `make` (one shape for all when `shape`
  /// is empty). The scroll offset is left as it is.
  void fill(size_t count, Make make, Shape shape = {});
  /// Frees every card; no cells remain.
  void clear();

  /// Cells of the grid (built or not).
  size_t count() const { return count_; }
  /// The card of cell i while it is built, else nullptr.
  eng::Control* card(size_t i) const;
  /// The cells whose cards are built now, in cell order.
  std::vector<size_t> built() const;
  /// Where cell i stands in the grid, px (the card is placed in it by its size flags).
  eng::Rect2 cell_rect(size_t i) const;
  /// The cell at a point of the grid (px), or count() when the point is in no cell.
  size_t cell_at(eng::Vec2 p) const;
  /// Rows of the grid.
  size_t rows() const { return row_y_.size(); }
  /// Rows in view or close to it that still wait to be built.
  size_t rows_waiting() const;

  eng::Vec2 _get_minimum_size() const override;
  void _enter_tree() override;
  void _process(double delta) override;

 protected:
  void _sort() override;

 private:
  struct Span {
    size_t first = 0, last = 0;  // rows [first, last)
    bool contains(size_t r) const { return r >= first && r < last; }
  };
  eng::ScrollContainer* _list() const;
  void _measure_shapes();
  void _lay_out_rows();
  void _update_columns();
  /// Rows that meet the band [top - margin, bottom + margin] of the view.
  Span _rows_near(double margin_share) const;
  void _build_row(size_t r);
  void _place(size_t i, eng::Control* c) const;
  void _free_far();
  void _on_list_input(const eng::InputEvent& ev);

  int columns_ = 1;
  double h_sep_ = 0, v_sep_ = 0;
  double ahead_ = AHEAD, keep_ = KEEP;
  size_t count_ = 0;
  Make make_;
  Shape shape_;
  std::vector<int> shape_of_;            // per cell
  std::map<int, eng::Vec2> shape_size_;  // measured minimum size per shape
  bool expand_ = false;                  // the cards expand horizontally
  std::vector<double> row_y_, row_h_;    // per row, px
  std::vector<double> col_x_, col_w_;    // per column at the last layout, px
  std::map<size_t, eng::Ref<eng::Control>> cards_;
  size_t held_ = SIZE_MAX;  // the cell a press began on, kept until release
  eng::NodeRef list_;
};
