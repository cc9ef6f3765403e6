// The Dinner board's particle layer and the splinters thrown from it. The layer is made on first
// use on the current board layer; a relayout's new board layer gets a new one.
#pragma once
#include "engine/Handle.h"
#include "engine/Math.h"

class BoardParticles;
namespace board {
class RippleLayer;
}
namespace eng {
class Node2D;
}

class BoardFx {
 public:
  /// The particle layer on the board layer `layer` (made there on first use), or null without one.
  BoardParticles* particles(eng::Node2D* layer);
  /// One flying splinter of `size` px from a board point (a star-diamond when `star`).
  void debris(eng::Node2D* layer, eng::Vec2 pos, eng::Color col, double size, bool star);
  /// The ring layer on the board layer `layer` (made there on first use), or null without one.
  board::RippleLayer* ripples(eng::Node2D* layer);
  /// A ring ripple at a board point of `layer`: colour, start and end scale, seconds.
  void ripple(eng::Node2D* layer, eng::Vec2 pos, eng::Color col, double from, double to,
              double secs);
  /// Moves the rings on by `dt` seconds (every frame).
  void tick(double dt);

 private:
  eng::NodeRef particles_;
  eng::Ref<board::RippleLayer> ripples_;
};
