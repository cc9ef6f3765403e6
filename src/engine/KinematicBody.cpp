/*
 * Keeps a linear and an angular velocity in the game's units and mirrors them into the Box2D body
 * while there is one. The setters write both places, _setup_b2 loads the stored pair into the
 * body, and _before_leave reads the pair back from it.
 */
#include "engine/KinematicBody.h"

#include "engine/PhysicsB2.h"

namespace eng {

using b2conv::m;
using b2conv::px;

KinematicBody::KinematicBody(std::string name)
    : PhysicsBody(BodyKind::Kinematic, std::move(name)) {}

KinematicBody::~KinematicBody() = default;

void KinematicBody::_setup_b2() {
  // A body must exist here, since _b2() is dereferenced without a test.
  _b2()->SetLinearVelocity(m(velocity_));
  _b2()->SetAngularVelocity(static_cast<float>(angular_velocity_));
}

void KinematicBody::_before_leave() {
  // Between steps the Box2D body holds our own velocity; keep it for a later join.
  if (b2Body* b = _b2()) {
    velocity_ = px(b->GetLinearVelocity());
    angular_velocity_ = b->GetAngularVelocity();
  }
}

Vec2 KinematicBody::velocity() const {
  return velocity_;
}

void KinematicBody::set_velocity(Vec2 v) {
  velocity_ = v;
  if (b2Body* b = _b2()) b->SetLinearVelocity(m(v));
}

double KinematicBody::angular_velocity() const {
  return angular_velocity_;
}

void KinematicBody::set_angular_velocity(double w) {
  angular_velocity_ = w;
  if (b2Body* b = _b2()) b->SetAngularVelocity(static_cast<float>(w));
}

}  // namespace eng
