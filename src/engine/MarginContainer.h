// Keeps its children inside margins (theme constants "margin_left", "margin_top",
// "margin_right", "margin_bottom", px; negative lets them overhang).
#pragma once
#include "engine/Container.h"

namespace eng {

class MarginContainer : public Container {
 public:
  explicit MarginContainer(std::string name = {}) : Container(std::move(name)) {}
  const char* kind() const override { return "MarginContainer"; }
  std::span<const char* const> theme_type_chain() const override;
  /// Sets the four margins (theme overrides).
  void set_margins(double left, double top, double right, double bottom);
  /// The margin in effect on one side.
  double margin(Side s) const;
  Vec2 _get_minimum_size() const override;

 protected:
  void _sort() override;
};

}  // namespace eng
