// Dinner play: what the Dinner board asks of the singleton while guests bounce and leave.
//
// Tuning chosen here (the board relies only on the contracts in Game.h):
// - Pay: exit gold x (1 + 10% per "income" restaurant level); served gold (tips, adventure
//   pay) x (1 + 5% per Dinner level above 1).
// - Satisfaction: a guest needs 12 points at account level 1, 6% more per level; past full,
//   gains are damped by (1 + 0.5)^k.
// - Piece power: a table's rarity and card level raise the power of the dishes on it.
// - Walk-in bosses: Grumbo eats BOSS_NEED_BASE x 1.5^(level - 1) food, Dragoni DRAGON_NEED.
//   Their progress lives for the session (the boss screen resets Dragoni daily).
#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "game/Game.h"

namespace {
int64_t resto_level(const std::map<std::string, int64_t>& resto, const char* key) {
  auto it = resto.find(key);
  return it == resto.end() ? 0 : std::max<int64_t>(0, it->second);
}

// Rank of an item's rarity, 0 ("E") to 6 ("SS").
int rarity_rank(const content::ItemRec& r) {
  const auto& rr = content::RARITIES[r.rarity];
  return rr.found() ? rr.rank : 0;
}
}  // namespace

// --- Cravings ----------------------------------------------------------------------------------

std::vector<std::string> Game::cust_pool() const {
  std::vector<std::string> out;
  for (const auto& row : CUSTOMER_TYPES)
    if (row.rec.lvl <= account_level) out.push_back(row.id);
  if (out.empty() && !CUSTOMER_TYPES.empty()) out.push_back(CUSTOMER_TYPES.row(0).id);
  return out;
}

double Game::adv_class_sat_mult(std::string_view dish) const {
  if (!adv_active || dish.empty()) return 1.0;
  return class_of(dish) == adv_crave(adventure_level) ? 1.25 : 1.0;
}

// --- Pay ------------------------------------------------------------------------

double Game::incr_mult() const {
  // Equipped "gold" gear adds to the income upgrade's exit gold.
  return (1.0 + 0.1 * static_cast<double>(resto_level(resto, "income"))) * gear_mult("gold");
}

double Game::served_mult() const {
  return 1.0 + 0.05 * static_cast<double>(std::max<int64_t>(1, dinner_lvl) - 1);
}

// --- Satisfaction ------------------------------------------------------------------------------

double Game::sat_need() const {
  return 12.0 * (1.0 + 0.06 * (std::max(1, account_level) - 1));
}

double Game::overfill_step() const {
  return 0.5;
}

double Game::sat_tier_mult(int stage) const {
  static constexpr double MULT[6] = {0.5, 1.0, 1.15, 1.3, 1.5, 1.8};
  return MULT[std::clamp(stage, -1, 4) + 1];
}

std::string Game::sat_tier_bonus(int stage) {
  switch (stage) {
    case 3:
      add_essence(1);
      return "+1 essence";
    case 4:
      add_gems(2);
      return "+2 GEMS!";
    default:
      return {};
  }
}

// --- Pieces and wear -----------------------------------------------------------------------------

double Game::table_boost(std::string_view id) const {
  const auto& rec = item_info(id);
  if (!rec.found() || rec.kind == content::ItemKind::Dish) return 1.0;
  return (1.0 + 0.08 * rarity_rank(rec)) * (1.0 + 0.01 * (level_of(id) - 1));
}

int Game::pu_level(std::string_view id) const {
  return std::max(1, level_of(id));
}

int64_t Game::table_bounce(const std::string& id) {
  if (id.empty()) return 0;
  int64_t& n = table_wear[id];
  n = _cap(n + 1);
  mark_dirty();
  return n;
}

bool Game::table_smash(const std::string& id) {
  if (!is_table(id) || table_broken(id)) return false;
  tables_broken.insert(id);
  save_game();
  return true;
}

bool Game::table_repair(const std::string& id) {
  bool was = tables_broken.erase(id) != 0;
  if (table_wear.erase(id) != 0 || was) mark_dirty();
  return was;
}

// --- Walk-in bosses ------------------------------------------------------------------------------

int64_t Game::boss_need() const {
  return std::llround(BOSS_NEED_BASE * std::pow(1.5, std::clamp(boss_level, 1, 40) - 1));
}

int64_t Game::dragon_need() const {
  return static_cast<int64_t>(DRAGON_NEED);
}

bool Game::boss_hit(int64_t power) {
  if (power <= 0) return false;
  boss_dmg = _cap(boss_dmg + power);
  if (boss_dmg < boss_need()) return false;
  boss_dmg = 0;
  int64_t gems_won = 40 + 10 * static_cast<int64_t>(boss_level);
  ++boss_level;
  ach_bump("bosses_fed");
  grant(Bundle{.gems = gems_won, .materials = 10});  // saves once, emits state_changed
  return true;
}

bool Game::dragon_hit(int64_t power) {
  if (power <= 0 || dragon_done) return false;
  dragon_dmg = _cap(dragon_dmg + power);
  if (dragon_dmg < dragon_need()) return false;
  dragon_done = true;
  ach_bump("bosses_fed");
  grant(Bundle{.gems = DRAGON_GEMS, .materials = 5, .essence = 5});  // saves once, emits
  return true;
}

// --- Adventure counters --------------------------------------------------------------------------

bool Game::adv_miss() {
  ++adv_missed;
  // Lost once the guests still to come cannot make up the happy ones needed.
  return adv_total - adv_missed < adv_target;
}

void Game::adv_happy() {
  ++adv_prog;
}

void Game::adv_expand(int64_t n) {
  if (n > 0) adv_total += n;
}

std::string Game::adv_customer_reward() {
  add_xp(10.0);
  if (eng::global_rng().chance(0.2)) {
    add_essence(1);
    return "+10 XP  +1 essence";
  }
  return "+10 XP";
}

std::string Game::bonus_drop() {
  // Small frequent gains: granted through the economy core and left to the next save (the end
  // of a minigame try saves right after).
  auto& rng = eng::global_rng();
  if (!rng.chance(0.08)) return {};
  switch (rng.randi_range(0, 2)) {
    case 0:
      grant(Bundle{.materials = 3}, Persist::Dirty);
      return "materials";
    case 1:
      grant(Bundle{.essence = 1}, Persist::Dirty);
      return "essence";
    default:
      grant(Bundle{.keys = 1}, Persist::Dirty);
      return "key";
  }
}
