// Food Breaker (screen key "breaker"): a brick breaker of dish bricks, under the minigame frame.
// "START" spends a try; one frame later (so the board has its size) the first wave is built and
// the ball served. The rush ends when the ball is lost, a brick sinks too low or the clock of
// max(90, 150 - 4 x best) seconds runs out; the last counts as won ("ALL FED!") when at least
// one brick was smashed. Every end pays 12 gold per brick plus 60 per level and records the
// level reached. The rules live in BreakerField; this screen draws the board, moves the paddle
// under the finger and wires the frame. It carries the game-speed key.
#pragma once
#include <cstdint>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "screens/BreakerField.h"
#include "screens/MinigameFrame.h"
#include "screens/Screen.h"

class Game;

class BreakerScreen : public eng::Control, public Screen {
 public:
  static constexpr double BASE_TIME = 150.0;     ///< T, seconds
  static constexpr double LEVEL_NOTICE_S = 1.2;  ///< how long "LEVEL %d!" stays, game seconds
  static constexpr const char* IDLE_HUD = "Drag to move your serving line!";

  explicit BreakerScreen(Game& g);
  const char* kind() const override { return "BreakerScreen"; }

  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  /// "START": refused while a rush runs or starts, or when no try is left.
  void _start();
  /// The end of a rush: pays, records the level, opens "ALL FED!" (won) or "RUSH OVER!".
  void _end(bool win);
  /// The dish catalogue the bricks come from: every dish but the hidden ones.
  static std::vector<BreakerField::Dish> catalogue();

  /// A rush is running (after its one-frame wait).
  bool running() const { return frame_.running(); }
  /// A try was spent and the first wave comes next frame.
  bool starting() const { return frame_.busy() && !frame_.running(); }
  const BreakerField& field() const { return field_; }
  BreakerField& field_mut() { return field_; }
  const MinigameFrame& frame() const { return frame_; }
  MinigameFrame& frame_mut() { return frame_; }
  /// The board control (nullptr before the build).
  eng::Control* board() const;

 private:
  void _serve();
  void _hud();

  MinigameFrame frame_;
  eng::Rng rng_;
  BreakerField field_;
  eng::NodeRef hud_;
  eng::NodeRef board_;
  double notice_ = 0;  // seconds the level-up notice still shows
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
