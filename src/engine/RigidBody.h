// A rigid body: moved by gravity, contacts, impulses and forces (a guest ball, a coin).
//
//   auto* ball = board->add<RigidBody>("Guest");
//   ball->set_position({540, 120});
//   ball->add_shape(Shape2D::circle(13));
//   ball->set_mass(1.0);
//   ball->set_bounce_friction(0.6, 0.85);
//   ball->set_bullet(true);
//   ball->set_can_sleep(false);
//   ball->set_contact_monitor(true, 6);
//   ball->body_entered.connect([](PhysicsBody* other) { ... }, screen);
//
// Every setter works before the body is in the tree too; it takes effect when the body joins.
#pragma once
#include "engine/PhysicsBody.h"
#include "engine/Signal.h"

namespace eng {

class RigidBody : public PhysicsBody {
 public:
  explicit RigidBody(std::string name = "RigidBody");
  ~RigidBody() override;
  const char* kind() const override { return "RigidBody"; }

  // --- Mass and motion settings -------------------------------------------------------------
  /// Mass in mass units (default 1). Independent of the shapes' sizes and kept across shape
  /// changes; the rotational inertia follows the shapes, scaled to this mass.
  double mass() const { return mass_; }
  void set_mass(double mass);
  /// Multiplies the world's gravity for this body (default 1; 0 floats).
  double gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(double s);
  /// Linear damping, 1/s (default 0): slows the body like thick air or water.
  double linear_damp() const { return linear_damp_; }
  void set_linear_damp(double d);
  /// Angular damping, 1/s (default 0).
  double angular_damp() const { return angular_damp_; }
  void set_angular_damp(double d);
  /// Continuous collision against other moving bodies too (static ones always are), so fast
  /// bodies never pass through each other between steps (default off).
  bool bullet() const { return bullet_; }
  void set_bullet(bool on);
  /// May the body fall asleep when it rests (default true)? A sleeping body costs nothing and
  /// wakes when touched, pushed or moved.
  bool can_sleep() const { return can_sleep_; }
  void set_can_sleep(bool on);
  /// True while asleep.
  bool is_sleeping() const;
  /// Keeps the body from turning (default off).
  bool fixed_rotation() const { return fixed_rotation_; }
  void set_fixed_rotation(bool on);

  // --- Freeze -------------------------------------------------------------------------------
  /// A frozen body stops and holds still: it blocks others like a wall, ignores impulses and
  /// forces and reports no new contacts of its own. Released, it gets back exactly the velocity
  /// and spin it had (or what was set meanwhile with set_velocity / set_angular_velocity).
  bool frozen() const { return frozen_; }
  void set_freeze(bool on);

  // --- Velocity, impulses, forces -----------------------------------------------------------
  /// Velocity, px/s. While frozen: the velocity it will resume with.
  Vec2 velocity() const override;
  void set_velocity(Vec2 v);
  /// Spin, rad/s (positive: clockwise on screen). While frozen: the spin it will resume with.
  double angular_velocity() const override;
  void set_angular_velocity(double w);
  /// Adds an impulse at the centre of mass, px/s x mass (changes velocity by impulse / mass).
  /// Ignored while frozen.
  void apply_impulse(Vec2 impulse);
  /// Adds an impulse at `point` (px, world frame), which also spins the body. Before the body
  /// joins a world only the push counts, not the spin. Ignored while frozen.
  void apply_impulse_at(Vec2 impulse, Vec2 point);
  /// Adds a spin impulse, mass x px^2 / s. Ignored while frozen.
  void apply_torque_impulse(double impulse);
  /// Pushes with a force (px/s^2 x mass) at the centre during the next step only.
  void apply_force(Vec2 force);
  /// Pushes with a force (px/s^2 x mass) at `point` (px, world frame) during the next step only.
  void apply_force_at(Vec2 force, Vec2 point);
  /// A force (px/s^2 x mass) applied at the centre on every step until changed (default none).
  Vec2 constant_force() const { return constant_force_; }
  void set_constant_force(Vec2 force) { constant_force_ = force; }

  // --- Contacts -----------------------------------------------------------------------------
  /// With the monitor on, body_entered / body_exited report the bodies this one touches, once
  /// per body (whatever number of shapes touch), at most `max_bodies` at a time (default 8).
  /// Areas are not reported here (they report the body instead). Turned on while touching,
  /// it reports the bodies touched from then on.
  bool contact_monitor() const { return _reports(); }
  void set_contact_monitor(bool on, int max_bodies = 8);
  /// Bodies touching now, as reported (monitor on), in the order they were made.
  std::vector<PhysicsBody*> colliding_bodies() const;
  /// Emitted after the step in which this body starts touching `other` (monitor on). The
  /// pointer is valid during the call; keep a Ref to hold on to it.
  Signal<PhysicsBody*> body_entered;
  /// Emitted after the step in which this body stops touching `other`.
  Signal<PhysicsBody*> body_exited;

  int _max_reported() const override { return max_reported_; }
  bool _is_frozen() const override { return frozen_; }
  void _emit_entered(PhysicsBody* other) override { body_entered.emit(other); }
  void _emit_exited(PhysicsBody* other) override { body_exited.emit(other); }

 protected:
  void _setup_b2() override;
  void _after_rebuild() override;
  void _before_leave() override;
  void _before_step() override;

 private:
  void _apply_mass();
  double mass_ = 1.0;
  double gravity_scale_ = 1.0;
  double linear_damp_ = 0.0;
  double angular_damp_ = 0.0;
  bool bullet_ = false;
  bool can_sleep_ = true;
  bool fixed_rotation_ = false;
  bool frozen_ = false;
  int max_reported_ = 8;
  Vec2 constant_force_;
  // Velocity kept while the body is not simulated as dynamic (frozen, or not in a world), in
  // Box2D units so that a release gives back exactly what the body had.
  float kept_v_[2] = {0, 0};
  float kept_w_ = 0;
};

}  // namespace eng
