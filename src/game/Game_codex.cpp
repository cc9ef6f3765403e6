// The codex's counts, the satisfaction bonus as a whole percentage, and the Collection's
// once-ever scrolled-to-the-bottom mark.
#include <cmath>

#include "game/Game.h"

Game::CodexCounts Game::codex_counts() const {
  CodexCounts c;
  c.cust_max = static_cast<int64_t>(CUSTOMER_TYPES.size());
  c.boss_max = static_cast<int64_t>(BOSS_INFO.size());
  // A save may name guests or bosses the tables no longer hold: they are not counted.
  for (const auto& id : cust_seen)
    if (CUSTOMER_TYPES.has(id)) ++c.cust;
  for (const auto& id : boss_seen)
    if (BOSS_INFO.has(id)) ++c.boss;
  return c;
}

int64_t Game::sat_bonus_pct(double mult) {
  if (!std::isfinite(mult)) return 0;
  // To millionths first: that grid is far finer than any bonus step and far coarser than the
  // error of a binary fraction (1.145 is stored as 1.14499999...), so the halfway test below
  // is exact.
  const double clamped = std::fmin(std::fmax(mult, -1e9), 1e9);
  const int64_t micro = std::llround(clamped * 1e6) - 1'000'000;
  // Halves go up: floor((micro + 5000) / 10000), with a floor that also holds below zero.
  const int64_t n = micro + 5'000;
  return n >= 0 ? n / 10'000 : -((-n + 9'999) / 10'000);
}

bool Game::mark_scrolled_bottom() {
  if (scrolled_bottom) return false;
  scrolled_bottom = true;
  save_game();
  return true;
}
