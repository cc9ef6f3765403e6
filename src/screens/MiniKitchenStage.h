// MiniKitchenStage and MiniKitchenBar: the drawn cooking scene of the Mini Kitchen and its timing
// bar. Both only draw what the cook says (step and marker phase) with flat fills and dark
// outlines; every step's picture reaches its key moment at phase 0.5, the middle of the golden
// zone, so a tap that looks right is a tap in the zone. A press on the stage calls `on_press`.
#pragma once
#include <functional>
#include <string>

#include "engine/Control.h"
#include "screens/MiniKitchenCook.h"

class Game;

class MiniKitchenStage : public eng::Control {
 public:
  /// Shows `cook`'s pan and the dish named by `dish` with the art of `g` (all outlive the stage).
  MiniKitchenStage(Game& g, const MiniKitchenCook* cook, const std::string* dish);
  const char* kind() const override { return "MiniKitchenStage"; }
  bool has_custom_draw() const override { return true; }
  void _draw() override;
  void _gui_input(const eng::InputEvent& ev) override;
  void _size_changed() override { queue_redraw(); }
  std::function<void()> on_press;

 private:
  void _backdrop(eng::Vec2 c);
  void _dish(eng::Vec2 c, double width);
  void _pan(eng::Vec2 c, eng::Color rim);
  Game& g_;
  const MiniKitchenCook* cook_;
  const std::string* dish_;
};

class MiniKitchenBar : public eng::Control {
 public:
  explicit MiniKitchenBar(const MiniKitchenCook* cook);
  const char* kind() const override { return "MiniKitchenBar"; }
  bool has_custom_draw() const override { return true; }
  void _draw() override;
  void _size_changed() override { queue_redraw(); }
  /// Where the marker stands now, in the bar's own coordinates.
  eng::Vec2 marker_pos() const;

 private:
  const MiniKitchenCook* cook_;
};
