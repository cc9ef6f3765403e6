// Guest service on the Dinner: seating (the one seating operation behind a tap, idle service and
// auto-play), the customer ball with its record, face and HUD, the lane launch, the pre-rolled
// craving of the next guest, the first-sighting request to the shell's scanner, bites on the
// five-bar meter and satisfaction, the first-visit tips, and the exit (see GuestExit) with the
// bars strip over every guest (see BarsStrip).
//
// It owns the guest records by body id (a record lives as long as its ball) and the marks that
// the board's frame keeps on every rigid body (BodyMarks). A record is dropped with its ball.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"
#include "game/GameDinner.h"
#include "screens/GuestRecord.h"
#include "screens/dinner/BarsStrip.h"
#include "screens/dinner/BodyMarks.h"
#include "screens/dinner/GuestExit.h"
#include "screens/dinner/LaneLaunches.h"
#include "screens/dinner/StableById.h"

class Game;
class Waves;
namespace eng {
class Control;
class Node;
class Node2D;
class PhysicsBody;
class RigidBody;
}  // namespace eng

class GuestService {
 public:
  /// The board's measures the guests use, px.
  struct Measures {
    double ball_r = 10.0;         ///< base guest radius (a guest's body is 1.3 x this)
    double wall_t = 46.0;         ///< width of the left and right frame bands
    double top_b = 92.0;          ///< height of the top banner
    double lane_w = 52.0;         ///< width of the boost lane inside the right band
    double bottom_keepout = 160;  ///< band above the bottom edge (the exit-hole row)
    int boss_face_px = 160;       ///< raster width of a walk-in boss's face picture
  };
  /// What the service needs from the board. Every hook is called only while the screen lives.
  struct Host {
    eng::Control* screen = nullptr;  ///< the screen: tweens, timers, the motes' layer, liveness
    Game* game = nullptr;            ///< the game the screen was made with
    Waves* waves = nullptr;          ///< counts every guest seated
    std::function<bool()> built;     ///< the board is laid
    std::function<eng::Node2D*()> layer;                   ///< the board layer, or null
    std::function<eng::Control*()> area;                   ///< the play area, or null
    std::function<eng::Vec2()> board_size;                 ///< the board's width and height, px
    std::function<std::vector<eng::RigidBody*>()> bodies;  ///< every rigid body on the board
    std::function<bool()> held;        ///< the first-sighting scanner holds the board still
    std::function<bool()> level_over;  ///< a level's result card is up (see AdventureRun)
    /// The bounce rule: a guest started touching another body.
    std::function<void(eng::PhysicsBody*, eng::RigidBody*)> bounce;
    std::function<void()> lane_fired;  ///< the lane's new face and the plunger's kick
    /// A number pop at a board point: text, font size, colour, and a coin after it.
    std::function<void(eng::Vec2, const std::string&, int, eng::Color, bool)> num_pop;
    std::function<void(double)> shake;       ///< shakes the board for so many seconds
    std::function<int(int, int)> slot_mult;  ///< multiplier of hole i of n
    std::function<void(eng::RigidBody*, int)> adventure_exit;  ///< the adventure exit branch
  };

  GuestService(Host host, Measures m);

  // --- Records and marks -----------------------------------------------------------------------
  /// The record of a customer ball, or nullptr for any other body.
  GuestRecord* guest(const eng::Node* body);
  /// Every record by body id.
  StableById<GuestRecord>& records() { return guests_; }
  /// Drops a body's record (the body is leaving without the exit fade).
  void forget(const eng::Node* body);
  /// The frame's marks on every rigid body of the board.
  BodyMarks& marks() { return marks_; }
  const BodyMarks& marks() const { return marks_; }

  // --- Seating ---------------------------------------------------------------------------------
  /// Seats one waiting guest: refused during an adventure level, under its result card and on
  /// a full board (with a floating text); otherwise takes one from the line and seats it.
  void seat();
  /// Creates, places and launches one ball ("" = guest, "grumbo"/"dragon" = walk-in boss).
  eng::RigidBody* spawn(const std::string& boss_kind);
  /// Rolls the first guest's craving (the build does this on the normal dinner).
  void roll_craving();
  /// The craving the next guest will have, and whether one is rolled.
  const Craving& next_craving() const { return next_crv_; }
  bool craving_rolled() const { return next_crv_pending_; }
  /// First sighting: 0.85 s later logs `id` ("cust" or "boss") and asks the shell for a scan.
  void sighting(const std::string& kind, const std::string& id, eng::RigidBody* ball);

  // --- Meter and satisfaction ------------------------------------------------------------------
  /// Adds `amount` bites at a board point (the ball's own position when `at` is null).
  void bite(eng::RigidBody* ball, int amount = 1, const eng::Vec2* at = nullptr);
  /// Adds satisfaction for a power (see SatisfactionMeter); nothing for a body that is not a
  /// guest.
  void add_sat(eng::RigidBody* ball, int power);
  /// A walk-in boss's bar at `ratio` fed.
  void boss_bar(eng::RigidBody* ball, double ratio);
  /// The guest touched the art frame.
  bool has_art_bonus(const eng::Node* body);

  // --- Exit and strips -------------------------------------------------------------------------
  /// The exit handler (see GuestExit::enter).
  void exit(eng::Node* body, int hole) { exit_.enter(body, hole); }
  /// The exit's parts: payout, fade, motes and the texts' place.
  GuestExit& exits() { return exit_; }
  const GuestExit& exits() const { return exit_; }
  /// The five-bar strips over the guests (every frame); `bodies` is the frame's guest list.
  void strips_tick(const FrameBodies& bodies);
  /// The same from a list of the board's bodies.
  void strips_tick(const std::vector<eng::RigidBody*>& bodies);
  const BarsStrip& strips() const { return strips_; }
  /// Moves the lane's rising faces and the guests waiting for their launch on by `d` seconds
  /// (every frame, last in the board's step).
  void lane_tick(double d) { lanes_.advance(d); }
  const LaneLaunches& lanes() const { return lanes_; }

  // --- First-visit tips and idle service -------------------------------------------------------
  /// Arms the first-visit five-bar tips (end of the build), started by `tips_tick` once the
  /// shell has revealed the game (at once without a shell).
  void tips();
  /// Starts the armed tips when the game is no longer behind the start-up intro.
  void tips_tick();
  /// True while the tips wait for the shell's reveal.
  bool tips_armed() const { return tips_armed_; }
  /// Switches idle service (see IdleService).
  void toggle_idle();
  /// One frame of idle service (d in seconds).
  void idle_tick(double d);

 private:
  Host host_;
  Measures m_;
  StableById<GuestRecord> guests_;
  BodyMarks marks_;
  GuestExit exit_;
  BarsStrip strips_;
  LaneLaunches lanes_;
  /// The pre-rolled craving of the next guest; `next_crv_pending_` says whether one is rolled.
  Craving next_crv_;
  bool next_crv_pending_ = false;
  /// The guests' face pictures already found on disk, so seating a guest looks each up once.
  std::unordered_set<std::string> art_found_;
  bool _art_found(const std::string& path);
  bool tips_armed_ = false;
};
