// A debug view of a physics world: draws every shape of every body as the simulation sees it
// (the Box2D fixtures, so a capsule shows as its two circles and box), redrawn every frame.
//
// Colours: static bodies blue-grey, rigid bodies green (frozen: ice blue, asleep: dim), kinematic
// bodies orange, areas translucent yellow; a line from each rigid body's centre shows its
// rotation. Put it anywhere under the world (it draws in the world's frame) or point it at a
// world with set_world(). It costs a full redraw per frame: for galleries and tools.
#pragma once
#include "engine/CanvasItem.h"
#include "engine/Handle.h"

namespace eng {

class PhysicsWorld;

class PhysicsDebugDraw : public Node2D {
 public:
  explicit PhysicsDebugDraw(std::string name = "PhysicsDebugDraw");
  const char* kind() const override { return "PhysicsDebugDraw"; }

  /// The world to draw; by default the nearest PhysicsWorld ancestor.
  void set_world(PhysicsWorld* w) { world_ = Ref<PhysicsWorld>(w); }
  PhysicsWorld* world() const;
  /// Outline width in px (default 2).
  void set_line_width(double w) { line_width_ = w; }

  void _ready() override;
  void _process(double delta) override;
  void _draw() override;

 private:
  Ref<PhysicsWorld> world_;
  double line_width_ = 2.0;
};

}  // namespace eng
