// The experience motes of guests leaving the Dinner: green diamonds that burst from a board point,
// swing out and fly to the top of the screen while fading. One node on the screen keeps every
// live mote as its path and its start time, works out where each stands only when it draws them
// (all in one call), and each frame only counts time and drops the motes that landed; with no
// motes in flight it does nothing at all.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/CanvasItem.h"
#include "screens/board/LegClock.h"

class XpMotes : public eng::Node2D {
 public:
  /// Motes in one burst.
  static constexpr int PER_BURST = 6;
  /// Depth of the motes on the screen (over the board and its texts).
  static constexpr int Z = 80;
  /// Seconds between the starts of two motes of a burst.
  static constexpr double STAGGER_S = 0.03;
  /// Seconds of the swing out, then of the flight to the target while fading.
  static constexpr double SWING_S = 0.3, FLIGHT_S = 0.5;
  /// Side of a mote's square (drawn turned 45 degrees), px.
  static constexpr double SIDE = 9.0;

  explicit XpMotes(std::string name = "XpMotes");
  const char* kind() const override { return "XpMotes"; }

  /// A burst of PER_BURST motes of colour `col` around `from`, flying to `target` (both in this
  /// node's parent's px). Rolls the board's generator as each mote is placed.
  void burst(eng::Vec2 from, eng::Vec2 target, eng::Color col);
  /// Moves every mote on by `dt` seconds; motes that reached the target are dropped.
  void advance(double dt);
  /// Motes in flight.
  size_t count() const { return motes_.size(); }
  /// Where mote i is now and how opaque it is (0..1).
  eng::Vec2 position_of(size_t i) const { return _place(motes_[i]).first; }
  float alpha_of(size_t i) const { return _place(motes_[i]).second; }

  void _draw() override;

 private:
  /// A mote is its path and its start; where it stands is worked out only when it is drawn.
  struct Mote {
    eng::Vec2 start, mid, target;
    eng::Vec2 flight_from;  ///< where the swing ends
    eng::Color col;
    double born = 0.0;   ///< the motes' clock when it was made, s
    double wait = 0.0;   ///< s before it swings out
    double lands = 0.0;  ///< about when it lands by the motes' clock (to a nanosecond)
  };
  /// Whether mote `m` has landed by the motes' clock `now`.
  static bool _landed(const Mote& m, double now);
  /// Where mote `m` stands at the motes' clock `now`, and its opacity.
  static std::pair<eng::Vec2, float> _place(const Mote& m, double now);
  std::pair<eng::Vec2, float> _place(const Mote& m) const { return _place(m, clock_.now); }
  /// The motes' clock (an end is a landing).
  board::EndClock clock_;
  std::vector<Mote> motes_;
};
