// BlockfallWell: the rules of Food Blockfall, without any drawing.
//
// An 8 x 14 well (row 0 at the top) in which one piece at a time falls from column 4, row 0.
// Offsets are (x, y) with y downward; the origin cell sits at `origin()`. A turn maps every
// offset (x, y) to (-y, x), a quarter turn clockwise on screen about the origin cell, and is
// refused (never nudged) when the turned piece does not fit. A piece that cannot fall further
// locks at once; full rows clear from the bottom up and the score rises by 100 / 300 / 600 /
// 1000 for 1 / 2 / 3 / 4 rows plus 10 for every locked piece. When the next piece does not fit
// where it enters, the well is stacked out.
#pragma once
#include <array>
#include <cstdint>

#include "engine/Math.h"

namespace eng {
class Rng;
}

class BlockfallWell {
 public:
  static constexpr int COLS = 8;
  static constexpr int ROWS = 14;
  static constexpr double START_SPEED = 0.55;  ///< drop interval at the start, seconds
  static constexpr double MIN_SPEED = 0.18;    ///< the fastest drop interval, seconds
  static constexpr double SPEED_STEP = 0.02;   ///< interval taken off per cleared row, seconds

  struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
  };
  using Shape = std::array<Cell, 4>;
  struct PieceDef {
    Shape cells;
    eng::Color color;
  };
  /// The seven pieces, in their fixed order (0 is the 2 x 2 square).
  static const std::array<PieceDef, 7> PIECES;
  /// Score for 0..4 rows cleared by one lock (a piece spans at most four rows).
  static constexpr std::array<int64_t, 5> LINE_SCORE = {0, 100, 300, 600, 1000};
  static constexpr int64_t PIECE_SCORE = 10;

  /// `rng` chooses the pieces; it must outlive the well.
  explicit BlockfallWell(eng::Rng& rng) : rng_(&rng) {}

  /// Empties the well and sets the score to 0 and the interval to START_SPEED (no piece).
  void reset();
  /// reset() then the first piece.
  void start();
  /// A random piece enters at column 4, row 0; false (stacked out) when it does not fit.
  bool spawn();
  /// Piece `kind` (0..6) enters; false (stacked out) when it does not fit.
  bool spawn_kind(int kind);

  /// Every cell of `shape` at `at` lies in the well and is empty.
  bool fits(const Shape& shape, Cell at) const;
  /// One column left (-1) or right (+1) when the piece fits there.
  bool move(int dx);
  /// A quarter turn clockwise about the origin when the turned piece fits there.
  bool rotate();
  /// Falls as far as it fits, then locks (the drop timer is left alone).
  void hard_drop();
  /// Gravity for one frame of `dt` seconds: when the timer reaches the interval it restarts and
  /// the piece falls one row, or locks when it cannot.
  void step(double dt);
  /// Writes the piece into the well, clears full rows, scores and spawns the next piece.
  /// Answers the rows cleared.
  int lock_piece();

  bool has_piece() const { return has_piece_; }
  bool stacked_out() const { return stacked_out_; }
  const Shape& piece() const { return piece_; }
  int piece_kind() const { return kind_; }
  Cell origin() const { return pos_; }
  int64_t score() const { return score_; }
  double speed() const { return speed_; }
  double tick() const { return tick_; }
  /// Colour index of a cell: 0 empty, else 1 + the kind of the piece that locked there.
  int at(int col, int row) const;
  /// Sets a cell by hand (tests and demos): 0 empties it.
  void set_cell(int col, int row, int value);
  /// Rows cleared since the last call (the screen flashes the well once per clear).
  int take_cleared();
  /// The colour of a colour index (1..7).
  static eng::Color color_of(int value);

 private:
  eng::Rng* rng_;
  std::array<std::array<uint8_t, COLS>, ROWS> board_{};
  Shape piece_{};
  int kind_ = 0;
  Cell pos_{COLS / 2, 0};
  bool has_piece_ = false;
  bool stacked_out_ = false;
  double tick_ = 0;
  double speed_ = START_SPEED;
  int64_t score_ = 0;
  int cleared_ = 0;
};
