// Gear, the four equipment slots and the workshop's forge.
//
// Rules of the equipment: a slot holds one owned piece or nothing, and a piece sits in one slot
// at most: equipping a piece that is already in another slot moves it. A sale never takes the
// last copy of an equipped piece (the player unequips it first), so the slots never name a piece
// that is no longer owned.
//
// The forge: one free craft per forge_interval_eff() seconds up to forge_capacity(); a full
// forge holds its timer at 0. Time reaches it through _advance_timers, on the same clock as the
// pot: live time while running, wall-clock time away (capped) on load, and nothing for a clock
// set back. Each forge counts toward the workshop's level, which speeds the forge up, stores
// more crafts and shifts the odds toward rarer gear.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Random.h"
#include "game/Game.h"

namespace {
// Gold paid for one copy, by rarity rank (E .. SS).
constexpr int64_t SELL_GOLD[7] = {25, 50, 100, 200, 400, 800, 1600};
// Forge odds of the gear rarities at workshop level 1, by rank (E .. SS), in tenths of a
// percent of the gear share; each workshop level above 1 raises rank r by 6 % x r.
constexpr double GEAR_WEIGHTS[7] = {400, 280, 160, 90, 45, 20, 5};
constexpr double LEVEL_TILT = 0.06;
// The names of the forge's gear tiers in the rates panel, by rank.
constexpr const char* TIER_NAMES[7] = {"Plain",  "Sturdy", "Fine", "Keen",
                                       "Heroic", "Mythic", "Royal"};
// Tables a forge may make: those of this rarity rank or below.
constexpr int TABLE_MAX_RANK = 2;
// The rarity the rates panel shows for the table line.
constexpr const char* TABLE_RARITY = "C";

int rank_of(const std::string& rarity) {
  const auto& r = Game::RARITIES[rarity];
  return r.found() ? std::clamp(r.rank, 0, 6) : 0;
}

// Forges needed to leave workshop level `level`.
int64_t smith_need(int level) {
  return 3 + 2 * static_cast<int64_t>(level - 1);
}
}  // namespace

// --- Gear records and levels -----------------------------------------------------------------

const content::GearRec& Game::gear_info(std::string_view key) const {
  return GEAR[key];
}

int64_t Game::gear_count(std::string_view key) const {
  auto it = gear.find(std::string(key));
  return it == gear.end() ? 0 : std::max<int64_t>(0, it->second);
}

int Game::gear_level(std::string_view key) const {
  const int64_t n = gear_count(key);
  int lvl = 0;
  for (int64_t step : GEAR_LVL_STEPS)
    if (n >= step) ++lvl;
  return std::max(1, lvl);
}

int64_t Game::gear_next_step(std::string_view key) const {
  const int64_t n = gear_count(key);
  for (int64_t step : GEAR_LVL_STEPS)
    if (step > n) return step;
  return 0;
}

int Game::gear_buff_value(std::string_view key) const {
  const auto& g = gear_info(key);
  if (!g.found()) return 0;
  return g.base + g.step * (gear_level(key) - 1);
}

std::string Game::gear_effect_text(std::string_view key) const {
  const auto& g = gear_info(key);
  const auto& b = BUFF_DESC[g.buff];
  if (!g.found() || !b.found()) return {};
  char buf[160];
  std::snprintf(buf, sizeof buf, b.desc.c_str(), gear_buff_value(key));
  return buf;
}

// --- Equipment -------------------------------------------------------------------------------

bool Game::gear_equipped(std::string_view key) const {
  if (key.empty()) return false;
  return std::find(equipped.begin(), equipped.end(), key) != equipped.end();
}

std::string Game::equipped_at(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(equipped.size())) return {};
  return equipped[static_cast<size_t>(slot)];
}

double Game::gear_mult(std::string_view buff) const {
  int64_t pct = 0;
  for (size_t i = 0; i < equipped.size() && i < EQUIP_SLOTS; ++i) {
    const std::string& k = equipped[i];
    if (k.empty() || gear_count(k) <= 0) continue;
    if (gear_info(k).buff == buff) pct += gear_buff_value(k);
  }
  return 1.0 + static_cast<double>(pct) / 100.0;
}

bool Game::equip(int slot, const std::string& key) {
  if (slot < 0 || slot >= EQUIP_SLOTS) return false;
  if (equipped.size() != EQUIP_SLOTS) equipped.resize(EQUIP_SLOTS);
  auto& cell = equipped[static_cast<size_t>(slot)];
  if (key.empty()) {
    if (cell.empty()) return false;
    cell.clear();
  } else {
    if (!gear_info(key).found() || gear_count(key) <= 0) return false;
    if (cell == key) return true;  // already there: nothing to change
    for (auto& other : equipped)
      if (other == key) other.clear();  // one piece, one slot: it moves
    cell = key;
  }
  save_game();
  state_changed.emit();
  return true;
}

// --- Selling ---------------------------------------------------------------------------------

int64_t Game::gear_sell_value(std::string_view key) const {
  const auto& g = gear_info(key);
  return g.found() ? SELL_GOLD[rank_of(g.rarity)] : 0;
}

bool Game::can_sell_gear(std::string_view key) const {
  const int64_t n = gear_count(key);
  if (n <= 0 || gear_sell_value(key) <= 0) return false;
  return !(n == 1 && gear_equipped(key));
}

int64_t Game::sell_gear(const std::string& key) {
  if (!can_sell_gear(key)) return 0;
  const int64_t gold = gear_sell_value(key);
  auto it = gear.find(key);
  if (--it->second <= 0) gear.erase(it);
  grant(Bundle::of_coins(gold));  // saves once and emits state_changed
  return gold;
}

bool Game::market_unlocked() const {
  return !mode_locked("town");
}

// --- The forge -------------------------------------------------------------------------------

int64_t Game::forge_capacity() const {
  return 3 + (smith_level() - 1) / 3;
}

double Game::forge_interval_eff() const {
  const double lvl = static_cast<double>(smith_level() - 1);
  const double s = FORGE_INTERVAL_S / (1.0 + 0.05 * lvl) / gear_mult("forge");
  return std::max(FORGE_INTERVAL_MIN_S, s);
}

int64_t Game::forge_seconds_left() const {
  if (forge_stock >= forge_capacity()) return 0;
  const double left = forge_interval_eff() - forge_progress;
  return left > 0 ? static_cast<int64_t>(left) : 0;
}

void Game::forge_advance(double dt) {
  if (!(dt >= 0) || !std::isfinite(dt)) return;
  const int64_t cap = forge_capacity();
  const double interval = forge_interval_eff();
  if (forge_stock < cap) {
    forge_progress = std::max(0.0, forge_progress) + dt;
    if (forge_progress >= interval) {
      auto n = static_cast<int64_t>(std::floor(forge_progress / interval));
      n = std::min(n, cap - forge_stock);
      forge_stock += n;
      forge_progress -= static_cast<double>(n) * interval;
    }
  }
  if (forge_stock >= cap) forge_progress = 0;
}

int Game::smith_level() const {
  int lvl = 1;
  int64_t left = std::max<int64_t>(0, smith_forges);
  while (lvl < SMITH_MAX_LEVEL && left >= smith_need(lvl)) left -= smith_need(lvl++);
  return lvl;
}

std::pair<int64_t, int64_t> Game::smith_level_progress() const {
  int lvl = 1;
  int64_t left = std::max<int64_t>(0, smith_forges);
  while (lvl < SMITH_MAX_LEVEL && left >= smith_need(lvl)) left -= smith_need(lvl++);
  if (lvl >= SMITH_MAX_LEVEL) return {0, 0};
  return {left, smith_need(lvl)};
}

std::vector<Game::WorkshopRate> Game::workshop_rates() const {
  const double tilt = LEVEL_TILT * static_cast<double>(smith_level() - 1);
  double w[7], total = 0;
  for (int r = 0; r < 7; ++r) total += w[r] = GEAR_WEIGHTS[r] * (1.0 + tilt * r);
  std::vector<WorkshopRate> out;
  const double gear_share = 100.0 - FORGE_TABLE_PCT;
  for (int r = 0; r < 7; ++r) {
    const std::string& code = RARITY_ORDER[static_cast<size_t>(r)];
    out.push_back({code, TIER_NAMES[r], gear_share * w[r] / total});
  }
  out.push_back({TABLE_RARITY, "Table", FORGE_TABLE_PCT});
  return out;
}

Game::ForgeResult Game::smith_forge() {
  tick();
  if (forge_stock <= 0) return {};
  eng::Rng& rng = eng::global_rng();
  // Draw a line of the odds; the gear rarity falls back to the nearest lower one with gear.
  const std::vector<WorkshopRate> rates = workshop_rates();
  double pick = rng.randf_range(0.0, 100.0);
  size_t line = 0;
  while (line + 1 < rates.size() && pick >= rates[line].pct) pick -= rates[line++].pct;
  ForgeResult res;
  if (line + 1 == rates.size()) {
    std::vector<std::string> pool;
    for (const auto& row : TABLES)
      if (rank_of(row.rec.rarity) <= TABLE_MAX_RANK) pool.push_back(row.id);
    if (!pool.empty()) res.table = pool[rng.pick_index(pool.size())];
  }
  if (res.table.empty()) {
    for (int r = std::min<int>(static_cast<int>(line), 6); r >= 0 && res.key.empty(); --r) {
      std::vector<std::string> pool;
      for (const auto& row : GEAR)
        if (rank_of(row.rec.rarity) == r) pool.push_back(row.id);
      if (!pool.empty()) res.key = pool[rng.pick_index(pool.size())];
    }
  }
  if (res.empty()) return {};
  const bool was_full = forge_stock >= forge_capacity();
  --forge_stock;
  if (was_full) forge_progress = 0;  // the next craft starts gathering now
  smith_forges = _cap(sat::add(smith_forges, 1));
  if (!res.table.empty()) {
    _add_item_quiet(res.table, 1);
  } else {
    gear[res.key] = _cap(sat::add(gear_count(res.key), 1));
  }
  save_game();
  state_changed.emit();
  return res;
}

void Game::_gear_normalise() {
  equipped.resize(EQUIP_SLOTS);
  std::erase_if(gear, [](const auto& e) { return e.second <= 0; });
  for (size_t i = 0; i < equipped.size(); ++i) {
    std::string& k = equipped[i];
    if (k.empty()) continue;
    const bool earlier = std::find(equipped.begin(), equipped.begin() + static_cast<long>(i), k) !=
                         equipped.begin() + static_cast<long>(i);
    if (earlier || !gear_info(k).found() || gear_count(k) <= 0) k.clear();
  }
  forge_stock = std::clamp<int64_t>(forge_stock, 0, forge_capacity());
  forge_progress = std::clamp(forge_progress, 0.0, forge_interval_eff());
  if (forge_stock >= forge_capacity()) forge_progress = 0;
}
