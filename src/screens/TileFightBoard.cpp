/*
 * Holds the tile owners and a map of running captures keyed by tile, so a tile has at most one
 * capture at a time. Taps and rival moves only add entries to that map; land changes hands in
 * advance. Each step finishes captures, then lets rivals start new ones, then mines, and this
 * order decides what counts within a frame.
 */
#include "screens/TileFightBoard.h"

#include <algorithm>
#include <cmath>

#include "game/Game.h"

void TileFightBoard::fresh() {
  owners_.assign(TILES, NEUTRAL);
  for (int s = 0; s < SIDES; ++s) owners_[static_cast<size_t>(START[s])] = s;
  captures_.clear();
  acc_ = 0;
  reset_visit();
}

void TileFightBoard::blank() {
  fresh();
  owners_.assign(TILES, NEUTRAL);
}

bool TileFightBoard::load(const std::vector<int64_t>& owners, double acc) {
  const bool ok = Game::tilewar_owners_ok(owners);
  if (ok) {
    owners_ = owners;
    captures_.clear();
    reset_visit();
  } else {
    fresh();
  }
  // Comes after fresh(), which zeroes acc_. A NaN or infinite value becomes 0, since clamp would
  // let NaN through.
  acc_ = std::isfinite(acc) ? std::clamp(acc, 0.0, Game::TW_ACC_MAX) : 0.0;
  return ok;
}

void TileFightBoard::reset_visit() {
  captures_.clear();
  std::fill(std::begin(ai_cd_), std::end(ai_cd_), 0.0);
}

int TileFightBoard::count(int side) const {
  return static_cast<int>(std::count(owners_.begin(), owners_.end(), int64_t{side}));
}

bool TileFightBoard::touches(int i, int side) const {
  // Tile 13 is row 1, column 5. Working in rows and columns keeps tiles 7 and 8 apart, though
  // their indices are adjacent.
  const int r = i / COLS, c = i % COLS;
  const int dr[4] = {-1, 1, 0, 0}, dc[4] = {0, 0, -1, 1};
  for (int k = 0; k < 4; ++k) {
    const int nr = r + dr[k], nc = c + dc[k];
    if (nr < 0 || nr >= ROWS || nc < 0 || nc >= COLS) continue;
    if (owners_[static_cast<size_t>(nr * COLS + nc)] == side) return true;
  }
  return false;
}

void TileFightBoard::start_capture(int i, int who) {
  const bool neutral = owners_[static_cast<size_t>(i)] == NEUTRAL;
  captures_[i] = Capture{who, 0.0, neutral ? CAP_NEUTRAL : CAP_ENEMY};
}

bool TileFightBoard::tap(int i) {
  if (i < 0 || i >= TILES || owner(i) == PLAYER) return false;
  if (!touches(i, PLAYER)) return false;
  auto it = captures_.find(i);
  if (it != captures_.end() && it->second.who == PLAYER) return false;
  start_capture(i, PLAYER);  // a rival's progress on it is lost
  return true;
}

int TileFightBoard::rival_move(int r) {
  if (r < 1 || r >= SIDES) return -1;
  std::vector<int> cands;
  for (int i = 0; i < TILES; ++i)
    if (owner(i) != r && !captures_.count(i) && touches(i, r)) cands.push_back(i);
  if (cands.empty()) return -1;
  const int i = cands[rng_->pick_index(cands.size())];
  start_capture(i, r);
  return i;
}

TileFightBoard::Step TileFightBoard::advance(double dt) {
  Step st;
  // Written as !(dt > 0) so that NaN is rejected too.
  if (!(dt > 0) || !std::isfinite(dt)) return st;
  // Captures first; a capture completes even when its side has lost the land next to it.
  for (auto it = captures_.begin(); it != captures_.end();) {
    it->second.t += dt;
    if (it->second.t >= it->second.need) {
      owners_[static_cast<size_t>(it->first)] = it->second.who;
      st.taken.push_back(it->first);
      if (it->second.who == PLAYER) ++st.player_taken;
      it = captures_.erase(it);
    } else {
      ++it;
    }
  }
  for (int r = 1; r < SIDES; ++r) {
    double& cd = ai_cd_[static_cast<size_t>(r)];
    cd -= dt;
    if (cd > 0) continue;
    // Drawn even when the rival then finds no tile, so it waits a full turn before trying again.
    cd = rng_->randf_range(AI_MIN, AI_MAX);
    if (int i = rival_move(r); i >= 0) st.started.push_back(i);
  }
  // Tiles won this frame already count: 10 tiles over 0.5 s add 0.5.
  acc_ = std::min(Game::TW_ACC_MAX, acc_ + count(PLAYER) * MINE_RATE * dt);
  return st;
}
