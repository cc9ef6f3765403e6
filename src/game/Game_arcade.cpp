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
#include "engine/Random.h"
#include "game/Game.h"
#include "game/ItemDB.h"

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

// --- Results ------------------------------------------------------------------------------
// The best result climbs only: a try that does worse keeps the old best. The games that pass
// best + 1 per win rise by one each win.

int64_t Game::minigame_best_of(std::string_view key) const {
  return std::clamp<int64_t>(value_or_zero(minigame_best, key), 0, CURRENCY_CAP);
}

namespace {
// Raises a stored best to `value` (clamped to 0..cap); true when it rose.
bool raise_best(std::map<std::string, int64_t>& bests, const std::string& key, int64_t value,
                int64_t cap) {
  value = std::clamp<int64_t>(value, 0, cap);
  auto it = bests.find(key);
  int64_t old = it == bests.end() ? 0 : std::clamp<int64_t>(it->second, 0, cap);
  if (it != bests.end() && value <= old) {
    it->second = old;  // a damaged value written by hand is mended on the way
    return false;
  }
  if (it == bests.end() && value == 0) return false;
  bests[key] = value;
  return true;
}
}  // namespace

void Game::record_score(const std::string& key, int64_t value) {
  if (key.empty()) return;
  if (raise_best(minigame_best, key, value, CURRENCY_CAP)) {
    save_game();
    state_changed.emit();
  }
}

double Game::arcade_time_limit(double base, int64_t best) {
  if (!(base > 0)) return 0;
  // 4 x best in 64-bit with saturation: a huge or negative best from a damaged save can
  // neither overflow nor lift the clock above the base time.
  int64_t cut = sat::mul(std::max<int64_t>(best, 0), 4);
  double floor = base * 0.6;
  double left = base - static_cast<double>(cut);
  return std::clamp(left, floor, base);
}

double Game::arcade_time_limit_of(std::string_view key, double base) const {
  return arcade_time_limit(base, minigame_best_of(key));
}

std::string Game::arcade_settle(const std::string& key, const Bundle& prize, int64_t score,
                                bool roll_bonus) {
  // Everything of the end of a try lands in the one save below: the prize, the best and the
  // bonus drop never reach the disk apart.
  grant(prize, Persist::Dirty);
  if (!key.empty()) raise_best(minigame_best, key, score, CURRENCY_CAP);
  std::string bonus = roll_bonus ? bonus_drop() : std::string();
  save_game();
  state_changed.emit();
  return bonus;
}

void Game::arcade_consolation(int64_t gold) {
  grant(Bundle::of_coins(gold), Persist::Dirty);
}

std::vector<std::string> Game::utensil_grant(int n) {
  // Each utensil is drawn evenly from the whole catalogue (repeats add copies). The grant is
  // left to the caller's save: Scribble's end of a try saves once for gold, best and utensil.
  std::vector<std::string> out;
  const auto& kitchen = ItemDB::KITCHEN;
  if (n <= 0 || kitchen.empty()) return out;
  n = std::min(n, 1000);  // a caller's slip never loops for long
  for (int i = 0; i < n; ++i) {
    const std::string& id = kitchen.row(eng::global_rng().pick_index(kitchen.size())).id;
    if (utensil_add(id, 1, Persist::Dirty)) out.push_back(id);
  }
  return out;
}
