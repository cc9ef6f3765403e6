// Food Blockfall (screen key "blockfall"): falling blocks in an 8 x 14 well, under the minigame
// frame. "START" spends a try and empties the well; the game ends when a new piece cannot enter
// ("STACKED OUT!") or the clock of max(108, 180 - 4 x best) seconds runs out ("TIME'S UP!"),
// and both ends pay min(300, score / 5) gold, which is also the result recorded. The rules live
// in BlockfallWell; this screen draws the well and wires the keys. It carries the game-speed key.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "screens/BlockfallWell.h"
#include "screens/MinigameFrame.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Label;
}

class BlockfallScreen : public eng::Control, public Screen {
 public:
  static constexpr double BASE_TIME = 180.0;  ///< T, seconds
  static constexpr double CELL = 46.0;        ///< px per well cell
  static constexpr int64_t MAX_GOLD = 300;
  static constexpr int64_t SCORE_PER_GOLD = 5;

  explicit BlockfallScreen(Game& g);
  const char* kind() const override { return "BlockfallScreen"; }

  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  /// "START": refused while a game runs or when no try is left; else a fresh game.
  void _start();
  /// The keys; each does nothing while no game runs.
  void _move(int dx);
  void _rotate();
  void _hard_drop();
  /// The end of a game: pays by the score, records it and opens the panel titled `title`.
  void _game_over(const std::string& title);

  /// Gold for a score: min(300, score / 5).
  static int64_t reward_for(int64_t score);

  bool running() const { return frame_.running(); }
  const BlockfallWell& well() const { return well_; }
  BlockfallWell& well_mut() { return well_; }
  const MinigameFrame& frame() const { return frame_; }
  MinigameFrame& frame_mut() { return frame_; }

 private:
  /// After any change of the well: flash on a clear, end on a stack-out, redraw.
  void _after_change();

  MinigameFrame frame_;
  eng::Rng rng_;
  BlockfallWell well_;
  eng::NodeRef hud_;
  eng::NodeRef view_;
  eng::NodeRef flash_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
