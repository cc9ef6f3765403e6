// A kinematic body: moved by the game only, nothing stops it; it shoves and carries the rigid
// bodies it meets (the coin pusher's block). Kinematic bodies do not collide with static or
// other kinematic bodies.
//
// Two ways to drive it: give it a velocity (px/s) and let every step move it, or move the node
// (set_position) each frame: the body then travels to the new place during the next step,
// pushing what is in the way. teleport() jumps instead, carrying nothing.
#pragma once
#include "engine/PhysicsBody.h"

namespace eng {

class KinematicBody : public PhysicsBody {
 public:
  explicit KinematicBody(std::string name = "KinematicBody");
  ~KinematicBody() override;
  const char* kind() const override { return "KinematicBody"; }

  /// Velocity, px/s (the body's own, not the travel to a node move).
  Vec2 velocity() const override;
  void set_velocity(Vec2 v);
  /// Spin, rad/s (positive: clockwise on screen).
  double angular_velocity() const override;
  void set_angular_velocity(double w);

 protected:
  void _setup_b2() override;
  void _before_leave() override;

 private:
  Vec2 velocity_;
  double angular_velocity_ = 0;
};

}  // namespace eng
