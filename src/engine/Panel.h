// A control that paints its "panel" style box over its rectangle. Takes touches (filter Stop).
#pragma once
#include "engine/Control.h"

namespace eng {

class Panel : public Control {
 public:
  explicit Panel(std::string name = {}) : Control(std::move(name)) {}
  const char* kind() const override { return "Panel"; }
  std::span<const char* const> theme_type_chain() const override {
    static const char* const chain[] = {"Panel"};
    return chain;
  }

 protected:
  void _draw_builtin() override { get_theme_stylebox("panel")->draw(*this, {{0, 0}, size()}); }
};

}  // namespace eng
