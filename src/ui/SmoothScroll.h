// SmoothScroll: the momentum fling of every styled scroll list. A plain node, the child of the
// list it serves: while a finger is down the list follows it by itself; after release the list
// keeps gliding at the fling velocity, which decays until it falls under MIN_VEL.
#pragma once
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Node.h"

namespace eng {
class ScrollContainer;
}

class SmoothScroll : public eng::Node {
 public:
  /// Velocities below this (px/s) are ignored: a drag that ends slowly stops at once.
  static constexpr double MIN_VEL = 8.0;
  /// Velocity per px of finger travel in one event (px/s per px), before the halfway blend.
  static constexpr double VEL_PER_PX = 60.0;
  /// Decay of the glide: the velocity loses min(1, DECAY x d) of itself per frame of d s.
  static constexpr double DECAY = 4.5;

  SmoothScroll() : eng::Node("SmoothScroll") {}
  const char* kind() const override { return "SmoothScroll"; }

  /// Remembers the list and listens to every pointer event that reaches it.
  void setup(eng::ScrollContainer* target);
  /// One pointer event of the list (positions in any one frame of reference).
  void _input(const eng::InputEvent& ev);
  void _process(double delta) override;

  /// The list it moves (nullptr when none or gone).
  eng::ScrollContainer* sc() const;
  /// Fling velocity, px/s; positive moves the content up (the scroll offset grows).
  double vel = 0;
  /// The touch's last vertical position.
  double last_y = 0;
  /// A finger or button is down on the list.
  bool touching = false;

 private:
  eng::NodeRef sc_;
};
