// Timers: the pot, the waiting line and dish rests, on the injected clock with catch-up after a
// pause; the pot's serving and the card roll.
//
// Time credited: while running, the clock's monotonic milliseconds; after a pause (or a
// system sleep), the wall-clock time past `time_mark`, at most OFFLINE_CAP_S. `time_mark` only
// moves forward, so a wall clock set back earns nothing until it passes the mark again, and
// setting it forward once more cannot earn the same hours twice. A mark more than a day ahead
// of the clock at load (one start with the clock far in the future, or a damaged save) would
// freeze every timer for good, so it is brought back to the clock, granting nothing.
#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "game/Game.h"

namespace {
// Pull weights by rarity rank (E .. SS), in tenths of a percent.
constexpr int ROLL_WEIGHTS[7] = {450, 270, 150, 80, 35, 12, 3};
// Wall-clock time ahead of the mark by more than this is credited as time away.
constexpr double WALL_SLACK_S = 2.0;
// A saved mark further ahead of the clock than this is not trusted (seconds).
constexpr double MARK_AHEAD_MAX_S = 86400.0;

// Adds one to `stock` per `interval` seconds of `timer` (after adding `dt` s) up to `cap`; a full
// stock holds its timer at 0.
void refill(int64_t& stock, double& timer, int64_t cap, double interval, double dt) {
  if (stock < cap) {
    timer += dt;
    if (timer >= interval) {
      auto n = static_cast<int64_t>(std::floor(timer / interval));
      n = std::min(n, cap - stock);
      stock += n;
      timer -= static_cast<double>(n) * interval;
    }
  }
  if (stock >= cap) timer = 0;
}
}  // namespace

void Game::_catch_up_offline() {
  double now = eng::clock().unix_seconds();
  if (!(time_mark > 0) || time_mark > now + MARK_AHEAD_MAX_S) {
    time_mark = now;
    return;
  }
  if (now > time_mark) {
    _advance_timers(std::min(now - time_mark, OFFLINE_CAP_S));
    time_mark = now;
  }
}

void Game::tick() {
  if (audio_early_ && !audio_tried_ && sounds_ready()) _ensure_audio();  // see prepare_audio
  if (audio_tried_ && (!sounds_added_ || music_started_ != music_playing_)) _pump_sounds();
  uint64_t ms = eng::clock().msec();
  double dt = ms > last_tick_ms_ ? (ms - last_tick_ms_) / 1000.0 : 0.0;
  last_tick_ms_ = std::max(ms, last_tick_ms_);
  double mark = time_mark + dt;
  double now = eng::clock().unix_seconds();
  if (now > mark + WALL_SLACK_S) {
    dt += now - mark;
    mark = now;
  }
  time_mark = mark;
  _advance_timers(std::min(dt, OFFLINE_CAP_S));
  chest_hourly_tick();
}

void Game::_advance_timers(double dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  // Pot: one serving per interval until it is full; a full pot holds its timer at 0.
  refill(pot_stock, pot_progress, pot_capacity(), pot_interval_eff(), dt);
  // Waiting line: one guest per interval up to the line's size.
  refill(customers, cust_timer, customer_max(), cust_interval_eff(), dt);
  // The workshop's forge gathers free crafts.
  forge_advance(dt);
  // Deep Mine pickaxes regrow.
  refill(pickaxes, pick_progress, PICK_MAX, PICK_INTERVAL, dt);
  // Dish rests count down.
  for (auto it = dish_rest.begin(); it != dish_rest.end();) {
    it->second -= dt;
    if (it->second <= 0)
      it = dish_rest.erase(it);
    else
      ++it;
  }
}

int64_t Game::pot_capacity() const {
  int64_t up = resto.count("pot") ? resto.at("pot") : 0;
  return std::clamp<int64_t>(3 + up, 1, 20);
}

int64_t Game::pot_seconds_left() const {
  if (pot_stock >= pot_capacity()) return 0;
  const double left = pot_interval_eff() - pot_progress;
  return left > 0 ? static_cast<int64_t>(left) : 0;
}

double Game::pot_interval_eff() const {
  int64_t up = resto.count("pot_speed") ? resto.at("pot_speed") : 0;
  // Equipped "pot" gear speeds the cooking up.
  return std::max(60.0, POT_INTERVAL_S / (1.0 + 0.15 * static_cast<double>(up)) / gear_mult("pot"));
}

std::string Game::roll_card() {
  eng::Rng& rng = eng::global_rng();
  int total = 0;
  for (int w : ROLL_WEIGHTS) total += w;
  int64_t pick = rng.randi_range(0, total - 1);
  int rank = 0;
  while (rank < 6 && pick >= ROLL_WEIGHTS[rank]) pick -= ROLL_WEIGHTS[rank++];
  // Take the rolled rarity, or the nearest lower one that has cards. SS dishes never come from
  // here: the "SUPER SOUVLAKI" chest is their only source.
  for (int r = rank; r >= 0; --r) {
    std::vector<std::string> pool;
    for (const auto* t : {&DISHES, &TABLES})
      for (const auto& row : *t)
        if (RARITIES[row.rec.rarity].rank == r && !chest_only(row.id)) pool.push_back(row.id);
    if (!pool.empty()) return pool[rng.pick_index(pool.size())];
  }
  return DISHES.empty() ? std::string() : DISHES.row(0).id;
}

std::string Game::pot_serve() {
  tick();
  if (pot_stock <= 0) return {};
  std::string id = roll_card();
  if (id.empty()) return {};
  bool was_full = pot_stock >= pot_capacity();
  --pot_stock;
  if (was_full) pot_progress = 0;  // the next serving starts cooking now
  ach_bump("pot_serves");
  _add_item(id);  // saves and emits state_changed
  return id;
}
