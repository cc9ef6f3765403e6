// The Dinner board's particle layer and the splinters thrown from it. The layer is made on first
// use on the current board layer; a relayout's new board layer gets a new one.
#pragma once
#include "engine/Handle.h"
#include "engine/Math.h"

class BoardParticles;
namespace eng {
class Node2D;
}

class BoardFx {
 public:
  /// The particle layer on the board layer `layer` (made there on first use), or null without one.
  BoardParticles* particles(eng::Node2D* layer);
  /// One flying splinter of `size` px from a board point (a star-diamond when `star`).
  void debris(eng::Node2D* layer, eng::Vec2 pos, eng::Color col, double size, bool star);

 private:
  eng::NodeRef particles_;
};
