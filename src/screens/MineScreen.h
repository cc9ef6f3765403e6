// Tile-Fight (screen key "mine"): the territory war on an 8 x 9 board against three simulated
// rivals, on the wall clock. JOIN QUEUE sets the match an hour ahead; the ready check opens in
// its last minute (at once on a late visit); READY! starts an hour-long match in which captures
// take 30 s (neutral) or 60 s (another side's tile), rivals move every 6 to 12 s and the
// player's land mines 0.1 materials per tile per second while the screen is open. Every capture
// the player completes pops a mineral; the match end pays the mined materials and one essence
// per eight tiles. The record and its pay live in the singleton (Game_tilewar.cpp), the board's
// rules in TileFightBoard, its keys in TileFightView. Outside the shared minigame frame: no
// tries, no navigation lock, no best score.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "screens/Screen.h"
#include "screens/TileFightBoard.h"

class Game;

class TileFightView;
namespace eng {
class Button;
class Label;
}  // namespace eng

class MineScreen : public eng::Control, public Screen {
 public:
  static constexpr const char* NAMES[TileFightBoard::SIDES] = {"YOU", "Player 2", "Player 3",
                                                               "Player 4"};
  static constexpr const char* IDLE_HUD =
      "Blue = YOU. Capture: neutral 30s, enemy 60s.\nJoin the queue \xE2\x80\x94 match starts in 1 "
      "hour!";
  static constexpr const char* JOIN_TEXT = "JOIN QUEUE (match in 1h)";
  static constexpr const char* QUEUED_TEXT = "QUEUED...";
  static constexpr const char* RUNNING_TEXT = "COLLECT AT MATCH END";

  explicit MineScreen(Game& g);
  const char* kind() const override { return "MineScreen"; }

  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  /// The action key: JOIN QUEUE in "idle" and "done"; nothing in the other phases.
  void _on_action();
  /// READY! on the ready popup.
  void _on_ready();
  /// A tap on tile i.
  void _on_tile(int i);

  const TileFightBoard& board() const { return board_; }
  TileFightBoard& board_mut() { return board_; }
  TileFightView* view() const;
  eng::Label* hud() const;
  eng::Button* action() const;
  /// The open ready popup's READY! key (nullptr when none is open).
  eng::Button* ready_button() const;

 private:
  void _build_heading(eng::Control* col);
  void _build_legend(eng::Control* col);
  void _open_ready_popup();
  void _close_ready_popup();
  void _running_frame(double delta);
  void _end_match(int64_t materials, int64_t essence);
  void _pop_mineral(int tile);
  void _set_hud(const std::string& text);
  void _set_action(const std::string& text, bool enabled);

  eng::Rng rng_;
  TileFightBoard board_;
  eng::NodeRef view_, hud_, action_, popup_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
