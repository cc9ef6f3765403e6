// Mini kitchen: the empowerment a hand-cooked dish carries for a while, and the end of a cook.
#include <algorithm>

#include "engine/Clock.h"
#include "game/Game.h"

namespace {
// Stores a dish's empowerment as two entries under one id, a percentage and an end time in unix
// seconds, and a missing entry reads as zero. Readers compare the end time with the clock, so an
// expired empowerment stops counting while its entries stay in the maps. Both writers use one
// helper that does not save, then save and emit state_changed themselves.
template <class M>
int64_t get_or_zero(const M& m, std::string_view key) {
  auto it = m.find(std::string(key));
  return it == m.end() ? 0 : it->second;
}
}  // namespace

int64_t Game::fresh_left(std::string_view id) const {
  const int64_t until = get_or_zero(fresh_until, id);
  if (until <= 0 || get_or_zero(fresh_pct_of, id) <= 0) return 0;
  // The upper bound keeps a clock set back from showing more than FRESH_MAX_S.
  return std::clamp<int64_t>(until - eng::clock().unix_time(), 0, FRESH_MAX_S);
}

int Game::fresh_pct(std::string_view id) const {
  if (fresh_left(id) <= 0) return 0;
  return static_cast<int>(std::clamp<int64_t>(get_or_zero(fresh_pct_of, id), 0, 100));
}

namespace {
// Writes or clears one dish's empowerment without saving.
void put_fresh(GameState& s, const std::string& id, int64_t pct, int64_t secs) {
  pct = std::clamp<int64_t>(pct, 0, 100);
  secs = std::clamp<int64_t>(secs, 0, Game::FRESH_MAX_S);
  // Negative input was clamped to 0 above, so it clears the dish too.
  if (pct == 0 || secs == 0) {
    s.fresh_pct_of.erase(id);
    s.fresh_until.erase(id);
    return;
  }
  s.fresh_pct_of[id] = pct;
  s.fresh_until[id] = eng::clock().unix_time() + secs;
}
}  // namespace

void Game::fresh_set(const std::string& id, int64_t pct, int64_t secs) {
  if (!is_dish(id)) return;
  put_fresh(*this, id, pct, secs);
  save_game();
  state_changed.emit();
}

void Game::kitchen_settle(const std::string& id, int64_t pct, int64_t secs, int64_t gold) {
  if (pct > 0) {
    if (is_dish(id)) put_fresh(*this, id, pct, secs);
    grant(Bundle::of_coins(gold), Persist::Dirty);
    ach_bump("cooked");
  }
  const int64_t best = minigame_best_of("minikitchen");
  // A pct of 0 pays nothing and leaves the earlier best standing.
  minigame_best["minikitchen"] = std::max(best, std::clamp<int64_t>(pct, 0, CURRENCY_CAP));
  save_game();
  state_changed.emit();
}
