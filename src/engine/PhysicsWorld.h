// A physics world: a 2D node that owns one rigid-body simulation for the bodies below it.
//
// Each board keeps its own world, created and freed with its screen, so settings such as gravity
// never leak from one board to another. Bodies (StaticBody, RigidBody, KinematicBody, Area) find
// their world as their nearest PhysicsWorld ancestor; their coordinates are px in this node's
// frame, y down.
//
// Units: px, px/s, px/s^2, radians and rad/s; mass in plain mass units (a guest ball is 1), so an
// impulse is px/s x mass and a force px/s^2 x mass. Nothing outside the physics sources sees
// metres (100 px make one internal metre).
//
// Each fixed step of the tree (60 Hz of game time, after the _physics_process pass) the world:
//   1. drops bodies queued for freeing from the simulation, follows node moves and shape edits;
//   2. steps the simulation by 1/60 s;
//   3. writes the simulated poses back to the body nodes;
//   4. delivers the contact events collected during the step (body_entered / body_exited), one
//      per body pair, in the order they happened.
// Handlers therefore run outside the simulation: they may free, spawn, freeze, teleport and
// reshape bodies and change filters; every change acts from the next step on. Events that name
// a body freed (or queued for freeing) earlier in the same delivery are dropped.
//
// Speed limit: a body moves at most 2 internal metres per step, i.e. 12000 px/s at 60 Hz.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/CanvasItem.h"

class b2World;

namespace eng {

class PhysicsBody;
class SceneTree;

class PhysicsWorld : public Node2D {
 public:
  static constexpr uint32_t NODE_TRAIT = TRAIT_PHYSICS_WORLD;
  /// Gravity a new world starts with, px/s^2 (y down).
  static constexpr Vec2 DEFAULT_GRAVITY{0.0, 980.0};
  /// Contacts that close slower than this (px/s) do not bounce; low, so slow bounces still do.
  static constexpr double BOUNCE_THRESHOLD = 20.0;
  /// Steps for which a body pair that lost its contact through our own rebuild of the body
  /// (shape edit, freeze, release) is still counted as touching, so a pair that touches again
  /// right away reports no exit and re-entry.
  static constexpr int HOLD_STEPS = 3;

  explicit PhysicsWorld(std::string name = "PhysicsWorld");
  ~PhysicsWorld() override;
  const char* kind() const override { return "PhysicsWorld"; }

  /// Gravity, px/s^2. Wakes every sleeping body when changed.
  Vec2 gravity() const { return gravity_; }
  void set_gravity(Vec2 g);
  /// Solver iterations per step (defaults 8 and 3): more is stiffer and slower.
  void set_solver_iterations(int velocity_iterations, int position_iterations);
  /// A paused world does not step (bodies hold still, no events); the tree keeps running.
  bool paused() const { return paused_; }
  void set_paused(bool on) { paused_ = on; }

  /// Runs one step of `dt` seconds (see the file comment). The tree calls it at 60 Hz; call it
  /// yourself only for a world outside a tree (tools, benchmarks).
  void step(double dt);

  /// Bodies in the simulation (not those queued for freeing), in the order they joined.
  std::vector<PhysicsBody*> bodies() const;
  /// Steps run so far.
  uint64_t steps_run() const { return steps_; }
  /// body_entered events delivered so far (bodies and areas together).
  uint64_t entered_delivered() const { return entered_count_; }
  /// body_exited events delivered so far.
  uint64_t exited_delivered() const { return exited_count_; }
  /// CPU microseconds the last step took, delivery and handlers included.
  double last_step_us() const { return last_step_us_; }

  void _enter_tree() override;

  // --- Internal: used by the bodies and the Box2D callbacks -------------------------------------
  b2World* _b2() const { return b2_.get(); }
  /// True while Box2D is inside its step (bodies and fixtures must not change then).
  bool _locked() const;
  void _register(PhysicsBody* b);
  void _unregister(PhysicsBody* b);
  /// A contact between two fixtures of these bodies began (+1) or ended (-1).
  void _contact_changed(PhysicsBody* a, PhysicsBody* b, int delta);
  /// The body's contacts are about to be rebuilt by us: keep its touching pairs alive a while.
  void _hold_pairs(const PhysicsBody* b);
  /// The body is being frozen (true) or released (false).
  void _freeze_pairs(const PhysicsBody* b, bool frozen);
  /// Bodies this body has been told about by body_entered and not yet by body_exited.
  std::vector<PhysicsBody*> _reported_others(const PhysicsBody* b) const;

 private:
  class Callbacks;
  struct PairKey {
    uint64_t a, b;  // node ids, a < b
    bool operator==(const PairKey&) const = default;
  };
  struct PairKeyHash {
    size_t operator()(const PairKey& k) const {
      return static_cast<size_t>(k.a * 0x9E3779B97F4A7C15ull ^ (k.b + (k.a << 6) + (k.a >> 2)));
    }
  };
  struct Pair {
    PhysicsBody* a = nullptr;  // the body whose id is PairKey::a
    PhysicsBody* b = nullptr;
    int touching = 0;          // fixture contacts touching now
    int grace = 0;             // deliveries left during which the pair still counts as touching
    bool began = false;        // a contact began since the last delivery
    bool freeze_hold = false;  // touching when a body froze: counts as touching while frozen
    bool reported_a = false;   // a was told "entered b"
    bool reported_b = false;   // b was told "entered a"
    bool queued = false;       // in dirty_
  };
  static PairKey _key(const PhysicsBody* a, const PhysicsBody* b);
  void _mark_dirty(const PairKey& k, Pair& p);
  void _pre_step(double dt);
  void _post_step();
  void _deliver();
  void _evaluate(const PairKey& k);
  void _forget_pairs_of(const PhysicsBody* b);

  std::unique_ptr<b2World> b2_;
  std::unique_ptr<Callbacks> callbacks_;
  Vec2 gravity_ = DEFAULT_GRAVITY;
  int velocity_iterations_ = 8;
  int position_iterations_ = 3;
  bool paused_ = false;
  SceneTree* stepper_tree_ = nullptr;  // the tree our fixed-step callback is registered in
  bool delivering_ = false;
  std::vector<PhysicsBody*> bodies_;  // nullptr where a body left since the last step
  size_t holes_ = 0;
  std::unordered_map<PairKey, Pair, PairKeyHash> pairs_;
  std::vector<PairKey> dirty_;
  std::vector<PairKey> held_;
  uint64_t steps_ = 0;
  uint64_t entered_count_ = 0;
  uint64_t exited_count_ = 0;
  double last_step_us_ = 0;
};

}  // namespace eng
