// The Dinner's side of the state: seats, the five-bar meter's size, the waiting line and the
// floor tier. The floor layout itself lives in GameState::layout; the board edits it in place.
#include <algorithm>
#include <cmath>

#include "game/Game.h"

int Game::cust_capacity() const {
  int64_t size = resto.count("size") ? resto.at("size") : 0;
  int64_t seats = 3 + (account_level - 1) / 4 + std::max<int64_t>(0, spaces_owned - 1) / 2 + size;
  return static_cast<int>(std::clamp<int64_t>(seats, 1, 15));
}

int Game::bars_capacity() const {
  return bars_capacity_at(account_level);
}

int Game::bars_capacity_at(int level) {
  return 4 + (std::clamp(level, 1, MAX_LEVEL) - 1) / 10;
}

int64_t Game::customer_max() const {
  return 20 + 2 * static_cast<int64_t>(account_level);
}

double Game::cust_interval_eff() const {
  int64_t speed = resto.count("speed") ? resto.at("speed") : 0;
  // Equipped "line" gear brings guests faster.
  double s = CUSTOMER_INTERVAL_S * std::pow(0.97, account_level - 1) / (1.0 + 0.1 * speed) /
             gear_mult("line");
  return std::max(1.5, s);
}

bool Game::spend_customer() {
  if (customers <= 0) return false;
  --customers;
  mark_dirty();
  return true;
}

int Game::bg_tier() const {
  int i = FLOORS.index_of(floor_id);
  return std::clamp(i, 0, 5);
}
