// The boss challenge timers: Grumbo's cooldown between challenges and Dragoni's daily event.
// Both run on wall-clock time (eng::clock()) and follow the arcade timers' rule for a clock set
// back: a stamp further ahead than it could ever be counts as run out.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Clock.h"
#include "game/Game.h"

namespace {
// A Dragoni day stamp this far ahead of today is a clock set back (keep today's event); one
// further ahead is a damaged save and starts a new event.
constexpr int64_t DRAGON_SKEW_DAYS = 2;
}  // namespace

int64_t Game::boss_cooldown_left() const {
  if (boss_next_at <= 0) return 0;
  const int64_t left = boss_next_at - eng::clock().unix_time();
  return left > BOSS_COOLDOWN_S ? 0 : std::max<int64_t>(left, 0);
}

bool Game::boss_challenge_used() {
  if (!boss_ready()) return false;
  boss_next_at = eng::clock().unix_time() + BOSS_COOLDOWN_S;
  save_game();
  return true;
}

void Game::_ensure_dragon() {
  const int64_t today = _today();
  if (dragon_day == today) return;
  if (today < dragon_day && dragon_day - today <= DRAGON_SKEW_DAYS) return;
  dragon_day = today;
  dragon_dmg = 0;
  dragon_done = false;
  save_game();
}

int64_t Game::seconds_to_reset() const {
  return std::max<int64_t>(eng::clock().seconds_to_midnight(), 0);
}

std::string Game::fmt_hms(int64_t seconds) {
  seconds = std::clamp<int64_t>(seconds, 0, int64_t{999} * 3600 + 3599);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
  return buf;
}
