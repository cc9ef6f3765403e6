// A grid of children filled row by row, `columns` wide. Each column is as wide as its widest
// child, each row as tall as its tallest; columns holding a child with SIZE_EXPAND (and rows
// with a vertically expanding child) share the free space evenly.
#pragma once
#include "engine/Container.h"

namespace eng {

class GridContainer : public Container {
 public:
  explicit GridContainer(std::string name = {}) : Container(std::move(name)) {}
  const char* kind() const override { return "GridContainer"; }
  std::span<const char* const> theme_type_chain() const override;
  int columns() const { return columns_; }
  /// Columns per row (at least 1); may change at run time.
  void set_columns(int n);
  /// Gaps in px (theme constants "h_separation" and "v_separation").
  double h_separation() const { return get_theme_constant("h_separation"); }
  double v_separation() const { return get_theme_constant("v_separation"); }
  void set_h_separation(double px) { add_theme_constant_override("h_separation", px); }
  void set_v_separation(double px) { add_theme_constant_override("v_separation", px); }
  Vec2 _get_minimum_size() const override;

  /// Sizes of the tracks (columns or rows) along one axis in `avail` px: fixed ones keep their
  /// minimum, expanding ones share what is left evenly, unless a share would fall below a
  /// track's minimum (that track then keeps its minimum and the rest share again). Shares are
  /// whole px; the leftover px go to the first ones. Also used by grids that lay out cells they
  /// have not made yet (LazyGrid).
  static std::vector<double> track_sizes(const std::vector<double>& mins, std::vector<bool> expand,
                                         double avail);

 protected:
  void _sort() override;

 private:
  struct Table;
  void _measure(const std::vector<Control*>& kids, std::vector<double>& col_w,
                std::vector<double>& row_h, std::vector<bool>& col_x,
                std::vector<bool>& row_x) const;
  int columns_ = 1;
};

}  // namespace eng
