#include "engine/CollisionShape.h"

#include "engine/PhysicsBody.h"

namespace eng {

CollisionShape::CollisionShape(Shape2D shape, std::string name)
    : Node2D(std::move(name)), shape_(std::move(shape)) {
  _add_trait(TRAIT_COLLISION_SHAPE);
  _notify_local_moves();
}

CollisionShape::~CollisionShape() = default;

PhysicsBody* CollisionShape::body() const {
  return node_cast<PhysicsBody>(parent());
}

void CollisionShape::set_shape(Shape2D shape) {
  shape_ = std::move(shape);
  _notify_body();
}

void CollisionShape::set_disabled(bool on) {
  if (on == disabled_) return;
  disabled_ = on;
  _notify_body();
}

void CollisionShape::_enter_tree() {
  Node2D::_enter_tree();
  _notify_body();
}

void CollisionShape::_exit_tree() {
  Node2D::_exit_tree();
  PhysicsBody* b = body();
  // A body on its way out drops all its fixtures at once; no need to rebuild for each shape.
  if (b && !b->is_queued_for_deletion()) b->_shapes_changed(this);
}

// The body looks at where its shapes are before its next step (a move within a contact
// handler never changes the geometry in the middle of a step).
void CollisionShape::_local_transform_moved() {
  if (PhysicsBody* b = body()) b->_shape_moved();
}

void CollisionShape::_notify_body() {
  if (PhysicsBody* b = body()) b->_shapes_changed();
}

}  // namespace eng
