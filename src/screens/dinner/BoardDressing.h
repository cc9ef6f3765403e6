// The Dinner's dressing: the night-sky floor with its twinkling stars, the neon frame with its
// chase of marquee bulbs, the boost lane with its plunger and guest face, the light trails
// (GuestTrails), the screen shake and the number pops (NumberPops). None of it takes part in
// play.
//
// Redraw cost: pictures that only change colour on a clock keep their recorded geometry. The
// frame's tubes flicker through their tint, and a bulb holds both of its looks (its unlit disc
// and, as a child, its glow) and is switched between them, so a chase step records nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/board/LegClock.h"
#include "screens/dinner/GuestTrails.h"
#include "screens/dinner/NumberPops.h"

namespace eng {
class Node2D;
class RigidBody;
class Texture;
class Tween;
}  // namespace eng
class Game;

class BoardDressing {
 public:
  /// The board's measures and colours the dressing is drawn with.
  struct Look {
    double wall_t;      ///< width of the left and right frame bands, px
    double topb;        ///< height of the top banner, px
    double lane_w;      ///< width of the boost lane, px
    eng::Color sky;     ///< the floor's fill
    eng::Color wall;    ///< the frame's corner pockets
    eng::Color neon_a;  ///< the teal neon (tubes, even bulbs)
    eng::Color neon_b;  ///< the yellow neon (odd bulbs)
  };
  /// Depths on the board layer: the frame, its bulbs, the lane.
  static constexpr int FRAME_Z = 6, BULB_Z = 7, LANE_Z = 8;
  /// Px of path length between two bulbs (the first one that far from the path's start).
  static constexpr double BULB_SPACING = 34.0;
  /// Shake left (seconds) above which every bulb lights.
  static constexpr double FLASH_SHAKE = 0.15;
  /// Px a shake moves the board per second of shake left, at most.
  static constexpr double SHAKE_PX = 12.0;
  /// Seconds between two redraws of the stars and the frame's flicker.
  static constexpr double TWINKLE_S = 0.08;
  /// Px the plunger drops on a kick, and the seconds it takes to come back up.
  static constexpr double KICK_PX = 14.0, KICK_BACK_S = 0.3;

  /// `g` rolls the lane's faces; `layer` answers the current board layer (null before one).
  BoardDressing(Game& g, Look look, std::function<eng::Node2D*()> layer);

  /// The frame outline (34 points, clockwise from the top edge's left end, closing on its first
  /// point) of a board w x h with frame bands `wall_t` wide under a banner `topb` high, grown by
  /// `grow` px (every growth shares the corner centres).
  static std::vector<eng::Vec2> frame_path(double w, double h, double grow, double wall_t,
                                           double topb);
  std::vector<eng::Vec2> frame_path(double w, double h, double grow) const {
    return frame_path(w, h, grow, look_.wall_t, look_.topb);
  }

  // --- Building (on the current board layer, in this order among the other pieces) ----------
  /// Sky, horizon glow and the twinkling star layer (beneath every depth).
  void build_floor(double w, double h);
  /// The neon frame and its marquee bulbs.
  void build_frame(double w, double h);
  /// The boost lane picture with its plunger; rolls the first face.
  void build_lane(double w, double h);
  /// Forgets the pieces of a board layer that is being replaced.
  void forget();

  // --- Per-frame steps -----------------------------------------------------------------------
  /// The light trails (before anything seats or moves guests this frame).
  void trails_tick(const std::vector<eng::RigidBody*>& bodies);
  /// The marquee's chase, the stars and the frame's flicker, then the shake (`d` seconds).
  void tick(double d);
  /// Moves the number pops and the fading trails on by `d` seconds (after anything that starts
  /// them in the frame).
  void effects_tick(double d);
  /// Puts the number pops where they stand and lights the bulbs the marquee's chase stands on
  /// (as the board is drawn).
  void effects_show();

  // --- Effects -------------------------------------------------------------------------------
  /// Rolls the face riding on the plunger (a random guest type's art).
  void lane_new_face();
  /// Kicks the plunger 14 px down; it slides back over 0.3 s.
  void plunger_kick();
  /// Px the plunger stands below its rest.
  double plunger_drop() const { return lane_kick_; }
  /// Shakes the whole board for `amount` seconds (requests never add up).
  void shake(double amount);
  /// A number pop at a board point (kept off the frame and the lane): text, font size px,
  /// colour and an optional coin after it.
  void num_pop(eng::Vec2 pos, const std::string& txt, int fs, eng::Color col, bool with_coin);

  // --- Read-outs -----------------------------------------------------------------------------
  /// Seconds of shake left.
  double shake_left() const { return shake_t_; }
  /// True while a strong shake lights every bulb.
  bool all_lit() const { return flash_on_; }
  /// The frame's bulbs in walking order (each a 2D node at its place; index in meta `mi`).
  const std::vector<eng::NodeRef>& bulbs() const { return bulbs_; }
  /// Whether bulb i shows lit.
  bool bulb_lit(size_t i) const;
  /// The light trails.
  const GuestTrails& trails() const { return trails_; }
  /// The number pops.
  const NumberPops& pops() const { return pops_; }

 private:
  void _marquee_tick();
  void _light_bulbs();
  void _shake_tick(double d);
  void _redraw_lane();

  Game& g_;
  Look look_;
  std::function<eng::Node2D*()> layer_;
  double w_ = 0.0, h_ = 0.0;
  /// The stars, the frame's neon tubes and the seconds since they last redrew.
  eng::NodeRef stars_, tubes_;
  double twinkle_t_ = 0.0;
  /// The bulbs and their glows (same order); the chase step shown and the all-lit flash.
  std::vector<eng::NodeRef> bulbs_, glows_;
  /// What each bulb shows now (1 lit, 0 unlit, -1 not set yet), so a chase step touches only
  /// the bulbs it turns.
  std::vector<signed char> shown_lit_;
  int marq_step_ = -1;
  bool flash_on_ = false;
  /// The chase moved on since the bulbs were last lit.
  bool bulbs_due_ = false;
  /// The lane, its plunger (a child), the face on it and the plunger's offset (px down), with
  /// the clock of its return (run by `effects_tick`) and the lane it was kicked on.
  eng::NodeRef lane_, plunger_;
  std::shared_ptr<eng::Texture> lane_face_;
  double lane_kick_ = 0.0;
  board::LegClock kick_back_;
  eng::NodeRef kicked_lane_;
  /// Moves the plunger's return on by `d` seconds.
  void _kick_tick(double d);
  /// Seconds of shake left.
  double shake_t_ = 0.0;
  GuestTrails trails_;
  NumberPops pops_;
};
