// Bounces on the Dinner with an effect of their own: furniture and power-up pieces
// (DinnerRules::object_effect), the two card-finish effects of a fed bounce (spice burn, purple
// grab), the jungle machete guest that chops a table's dish off for a while, and the robot boss's
// bounce bar.
//
// The delayed steps run on tweens and one-shot timers, which may outlive the screen: each holds
// weak handles to the screen and the bodies and tests them after every wait.
#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"

class Game;
class PegField;
struct GuestRecord;

namespace eng {
class Control;
class Node;
class Node2D;
class RigidBody;
class StaticBody;
}  // namespace eng

class ObjectEffects {
 public:
  /// What the effects need from the board. Every hook is called only while the screen lives.
  struct Host {
    eng::Control* screen = nullptr;                 ///< the screen: the tree, and liveness
    Game* game = nullptr;                           ///< the game the screen was made with
    PegField* pegs = nullptr;                       ///< the board's pieces by floor entry id
    std::function<eng::Node2D*()> layer;            ///< the board layer, or null
    std::function<GuestRecord*(eng::Node*)> guest;  ///< a body's guest record, or null
    /// Adds satisfaction for a power.
    std::function<void(eng::RigidBody*, int)> add_sat;
    /// The small puff at a board point (px).
    std::function<void(eng::Vec2, eng::Color)> burst;
    /// A number pop at a board point (px): text, font size, colour, a coin after it.
    std::function<void(eng::Vec2, const std::string&, int, eng::Color, bool)> num_pop;
  };
  explicit ObjectEffects(Host host);

  /// Seconds a machete guest's chop keeps a piece's dish off.
  static constexpr double CHOP_SECS = 5.0;
  /// Seconds the purple finish holds a guest still.
  static constexpr double GRAB_SECS = 2.0;

  /// A guest bounced off the object or power-up piece `piece` of kind `piece_id`: its push,
  /// gold, shout (once per guest and kind) and satisfaction, then the guest's gravity.
  void hit(const std::string& piece_id, eng::RigidBody* ball, eng::StaticBody* piece);
  /// The red finish: satisfaction in steps a second apart, from `power`; one burn at a time.
  void spice_burn(eng::RigidBody* ball, int power);
  /// The purple finish: holds the guest still for GRAB_SECS, then gives its motion back.
  void purple_grab(eng::RigidBody* ball);
  /// Makes a guest a machete guest (tint and a spinning blade).
  void add_machete(eng::RigidBody* ball);
  /// A machete guest knocks a piece's dish off for CHOP_SECS.
  void chop(eng::StaticBody* piece);
  /// The robot boss's bounce bar at count n; the full bar short-circuits it.
  void robot_bar(eng::RigidBody* ball, int n);

 private:
  /// A floating text on the board layer.
  void _say(eng::Vec2 at, const std::string& text, eng::Color col, int size = 26) const;
  /// Shows the dish pictures of a chopped piece again.
  static void _restore_dishes(eng::StaticBody* piece);

  Host host_;
};
