/*
 * Keeps a body's settings in fields and mirrors them into its Box2D body while it has one,
 * converting between pixels and metres on the way. Velocity and spin live in Box2D while the body
 * is simulated, and in kept_v_ and kept_w_ while it is frozen or outside a world; _before_leave,
 * _setup_b2 and set_freeze move them across. Box2D derives mass from the shapes, so _apply_mass
 * has to run again after each step here that makes it do so.
 */
#include "engine/RigidBody.h"

#include <algorithm>

#include "engine/PhysicsB2.h"
#include "engine/PhysicsWorld.h"

namespace eng {

using b2conv::m;
using b2conv::px;

namespace {
/// Impulse and force: px/s x mass -> kg m/s (and px/s^2 x mass -> N): the same factor as length.
b2Vec2 to_b2(Vec2 v) {
  return m(v);
}
// Spin impulses contain length twice (mass x px^2 / s), so they are divided by the factor squared.
constexpr double PX2_PER_M2 = b2conv::PX_PER_M * b2conv::PX_PER_M;
}  // namespace

RigidBody::RigidBody(std::string name) : PhysicsBody(BodyKind::Rigid, std::move(name)) {}

RigidBody::~RigidBody() = default;

void RigidBody::_setup_b2() {
  b2Body* b = _b2();
  b->SetGravityScale(static_cast<float>(gravity_scale_));
  b->SetLinearDamping(static_cast<float>(linear_damp_));
  b->SetAngularDamping(static_cast<float>(angular_damp_));
  b->SetBullet(bullet_);
  b->SetSleepingAllowed(can_sleep_);
  b->SetFixedRotation(fixed_rotation_);
  _apply_mass();  // SetFixedRotation recomputes the mass from the shapes
  // Velocity goes in last, because changing fixed rotation zeroes the spin in Box2D. A frozen body
  // keeps its values in the fields until release.
  if (!frozen_) {
    b->SetLinearVelocity(b2Vec2(kept_v_[0], kept_v_[1]));
    b->SetAngularVelocity(kept_w_);
    b->SetAwake(true);
  }
}

void RigidBody::_before_leave() {
  // While frozen, the kept values already hold the velocity to resume with; reading the static
  // body would overwrite them with zero.
  if (b2Body* b = _b2(); b && !frozen_) {
    kept_v_[0] = b->GetLinearVelocity().x;
    kept_v_[1] = b->GetLinearVelocity().y;
    kept_w_ = b->GetAngularVelocity();
  }
}

void RigidBody::_before_step() {
  // Returning on a zero force matters: applying it would wake a sleeping body on every step.
  if (frozen_ || (constant_force_.x == 0 && constant_force_.y == 0)) return;
  _b2()->ApplyForceToCenter(to_b2(constant_force_), true);
}

void RigidBody::_after_rebuild() {
  _apply_mass();
}

void RigidBody::_apply_mass() {
  b2Body* b = _b2();
  if (!b || b->GetType() != b2_dynamicBody) return;
  // The shapes give the centre and the spread of the mass; the total is ours.
  float unit_mass = 0, inertia = 0;
  b2Vec2 centre(0, 0);
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    b2MassData md;
    f->GetShape()->ComputeMass(&md, 1.0f);
    unit_mass += md.mass;
    centre += md.mass * md.center;
    inertia += md.I;
  }
  b2MassData data;
  data.mass = static_cast<float>(mass_);
  if (unit_mass > 0) {
    // Shapes are measured at density 1 and scaled to mass_: with unit masses 1 and 3 and mass_ 2,
    // the centre lies three quarters of the way to the heavier shape and the inertia is halved.
    data.center = (1.0f / unit_mass) * centre;
    data.I = inertia * (data.mass / unit_mass);
  } else {
    // Only segments (or nothing): spin like a 10 px disc.
    data.center.SetZero();
    data.I = 0.5f * data.mass * m(10.0) * m(10.0);
  }
  b->SetMassData(&data);
}

void RigidBody::set_mass(double mass) {
  // The floor keeps the mass above zero, since apply_impulse divides by it.
  mass_ = std::max(mass, 1e-4);
  if (_b2()) {
    b2Body* b = _b2();
    b2Vec2 v = b->GetLinearVelocity();
    float w = b->GetAngularVelocity();
    _apply_mass();
    if (b->GetType() == b2_dynamicBody) {
      b->SetLinearVelocity(v);
      b->SetAngularVelocity(w);
    }
  }
}

void RigidBody::set_gravity_scale(double s) {
  gravity_scale_ = s;
  if (b2Body* b = _b2()) {
    b->SetGravityScale(static_cast<float>(s));
    // A sleeping body would not notice the new gravity until something else woke it.
    if (!frozen_) b->SetAwake(true);
  }
}

void RigidBody::set_linear_damp(double d) {
  linear_damp_ = std::max(0.0, d);
  if (b2Body* b = _b2()) b->SetLinearDamping(static_cast<float>(linear_damp_));
}

void RigidBody::set_angular_damp(double d) {
  angular_damp_ = std::max(0.0, d);
  if (b2Body* b = _b2()) b->SetAngularDamping(static_cast<float>(angular_damp_));
}

void RigidBody::set_bullet(bool on) {
  bullet_ = on;
  if (b2Body* b = _b2()) b->SetBullet(on);
}

void RigidBody::set_can_sleep(bool on) {
  can_sleep_ = on;
  if (b2Body* b = _b2()) b->SetSleepingAllowed(on);
}

bool RigidBody::is_sleeping() const {
  b2Body* b = _b2();
  return b && !frozen_ && !b->IsAwake();
}

void RigidBody::set_fixed_rotation(bool on) {
  fixed_rotation_ = on;
  if (b2Body* b = _b2()) {
    b->SetFixedRotation(on);
    _apply_mass();  // Box2D recomputed it from the shapes
  }
}

void RigidBody::set_freeze(bool on) {
  if (on == frozen_) return;
  b2Body* b = _b2();
  if (on) {
    if (b) {
      // Must be read before SetType, which zeroes the velocity of a body turned static.
      kept_v_[0] = b->GetLinearVelocity().x;
      kept_v_[1] = b->GetLinearVelocity().y;
      kept_w_ = b->GetAngularVelocity();
    }
    frozen_ = true;
    if (b) {
      world()->_freeze_pairs(this, true);
      b->SetType(b2_staticBody);
    }
  } else {
    frozen_ = false;
    if (b) {
      world()->_hold_pairs(this);  // its contacts are remade by the type change
      b->SetType(b2_dynamicBody);
      // SetType has just recomputed the mass from the shapes, so ours goes back in before the
      // velocity is restored.
      _apply_mass();
      b->SetLinearVelocity(b2Vec2(kept_v_[0], kept_v_[1]));
      b->SetAngularVelocity(kept_w_);
      b->SetAwake(true);
      world()->_freeze_pairs(this, false);
    }
  }
}

Vec2 RigidBody::velocity() const {
  b2Body* b = _b2();
  if (!b || frozen_) return {px(kept_v_[0]), px(kept_v_[1])};
  return px(b->GetLinearVelocity());
}

void RigidBody::set_velocity(Vec2 v) {
  b2Body* b = _b2();
  if (!b || frozen_) {
    kept_v_[0] = m(v.x);
    kept_v_[1] = m(v.y);
    return;
  }
  b->SetLinearVelocity(m(v));
  b->SetAwake(true);
}

double RigidBody::angular_velocity() const {
  b2Body* b = _b2();
  if (!b || frozen_) return kept_w_;
  return b->GetAngularVelocity();
}

void RigidBody::set_angular_velocity(double w) {
  b2Body* b = _b2();
  if (!b || frozen_) {
    kept_w_ = static_cast<float>(w);
    return;
  }
  b->SetAngularVelocity(static_cast<float>(w));
  b->SetAwake(true);
}

void RigidBody::apply_impulse(Vec2 impulse) {
  if (frozen_) return;
  if (b2Body* b = _b2()) {
    b->ApplyLinearImpulseToCenter(to_b2(impulse), true);
    return;
  }
  // Without a body the push goes straight into the kept velocity: an impulse of 100 on mass 2 adds
  // 50 px/s.
  kept_v_[0] += m(impulse.x / mass_);
  kept_v_[1] += m(impulse.y / mass_);
}

void RigidBody::apply_impulse_at(Vec2 impulse, Vec2 point) {
  if (frozen_) return;
  if (b2Body* b = _b2()) {
    // The spin depends on the lever from the body's centre to the point, so _follow_node runs
    // before Box2D works it out.
    _follow_node();
    b->ApplyLinearImpulse(to_b2(impulse), m(point), true);
    return;
  }
  apply_impulse(impulse);
}

void RigidBody::apply_torque_impulse(double impulse) {
  if (frozen_) return;
  if (b2Body* b = _b2()) b->ApplyAngularImpulse(static_cast<float>(impulse / PX2_PER_M2), true);
}

void RigidBody::apply_force(Vec2 force) {
  if (frozen_) return;
  // Outside a world the force is dropped, not stored, as it would last for one step only.
  if (b2Body* b = _b2()) b->ApplyForceToCenter(to_b2(force), true);
}

void RigidBody::apply_force_at(Vec2 force, Vec2 point) {
  if (frozen_) return;
  if (b2Body* b = _b2()) {
    _follow_node();
    b->ApplyForce(to_b2(force), m(point), true);
  }
}

void RigidBody::set_contact_monitor(bool on, int max_bodies) {
  _set_reports(on);
  max_reported_ = std::max(0, max_bodies);
}

std::vector<PhysicsBody*> RigidBody::colliding_bodies() const {
  if (!world()) return {};
  return world()->_reported_others(this);
}

}  // namespace eng
