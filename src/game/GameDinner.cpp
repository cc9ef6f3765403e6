// The Dinner's services of the singleton (see GameDinner.h).
#include "game/GameDinner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/Random.h"
#include "game/Game.h"

const Game& GameDinner::_self() const {
  return static_cast<const Game&>(*this);
}
Game& GameDinner::_self() {
  return static_cast<Game&>(*this);
}

// ===== Exit holes ==============================================================================

std::vector<int64_t> GameDinner::slot_values() const {
  const int n = static_cast<int>(std::clamp<int64_t>(_self().slots_owned, MIN_SLOTS, MAX_SLOTS));
  std::vector<int64_t> out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) out.push_back(hole_mult(i, n));
  return out;
}

bool GameDinner::sync_slots() {
  const int n = static_cast<int>(slot_values().size());
  const int64_t lvl = _self().dinner_lvl;
  const bool changed = n != _synced_n || lvl != _synced_lvl;
  _synced_n = n;
  _synced_lvl = lvl;
  return changed;
}

int GameDinner::hole_mult(int i, int n) const {
  if (n <= 0 || i < 0 || i >= n) return 1;
  // 0 at the edges, 1 in the middle; every Dinner level adds a step of reach.
  const double mid = (n - 1) / 2.0;
  const double t = mid > 0 ? 1.0 - std::abs(i - mid) / mid : 1.0;
  const int64_t lvl = std::clamp<int64_t>(_self().dinner_lvl, 1, 50);
  return 1 + static_cast<int>(std::floor(t * static_cast<double>(1 + lvl) + 1e-9));
}

bool GameDinner::slot_is_middle(int i, int n) const {
  return n > 0 && i == n / 2;
}

// ===== Table spots and room scale ==============================================================

double GameDinner::room_scale() const {
  const int64_t spots = std::clamp<int64_t>(_self().spaces_owned, 1, Game::MAX_SPACES);
  return std::max(0.7, 1.0 - 0.02 * static_cast<double>(spots - 1));
}

double GameDinner::table_scale() const {
  return room_scale();
}

int GameDinner::resto_size() const {
  const auto& r = _self().resto;
  auto it = r.find("size");
  return it == r.end() ? 0 : static_cast<int>(std::max<int64_t>(0, it->second));
}

SpaceCost GameDinner::space_cost() const {
  const int64_t k = std::max<int64_t>(1, _self().spaces_owned);  // spots already bought
  SpaceCost c;
  c.coins = 150 * k * k;
  c.materials = k >= 4 ? k - 3 : 0;
  c.level = static_cast<int>(std::min<int64_t>(2 * (k - 1), Game::MAX_LEVEL));
  c.level = std::max(1, c.level);
  return c;
}

bool GameDinner::buy_space() {
  Game& g = _self();
  if (g.spaces_owned >= Game::MAX_SPACES) return false;
  const SpaceCost c = space_cost();
  if (g.account_level < c.level) return false;
  // The spot is counted first so that the payment's one save holds it; the payment emits
  // state_changed.
  g.spaces_owned += 1;
  if (!g.pay(Bundle{.coins = c.coins, .materials = c.materials})) {
    g.spaces_owned -= 1;
    return false;
  }
  return true;
}

const std::string& GameDinner::plate_dish() const {
  return _self().plate.dish;
}

// ===== Broken kinds and cravings ===============================================================

bool GameDinner::table_broken(std::string_view id) const {
  return _self().tables_broken.count(std::string(id)) != 0;
}

Craving GameDinner::random_craving() const {
  Craving c;
  const auto& classes = Game::CLASSES;
  if (classes.empty()) return c;
  auto& rng = eng::global_rng();
  c.cls = classes.row(rng.pick_index(classes.size())).id;
  // One guest in four loves a dish of its class that the player owns, and names it.
  if (rng.chance(0.25)) {
    std::vector<std::string> owned;
    for (const auto& row : Game::DISHES)
      if (row.rec.cls == c.cls && _self().owned_count(row.id) > 0) owned.push_back(row.id);
    if (!owned.empty()) {
      c.fav = owned[rng.pick_index(owned.size())];
      c.specific = true;
    }
  }
  return c;
}

// ===== Adventure level on the Dinner ============================================================

namespace {
// The Story Road's biomes in road order, ten levels each, then round again (the road paints
// its bands from these keys; the Dinner tints its board by them).
constexpr const char* BIOMES[] = {"grass_a", "grass_b",  "swamp", "desert", "rocky", "ice",
                                  "jungle",  "volcanic", "candy", "city",   "cyber"};

size_t level_index(int64_t level, size_t n) {
  // A fixed scramble of the level number, so neighbouring levels differ.
  const uint64_t x = static_cast<uint64_t>(std::max<int64_t>(1, level)) * 2654435761ull;
  return n ? static_cast<size_t>((x >> 7) % n) : 0;
}
}  // namespace

std::string GameDinner::adv_biome(int64_t level) const {
  const int64_t band = (std::max<int64_t>(1, level) - 1) / 10;
  return BIOMES[static_cast<size_t>(band) % std::size(BIOMES)];
}

std::string GameDinner::adv_level_desc(int64_t level) const {
  // "grass_a" reads "Grass A": underscores to blanks, every word capitalised.
  std::string b = adv_biome(level);
  for (size_t i = 0; i < b.size(); ++i) {
    if (b[i] == '_') b[i] = ' ';
    if (i == 0 || b[i - 1] == ' ')
      b[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(b[i])));
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "Lv %lld %s", static_cast<long long>(level), b.c_str());
  return buf;
}

int64_t GameDinner::adv_remaining() const {
  const Game& g = _self();
  return std::max<int64_t>(0, g.adv_total - g.adv_prog - g.adv_missed);
}

std::string GameDinner::adv_crave(int64_t level) const {
  const auto& classes = Game::CLASSES;
  if (classes.empty()) return {};
  return classes.row(level_index(level, classes.size())).id;
}

std::string GameDinner::adv_fav(int64_t level) const {
  const std::string cls = adv_crave(level);
  std::vector<std::string> pool;
  for (const auto& row : Game::DISHES)
    if (row.rec.cls == cls) pool.push_back(row.id);
  if (pool.empty()) return {};
  return pool[level_index(level * 31 + 7, pool.size())];
}
