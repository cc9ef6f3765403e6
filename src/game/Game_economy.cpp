// Currencies, experience and account levels, streaks and award counters.
#include <algorithm>
#include <cmath>

#include "game/Game.h"

void Game::earn_coins(int64_t n) {
  if (n <= 0) return;
  // Limiting n first keeps a huge amount from overflowing the sum before _cap sees it.
  coins = _cap(coins + std::min(n, CURRENCY_CAP));
  // The award counter gets the full n, even when the balance is already at its cap.
  ach_bump("gold_earned", n);
  mark_dirty();
  reward.emit("gold", n);
  state_changed.emit();
}

bool Game::spend_coins(int64_t n) {
  return pay(Bundle::of_coins(n));
}

bool Game::spend_gems(int64_t n) {
  return pay(Bundle::of_gems(n));
}

// Gems and materials are not reported by `reward`: the shell flies in every rise it sees on
// state_changed, so a reward signal as well would fly them twice.
void Game::add_gems(int64_t n) {
  if (n <= 0) return;
  gems = _cap(gems + std::min(n, CURRENCY_CAP));
  mark_dirty();
  state_changed.emit();
}

void Game::add_materials(int64_t n) {
  if (n <= 0) return;
  materials = _cap(materials + std::min(n, CURRENCY_CAP));
  mark_dirty();
  state_changed.emit();
}

void Game::add_essence(int64_t n) {
  if (n <= 0) return;
  essence = _cap(essence + std::min(n, CURRENCY_CAP));
  mark_dirty();
  state_changed.emit();
}

int64_t Game::xp_need_for(int level) {
  level = std::clamp(level, 1, MAX_LEVEL);
  // 20 at level 1, about 390 at 10, 1,080 at 20, 5,590 at 60.
  return static_cast<int64_t>(std::llround(12.0 * std::pow(level, 1.5) + 8.0));
}

int64_t Game::xp_need() const {
  return xp_need_for(account_level);
}

void Game::add_xp(double amount) {
  // Written as !(amount > 0) so that NaN is refused along with zero and negatives.
  if (!(amount > 0) || !std::isfinite(amount)) return;
  amount = std::min(amount * gear_mult("xp"), 1e12);  // equipped "xp" gear adds its share
  // Fractions wait in xp_carry: 0.4 and then 0.7 give one whole point and leave about 0.1. A call
  // that completes no point ends below without a signal or a dirty mark.
  xp_carry += amount;
  double whole_d = std::floor(xp_carry);
  xp_carry = std::clamp(xp_carry - whole_d, 0.0, 0.999999);
  auto whole = static_cast<int64_t>(whole_d);
  if (whole <= 0) return;
  account_xp = _cap(account_xp + whole);
  mark_dirty();
  reward.emit("exp", whole);
  int lvl = account_level;
  // One gain can cross several levels. From level 1 with 60 points, 20 are spent, and the 40 left
  // fall short of the 42 that level 2 needs.
  while (lvl < MAX_LEVEL && account_xp >= xp_need_for(lvl)) {
    account_xp -= xp_need_for(lvl);
    ++lvl;
  }
  if (lvl >= MAX_LEVEL) account_xp = std::min(account_xp, xp_need_for(MAX_LEVEL));
  // Runs last because it saves: account_xp must already hold only the remainder.
  if (lvl > account_level) _level_up_to(lvl);
}

void Game::_level_up_to(int new_level) {
  int old = account_level;
  new_level = std::clamp(new_level, 1, MAX_LEVEL);
  if (new_level <= old) return;
  account_level = new_level;
  int gained = new_level - old;
  // Added directly, not through add_gems, so the whole level-up emits state_changed once, at the
  // end.
  gems = _cap(gems + LEVEL_UP_GEMS * gained);
  materials = _cap(materials + LEVEL_UP_MATERIALS * gained);
  save_game();
  // The range covers levels that were jumped over: going from 3 to 6 announces modes locked at 4,
  // 5 and 6.
  for (const auto& row : MODE_LOCKS)
    if (row.rec.level > old && row.rec.level <= new_level) mode_unlocked.emit(row.id);
  state_changed.emit();
}

void Game::streak_hit() {
  streak = _cap(streak + 1);
  best_streak = std::max(best_streak, streak);
  ach_bump("happy_guests");
  mark_dirty();
}

void Game::streak_reset() {
  if (streak == 0) return;
  streak = 0;
  mark_dirty();
}

void Game::ach_bump(const std::string& stat, int64_t n) {
  if (n <= 0 || stat.empty()) return;
  // A stat's first bump creates its counter at zero.
  int64_t& v = stats[stat];
  v = _cap(v + std::min(n, CURRENCY_CAP));
  _daily_bump(stat, n);
  mark_dirty();
}
