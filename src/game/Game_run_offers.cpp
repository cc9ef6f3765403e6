// Story run: the record's writes of a taken offer, and the first-run tutorial flag.
#include <algorithm>

#include "game/Game.h"

namespace {
// The tutorial's mark in tut_seen.
constexpr const char* RUN_TUTORIAL_MARK = "run_v85";
// A modifier count never grows past this, however often a hand-edited record says otherwise.
constexpr int64_t MOD_MAX_COUNT = 1000;
}  // namespace

void Game::run_take_mod(const std::string& id) {
  if (!run_state.active || !MODS.has(id)) return;
  int64_t& n = run_state.mods[id];
  n = std::clamp<int64_t>(n + 1, 1, MOD_MAX_COUNT);
  mark_dirty();
}

void Game::run_note_pick() {
  if (!run_state.active) return;
  run_state.picks = std::min<int64_t>(CURRENCY_CAP, std::max<int64_t>(0, run_state.picks) + 1);
  mark_dirty();
}

bool Game::run_tutorial_claim() {
  if (std::find(tut_seen.begin(), tut_seen.end(), RUN_TUTORIAL_MARK) != tut_seen.end())
    return false;
  tut_seen.push_back(RUN_TUTORIAL_MARK);
  save_game();
  return true;
}
