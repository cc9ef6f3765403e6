// The five-bar strip over every guest on the Dinner: a small drawing riding on the ball, kept
// upright and inside the board while the ball rolls, redrawn only when the meter changed. Its
// node and what it last showed live in a list of this part's own in body id order, walked side
// by side with the frame's guests; a guest's entry goes when the guest is no longer listed or
// has no record. During an adventure the guest's HUD is set upright here too, after the frame's
// physics steps have turned the ball.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/dinner/ByBodyId.h"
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
  /// Guests with a strip kept.
  size_t size() const { return strips_.size(); }

 private:
  /// One guest's strip: its node (weak; may be gone), what it shows and where it was last put
  /// (meter signature, body position and rotation), so a frame in which nothing changed leaves
  /// it alone.
  struct Strip {
    uint64_t key = 0;  ///< the body's id
    eng::NodeRef node;
    int64_t sig = -1;
    double x = 0.0, y = 0.0, rot = 0.0;
    bool placed = false;
    uint64_t frame = 0;  ///< the last tick that saw the guest
  };

  Records* records_;
  double wall_t_, top_b_, lane_w_;
  ByBodyId<Strip> strips_;
  uint64_t frame_ = 0;
};
