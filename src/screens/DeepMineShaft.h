// The Deep mine's shaft on screen: draws the grid (each block inset 3 px, its kind's colour,
// 35 % lighter while chained, a 4 px ink edge and the kind's mark) and the white line through
// the chain, and hands presses, drags and releases to the screen in grid coordinates.
#pragma once
#include <functional>

#include "engine/Control.h"
#include "screens/DeepMineGrid.h"

class DeepMineShaft : public eng::Control {
 public:
  struct Handlers {
    std::function<void(eng::Vec2)> press, move;
    std::function<void()> release;
  };
  DeepMineShaft(const DeepMineGrid* grid, Handlers handlers);
  const char* kind() const override { return "DeepMineShaft"; }
  bool has_custom_draw() const override { return true; }
  void _gui_input(const eng::InputEvent& ev) override;
  void _draw() override;

  /// The colour of a kind (grey for an unknown one).
  static eng::Color kind_color(const std::string& kind);

 private:
  void draw_mark(const std::string& kind, eng::Vec2 c);

  const DeepMineGrid* grid_;
  Handlers on_;
};
