#include "screens/SudokuBoard.h"

#include <numeric>
#include <vector>

#include "engine/Random.h"

void SudokuBoard::deal(eng::Rng& rng) {
  // Relabel the symbols only: every solution is one of the 24 relabellings of BASE.
  std::vector<int> p = {1, 2, 3, 4};
  rng.shuffle(p);
  for (int i = 0; i < CELLS; ++i) solution_[i] = p[BASE[i] - 1];
  std::vector<int> order(CELLS);
  std::iota(order.begin(), order.end(), 0);
  rng.shuffle(order);
  for (int k = 0; k < CELLS; ++k) {
    int i = order[k];
    bool open = k < OPEN;
    board_[i] = open ? 0 : solution_[i];
    locked_[i] = !open;
  }
}

void SudokuBoard::set(const Grid& values) {
  for (int i = 0; i < CELLS; ++i) {
    board_[i] = (values[i] >= 0 && values[i] <= N) ? values[i] : 0;
    locked_[i] = false;
  }
}

bool SudokuBoard::cycle(int i) {
  if (!in_range(i) || locked_[i]) return false;
  board_[i] = (board_[i] + 1) % (N + 1);
  return true;
}

bool SudokuBoard::valid(const Grid& g) {
  for (int v : g)
    if (v < 1 || v > N) return false;
  // Each group of four cells (a row, a column or a corner box) must hold four different values.
  auto all_differ = [&](auto at) {
    unsigned seen = 0;
    for (int k = 0; k < N; ++k) seen |= 1u << g[at(k)];
    return seen == 0b11110u;
  };
  for (int k = 0; k < N; ++k) {
    if (!all_differ([&](int j) { return k * N + j; })) return false;  // row k
    if (!all_differ([&](int j) { return j * N + k; })) return false;  // column k
  }
  for (int br = 0; br < N; br += 2)
    for (int bc = 0; bc < N; bc += 2)
      if (!all_differ([&](int j) { return (br + j / 2) * N + bc + j % 2; })) return false;
  return true;
}
