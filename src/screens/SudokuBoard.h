// SudokuBoard: the 4 x 4 food sudoku of Fooddoku, without any drawing.
//
// Cells hold 0 (empty) or a symbol 1..4 (the four food pictures), in row order (index = row x 4
// + column). A deal relabels one fixed full grid by a random order of the four symbols (rows and
// columns are never moved), opens nine random cells and locks the other seven as givens. The
// grid is judged by the three rules alone, never against the dealt solution: any full grid whose
// rows, columns and 2 x 2 corner boxes each hold four different symbols wins.
#pragma once
#include <array>
#include <cstdint>

namespace eng {
class Rng;
}

class SudokuBoard {
 public:
  static constexpr int N = 4;          ///< symbols, rows and columns
  static constexpr int CELLS = N * N;  ///< 16
  static constexpr int OPEN = 9;       ///< cells a deal leaves for the player
  using Grid = std::array<int, CELLS>;

  /// The grid every deal relabels; it obeys all three rules.
  static constexpr Grid BASE = {1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 1};

  /// Deals a fresh puzzle from `rng`.
  void deal(eng::Rng& rng);
  /// Sets the whole board (tests, or a board restored by hand); nothing is locked.
  void set(const Grid& values);

  /// Value of cell i (0 empty, 1..4); 0 for an index off the board.
  int value(int i) const { return in_range(i) ? board_[i] : 0; }
  /// Cell i is a given (presses ignore it); false off the board.
  bool locked(int i) const { return in_range(i) && locked_[i]; }
  /// The dealt full grid (used only to deal the givens).
  const Grid& solution() const { return solution_; }
  const Grid& cells() const { return board_; }

  /// Cycles an open cell: empty, 1, 2, 3, 4, empty. False (nothing changes) for a given or an
  /// index off the board.
  bool cycle(int i);
  /// The board obeys the rules and has no empty cell.
  bool valid() const { return valid(board_); }
  static bool valid(const Grid& g);

 private:
  static bool in_range(int i) { return i >= 0 && i < CELLS; }
  Grid board_{};
  Grid solution_ = BASE;
  std::array<bool, CELLS> locked_{};
};
