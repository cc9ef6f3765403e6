// Memory Match (screen key "memory"): sixteen cards face down in a 4 x 4 grid, eight dishes twice
// each; the player turns two at a time to find the pairs, under the minigame frame. A try starts
// with the first press on a face-down card (that press already turns it) and gets
// max(72, 120 - 4 x best) seconds; clearing the board pays max(40, 160 - 6 x moves) gold and
// 2 essence and records best + 1; the clock running out gives the 15-gold consolation and a new
// deal. A mismatch shows both cards for 0.7 s: the wait belongs to its deal, so a new deal drops
// it and it never turns a card of the next one.
//
// A catalogue with fewer than eight dishes deals the pairs it has: the cells left over stay
// empty (no picture, no press), and the board is cleared when the dealt pairs are found. With
// no dish at all nothing can be turned, so no try can start.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "screens/MinigameFrame.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Button;
class Label;
}  // namespace eng

class MemoryScreen : public eng::Control, public Screen {
 public:
  static constexpr int CELLS = 16;
  static constexpr int PAIRS = CELLS / 2;
  static constexpr double BASE_TIME = 120.0;  ///< T, seconds
  static constexpr double MISMATCH_S = 0.7;   ///< how long a mismatched pair stays up, seconds
  static constexpr int64_t WIN_ESSENCE = 2;
  static constexpr int64_t TIMEOUT_GOLD = 15;
  static constexpr double CELL_PX = 150.0;

  explicit MemoryScreen(Game& g);
  const char* kind() const override { return "MemoryScreen"; }

  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  /// The gold a cleared board pays: max(40, 160 - 6 x moves).
  static int64_t reward(int64_t moves);
  /// A deck of 16 cells: up to eight ids of `dishes` (shuffled, the first eight) twice each,
  /// shuffled; cells past the pairs there are stay "" (empty).
  static std::array<std::string, CELLS> deal(std::vector<std::string> dishes, eng::Rng& rng);

  /// "NEW GAME": refused while a try runs, otherwise deals anew.
  void _new_game_button();
  /// Deals a fresh board from the dish catalogue (no try is spent); drops a pending wait.
  void _new_game();
  /// Deals the given deck (tests, and `_new_game`).
  void _new_game(const std::array<std::string, CELLS>& deck);
  /// A press on card i (see the file comment).
  void _flip(int i);

  const std::array<std::string, CELLS>& deck() const { return deck_; }
  bool revealed(int i) const { return in(i) && revealed_[static_cast<size_t>(i)]; }
  bool matched(int i) const { return in(i) && matched_[static_cast<size_t>(i)]; }
  /// True during the wait after a mismatch.
  bool locked() const { return lock_; }
  int first_pick() const { return first_pick_; }
  int64_t moves() const { return moves_; }
  const MinigameFrame& frame() const { return frame_; }
  MinigameFrame& frame_mut() { return frame_; }
  eng::Button* cell(int i) const;
  eng::Label* hud() const;

 private:
  static bool in(int i) { return i >= 0 && i < CELLS; }
  bool _board_clear() const;
  void _win();
  void _time_out();
  void _hide_pair();
  void _animate(int i);
  void _paint();

  MinigameFrame frame_;
  eng::Rng rng_;
  std::array<std::string, CELLS> deck_{};
  std::array<bool, CELLS> revealed_{};
  std::array<bool, CELLS> matched_{};
  int first_pick_ = -1;
  bool lock_ = false;
  int64_t moves_ = 0;
  // The pending hide of a mismatch: seconds left and the two cards. It lives in the deal: a new
  // deal clears it, so it cannot turn a card of the next board.
  double hide_left_ = 0;
  std::array<int, 2> hide_pair_{-1, -1};
  std::array<eng::NodeRef, CELLS> cells_{};
  eng::NodeRef hud_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
