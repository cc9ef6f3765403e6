// A guest leaving the Dinner: the exit handler that every hole's trigger and the fall-out call,
// the normal-dinner payout by bars and hole, the exit fade and the experience motes.
//
// Nothing here saves per payout: gold and experience go through the singleton's own operations,
// and the wave's bank saves (dinner/Waves).
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/board/LegClock.h"
#include "screens/dinner/XpMotes.h"

class Game;
class GuestService;
namespace eng {
class Control;
class Node;
class Node2D;
class RigidBody;
}  // namespace eng

class GuestExit {
 public:
  /// What the exit needs from the board. Every hook is called only while the screen lives.
  struct Host {
    eng::Control* screen = nullptr;       ///< the screen: tweens, the motes' layer, liveness
    Game* game = nullptr;                 ///< the game the screen was made with
    std::function<eng::Node2D*()> layer;  ///< the board layer, or null
    std::function<double()> board_h;      ///< the board's height, px
    std::function<bool()> level_over;     ///< a level's result card is up (see AdventureRun)
    /// A number pop at a board point: text, font size, colour, and a coin after it.
    std::function<void(eng::Vec2, const std::string&, int, eng::Color, bool)> num_pop;
    std::function<void(double)> shake;                         ///< shakes the board, seconds
    std::function<int(int, int)> slot_mult;                    ///< multiplier of hole i of n
    std::function<void(eng::RigidBody*, int)> adventure_exit;  ///< the adventure exit branch
  };
  /// `service` holds the records and marks; `bottom_keepout`: the band over the hole row, px.
  GuestExit(Host host, GuestService& service, double bottom_keepout);

  /// The exit handler: a body reached hole `hole` (or fell out, paid as that hole). Handled
  /// once per body: a body that is not a customer ball just goes; under a level's result card a
  /// guest leaves without pay; a walk-in boss leaves with its line; otherwise the normal-dinner
  /// payout, or the adventure's branch during a level.
  void enter(eng::Node* body, int hole);
  /// The normal-dinner exit pay of a guest (gold and experience by bars and hole).
  void payout(eng::RigidBody* body, int hole);
  /// The exit fade: the body drops out of play, fades and is freed 0.54 s later (its record
  /// goes with it). The fade is moved on by `tick`.
  void sink(eng::RigidBody* body);
  /// Bodies fading out.
  size_t sinking() const { return sinks_.size(); }
  /// Six experience motes from a board point to the top of the screen.
  void xp_particles(eng::Vec2 from);
  /// Moves the exit fades and the motes in flight on by `dt` seconds (every frame, after
  /// anything that starts them).
  void tick(double dt);
  /// The screen's motes, or null before the first burst.
  XpMotes* motes() const { return motes_.get(); }
  /// Where the texts of a guest leaving at board point `at` start: above the exit-hole row.
  eng::Vec2 text_at(eng::Vec2 at) const;

 private:
  Host host_;
  GuestService& service_;
  double bottom_keepout_;
  /// The node that flies and draws every mote (made on the first burst; goes with the screen).
  eng::Ref<XpMotes> motes_;
  /// One exit fade: a wait, then the body's opacity eased to 0 from where it stood, then the
  /// body goes. Its legs count time as the engine's tweens do.
  struct Sink {
    eng::NodeRef body;
    board::LegChain legs;  ///< leg 0 the wait, 1 the fade
    float a0 = 1.0f;       ///< the body's opacity as the fade began
  };
  /// Runs one fade for `dt` seconds; answers true once it is over (or its body is gone).
  bool _sink_run(Sink& s, double dt);
  std::vector<Sink> sinks_;
};
