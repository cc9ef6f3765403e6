// A container that paints its "panel" style box and keeps its children inside the box's
// content margins.
#pragma once
#include "engine/Container.h"

namespace eng {

class PanelContainer : public Container {
 public:
  explicit PanelContainer(std::string name = {});
  const char* kind() const override { return "PanelContainer"; }
  std::span<const char* const> theme_type_chain() const override;
  Vec2 _get_minimum_size() const override;

 protected:
  void _sort() override;
  void _draw_builtin() override;
};

}  // namespace eng
