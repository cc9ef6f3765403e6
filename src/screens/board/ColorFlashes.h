// Colour flashes of board pieces (a dish lighting up when a guest bounces off it) run by their
// owner's one per-frame step instead of an animation apiece. A flash eases a node's modulate to
// a bright colour and then back to a resting one, each leg linearly from where the node stands
// when the leg begins, on the same clock as the engine's tweens; the time left when the first
// leg ends flows into the second within the same step. Flashes run in the order they started,
// so a later flash of the same node has the last word. A node gone meanwhile drops its flash.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/board/LegClock.h"

namespace eng {
class CanvasItem;
}

namespace board {

class ColorFlashes {
 public:
  /// Takes `node`'s modulate to `peak` over `up_s` seconds, then to `back` over `down_s`.
  void start(eng::CanvasItem* node, eng::Color peak, double up_s, eng::Color back, double down_s);
  /// Moves every flash on by `dt` seconds; flashes that ended are dropped.
  void advance(double dt);
  /// Flashes running.
  size_t size() const { return flashes_.size(); }
  bool empty() const { return flashes_.empty(); }

 private:
  struct Flash {
    eng::NodeRef node;
    eng::Color to[2];
    double secs[2] = {0.0, 0.0};
    eng::Color from;  ///< where the running leg began
    LegChain legs;
  };
  /// Runs one flash for `dt` seconds; answers whether it is over.
  static bool _run(Flash& f, double dt);
  std::vector<Flash> flashes_;
};

}  // namespace board
