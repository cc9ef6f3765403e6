// Coin Push (screen key "coinpush"): a physics coin pusher, under the minigame frame without a
// clock. "START (8 coins)" spends a try and hands out eight coins; each press on the arena drops
// one from its top edge, above the press. A block slides back and forth above the shelf,
// shoving the coins on the shelf and carrying those that land on it. Every coin that leaves the
// arena (mostly through the gap under the gold edge at the shelf's right end) pays 15 to 45 gold
// at once through `earn_coins`; the try ends when no coin is left to drop and none in play, and
// records the gold earned.
//
// The try has no other end than its last coin falling, so the pusher is shaped to shed every
// coin in bounded time (tested): its top slopes down to the right and is slick, so a coin riding
// it rolls off toward the gap, never to the wall; its left end is a ramp whose tip hangs low
// over the shelf, so a coin left of the block is scooped up the ramp (against the left wall at
// the latest) onto the top. A round coin on the shelf left of the block can still roll to and
// fro there (or lie wedged in the corner) for as long as it likes, so the machine jostles: a
// coin that has stayed in play JOSTLE_S seconds without leaving and is not falling gets a hop
// that lands it in the gap, as a real pusher's table shakes its stragglers loose. Every coin
// is therefore shed within a few seconds.
#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "screens/MinigameFrame.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Label;
class RigidBody;
}  // namespace eng

class CoinPushScreen : public eng::Control, public Screen {
 public:
  static constexpr int COINS = 8;              ///< coins a try hands out
  static constexpr double COIN_R = 26;         ///< px
  static constexpr double PUSHER_W = 180;      ///< px
  static constexpr double PUSHER_H = 46;       ///< px, at its left end
  static constexpr double PUSHER_SLOPE = 16;   ///< px the top falls from left to right
  static constexpr double PUSHER_INSET = 60;   ///< px the top starts right of the left tip
  static constexpr double PUSHER_TIP = 24;     ///< px the left tip hangs below the bottom
  static constexpr double PUSHER_SPEED = 150;  ///< px/s
  static constexpr double PUSHER_TOP_FRICTION = 0.05;
  static constexpr double WALL_FRICTION = 0.05;  ///< the upright walls' grip
  static constexpr double JOSTLE_S = 6.0;        ///< seconds a coin may stay in play unshaken
  static constexpr double FALLING_SPEED = 250;   ///< px/s downward: a coin on its way out
  static constexpr double HOP_S = 1.2;           ///< the jostle hop's time in the air, seconds
  static constexpr int64_t PAY_MIN = 15, PAY_MAX = 45;  ///< gold per fallen coin
  static constexpr double LEAVE_BELOW = 40;  ///< px below the arena's bottom a coin has left

  explicit CoinPushScreen(Game& g);
  const char* kind() const override { return "CoinPushScreen"; }

  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  /// "START (8 coins)": refused while a try runs or when no try is left.
  void _start();
  /// A press on the arena at `pos` (arena px): drops a coin while a try has coins left.
  void _press(eng::Vec2 pos);
  /// Puts a coin at `pos` (arena px) into the world (the drop, and tests).
  eng::RigidBody* _spawn_coin(eng::Vec2 pos);

  /// The arena (nullptr before the build) and its size when the playfield was built.
  eng::Control* arena() const;
  eng::Vec2 arena_size() const { return size_; }
  bool built() const { return built_; }
  /// The pusher's centre, arena px, and its direction (+1 right, -1 left).
  eng::Vec2 pusher_pos() const;
  int direction() const { return dir_; }
  /// Coins in play.
  std::vector<eng::RigidBody*> coins() const;
  int coins_left() const { return coins_left_; }
  int64_t earned() const { return earned_; }
  /// Every payout of this try, in order (each floated as "+%dg!").
  const std::vector<int64_t>& payouts() const { return payouts_; }
  const MinigameFrame& frame() const { return frame_; }
  MinigameFrame& frame_mut() { return frame_; }
  eng::Label* hud() const;
  /// The static walls (segments, arena px), for drawing.
  const std::vector<std::pair<eng::Vec2, eng::Vec2>>& walls() const { return walls_; }
  /// The pusher's outline about its centre (px, convex, clockwise on screen).
  static std::vector<eng::Vec2> pusher_shape();

 private:
  void _build();
  void _wall(eng::Vec2 a, eng::Vec2 b);
  void _collect();
  void _jostle(double dt);
  void _end();
  void _hud();

  MinigameFrame frame_;
  eng::Rng rng_;
  eng::NodeRef hud_, arena_, world_, pusher_;
  std::vector<eng::NodeRef> coins_;
  std::vector<int64_t> payouts_;
  std::map<uint64_t, double> in_play_;  // coin node id -> seconds since its drop or last hop
  std::vector<std::pair<eng::Vec2, eng::Vec2>> walls_;
  eng::Vec2 size_;
  bool built_ = false;
  int dir_ = 1;
  int coins_left_ = 0;
  int64_t earned_ = 0;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
