// The run board's customers: the launch meter and the launch, the customer balls with their
// bites, mult and tags, every hit, zone and exit rule, the per-step rules (exit lock, dot
// regrowth, cooldowns, teleports, rescue, speed cap, wind, magnets, anti-stall, lane relaunch)
// and the effects layer.
//
// Contacts and zone entries reach us from the world's delivery after its step (the engine
// buffers them), so every body change they cause (a dot's collision off, a customer frozen or
// freed) happens outside the simulation; a teleport is only recorded and applied at the start
// of the next step. Hit cooldowns and the wind run on the monotonic millisecond counter
// (eng::clock().msec()), never on the settable wall clock, so a clock set back blocks nothing.
//
// The pure rules (exit pay, dot regrowth, Gold Peg pay, launch speed) are static so tests and
// the Help text read them without a board.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/RigidBody.h"
#include "screens/board/RegrowthClock.h"

namespace eng {
class Label2D;
class Node;
class PhysicsBody;
}  // namespace eng
class BoardDraw;
class RunScreen;

/// One customer ball on the run board.
class RunBall : public eng::RigidBody {
 public:
  RunBall() : eng::RigidBody("Customer") {}
  const char* kind() const override { return "RunBall"; }
  int64_t bites = 0;
  int64_t mult = 1;
  std::set<int> rings;                          ///< slots of the x2 Rings passed (each counts once)
  std::map<const eng::Node*, uint64_t> hit_ms;  ///< last accepted touch per node (msec)
  bool split = false;
  bool gone = false;
  std::optional<eng::Vec2> teleport_to;
  double still_s = 0;
  eng::Ref<eng::Label2D> tag;
};

class RunCustomers {
 public:
  static constexpr double BALL_R = 13;
  static constexpr double DOT_REGEN = 7.0;
  static constexpr int MAX_BALLS = 6;
  static constexpr double MAX_SPEED = 1900;
  static constexpr double BOMB_COOLDOWN = 8.0;
  static constexpr double BALL_SAVE_S = 6.0;
  static constexpr double GATE_LOCK_S = 5.0;

  /// Bites a customer can eat on a level: 10 + 2 x level.
  static int64_t appetite(int64_t level);
  /// Exit pay: bites x the hole's multiplier, x2 once the bites reach the appetite.
  static int64_t exit_pay(int64_t bites, int64_t hole_mult, int64_t appetite);
  /// Seconds a dot popped by a customer stays popped.
  static double dot_regen_s(bool fast_regen, bool slow_curse);
  /// Gold of one Gold Peg hit: (2 + level) x1.5 with gold_rush, halves up.
  static int64_t gold_peg_pay(int64_t level, bool gold_rush);
  /// Launch speed up the lane for a meter of 0..1: 1300 .. 1750.
  static double launch_speed(double power);

  /// Lane relaunch speed of a customer resting at height y of the lane: 1200, or more when that
  /// would not carry it over the divider under this gravity.
  static double lane_relaunch_speed(double y, double gravity);

  explicit RunCustomers(RunScreen& s) : s_(s) {}

  /// The customers in play.
  std::vector<RunBall*> balls() const;
  int in_play() const;
  /// LAUNCH: refused unless a launch is awaited, customers remain, the level runs and none is in
  /// play. True when a customer went up the lane.
  bool launch();
  /// A customer at a board point (mult 2 with start_mult).
  RunBall* spawn(eng::Vec2 at);
  /// Feeds n bites: n x mult points to the level score, a pop.
  void bite(RunBall* b, int64_t n, eng::Vec2 at, eng::Color col);
  /// A small floating text on the board.
  void pop(eng::Vec2 at, const std::string& text, int size, eng::Color col);
  /// A customer's contact with a solid body began.
  void on_hit(eng::PhysicsBody* body, RunBall* b);
  /// A body entered the zone piece on `slot`.
  void on_zone(eng::PhysicsBody* body, int slot);
  /// A body entered exit hole i.
  void on_hole(eng::PhysicsBody* body, int i);
  /// A customer leaves with a bonus of bites x mult x (factor - 1).
  void cash_out(RunBall* b, double factor, eng::Vec2 at);
  /// Every customer in play leaves at once (the level is cleared: factor 1, no text).
  void cash_out_all();
  /// Every customer is removed without pay (a new level, a run given up).
  void remove_all();
  /// The Bomb Peg's blast.
  void explode(eng::Vec2 at);
  /// The per-hit cooldown of a customer and a node; records the time when it passes.
  bool cooldown_ok(RunBall* b, const eng::Node* node, double secs);
  /// Pops a dot for `secs` (fades it, turns its collision off).
  void pop_dot(int slot, double secs);
  bool dot_popped(int slot) const { return regen_.asleep(static_cast<uint64_t>(slot)); }
  double dot_left(int slot) const;
  /// Forgets the popped dots (the board was rebuilt).
  void clear_dots() { regen_.clear(); }
  /// The power meter's sweep (first of every step, before the plate moves).
  void step_meter(double dt);
  /// The per-step rules after the plate, once the board is built.
  void step(double dt, int step_index);
  /// Builds the effects drawing on the effects layer.
  void build_fx(eng::Node* fx);

  double lane_power = 0;
  int lane_dir = 1;
  double gate_t = 0;  ///< exit-lock seconds left

 private:
  void _hit_piece(eng::Node* piece, RunBall* b);
  void _leave(RunBall* b, bool shrink);
  void _split(RunBall* b);
  void _draw_fx(BoardDraw& d) const;
  RunScreen& s_;
  board::RegrowthClock regen_;                   ///< popped dot slots and their regrowth
  mutable std::vector<eng::Ref<RunBall>> live_;  ///< customers spawned and not yet seen gone
  eng::Ref<BoardDraw> fx_;
};
