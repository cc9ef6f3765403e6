// Mode locks and fresh marks, build locks, tip marks, codex sightings and the adventure abandon.
#include <algorithm>
#include <cstdio>

#include "game/Game.h"

namespace {
// Answers lock questions by comparing account_level with table rows, and records what the player
// has seen. A first sighting or a new tip mark is stored and saved at once, while a repeat returns
// early without a save.
template <class V>
bool contains(const V& v, std::string_view x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}
}  // namespace

bool Game::mode_locked(std::string_view key) const {
  const auto& lock = MODE_LOCKS[key];
  // A key with no row is never locked; with a row at level 5, level 4 is locked and level 5 is
  // open.
  return lock.found() && account_level < lock.level;
}

// Covers the level lock only; daily_defs and quest_claim test mode_disabled separately.
bool Game::mode_enterable(std::string_view key) const {
  return !mode_locked(key);
}

bool Game::mode_disabled(std::string_view key) const {
  return contains(content::DISABLED_MODES, key);
}

bool Game::is_fresh(std::string_view key) const {
  return contains(fresh_modes, key);
}

bool Game::build_unlocked(std::string_view kind) const {
  const auto& lock = BUILD_LOCKS[kind];
  return !lock.found() || account_level >= lock.level;
}

bool Game::auto_usable() const {
  return account_level >= AUTO_USE_LEVEL;
}

bool Game::codex_see_cust(const std::string& id) {
  if (!CUSTOMER_TYPES.has(id) || cust_seen.count(id)) return false;
  cust_seen.insert(id);
  save_game();
  state_changed.emit();
  return true;
}

bool Game::codex_see_boss(const std::string& id) {
  if (!BOSS_INFO.has(id) || boss_seen.count(id)) return false;
  boss_seen.insert(id);
  save_game();
  state_changed.emit();
  return true;
}

double Game::codex_sat_mult() const {
  const CodexCounts c = codex_counts();
  // 10 customers and 2 bosses give 1 + 0.10 + 0.10 = 1.20.
  return 1.0 + 0.01 * static_cast<double>(c.cust) + 0.05 * static_cast<double>(c.boss);
}

bool Game::tut_has(std::string_view mark) const {
  return contains(tut_seen, mark);
}

void Game::tut_mark(const std::string& mark) {
  if (mark.empty() || tut_has(mark)) return;
  tut_seen.push_back(mark);
  save_game();
}

void Game::adv_fail() {
  if (!adv_active) return;
  adv_active = false;
  adv_prog = adv_target = adv_total = adv_missed = 0;
  state_changed.emit();
}

std::string Game::fmt_cooldown(double secs) {
  // Written as a negation so that NaN also ends here.
  if (!(secs > 0)) return "ready";
  // Rounds up, so 59.2 shows as 1:00 and a running cooldown never shows 0:00. The cap keeps the
  // cast within int64_t, even for infinity.
  auto s = static_cast<int64_t>(std::ceil(std::min(secs, 1e9)));
  char buf[48];
  if (s < 3600)
    std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(s / 60),
                  static_cast<long long>(s % 60));
  else
    std::snprintf(buf, sizeof buf, "%lldh %02lldm", static_cast<long long>(s / 3600),
                  static_cast<long long>((s % 3600) / 60));
  return buf;
}
