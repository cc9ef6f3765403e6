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
