// The five-bar strip over every guest on the Dinner: a small drawing riding on the ball, kept
// upright and inside the board while the ball rolls, redrawn only when the meter changed. The
// strip hangs from an upright holder on the ball ("BarsVis", which keeps out of the ball's turn),
// so a rolling ball needs nothing of it: only a ball that an edge holds the strip back from
// moves the strip inside its holder. Its node and what it last showed live in a list of this
// part's own in body id order, walked side by side with the frame's guests; a guest's entry goes
// when the guest is no longer listed or has no record. During an adventure the guest's HUD is set
// upright here too, after the frame's physics steps have turned the ball.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/dinner/ByBodyId.h"
#include "screens/dinner/FrameBodies.h"
#include "screens/dinner/StableById.h"

class BoardDraw;
struct GuestRecord;
namespace eng {
class RigidBody;
}

class BarsStrip {
 public:
  using Records = StableById<GuestRecord>;
  /// `records`: the guests' records (they outlive every strip); the frame's measures, px.
  BarsStrip(Records* records, double wall_t, double top_b, double lane_w);

  /// Where a strip's top-left sits from its ball's centre, px, unless an edge holds it back.
  static constexpr double OFF_X = -22.0, OFF_Y = -26.0;
  /// Depth of a strip over its ball.
  static constexpr int Z = 30;

  /// One frame: makes missing strips, hides those of bodies that left, keeps the others inside
  /// the board and redraws those whose meter changed.
  /// `board` is the board's size, px; `hud_shown` sets the HUDs upright.
  void tick(const FrameBodies& bodies, eng::Vec2 board, bool hud_shown);
  /// Guests with a strip kept.
  size_t size() const { return strips_.size(); }

 private:
  /// One guest's strip: its drawing (weak) and what was last given to it (meter signature,
  /// place in its holder, shown or hidden), so a frame in which nothing changed leaves the
  /// drawing alone without even looking it up; a drawing found gone when a change comes is
  /// made again.
  struct Strip {
    uint64_t key = 0;  ///< the body's id
    eng::NodeRef node;
    int64_t sig = -1;
    eng::Vec2 off;
    bool placed = false;
    bool shown = true;
    uint64_t frame = 0;  ///< the last tick that saw the guest
  };
  /// Adds the holder and the drawing of a new strip to guest `b`; returns the drawing.
  BoardDraw* _add(eng::RigidBody* b, Strip& st);
  /// The strip's place in its holder for a ball centred at `at` on a board `board` big, px.
  eng::Vec2 _offset(eng::Vec2 at, eng::Vec2 board) const;

  Records* records_;
  double wall_t_, top_b_, lane_w_;
  ByBodyId<Strip> strips_;
  uint64_t frame_ = 0;
};
