// Fooddoku (screen key "sudoku"): a 4 x 4 sudoku played with four dish pictures, under the
// minigame frame. A try starts with the first tap on an open cell (that tap already fills it)
// and gets max(108, 180 - 4 x best) seconds; CHECK ends it with a win when the grid obeys the
// rules (any valid grid, not only the dealt one), and the clock running out gives the 15-gold
// consolation. Each end deals a new puzzle under the panel.
#pragma once
#include <array>
#include <string>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "screens/MinigameFrame.h"
#include "screens/Screen.h"
#include "screens/SudokuBoard.h"

class Game;

namespace eng {
class Button;
class Label;
}  // namespace eng

class SudokuScreen : public eng::Control, public Screen {
 public:
  static constexpr double BASE_TIME = 180.0;  ///< T, seconds
  static constexpr int64_t WIN_GOLD = 80;
  static constexpr int64_t WIN_ESSENCE = 2;
  static constexpr int64_t TIMEOUT_GOLD = 15;
  static constexpr double CELL_PX = 150.0;
  /// The pictures of the symbols 1..4.
  static constexpr std::array<const char*, 4> FOODS = {
      "assets/dishes/pizzo.svg", "assets/dishes/donette.svg", "assets/dishes/avoca.svg",
      "assets/dishes/cuppy.svg"};
  static constexpr const char* HUD_TEXT =
      "Tap a cell to cycle foods. Every row, column & 2x2 box needs all 4!";
  static constexpr const char* NOT_QUITE = "Not quite \xE2\x80\x94 keep trying!";

  explicit SudokuScreen(Game& g);
  const char* kind() const override { return "SudokuScreen"; }

  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  /// Deals a fresh puzzle; refused (with the busy text) while a try runs.
  void _new_puzzle_button();
  /// Deals a fresh puzzle (no try is spent).
  void _new_puzzle();
  /// A press on cell i: a given ignores it; an open cell starts a try when none runs (refused
  /// with the cooldown text, the cell untouched, when no try is left), then cycles.
  void _tap(int i);
  /// CHECK: a full valid grid ends the try with its win; anything else says "Not quite".
  void _check();

  const SudokuBoard& board() const { return board_; }
  SudokuBoard& board_mut() { return board_; }
  const MinigameFrame& frame() const { return frame_; }
  MinigameFrame& frame_mut() { return frame_; }
  eng::Label* hud() const;
  eng::Button* cell(int i) const;

 private:
  void _paint();
  void _time_out();

  MinigameFrame frame_;
  SudokuBoard board_;
  std::array<eng::NodeRef, SudokuBoard::CELLS> cells_{};
  eng::NodeRef hud_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
