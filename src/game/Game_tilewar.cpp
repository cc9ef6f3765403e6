// Tile-Fight's match record on the wall clock: the queue, the ready check, the match and its pay.
//
// The screen drives the board and calls tilewar_update every frame; everything that has to
// survive a quit lives here. The record is saved at every phase change, and the board and the
// mined materials of a running match are marked dirty every frame, so the regular autosave (and
// the screen's own save when it leaves) keep a match's progress.
//
// Clock safety: a stamp never stands further ahead of the clock than its phase allows (start at
// most TW_QUEUE_WAIT ahead, deadline TW_READY_WINDOW, end TW_MATCH_LEN). A stamp beyond that (the
// clock was set back, or the save was edited) is brought back to the clock, so a match can
// neither be frozen for good nor be paid twice: the pay happens once, as the record turns "done".
#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "game/Game.h"

namespace {
constexpr const char* PHASES[] = {"idle", "queued", "ready", "running", "done"};

int player_tiles(const std::vector<int64_t>& owners) {
  return static_cast<int>(std::count(owners.begin(), owners.end(), int64_t{0}));
}
}  // namespace

std::string Game::tilewar_phase() const {
  for (const char* p : PHASES)
    if (tilewar.phase == p) return p;
  return "idle";
}

bool Game::tilewar_owners_ok(const std::vector<int64_t>& owners) {
  if (owners.size() != static_cast<size_t>(TW_TILES)) return false;
  return std::all_of(owners.begin(), owners.end(), [](int64_t o) { return o >= -1 && o <= 3; });
}

Game::TileWarPay Game::tilewar_pay(double acc, int tiles) {
  TileWarPay p;
  if (std::isfinite(acc)) p.materials = static_cast<int64_t>(std::clamp(acc, 0.0, TW_ACC_MAX));
  p.essence = std::clamp(tiles, 0, TW_TILES) / 8;
  return p;
}

bool Game::tilewar_join() {
  const std::string phase = tilewar_phase();
  if (phase != "idle" && phase != "done") return false;
  tilewar = TileWarRecord{};
  tilewar.phase = "queued";
  tilewar.match_start_unix = eng::clock().unix_time() + TW_QUEUE_WAIT;
  save_game();
  return true;
}

Game::TileWarEvent Game::tilewar_update(TileWarPay* pay) {
  const int64_t now = eng::clock().unix_time();
  TileWarRecord& r = tilewar;
  const std::string phase = tilewar_phase();
  if (phase == "queued") {
    if (r.match_start_unix - now > TW_QUEUE_WAIT) {
      r.match_start_unix = now + TW_QUEUE_WAIT;
      mark_dirty();
    }
    if (r.match_start_unix - now > TW_READY_WINDOW) return TileWarEvent::None;
    // However late the visit, the check opens with its full minute.
    r.phase = "ready";
    r.ready_deadline = now + TW_READY_WINDOW;
    save_game();
    return TileWarEvent::ReadyOpened;
  }
  if (phase == "ready") {
    if (r.ready_deadline - now > TW_READY_WINDOW) {
      r.ready_deadline = now + TW_READY_WINDOW;
      mark_dirty();
    }
    if (r.ready_deadline - now > 0) return TileWarEvent::None;
    r = TileWarRecord{};  // "idle": the check was missed
    mark_dirty();
    return TileWarEvent::ReadyMissed;
  }
  if (phase == "running") {
    if (r.match_end_unix - now > TW_MATCH_LEN) {
      r.match_end_unix = now + TW_MATCH_LEN;
      mark_dirty();
    }
    if (r.match_end_unix - now > 0) return TileWarEvent::None;
    const int tiles = tilewar_owners_ok(r.owners) ? player_tiles(r.owners) : 0;
    const TileWarPay p = tilewar_pay(r.acc, tiles);
    materials = _cap(sat::add(materials, p.materials));
    essence = _cap(sat::add(essence, p.essence));
    r = TileWarRecord{};
    r.phase = "done";
    state_changed.emit();
    save_game();
    if (pay) *pay = p;
    return TileWarEvent::MatchEnded;
  }
  if (tilewar.phase != phase) tilewar.phase = phase;  // an unknown phase reads as "idle"
  return TileWarEvent::None;
}

bool Game::tilewar_ready(const std::vector<int64_t>& fresh_owners) {
  if (tilewar_phase() != "ready") return false;
  tilewar = TileWarRecord{};
  tilewar.phase = "running";
  tilewar.match_end_unix = eng::clock().unix_time() + TW_MATCH_LEN;
  tilewar.owners = fresh_owners;
  save_game();
  return true;
}

void Game::tilewar_hold(const std::vector<int64_t>& owners, double acc) {
  if (tilewar_phase() != "running") return;
  tilewar.owners = owners;
  tilewar.acc = std::isfinite(acc) ? std::clamp(acc, 0.0, TW_ACC_MAX) : 0.0;
  mark_dirty();
}

Game::MineralPop Game::tilewar_mineral(double x, double y) {
  y = std::clamp(y, 0.0, 0.999999);
  MineralPop m;
  if (x < 0.55) {
    m = {Mineral::Materials, y < 0.5 ? 1 : 2, ""};
    materials = _cap(sat::add(materials, m.amount));
    m.text = "+" + std::to_string(m.amount) + " materials";
  } else if (x < 0.80) {
    m = {Mineral::Gold, 15 + static_cast<int64_t>(y * 31), ""};
    m.text = "+" + std::to_string(m.amount) + " gold ore";
    earn_coins(m.amount);
    return m;  // earn_coins emitted state_changed
  } else if (x < 0.95) {
    m = {Mineral::Essence, 1, "+1 essence crystal"};
    essence = _cap(sat::add(essence, int64_t{1}));
  } else {
    m = {Mineral::Gem, 1, "+1 GEM!"};
    gems = _cap(sat::add(gems, int64_t{1}));
  }
  mark_dirty();
  state_changed.emit();
  return m;
}
