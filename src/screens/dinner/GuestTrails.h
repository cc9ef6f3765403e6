// The light trails behind every moving body on the Dinner's board: a fading additive stroke of
// the body's last few positions in a hue rolled when the body first shows up. A body that
// leaves keeps its trail's last shape while it fades out over 0.4 s; the fading trails are
// moved on by this part's own per-frame step, not by an animation apiece.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/board/AlphaFades.h"
#include "screens/dinner/ByBodyId.h"

namespace eng {
class Node2D;
class RigidBody;
}  // namespace eng

class GuestTrails {
 public:
  /// Points of a trail, newest last.
  static constexpr size_t POINTS = 14;
  /// Stroke width of a trail, px.
  static constexpr double WIDTH = 9.0;
  /// Alpha of a trail's newest point (the oldest is clear).
  static constexpr double HEAD_ALPHA = 0.55;
  /// Seconds a trail takes to fade once its body has left.
  static constexpr double FADE_S = 0.4;
  /// Depth of the trails on the board layer (under the pieces, over the floor).
  static constexpr int Z = -2;

  /// One step (every frame): each body in `bodies` (every moving body on `layer`) adds its
  /// position to its trail; trails of bodies no longer listed start to fade.
  void tick(eng::Node2D* layer, const std::vector<eng::RigidBody*>& bodies);
  /// Fades the trails of bodies that left by `dt` seconds (every frame, after `tick`); a trail
  /// that has faded out is freed.
  void fade(double dt);
  /// Forgets every trail (the board layer they were drawn on is gone).
  void clear() {
    trails_.clear();
    fading_.clear();
  }
  /// Trails of bodies still on the board.
  size_t size() const { return trails_.size(); }
  /// Trails fading out.
  size_t fading() const { return fading_.size(); }

 private:
  /// One body's trail; what every frame reads and writes comes first.
  struct Trail {
    uint64_t key = 0;    ///< the body's id
    uint64_t frame = 0;  ///< the last tick that saw the body
    eng::NodeRef line;
    /// The ring's `count` points, the oldest at `head`, the newest at `last`.
    uint32_t head = 0, count = 0, last = 0;
    /// How many of the newest points lie on the newest one's spot.
    uint32_t still = 0;
    /// The last POINTS positions in a ring.
    std::array<eng::Vec2, POINTS> ring{};
    eng::Color col;
    /// Adds a position as the newest point, dropping the oldest once full.
    void push(eng::Vec2 at);
    /// The points, oldest first.
    std::vector<eng::Vec2> points() const;
  };
  /// Adds the node that draws a new trail of colour `col` for body `key`.
  eng::NodeRef _add_line(eng::Node2D* layer, uint64_t key, eng::Color col);
  /// Starts the fade of a trail whose body left.
  void _start_fade(Trail& t);

  ByBodyId<Trail> trails_;
  /// The trails on their way out (each node freed when its fade ends).
  board::AlphaFades fading_;
  uint64_t frame_ = 0;
};
