// Adventure bosses on the Dinner: an oversized guest made from an ordinary customer ball, with
// its tags, size, tint and face, and the behaviours that act on the board itself: frost hands
// (yeti, mascot), fire breath (dragon, mascot), the mascot's rage window, the cook's pulse and
// the critic's ink. What bosses do on a table bounce and at the exit lives with those rules.
//
// The loops run on one-shot timers, which outlive the screen, so each one holds weak handles and
// tests after every wait that the screen is still in the tree, the boss still exists and the
// level still runs. The rage's end always runs, so no body keeps the rage bounce.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

class Game;

namespace eng {
class Control;
class Node;
class Node2D;
class PhysicsBody;
class RigidBody;
}  // namespace eng
class Hazards;
class PegField;
struct GuestRecord;

class BossFight {
 public:
  /// What the bosses need from the board. Every hook is called only while the screen lives.
  struct Host {
    eng::Control* screen = nullptr;       ///< the screen: banner texts, and the loops' liveness
    Game* game = nullptr;                 ///< the game the screen was made with
    Hazards* hazards = nullptr;           ///< frost, fire, ink and rage land here
    PegField* pegs = nullptr;             ///< the board's pieces (a frost hand finds its table)
    std::function<eng::Node2D*()> layer;  ///< the board layer, or null
    std::function<double()> board_w;      ///< board width, px
    std::function<eng::RigidBody*()> seat_guest;           ///< seats one ordinary guest
    std::function<GuestRecord*(eng::Node*)> guest;         ///< a body's guest record, or null
    std::function<std::vector<eng::RigidBody*>()> bodies;  ///< every rigid body on the board
    /// Sets a sprite's scale and records it as its resting scale.
    std::function<void(eng::Node2D*, eng::Vec2)> rest_scale;
    /// The first sighting of a boss id on a ball.
    std::function<void(const std::string&, eng::RigidBody*)> sighted;
  };
  /// Base guest radius and the frame band's width, px (the board's own measures).
  BossFight(Host host, double ball_r, double wall_t, int face_px);

  /// Seats an adventure boss made from an ordinary guest and starts its behaviour.
  eng::RigidBody* spawn(const std::string& boss_id);
  /// Throws one frost hand from the boss to side -1 (left) or +1 (right).
  eng::RigidBody* spawn_hand(eng::RigidBody* boss, int side);
  /// A frost hand touched `body`: freezes the first table it meets, then the hand goes.
  void hand_hit(eng::PhysicsBody* body, eng::RigidBody* hand);

 private:
  /// True while the screen is in the tree and an adventure level runs.
  bool _live() const;
  void _fire_loop(eng::RigidBody* boss);
  void _cook_pulse(eng::RigidBody* boss);
  void _rage(eng::RigidBody* boss);
  void _ink_loop(eng::RigidBody* boss);
  /// Runs `fn` after `secs` while the screen and the boss last.
  void _after(double secs, eng::RigidBody* boss, std::function<void(eng::RigidBody*)> fn);

  Host host_;
  double ball_r_, wall_t_;
  int face_px_;
};
