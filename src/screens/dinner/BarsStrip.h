// The five-bar strip over every guest on the Dinner: a small drawing riding on the ball, kept
// upright and inside the board while the ball rolls, redrawn only when the meter changed. Its
// node and what it last showed live in the guest's record. During an adventure the guest's HUD
// is set upright here too, after the frame's physics steps have turned the ball.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "screens/dinner/StableById.h"

class BodyMarks;
struct GuestRecord;
namespace eng {
class RigidBody;
}

class BarsStrip {
 public:
  using Records = StableById<GuestRecord>;
  /// `records`: the guests' records (they outlive every strip); the frame's measures, px.
  BarsStrip(Records* records, double wall_t, double top_b, double lane_w);

  /// One frame: makes missing strips, hides those of bodies that left, places the others over
  /// their balls (only when a ball moved or turned) and redraws those whose meter changed.
  /// `board` is the board's size, px; `hud_shown` sets the HUDs upright.
  void tick(const std::vector<eng::RigidBody*>& bodies, const BodyMarks& marks, eng::Vec2 board,
            bool hud_shown);

 private:
  Records* records_;
  double wall_t_, top_b_, lane_w_;
};
