// Cards: the collection, levels and stars, upgrade prices, dish power, life and rest, finishes
// (card versions), seasoning and the unlock levels of placeable pieces.
#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "game/Game.h"

namespace {
// Base attack by rarity rank (E .. SS).
constexpr int BASE_POWER[7] = {3, 4, 6, 8, 11, 15, 20};

// An unknown rarity counts as rank 0, the lowest, so an odd record still gets a price and a valid
// index into BASE_POWER.
int rank_of(const content::ItemRec& r) {
  const auto& rr = content::RARITIES[r.rarity];
  return rr.found() ? rr.rank : 0;
}

// Reads without inserting, which operator[] would do and which a const map forbids. The type of
// def is taken from the map, so a plain 0 converts to the stored type.
template <class M>
auto lookup(const M& m, std::string_view id, typename M::mapped_type def) {
  auto it = m.find(std::string(id));
  return it == m.end() ? def : it->second;
}
}  // namespace

// The tables are tried in turn and the first match wins. The last lookup is returned even when it
// fails, so callers test found() before trusting the record.
const content::ItemRec& Game::item_info(std::string_view id) const {
  if (const auto& d = DISHES[id]; d.found()) return d;
  if (const auto& t = TABLES[id]; t.found()) return t;
  if (const auto& o = OBJECTS[id]; o.found()) return o;
  return PU_ITEMS[id];
}

bool Game::is_dish(std::string_view id) const {
  return DISHES.has(id);
}
bool Game::is_table(std::string_view id) const {
  return TABLES.has(id);
}
bool Game::is_object(std::string_view id) const {
  return OBJECTS.has(id) || PU_ITEMS.has(id);
}

int64_t Game::owned_count(std::string_view id) const {
  return std::max<int64_t>(0, lookup(owned, id, 0));
}

// The quiet form only marks the state dirty; this one also saves and signals, so a batch of
// additions is cheaper through the quiet form with one save after it.
bool Game::_add_item(const std::string& id, int64_t n) {
  if (!_add_item_quiet(id, n)) return false;
  save_game();
  state_changed.emit();
  return true;
}

bool Game::_add_item_quiet(const std::string& id, int64_t n) {
  if (n <= 0 || !item_info(id).found()) return false;
  int64_t before = owned_count(id);
  // n is limited before the addition because _cap only sees the finished sum.
  owned[id] = _cap(before + std::min(n, CURRENCY_CAP));
  // Only a step up from zero copies queues a reveal; further copies of an owned card do not.
  if (before == 0) {
    new_item_queue.push_back(id);
    // Only the newest ones matter to the reveal; keep the queue short.
    if (new_item_queue.size() > 64) new_item_queue.erase(new_item_queue.begin());
  } else if (is_dish(id) && dish_standby(id) > 0) {
    // A fresh copy replaces the tired one at once.
    dish_rest.erase(id);
    // Wear goes along with the rest, so the replacement starts with its full life.
    dish_wear.erase(id);
    last_wake_dish = id;
  }
  mark_dirty();
  return true;
}

// A card without an entry reads as level 1, owned or not. Clamping happens before the narrowing to
// int, so a stored value out of range cannot wrap.
int Game::level_of(std::string_view id) const {
  return static_cast<int>(std::clamp<int64_t>(lookup(card_lvl, id, 1), 1, CARD_MAX_LEVEL));
}

// With L levels per star, levels 1 to L give one star and level L + 1 gives the second.
int Game::stars_for(std::string_view id) const {
  if (owned_count(id) <= 0) return 0;
  return 1 + (level_of(id) - 1) / LEVELS_PER_STAR;
}

// Counts the levels gained inside the current star. The bar is full at the star's last level,
// which is where is_star_up turns true.
std::pair<int, int> Game::shard_progress(std::string_view id) const {
  int need = LEVELS_PER_STAR - 1;
  if (owned_count(id) <= 0) return {0, need};
  return {std::min(need, (level_of(id) - 1) % LEVELS_PER_STAR), need};
}

bool Game::is_star_up(std::string_view id) const {
  return level_of(id) % LEVELS_PER_STAR == 0 && level_of(id) < CARD_MAX_LEVEL;
}

int Game::next_star_index(std::string_view id) const {
  return std::max(1, stars_for(id)) + 1;
}

// Describes the step from the current level to the next and does not look at ownership. Gold for a
// rank 2 card at level 3 is 60 * 2.0 * 1.28^2 = 196.6, rounded to 197.
UpgradeReq Game::upgrade_req(std::string_view id) const {
  UpgradeReq q;
  const auto& rec = item_info(id);
  if (!rec.found()) return q;
  int r = rank_of(rec);
  int lvl = level_of(id);
  double coins_d = 60.0 * (1.0 + 0.5 * r) * std::pow(1.28, lvl - 1);
  // The limit comes before llround, whose result is unspecified for a value too large for its
  // type.
  q.coins = _cap(static_cast<int64_t>(std::llround(std::min(coins_d, 1e15))));
  if (is_star_up(id)) {
    int k = next_star_index(id);
    // k is the star being reached: the second costs 1 dupe, 4 materials and no essence, the fourth
    // 3 dupes, 12 materials and 2 essence.
    q.star = true;
    q.dupes = k - 1;
    q.materials = 4 * (k - 1);
    q.essence = k >= 4 ? 2 * (k - 3) : 0;
  } else if (lvl >= 20) {
    // Integer division makes this a staircase: 1 material from level 20, 2 from level 25.
    q.materials = (lvl - 15) / 5;
  }
  return q;
}

// An empty string means the upgrade is allowed. Only the first obstacle is reported, so the order
// of the tests decides what the player reads.
std::string Game::upgrade_block(std::string_view id) const {
  if (!item_info(id).found() || owned_count(id) <= 0) return "Not owned";
  if (level_of(id) >= CARD_MAX_LEVEL) return "MAX LEVEL";
  UpgradeReq q = upgrade_req(id);
  // One copy always stays: with 3 owned and 3 dupes needed, 2 are spare and the text is "Need 1
  // dupe".
  int64_t spare = owned_count(id) - 1;
  if (spare < q.dupes) {
    int64_t miss = q.dupes - spare;
    return "Need " + std::to_string(miss) + (miss == 1 ? " dupe" : " dupes");
  }
  if (materials < q.materials) return "Need " + std::to_string(q.materials) + " mats";
  if (essence < q.essence) return "Need " + std::to_string(q.essence) + " essence";
  if (coins < q.coins) return "Need more gold";
  return "";
}

bool Game::can_upgrade(std::string_view id) const {
  return owned_count(id) > 0 && upgrade_block(id).empty();
}

bool Game::upgrade(const std::string& id) {
  if (!can_upgrade(id)) return false;
  UpgradeReq q = upgrade_req(id);
  Bundle price{.coins = q.coins, .materials = q.materials, .essence = q.essence};
  if (q.dupes > 0) price.cards[id] = q.dupes;
  // The level is written first so that the payment's one save holds it; can_upgrade proved the
  // price, and the payment emits state_changed.
  const auto before = card_lvl.find(id);
  // Remembers whether an entry existed, so a refused payment restores the map exactly instead of
  // leaving a level 0 behind.
  const bool had = before != card_lvl.end();
  const int64_t old_lvl = had ? before->second : 0;
  card_lvl[id] = level_of(id) + 1;
  ach_bump("upgrades");
  if (!pay(price)) {
    if (had)
      card_lvl[id] = old_lvl;
    else
      card_lvl.erase(id);
    return false;
  }
  return true;
}

// The bonuses multiply. A rank 3 dish at level 11 has 8 * 1.8 = 14.4, and the rainbow version
// makes that 18, before seasoning, freshness and badges.
int Game::power_of(std::string_view id) const {
  const auto& rec = DISHES[id];
  if (!rec.found()) return 0;
  double p = BASE_POWER[rank_of(rec)] * (1.0 + 0.08 * (level_of(id) - 1));
  p *= 1.0 + ench_pct(id) / 100.0;
  p *= 1.0 + fresh_pct(id) / 100.0;  // a hand-cooked dish is empowered for a while
  if (has_finish(id, "rainbow")) p *= 1.25;
  p *= badge_power_mult();  // every award badge: +1% attack
  return std::max(1, static_cast<int>(std::lround(std::min(p, 1e9))));
}

// Measured in hits, as dish_hit_fatigue counts them: rank 2 at level 5 lasts 40 + 20 + 12 = 72
// before seasoning.
int Game::dish_life(std::string_view id) const {
  const auto& rec = DISHES[id];
  if (!rec.found()) return 0;
  double life = 40.0 + 10.0 * rank_of(rec) + 3.0 * (level_of(id) - 1);
  life *= 1.0 + ench_life_pct(id) / 100.0;
  return std::max(1, static_cast<int>(std::lround(std::min(life, 1e9))));
}

double Game::dish_standby(std::string_view id) const {
  return std::max(0.0, lookup(dish_rest, id, 0.0));
}

// Rarer dishes rest for less time: rank 5 gives 200, or 140 with the ghost version.
double Game::dish_rest_total(std::string_view id) const {
  const auto& rec = DISHES[id];
  if (!rec.found()) return 0;
  double t = 300.0 - 20.0 * rank_of(rec);
  if (has_finish(id, "ghost")) t *= 0.7;
  return t;
}

// Returns the new rest only for the hit that tires the dish, otherwise 0. Hits during a rest add
// no wear.
double Game::dish_hit_fatigue(const std::string& id) {
  if (!is_dish(id)) return 0;
  if (dish_standby(id) > 0) return 0;
  int64_t& wear = dish_wear[id];
  wear = _cap(wear + 1);
  mark_dirty();
  if (wear < dish_life(id)) return 0;
  // This ends the life of the reference wear, which must not be read below.
  dish_wear.erase(id);
  double rest = dish_rest_total(id);
  dish_rest[id] = rest;
  return rest;
}

std::string Game::class_of(std::string_view id) const {
  return DISHES[id].cls;
}

// The result follows FINISH_ORDER, not the order of winning, and lists a version once even if it
// is stored twice.
std::vector<std::string> Game::finishes_of(std::string_view id) const {
  std::vector<std::string> out;
  auto it = finishes.find(std::string(id));
  if (it == finishes.end()) return out;
  for (const auto& fid : FINISH_ORDER)
    if (std::find(it->second.begin(), it->second.end(), fid) != it->second.end())
      out.push_back(fid);
  return out;
}

bool Game::has_finish(std::string_view id, std::string_view fid) const {
  auto it = finishes.find(std::string(id));
  return it != finishes.end() &&
         std::find(it->second.begin(), it->second.end(), fid) != it->second.end();
}

int Game::finish_count(std::string_view id) const {
  return static_cast<int>(finishes_of(id).size());
}

// A worn version the dish does not own is ignored, and the first owned one in FINISH_ORDER stands
// in.
std::string Game::finish_of(std::string_view id) const {
  std::string worn = lookup(finish_on, id, std::string());
  if (!worn.empty() && has_finish(id, worn)) return worn;
  auto all = finishes_of(id);
  return all.empty() ? std::string() : all.front();
}

bool Game::add_finish(const std::string& id, const std::string& fid) {
  if (!is_dish(id) || !FINISHES.has(fid) || has_finish(id, fid)) return false;
  finishes[id].push_back(fid);
  // The first version is put on at once; later ones leave the player's choice alone.
  if (finish_on[id].empty()) finish_on[id] = fid;
  save_game();
  state_changed.emit();
  return true;
}

double Game::finish_crit(std::string_view id) const {
  return has_finish(id, "holo") ? 0.12 : 0.0;
}

double Game::finish_gold_mult(std::string_view id) const {
  return has_finish(id, "gold") ? 1.5 : 1.0;
}

// Each call that passes the checks draws anew, so ask once per event.
bool Game::finish_proc(std::string_view id, std::string_view kind) {
  if ((kind != "red" && kind != "purple") || !has_finish(id, kind)) return false;
  return eng::global_rng().chance(0.08);
}

int64_t Game::ench_count(std::string_view id, std::string_view kind) const {
  auto it = ench.find(std::string(id));
  if (it == ench.end()) return 0;
  if (kind == "pepper") return it->second.pepper;
  if (kind == "salt") return it->second.salt;
  return 0;
}

// ench_pct and ench_life_pct live with the seasoning rules in Game_kitchen.cpp.

bool Game::table_unlocked(std::string_view id) const {
  // Covers tables and both kinds of object; a dish is refused at any account level.
  const auto& rec = item_info(id);
  return rec.found() && rec.kind != content::ItemKind::Dish && account_level >= rec.lvl;
}

bool Game::pu_unlocked(std::string_view id) const {
  const auto& rec = PU_ITEMS[id];
  return rec.found() && account_level >= rec.lvl;
}
