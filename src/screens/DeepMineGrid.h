// The Deep mine's shaft: 6 x 8 rock blocks of five kinds dealt by weight, and the chain the
// player drags over touching blocks of one kind (sides and corners count). Pure rules with an
// injected generator; the singleton pays the blocks and the screen draws them.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"

class DeepMineGrid {
 public:
  static constexpr int COLS = 6, ROWS = 8;
  static constexpr double CELL_W = 104, CELL_H = 84;
  static constexpr double WIDTH = COLS * CELL_W, HEIGHT = ROWS * CELL_H;  ///< 624 x 672
  /// The kinds in dealing order, with their weights (they add up to 100).
  static constexpr std::array<std::string_view, 5> KINDS = {"dirt", "stone", "gold", "crystal",
                                                            "gem"};
  static constexpr std::array<int, 5> WEIGHTS = {44, 28, 18, 8, 2};

  struct Cell {
    int col = 0, row = 0;
    bool operator==(const Cell&) const = default;
  };

  explicit DeepMineGrid(eng::Rng& rng) : rng_(&rng) { deal(); }

  /// The kind that a roll r of 0..99 deals: walk the kinds subtracting weights until r < 0.
  static std::string_view kind_for_roll(int r);
  /// The cell under a point measured from the grid's top-left corner; none outside the grid.
  static std::optional<Cell> locate(eng::Vec2 p);

  /// Deals every cell anew, row by row from the top; the chain is emptied.
  void deal();
  /// Empties the chain (a new drag begins).
  void clear_chain() { chain_.clear(); }
  /// Offers a cell to the chain: the first cell locks the chain's kind; a later one joins when
  /// it holds that kind, is not in the chain yet and touches the last cell by a side or corner.
  /// True when it joined.
  bool offer(Cell c);
  /// Empties the chain's cells and answers their kinds in chain order; `bottom` is set when
  /// one of them was in the bottom row. The chain is emptied.
  std::vector<std::string> take_chain(bool* bottom);
  /// In every column the remaining blocks settle to the bottom in their order and the cells
  /// above are dealt new kinds.
  void settle();

  const std::string& at(Cell c) const { return grid_[static_cast<size_t>(c.row * COLS + c.col)]; }
  void set(Cell c, std::string kind) { grid_[static_cast<size_t>(c.row * COLS + c.col)] = kind; }
  const std::vector<Cell>& chain() const { return chain_; }
  bool in_chain(Cell c) const;

  /// The floating text of a break: "%d blocks! %s" with the last reward message, then
  /// " +1 %s!" for a bonus drop and "  ⛏ deeper!" when the bottom row broke.
  static std::string break_text(int blocks, const std::string& message, const std::string& drop,
                                bool bottom);

 private:
  std::string deal_one();

  eng::Rng* rng_;
  std::vector<std::string> grid_ = std::vector<std::string>(COLS * ROWS);
  std::vector<Cell> chain_;
};
