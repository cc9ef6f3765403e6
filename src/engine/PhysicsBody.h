// The base of every physics body node: StaticBody, RigidBody, KinematicBody and Area.
//
// A body is a 2D node whose CollisionShape children give it geometry. It joins the simulation of
// its nearest ancestor PhysicsWorld when it enters the tree and leaves it when it exits the tree
// or is queued for freeing (its Box2D body is destroyed before the next step; the node itself
// stays readable until the end of the frame). A body with no world ancestor is inert.
//
// Position and rotation are the node's own (px, radians), expressed in the world node's frame
// for bodies that are direct children of the world. Moving the node (set_position,
// set_global_position, a tween) moves the body at the next step: a static or rigid body jumps
// there, keeping its velocity; a kinematic body travels there during the step and shoves or
// carries what it meets. Scale is ignored by the physics: never scale a body to resize it, change
// its shapes instead. Keep bodies direct children of the world, or under 2D nodes that do not
// move (an in-between node that moves is followed, but each such body costs a transform per step).
//
// Collision rule: two bodies collide when either one's mask has a bit of the other's layer.
// Layer and mask 0 make a body that nothing touches.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/Shape2D.h"

class b2Body;

namespace eng {

class PhysicsWorld;
class CollisionShape;
struct PhysicsMaterial;

/// What a body does in the simulation.
enum class BodyKind : uint8_t {
  Static,     ///< never moves by itself; blocks rigid bodies
  Rigid,      ///< moved by gravity, contacts, impulses and forces
  Kinematic,  ///< moved by the game only; shoves and carries rigid bodies, nothing stops it
  Area,       ///< a trigger: detects rigid bodies that overlap it, blocks nothing
};

class PhysicsBody : public Node2D {
 public:
  static constexpr uint32_t NODE_TRAIT = TRAIT_PHYSICS_BODY;
  ~PhysicsBody() override;

  /// This body's kind.
  BodyKind body_kind() const { return kind_; }
  /// The world this body simulates in (nullptr while out of the tree or without a world).
  PhysicsWorld* world() const { return world_; }
  /// True while the body exists in its world's simulation.
  bool in_simulation() const { return b2_ != nullptr; }

  // --- Collision filter -----------------------------------------------------------------
  /// Bits this body is on (default 1).
  uint32_t collision_layer() const { return layer_; }
  void set_collision_layer(uint32_t bits);
  /// Bits of the layers this body collides with (default 1).
  uint32_t collision_mask() const { return mask_; }
  void set_collision_mask(uint32_t bits);
  /// True when the layer rule lets the two bodies collide (either mask has the other's layer).
  bool can_collide_with(const PhysicsBody& other) const {
    return (mask_ & other.layer_) != 0 || (other.mask_ & layer_) != 0;
  }

  // --- Surface ----------------------------------------------------------------------------
  /// The body's own material, or nullptr for the defaults (bounce 0, friction 1). Materials are
  /// shared: a change to the object acts on every body holding it at the next step.
  const std::shared_ptr<PhysicsMaterial>& material() const { return material_; }
  void set_material(std::shared_ptr<PhysicsMaterial> m);
  /// Shorthand: gives the body a material of its own with this bounce (0..1) and friction.
  void set_bounce_friction(double bounce, double friction);

  // --- Shapes -----------------------------------------------------------------------------
  /// Adds a CollisionShape child placed at `offset` px, turned by `rotation` rad, and returns it.
  CollisionShape* add_shape(const Shape2D& shape, Vec2 offset = {}, double rotation = 0,
                            std::string name = "CollisionShape");
  /// The CollisionShape children, in child order (disabled ones included).
  std::vector<CollisionShape*> shapes() const;

  // --- State ------------------------------------------------------------------------------
  /// A disabled body takes no part in the simulation (no collisions, no motion, no contacts);
  /// re-enabled, it goes on from where it was with the velocity it had.
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  /// Velocity of the body's origin, px/s (static bodies and areas: zero).
  virtual Vec2 velocity() const;
  /// Spin, rad/s (positive turns +x toward +y, clockwise on screen).
  virtual double angular_velocity() const;
  /// Moves the body at once (px in the world's frame when the body is its direct child, else
  /// the parent's frame), keeping its velocity. A kinematic body jumps: nothing is carried.
  void teleport(Vec2 position);
  /// Same, also setting the rotation (radians).
  void teleport(Vec2 position, double rotation);

  // --- Internal: used by PhysicsWorld, CollisionShape and the body kinds ----------------------
  /// The Box2D body (nullptr outside the simulation); only the physics sources can use it.
  b2Body* _b2() const { return b2_; }
  /// The material for the contact mix (nullptr: defaults).
  const PhysicsMaterial* _material_ptr() const { return material_.get(); }
  /// True when this body receives contact events (a monitoring rigid body, an area).
  bool _reports() const { return reports_; }
  /// How many bodies this body currently has reported as entered.
  int _reported_count() const { return reported_count_; }
  /// Adjusts that count (the world's contact delivery).
  void _add_reported(int d) { reported_count_ += d; }
  /// The cap on reported bodies (contact monitor); areas have none.
  virtual int _max_reported() const { return 1 << 30; }
  /// True while a rigid body is frozen.
  virtual bool _is_frozen() const { return false; }
  /// Emits this body's body_entered / body_exited signal (areas and rigid bodies).
  virtual void _emit_entered(PhysicsBody* other) {}
  virtual void _emit_exited(PhysicsBody* other) {}
  /// Geometry, placement or shape set changed: rebuild the fixtures (now, or before the next
  /// step when the world is busy). `leaving` is a shape on its way out of the tree.
  void _shapes_changed(const CollisionShape* leaving = nullptr);
  /// One of its shapes moved within it: the next step compares the shapes with the geometry
  /// that was built (only then, so an idle body never reads its shape nodes).
  void _shape_moved() { shapes_moved_ = true; }
  /// Before each step: follows node moves and shape edits. Answers false when the body was
  /// queued for freeing and has left the simulation.
  bool _pre_step(double dt);
  /// After each step: writes the simulated pose back to the node.
  void _post_step();
  /// Brings the Box2D body to the node's pose if the game moved the node since the last step
  /// (used before anything that needs the pose, such as an impulse at a point).
  void _follow_node();
  /// The world is going away: forget it without touching Box2D.
  void _detach_from_world();
  /// Index in the world's body list.
  size_t _world_index = 0;

 protected:
  PhysicsBody(BodyKind kind, std::string name);
  void _enter_tree() override;
  void _exit_tree() override;
  /// Kind-specific settings on a freshly created Box2D body.
  virtual void _setup_b2() {}
  /// Called after the fixtures were rebuilt (rigid bodies reapply their mass here).
  virtual void _after_rebuild() {}
  /// Called just before the Box2D body is destroyed (rigid bodies keep their velocity).
  virtual void _before_leave() {}
  /// Called before every step while in the simulation (rigid bodies apply constant forces).
  virtual void _before_step() {}
  /// Turns contact reporting on or off (monitor, monitoring).
  void _set_reports(bool on) { reports_ = on; }
  /// Creates the Box2D body in world_ and its fixtures.
  void _join_world();
  /// Destroys the Box2D body (never during a step) and leaves world_.
  void _leave_world();
  /// Replaces all fixtures with ones made from the current shape children.
  void _rebuild_fixtures(const CollisionShape* leaving = nullptr);
  /// The body's pose in the world's frame from its node (px, rad).
  void _read_pose(Vec2& pos, double& rot) const;
  /// Writes a pose in the world's frame to the node (px, rad).
  void _write_pose(Vec2 pos, double rot);

 private:
  BodyKind kind_;
  PhysicsWorld* world_ = nullptr;
  b2Body* b2_ = nullptr;
  uint32_t layer_ = 1;
  uint32_t mask_ = 1;
  std::shared_ptr<PhysicsMaterial> material_;
  bool enabled_ = true;
  bool reports_ = false;
  bool fixtures_dirty_ = false;
  bool direct_child_ = true;
  int reported_count_ = 0;
  // What the node held after the last sync, to see moves made by the game.
  Vec2 synced_pos_;
  double synced_rot_ = 0;
  // A kinematic body that the game moved travels during the next step, then gets its own
  // velocity back.
  bool kinematic_moving_ = false;
  bool stepped_ = false;     // a kinematic body's first placement is a jump, not a journey
  float kin_v_[2] = {0, 0};  // its own velocity meanwhile, m/s
  float kin_w_ = 0;
  struct BuiltShape {
    CollisionShape* shape;
    NodeRef ref;  // invalid from the moment the shape is queued for freeing
    Vec2 pos;
    double rot;
  };
  bool shapes_moved_ = false;
  std::vector<BuiltShape> built_;
};

}  // namespace eng
