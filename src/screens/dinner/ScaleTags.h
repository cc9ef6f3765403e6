// The resting scale of the Dinner's animated board sprites, and the squashes that go through it:
// a one-shot pop that always ends at the resting scale, a dish's endless idle wobble (on the
// board's looped sway), and a watchdog that puts a drifted sprite back to rest once a second.
// Tags are kept by node id; the tag of a freed node is forgotten by the next watchdog pass.
// The pops are moved on by this part's own per-frame step (last in the board's frame), on leg
// clocks that count time as the engine's tweens do, not by an animation apiece.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/board/LegClock.h"

namespace eng {
class Node2D;
}  // namespace eng
class LoopedSway;

class ScaleTags {
 public:
  /// Seconds between two watchdog passes.
  static constexpr double WATCH_EVERY = 1.0;
  /// A pop grows a sprite to at most this many times its resting scale on either axis.
  static constexpr double POP_MAX = 1.35;

  /// `sway` is the board's looped sway, which the wobbles run on and the pops hold.
  explicit ScaleTags(LoopedSway& sway) : sway_(sway) {}

  /// The node's resting scale (its scale at the first request).
  eng::Vec2 base(eng::Node2D* n);
  /// Sets the node's scale and records it as its resting scale.
  void rest(eng::Node2D* n, eng::Vec2 scale);
  /// A one-shot squash to `up` x the resting scale over `t_up` s and back over `t_down` s; a
  /// new pop on the same node replaces the running one.
  void pop(eng::Node2D* n, eng::Vec2 up, double t_up, double t_down);
  /// Moves the running pops on by `dt` seconds (every frame, after everything that may start
  /// one); a pop that ends puts its sprite at rest and lets its wobble go on.
  void advance(double dt);
  /// Pops running.
  size_t popping() const { return pops_.size(); }
  /// The endless idle wobble of a dish (one lean takes about `secs` seconds).
  void wobble(eng::Node2D* spr, double secs);
  /// Counts down `d` seconds; once a second puts the drifted sprites under `layer` back to
  /// rest (a sprite whose pop or wobble is running is left alone).
  void watchdog(eng::Node2D* layer, double d);
  /// Number of tagged nodes.
  size_t size() const { return tags_.size(); }

 private:
  struct Tag {
    eng::Vec2 base{1, 1};
    bool has_base = false;
    bool popping = false;  ///< a pop runs on the node
  };
  /// One running pop: up to `peak` (Sine out), then back to `rest` (Back out), each leg from
  /// where the sprite stands when it begins.
  struct Pop {
    uint64_t id = 0;
    eng::NodeRef node;
    eng::Vec2 peak, rest;
    double t_up = 0.0, t_down = 0.0;
    eng::Vec2 from;        ///< where the running leg began
    board::LegChain legs;  ///< leg 0 going up, 1 coming back
  };
  /// Runs one pop for `dt` seconds; answers whether it is over.
  bool _run(Pop& p, double dt);
  /// Puts the tagged nodes under `layer` that drifted from rest back to it.
  void _settle(eng::Node2D* layer);
  LoopedSway& sway_;
  std::unordered_map<uint64_t, Tag> tags_;
  double watch_t_ = 0.0;
  /// The running pops, oldest first.
  std::vector<Pop> pops_;
};
