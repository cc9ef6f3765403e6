// Arcade tries: how many rounds each plaza minigame allows and when spent ones come back.
//
// A game's tries form a round; the try that spends the last one stamps the refill time one hour
// ahead (the guide's "1-hour cooldown for each minigame"), and the whole round returns then. The
// counts follow each game's own texts: "10 hands a day" for blackjack, one defense a day, three
// everywhere else (the jackpot's key says three rolls a day).
#include <algorithm>
#include <array>
#include <utility>

#include "engine/Clock.h"
#include "game/Game.h"

namespace {
constexpr std::array<std::pair<std::string_view, int>, 2> TRIES_OTHER_THAN_THREE{{
    {"blackjack", 10},
    {"defender", 1},
}};

template <class M>
int64_t value_or_zero(const M& m, std::string_view key) {
  auto it = m.find(std::string(key));
  return it == m.end() ? 0 : it->second;
}
}  // namespace

int Game::arcade_tries(std::string_view key) {
  for (const auto& [k, n] : TRIES_OTHER_THAN_THREE)
    if (k == key) return n;
  return 3;
}

int Game::arcade_left(std::string_view key) const {
  int tries = arcade_tries(key);
  if (arcade_cooldown_left(key) == 0 && value_or_zero(arcade_refill_at, key) > 0) return tries;
  int64_t used = std::clamp<int64_t>(value_or_zero(arcade_used, key), 0, tries);
  return static_cast<int>(tries - used);
}

int64_t Game::arcade_cooldown_left(std::string_view key) const {
  int64_t at = value_or_zero(arcade_refill_at, key);
  if (at <= 0) return 0;
  // A stamp can never be more than one cooldown ahead: one that is (the clock went back, a
  // damaged save) counts as run out, so no game stays locked for good.
  int64_t left = at - eng::clock().unix_time();
  return left > ARCADE_COOLDOWN ? 0 : std::max<int64_t>(left, 0);
}

bool Game::arcade_use(const std::string& key) {
  if (value_or_zero(arcade_refill_at, key) > 0 && arcade_cooldown_left(key) == 0) {
    arcade_used.erase(key);
    arcade_refill_at.erase(key);
  }
  if (arcade_left(key) <= 0) return false;
  int64_t used = ++arcade_used[key];
  if (used >= arcade_tries(key)) arcade_refill_at[key] = eng::clock().unix_time() + ARCADE_COOLDOWN;
  quest_note_game(key);
  save_game();
  state_changed.emit();
  return true;
}
