// A board-layer node that draws through a callback: the Dinner's frame, bulbs, stars, lane,
// hole lips and glows, pads, neon tables, trails and the no-go overlay are all one of these.
#pragma once
#include <functional>
#include <utility>

#include "engine/CanvasItem.h"

/// A 2D node whose `_draw` runs `painter(*this)`; redraw with `queue_redraw()`.
class BoardDraw : public eng::Node2D {
 public:
  using Painter = std::function<void(BoardDraw&)>;
  explicit BoardDraw(std::string name = {}, Painter p = {})
      : Node2D(std::move(name)), painter(std::move(p)) {}
  const char* kind() const override { return "BoardDraw"; }
  /// The drawing; it may read the node's tags. Empty draws nothing.
  Painter painter;
  void _draw() override {
    if (painter) painter(*this);
  }
};
