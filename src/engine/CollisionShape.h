// A collision shape: a 2D node that gives its parent physics body one piece of geometry.
//
// It must be a direct child of a PhysicsBody (StaticBody, RigidBody, KinematicBody, Area). Its
// position and rotation place the geometry within the body (px, radians); its scale is ignored.
// Changing the geometry, the placement or the disabled flag takes effect before the next physics
// step, never in the middle of one, so it is safe from contact handlers.
#pragma once
#include "engine/CanvasItem.h"
#include "engine/Shape2D.h"

namespace eng {

class PhysicsBody;

class CollisionShape : public Node2D {
 public:
  static constexpr uint32_t NODE_TRAIT = TRAIT_COLLISION_SHAPE;
  explicit CollisionShape(Shape2D shape = {}, std::string name = "CollisionShape");
  ~CollisionShape() override;
  const char* kind() const override { return "CollisionShape"; }

  /// The geometry (px, in this node's frame).
  const Shape2D& shape() const { return shape_; }
  /// Replaces the geometry; a rigid body keeps its explicit mass.
  void set_shape(Shape2D shape);
  /// A disabled shape takes no part in collisions (bodies pass through it) but stays in place.
  bool disabled() const { return disabled_; }
  void set_disabled(bool on);
  /// The body this shape belongs to (its parent), or nullptr.
  PhysicsBody* body() const;

  void _enter_tree() override;
  void _exit_tree() override;

 protected:
  void _local_transform_moved() override;

 private:
  void _notify_body();
  Shape2D shape_;
  bool disabled_ = false;
};

}  // namespace eng
