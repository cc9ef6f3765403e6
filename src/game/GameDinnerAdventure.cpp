// The singleton's side of the Dinner's services and of adventure levels played on the Dinner.
//
// Tuning chosen here (the board relies only on the contracts in Game.h):
// - Idle service seats one waiting guest every 3.0 s at AUTO_USE_LEVEL, 4 % faster per account
//   level above it and 10 % faster per "speed" restaurant level, never faster than 0.6 s.
// - The Dinner upgrade costs 500 gold for level 2, x 1.6 per level after it, up to level 20.
// - An adventure wave holds 6 guests at level 1 and one more every third level, at most 24;
//   every 5th level adds a boss and every 10th a second one, walking through the boss list in a
//   fixed order so the Story Road's preview and the Dinner always agree.
// - A won level pays 150 + 50 x level gold and 5 + level / 2 gems, plus 10 gems per boss.
//
// How the first level starts: the Dinner shows an "ADVENTURE" key in its waiting-line row once
// the Story Road ("adventure") is open; its press calls adv_start() and opens the Dinner anew,
// which finds `adv_active` set and runs the countdown. Every later level starts from the won
// level's result card (adv_start() again).
#include <algorithm>
#include <cmath>

#include "game/Game.h"

namespace {
/// Adventure bosses in the order in which the Story Road meets them.
constexpr const char* BOSS_ORDER[] = {"kid",    "cook", "drunk",  "fat",     "robot",
                                      "family", "yeti", "dragon", "bramblo", "quibbo"};
constexpr int BOSS_COUNT = static_cast<int>(sizeof BOSS_ORDER / sizeof BOSS_ORDER[0]);

int64_t resto_level(const std::map<std::string, int64_t>& resto, const char* key) {
  auto it = resto.find(key);
  return it == resto.end() ? 0 : std::max<int64_t>(0, it->second);
}
}  // namespace

// ===== Idle service and the Dinner upgrade ======================================================

double Game::auto_interval() const {
  const int above = std::max(0, account_level - AUTO_USE_LEVEL);
  const double speed = 1.0 + 0.1 * static_cast<double>(resto_level(resto, "speed"));
  return std::max(0.6, 3.0 * std::pow(0.96, above) / speed);
}

bool Game::dinner_maxed() const {
  return dinner_lvl >= DINNER_MAX_LVL;
}

int64_t Game::dinner_up_cost() const {
  if (dinner_maxed()) return 0;
  const int64_t lvl = std::max<int64_t>(1, dinner_lvl);
  return _cap(std::llround(500.0 * std::pow(1.6, static_cast<double>(lvl - 1))));
}

// ===== Adventure level content ==================================================================

int64_t Game::adv_seats_for(int64_t level) const {
  const int64_t l = std::max<int64_t>(1, level);
  return std::min<int64_t>(24, 6 + (l - 1) / 3);
}

std::vector<std::string> Game::adv_bosses_for(int64_t level) const {
  std::vector<std::string> out;
  if (level < 5 || level % 5 != 0) return out;
  const int64_t k = level / 5;  // 1 for level 5
  out.emplace_back(BOSS_ORDER[(k - 1) % BOSS_COUNT]);
  if (level % 10 == 0) out.emplace_back(BOSS_ORDER[k % BOSS_COUNT]);
  return out;
}

int64_t Game::adv_target_for(int64_t total) {
  if (total <= 0) return 0;
  return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(ADV_TARGET_SHARE * total - 1e-9)));
}

// ===== Running a level ==========================================================================

void Game::adv_start() {
  if (adv_active) return;
  adventure_level = std::max<int64_t>(1, adventure_level);
  adv_active = true;
  adv_seats = adv_seats_for(adventure_level);
  adv_total = adv_seats + static_cast<int64_t>(adv_bosses_for(adventure_level).size());
  adv_target = adv_target_for(adv_total);
  adv_prog = adv_missed = 0;
  adv_bosses_fed = 0;
  adv_all_spawned = false;
  adv_last_gold = adv_last_gems = 0;
  state_changed.emit();
}

bool Game::adv_finished() const {
  return adv_active && adv_all_spawned && adv_prog + adv_missed >= adv_total;
}

void Game::adv_complete(bool won) {
  if (!adv_active) return;
  adv_active = false;
  adv_seats = 0;
  adv_last_gold = adv_last_gems = 0;
  if (won) {
    const int64_t lvl = adventure_level;
    const auto bosses = static_cast<int64_t>(adv_bosses_for(lvl).size());
    adv_last_gold = 150 + 50 * lvl;
    adv_last_gems = 5 + lvl / 2 + 10 * bosses;
    adventure_level = _cap(lvl + 1);
    ach_bump("adv_wins");
    earn_coins(adv_last_gold);
    add_gems(adv_last_gems);
  }
  save_game();
  state_changed.emit();
}
