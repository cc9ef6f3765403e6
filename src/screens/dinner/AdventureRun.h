// An adventure level played on the Dinner: a Story Road level run on this board. While the game
// reports a level as active, the board takes no guests from the player: after a countdown of
// "3", "2", "1", "GO!" the level's guests fall in on their own, one every 1.3 s, each craving
// the level's food class; then each boss is announced by a sweeping banner and dropped. The level
// is judged when its last guest has left (75 % must leave happy); a result card follows, and
// after a win the next level starts by itself 3 s later unless the player taps (home).
//
// The level's clock is an AdvWave schedule owned here, so it ends with the screen; the
// countdown, banners and result card are animations over it.
//
// How a level begins: the first one from the "ADVENTURE Lv n" key in the waiting-line row under
// the board, shown once the Story Road is open and no level runs (it refuses while guests are on
// the board, since the Dinner is built anew for the level); every later one from the result
// card of a won level. Both call Game::adv_start() and open the Dinner anew.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

class AdvWave;
class BodyMarks;
class BossFight;
class Game;
class Hazards;
struct GuestRecord;
namespace eng {
class Control;
class Node2D;
class RigidBody;
}  // namespace eng

class AdventureRun {
 public:
  /// What the run needs from the board. Every hook is called only while the screen lives.
  struct Host {
    eng::Control* screen = nullptr;         ///< the screen: overlays, the countdown, the key's row
    Game* game = nullptr;                   ///< the game the screen was made with
    Hazards* hazards = nullptr;             ///< emptied at the level's end
    BossFight* bosses = nullptr;            ///< drops the wave's bosses
    BodyMarks* marks = nullptr;             ///< the frame's marks on the board's bodies
    std::function<eng::Node2D*()> layer;    ///< the board layer, or null
    std::function<eng::Control*()> area;    ///< the play area (board-wide texts), or null
    std::function<eng::Vec2()> board_size;  ///< the board's width and height, px
    std::function<eng::RigidBody*()> seat_guest;           ///< seats one ordinary guest
    std::function<GuestRecord*(eng::Node*)> guest;         ///< a body's guest record, or null
    std::function<std::vector<eng::RigidBody*>()> bodies;  ///< every rigid body on the board
    std::function<void(eng::RigidBody*)> sink;             ///< the exit fade of a body
    std::function<void(eng::RigidBody*)> add_machete;      ///< makes a guest a machete guest
    std::function<void()> refresh_pegs;                    ///< rebuilds the board's pieces
    /// Where the texts of a guest leaving at a board point start (above the hole row).
    std::function<eng::Vec2(eng::Vec2)> exit_text_at;
    std::function<void(eng::Vec2, eng::Color)> burst;  ///< a colour burst at a board point
    std::function<void(eng::Vec2)> xp_particles;       ///< experience motes from a board point
  };
  /// `wall_t`: the frame band's width, `top_b`: the top banner's height, px.
  AdventureRun(Host host, double wall_t, double top_b);
  ~AdventureRun();

  /// The cravings of a level's wave: `g.adv_crave(level)`, n times; empty for n <= 0.
  static std::vector<std::string> wave_craves(const Game& g, int64_t level, int64_t n);
  /// The loss line of the result card: the full-wave form, or the early-loss form when guests
  /// were still to come (so "0 of 6" never reads as if all six had been served).
  static std::string loss_line(int64_t prog, int64_t missed, int64_t total, int64_t target);

  /// The countdown and start flash (once per screen; the build calls it while a level runs).
  void start();
  /// The adventure clock, the adventure key and the run's events (every frame once built).
  void tick(double d);
  /// The adventure branch of the exit handler (the guest is already `done`).
  void exit(eng::RigidBody* ball, int hole);
  /// The level's end: empties the hazard sets and restores the board.
  void cleanup();
  /// True while the result card of the level played on this board is up: the guests still on
  /// the board were sent off, nobody is seated, and nobody bounces, eats or pays (a boss whose
  /// banner was already running may still drop; it leaves without pay). Cleared when the card
  /// goes (the back button leaves the player on the board).
  bool over() const { return over_; }
  /// Drops the level's schedule: nothing more falls in until `start` runs again.
  void drop_schedule();

 private:
  void _count_text(const std::string& text);
  void _start_fx();
  void _wave();
  void _boss_banner(const std::string& boss_id);
  void _check_end();
  void _finish(bool won);
  void _dismiss_guests();
  void _show_result(bool victory, int64_t missed);
  void _key_tick();
  /// A guest counted as missed fades out; the level is lost now (`lost`) or judged.
  void _leave_unhappy(eng::RigidBody* ball, bool lost);

  Host host_;
  double wall_t_, top_b_;
  /// The running level's schedule (countdown, guests, banners, boss drops), or none.
  std::shared_ptr<AdvWave> run_;
  /// The wave's cravings, taken once at the end of the countdown.
  std::vector<std::string> craves_;
  /// Boss ids of the wave and whether each one's banner was shown.
  std::vector<std::string> boss_ids_;
  std::vector<bool> banner_shown_;
  /// The countdown label and the adventure key (weak; may be gone).
  eng::NodeRef count_lbl_, key_;
  /// What the adventure key was last settled for (whether a level runs, the account level, the
  /// next level, the key node), so a frame in which none of them changed does nothing.
  struct KeyFor {
    bool adv_active = false;
    int account_level = 0;
    int64_t adventure_level = 0;
    uint64_t key = 0;
    bool operator==(const KeyFor&) const = default;
  };
  std::optional<KeyFor> key_for_;
  bool over_ = false;
};
