// The lane's part in seating a guest on the Dinner: a face that rises up the lane while the
// plunger fires, and the guest's launch that follows once the rise is over. Both are moved on by
// this part's own per-frame step (last in the board's frame) on leg clocks that count time as
// the engine's tweens do, not by an animation apiece. A riser or guest gone meanwhile is simply
// dropped.
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/board/LegClock.h"

namespace eng {
class Node2D;
class RigidBody;
}  // namespace eng

class LaneLaunches {
 public:
  /// Seconds the face takes to rise, and the guest waits before its launch.
  static constexpr double RISE_S = 0.22;
  /// `launch` sends a guest off at its launch speed once its wait is over.
  explicit LaneLaunches(std::function<void(eng::RigidBody*, eng::Vec2)> launch)
      : launch_(std::move(launch)) {}

  /// Raises `riser` to height `to_y` over RISE_S (easing in), then frees it.
  void rise(eng::Node2D* riser, double to_y);
  /// Launches `ball` at `v` RISE_S from now.
  void launch(eng::RigidBody* ball, eng::Vec2 v);
  /// Moves the risers and the waits on by `dt` seconds (every frame).
  void advance(double dt);
  /// Risers and waiting launches.
  size_t size() const { return risers_.size() + launches_.size(); }

 private:
  struct Riser {
    eng::NodeRef node;
    double y0 = 0.0, y1 = 0.0;
    bool began = false;
    board::LegClock clock;
  };
  struct Launch {
    eng::Ref<eng::RigidBody> ball;
    eng::Vec2 v;
    board::LegClock clock;
  };
  std::function<void(eng::RigidBody*, eng::Vec2)> launch_;
  std::vector<Riser> risers_;
  std::vector<Launch> launches_;
};
