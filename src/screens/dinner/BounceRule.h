// The Dinner's bounce rule: what one contact of a guest with a dot or a piece does, in a fixed
// order. A dot has its own rule; walls, the lane, frost hands and other guests get the physics
// bounce alone. A peg's contact goes debounce, speed boost, bites, the slow-guest kick, wear, the
// experience trickle, tips and the piece's hit effect; an object or power-up piece then has its
// own effect (ObjectEffects); a table goes on with the singleton's wear and the same-table run,
// the dish (machete, chopped, resting), the bosses' table habits, the power chain
// (DinnerRules::bounce_power), shouts, elements, card finishes, dish fatigue, the second count
// with gravity, the push and the speed kick, and last who eats the power: a walk-in boss, the
// robot (nobody) or the guest's satisfaction with its finish procs.
//
// Contacts arrive from the physics layer after each step (buffered), never inside it. How a
// contact shows on the pieces (a table worn out or counted broken, a dish sent to rest), the save
// of a worn-out floor and the gold it earns are recorded as typed outcomes and applied once the
// contact pass is over (one deferred call at the end of the frame): only the pegs named change,
// the floor is saved at most once, and nothing is rebuilt under a contact still being handled.
// What acts at once: the counts (the entry's wear, the kind's wear and smash with its break
// effect, a dish's fatigue), the guest's own state (bites, satisfaction, experience, bounces),
// the speed boost's second half (end of the frame), a fed walk-in boss leaving, and the object
// pieces' gold.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "screens/DinnerRules.h"
#include "screens/dinner/ContactOutcomes.h"
#include "screens/dinner/PegField.h"

class Game;
class Hazards;
class ObjectEffects;
struct GuestRecord;

namespace eng {
class Control;
class Node;
class Node2D;
class PhysicsBody;
class RigidBody;
class StaticBody;
}  // namespace eng

class BounceRule {
 public:
  /// Speed factor applied on every counted bounce.
  static constexpr double GAIN = 1.001;
  /// Speed ceiling of a guest after the boost, px/s.
  static constexpr double MAX_SPEED = 3400.0;
  /// Below this speed a guest gets no boost at all, px/s.
  static constexpr double MIN_SPEED = 1.0;
  /// A guest counts the same piece again only after this long, ms.
  static constexpr uint64_t DEBOUNCE_MS = 250;

  /// What the rule needs from the board. Every hook is called only while the screen lives.
  struct Host {
    eng::Control* screen = nullptr;         ///< the screen: the tree, and liveness of deferred work
    Game* game = nullptr;                   ///< the game the screen was made with
    PegField* pegs = nullptr;               ///< the board's pieces by floor entry id
    Hazards* hazards = nullptr;             ///< an adventure level's marks, zones and rage
    ObjectEffects* objects = nullptr;       ///< object pieces, finish procs, machete and robot
    std::function<bool()> playing;          ///< the board is laid and no result card is up
    std::function<eng::Node2D*()> layer;    ///< the board layer, or null
    std::function<eng::Control*()> area;    ///< the play area (banner texts), or null
    std::function<eng::Vec2()> board_size;  ///< board width and height, px
    std::function<GuestRecord*(eng::Node*)> guest;         ///< a body's guest record, or null
    std::function<std::vector<eng::RigidBody*>()> bodies;  ///< every rigid body on the board
    std::function<void(eng::RigidBody*)> forget_guest;     ///< drops a body's guest record
    /// The dots' own rule.
    std::function<void(eng::StaticBody*, eng::RigidBody*)> dot_hit;
    /// Adds bites at a board point (px).
    std::function<void(eng::RigidBody*, int, const eng::Vec2*)> bites;
    /// Adds satisfaction for a power.
    std::function<void(eng::RigidBody*, int)> add_sat;
    /// A walk-in boss's bar at a ratio fed (0..1).
    std::function<void(eng::RigidBody*, double)> boss_bar;
    /// A peg's flash and pop on a counted bounce (`food` when it carries a dish).
    std::function<void(eng::StaticBody*, bool)> hit_fx;
    /// The moment a table gives out under one guest.
    std::function<void(eng::StaticBody*)> break_fx;
    /// The broken look on a piece.
    std::function<void(PegField::Piece&)> paint_broken;
    /// The small puff at a board point (px).
    std::function<void(eng::Vec2, eng::Color)> burst;
    /// A one-shot squash of a sprite: scale up, seconds up, seconds down.
    std::function<void(eng::Node2D*, eng::Vec2, double, double)> pop_scale;
    /// A number pop at a board point (px): text, font size, colour.
    std::function<void(eng::Vec2, const std::string&, int, eng::Color)> num_pop;
  };
  explicit BounceRule(Host host);

  /// The rule for one contact that `ball` starts with `body` (after the physics step).
  void hit(eng::PhysicsBody* body, eng::RigidBody* ball);
  /// Counts one bounce of a guest and schedules its speed boost for the end of the frame.
  void boost(eng::RigidBody* ball);
  /// A speed after the boost: x GAIN, held at MAX_SPEED; unchanged below MIN_SPEED (px/s).
  static eng::Vec2 boosted(eng::Vec2 v);
  /// Gravity scale of a guest after n counted bounces (a body without a record: gravmul 1).
  static double gravity(const GuestRecord* rec, int n);

  /// Records what a contact did to the pieces or earned; applied once the contact pass is over.
  void record(ContactOutcomes::Outcome o);
  /// Applies the recorded outcomes in order: broken looks and dimmed dishes on the pegs named
  /// (no rebuild), the gold as one payment, and one save when a table wore out.
  void apply_outcomes();
  /// The outcomes of the running contact pass.
  const ContactOutcomes& outcomes() const { return outcomes_; }

 private:
  /// One contact of a guest with a peg, as the steps see it.
  struct Contact {
    eng::RigidBody* ball = nullptr;
    GuestRecord* rec = nullptr;
    eng::StaticBody* piece = nullptr;
    std::string table, dish;  ///< copies: the piece's record may change under the steps
    int ndish = 0;
    int64_t entry = 0;  ///< floor entry id
    int li = -1;        ///< layout index of the entry, or -1
    eng::Vec2 at;       ///< the peg's board point, px
    bool has_dish = false, resting = false, active = false;
    std::string elem;  ///< the active dish's element ("" for none)
    bool burnt = false, fire_crit = false, holo_crit = false;
  };

  /// The guest record when the contact counts at all (board laid, guest in play), else null.
  GuestRecord* _taker(eng::PhysicsBody* body, eng::RigidBody* ball) const;
  /// A peg's contact, or false for anything else (walls, lane, hands, other guests).
  bool _contact(eng::PhysicsBody* body, eng::RigidBody* ball, GuestRecord* rec, Contact& c) const;
  /// What every counted peg contact does: debounce (false: nothing more), boost, bites, kick,
  /// the entry's wear, experience, tips and the hit effect.
  bool _peg(Contact& c);
  /// The slow-guest kick away from the piece.
  void _kick(const Contact& c);
  /// The entry's own wear; answers the bites left (0 on a worn-out entry).
  int _wear(const Contact& c, int bites);
  void _experience(const Contact& c);
  void _tips(const Contact& c);
  /// The singleton's wear of the kind and the same-table run; false when the kind is broken.
  bool _table(Contact& c);
  /// The machete guest, chopped pieces, and whether the dish serves now.
  void _dish(Contact& c);
  /// The drunk boss's sway and vomit; the glutton's first dish.
  void _boss_on_table(const Contact& c);
  /// The power chain's inputs and result (rolls the fire and holo crits).
  DinnerRules::PowerOut _power(Contact& c);
  /// The once-per-guest shouts of an exhausted or loved dish.
  void _shouts(const Contact& c, const DinnerRules::PowerOut& pw);
  /// The dish's element; answers the puff colour.
  eng::Color _element(const Contact& c, const DinnerRules::PowerOut& pw);
  /// The bolt element's jump to one other ordinary guest.
  void _bolt(const Contact& c, const DinnerRules::PowerOut& pw, eng::Color col);
  /// Card finishes: the holo crit's shout and colour, the gold finish.
  void _finish(const Contact& c, eng::Color& col);
  /// The dish's fatigue: it rests after so many bounces.
  void _fatigue(const Contact& c);
  /// The second count with gravity, then sound, push, speed kick, puff and squash.
  void _count_and_push(const Contact& c, eng::Color col);
  /// Who eats the power: a walk-in boss, nobody (robot), or the guest with its finish procs.
  void _feed(const Contact& c, const DinnerRules::PowerOut& pw, eng::Color col);
  /// A walk-in boss eats the power; a fed one leaves the board.
  void _walk_in_boss(const Contact& c, const DinnerRules::PowerOut& pw);
  /// A floating text on the board layer.
  void _say(eng::Vec2 at, const std::string& text, eng::Color col) const;

  Host host_;
  ContactOutcomes outcomes_;
  /// True while the outcomes' application is scheduled.
  bool due_ = false;
};
