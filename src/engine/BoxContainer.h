// Boxes: children in a row (HBoxContainer) or a column (VBoxContainer), `separation` px apart
// (theme constant, negative allowed: children overlap). Children with SIZE_EXPAND share the
// free space by stretch ratio; without any, the row sits at the start, centre or end.
#pragma once
#include "engine/Container.h"

namespace eng {

enum class BoxAlignment : uint8_t { Begin, Center, End };

class BoxContainer : public Container {
 public:
  explicit BoxContainer(bool vertical, std::string name = {});
  const char* kind() const override { return vertical_ ? "VBoxContainer" : "HBoxContainer"; }
  std::span<const char* const> theme_type_chain() const override;
  bool vertical() const { return vertical_; }
  BoxAlignment alignment() const { return alignment_; }
  void set_alignment(BoxAlignment a);
  /// The gap between children in px (the "separation" theme constant).
  double separation() const { return get_theme_constant("separation"); }
  /// Sets the gap (a theme override).
  void set_separation(double px) { add_theme_constant_override("separation", px); }
  Vec2 _get_minimum_size() const override;

 protected:
  void _sort() override;

 private:
  bool vertical_;
  BoxAlignment alignment_ = BoxAlignment::Begin;
};

/// A row of children.
class HBoxContainer : public BoxContainer {
 public:
  explicit HBoxContainer(std::string name = {}) : BoxContainer(false, std::move(name)) {}
};

/// A column of children.
class VBoxContainer : public BoxContainer {
 public:
  explicit VBoxContainer(std::string name = {}) : BoxContainer(true, std::move(name)) {}
};

}  // namespace eng
