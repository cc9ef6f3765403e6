/*
 * Keeps the blocks as kind names in one row-major array, where an empty string is a broken cell. A
 * break goes through three steps in order: offer grows the chain, take_chain empties its cells,
 * and settle closes the holes and deals new blocks. Between the last two the grid has gaps, which
 * offer refuses.
 */
#include "screens/DeepMineGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// A roll of 75 goes 75 - 44 = 31, 31 - 28 = 3, 3 - 18 = -15, and so deals gold.
std::string_view DeepMineGrid::kind_for_roll(int r) {
  for (size_t k = 0; k < KINDS.size(); ++k) {
    r -= WEIGHTS[k];
    if (r < 0) return KINDS[k];
  }
  return KINDS.back();  // a roll past 99 (never dealt) takes the last kind
}

std::optional<DeepMineGrid::Cell> DeepMineGrid::locate(eng::Vec2 p) {
  // The right and lower edges are exclusive, so column 6 or row 8 can't come out. Written as a
  // negation, the test also turns away NaN coordinates.
  if (!(p.x >= 0 && p.y >= 0 && p.x < WIDTH && p.y < HEIGHT)) return std::nullopt;
  return Cell{static_cast<int>(std::floor(p.x / CELL_W)),
              static_cast<int>(std::floor(p.y / CELL_H))};
}

std::string DeepMineGrid::deal_one() {
  return std::string(kind_for_roll(static_cast<int>(rng_->randi_range(0, 99))));
}

void DeepMineGrid::deal() {
  for (auto& cell : grid_) cell = deal_one();
  chain_.clear();
}

bool DeepMineGrid::in_chain(Cell c) const {
  return std::find(chain_.begin(), chain_.end(), c) != chain_.end();
}

bool DeepMineGrid::offer(Cell c) {
  // The range test has to come first, since at() indexes the array unchecked.
  if (c.col < 0 || c.col >= COLS || c.row < 0 || c.row >= ROWS) return false;
  if (at(c).empty() || in_chain(c)) return false;
  if (!chain_.empty()) {
    const Cell last = chain_.back();
    if (at(c) != at(chain_.front())) return false;
    // Only the newest cell counts for touching: after (1,2), the cell (2,3) may join but (3,2) may
    // not, even if it touches an earlier one.
    if (std::abs(c.col - last.col) > 1 || std::abs(c.row - last.row) > 1) return false;
  }
  chain_.push_back(c);
  return true;
}

std::vector<std::string> DeepMineGrid::take_chain(bool* bottom) {
  std::vector<std::string> kinds;
  bool low = false;
  for (const Cell& c : chain_) {
    kinds.push_back(at(c));
    if (c.row == ROWS - 1) low = true;
    set(c, "");
  }
  chain_.clear();
  if (bottom) *bottom = low;
  return kinds;
}

// With rows 2 and 5 of a column broken, six blocks are kept and the gap is 2: rows 0 and 1 are
// dealt anew, and the old rows 0 and 1 move to rows 2 and 3.
void DeepMineGrid::settle() {
  for (int col = 0; col < COLS; ++col) {
    std::vector<std::string> kept;  // top to bottom
    for (int row = 0; row < ROWS; ++row)
      if (!at({col, row}).empty()) kept.push_back(at({col, row}));
    const int gap = ROWS - static_cast<int>(kept.size());
    for (int row = 0; row < ROWS; ++row)
      set({col, row}, row < gap ? std::string() : kept[static_cast<size_t>(row - gap)]);
    // New blocks fill the cells above, dealt from the top down.
    for (int row = 0; row < gap; ++row) set({col, row}, deal_one());
  }
}

std::string DeepMineGrid::break_text(int blocks, const std::string& message,
                                     const std::string& drop, bool bottom) {
  std::string t = std::to_string(blocks) + " blocks! " + message;
  if (!drop.empty()) t += " +1 " + drop + "!";
  if (bottom) t += "  \xE2\x9B\x8F deeper!";
  return t;
}
