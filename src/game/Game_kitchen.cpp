// The kitchen's operations: crafting recipes and dream dishes, seasoning with pepper and salt,
// restaurant upgrades, floors and power-up levels.
//
// Rules chosen here (the screens only show them):
// - A craft never eats a copy that sits in a seat of the Dinner's floor or on the serving plate:
//   such a craft is refused, and the floor stays exactly as the player laid it.
// - Seasoning opens at ENCH_LOCK_LV. Pepper adds +10% satiation a pinch; salt +5% satiation and
//   +6% life a pinch. A pinch costs one shaker of its kind (every 5th pinch of a kind on a dish
//   costs one more) and gold that grows 12% a pinch. A dish holds up to MAX_PINCHES of a kind,
//   the most a save keeps.
// - Restaurant upgrades: first-level price x growth^level, up to RESTO_MAX levels.
// - Floors: a bought floor is laid at once.
// - Power-ups: gold 400 x (rank + 1) x 1.45^(level - 1), essence 1 + (level - 1) / 2, up to
//   PU_MAX_LEVEL. What a level does is DinnerRules::object_effect's; pu_desc states it.
#include <algorithm>
#include <cstdio>

#include "game/Game.h"

namespace {
constexpr int64_t MAX_PINCHES = 100000;  // the most pinches of a kind a save keeps

// "1,234" for whole numbers.
std::string grouped(int64_t n) {
  std::string d = std::to_string(n < 0 ? 0 : n);
  std::string out;
  for (size_t i = 0; i < d.size(); ++i) {
    if (i > 0 && (d.size() - i) % 3 == 0) out += ',';
    out += d[i];
  }
  return out;
}

bool valid_kind(std::string_view kind) {
  return kind == "pepper" || kind == "salt";
}
}  // namespace

// --- Crafting ----------------------------------------------------------------------------------

int64_t Game::placed_count(std::string_view id) const {
  if (id.empty()) return 0;
  int64_t n = 0;
  for (const auto& e : layout) n += (e.dish == id) + (e.dish2 == id) + (e.dish3 == id);
  if (plate.dish == id) ++n;
  return n;
}

Bundle Game::craft_cost(std::string_view result) const {
  const auto& r = RECIPES[result];
  Bundle b;
  if (!r.found()) return b;
  for (const auto& [card, n] : r.cards)
    if (n > 0) b.cards[card] = sat::add(b.cards[card], n);
  b.coins = std::max<int64_t>(0, r.coins);
  b.materials = std::max<int64_t>(0, r.materials);
  b.essence = std::max<int64_t>(0, r.essence);
  return b;
}

bool Game::can_craft(std::string_view result) const {
  if (!RECIPES.has(result) || !item_info(result).found()) return false;
  Bundle cost = craft_cost(result);
  if (!can_pay(cost)) return false;
  for (const auto& [card, n] : cost.cards)
    if (owned_count(card) - placed_count(card) < n) return false;  // seated copies stay put
  return true;
}

bool Game::craft(const std::string& result) {
  if (!can_craft(result)) return false;
  if (!pay(craft_cost(result), Persist::Dirty)) return false;
  Bundle gain;
  gain.cards[result] = 1;
  grant(gain, Persist::Save);
  ach_bump("crafted");
  return true;
}

// --- Dream dishes ------------------------------------------------------------------------------

int64_t Game::dream_count(std::string_view id) const {
  const auto& q = DREAM_QUESTS[id];
  if (!q.found()) return 0;
  if (q.stat == "adventure") return std::max<int64_t>(0, adventure_level - 1);
  if (q.stat == "codex") return static_cast<int64_t>(cust_seen.size());
  auto it = stats.find(q.stat);
  return it == stats.end() ? 0 : std::max<int64_t>(0, it->second);
}

std::string Game::dream_progress(std::string_view id) const {
  const auto& q = DREAM_QUESTS[id];
  if (!q.found()) return "";
  int64_t target = std::max<int64_t>(1, q.target);
  return grouped(std::min(dream_count(id), target)) + " / " + grouped(target);
}

bool Game::dream_ready(std::string_view id) const {
  const auto& q = DREAM_QUESTS[id];
  if (!q.found() || !item_info(id).found()) return false;
  if (dream_claimed.count(std::string(id))) return false;
  return dream_count(id) >= std::max<int64_t>(1, q.target);
}

bool Game::dream_claim(const std::string& id) {
  if (!dream_ready(id)) return false;
  const auto& q = DREAM_QUESTS[id];
  Bundle cost;
  cost.coins = std::max<int64_t>(0, q.coins);
  cost.materials = std::max<int64_t>(0, q.materials);
  cost.essence = std::max<int64_t>(0, q.essence);
  if (!can_pay(cost)) return false;
  dream_claimed.insert(id);
  if (!pay(cost, Persist::Dirty)) {
    dream_claimed.erase(id);
    return false;
  }
  Bundle gain;
  gain.cards[id] = 1;
  grant(gain, Persist::Save);
  return true;
}

// --- Seasoning ---------------------------------------------------------------------------------

bool Game::ench_unlocked() const {
  return account_level >= ENCH_LOCK_LV;
}

int Game::ench_pct(std::string_view id) const {
  int64_t p = sat::add(sat::mul(ench_count(id, "pepper"), 10), sat::mul(ench_count(id, "salt"), 5));
  return static_cast<int>(std::clamp<int64_t>(p, 0, 10'000'000));
}

int Game::ench_life_pct(std::string_view id) const {
  return static_cast<int>(std::clamp<int64_t>(sat::mul(ench_count(id, "salt"), 6), 0, 10'000'000));
}

Bundle Game::ench_cost(std::string_view id, std::string_view kind) const {
  Bundle b;
  if (!valid_kind(kind)) return b;
  int64_t done = ench_count(id, kind);
  int64_t shakers = (done + 1) % 5 == 0 ? 2 : 1;
  (kind == "pepper" ? b.pepper : b.salt) = shakers;
  b.coins = sat::grow(kind == "pepper" ? 150 : 120, 1.12, done, CURRENCY_CAP);
  return b;
}

std::string Game::ench_block(std::string_view id, std::string_view kind) const {
  if (!valid_kind(kind)) return "Unknown";
  if (!ench_unlocked()) return "Locked";
  if (!is_dish(id) || owned_count(id) <= 0) return "Not owned";
  if (ench_count(id, kind) >= MAX_PINCHES) return "Full!";
  Bundle c = ench_cost(id, kind);
  int64_t need = kind == "pepper" ? c.pepper : c.salt;
  int64_t have = kind == "pepper" ? pepper : salt;
  if (have < need) return need > 1 ? "Need " + std::to_string(need) + " shakers" : "No shakers";
  return "";
}

bool Game::enchant(const std::string& id, const std::string& kind) {
  if (!ench_block(id, kind).empty()) return false;
  Bundle cost = ench_cost(id, kind);
  if (!can_pay(cost)) return false;
  Seasoning& s = ench[id];
  int64_t& count = kind == "pepper" ? s.pepper : s.salt;
  ++count;
  if (!pay(cost, Persist::Save)) {  // saves and emits with the new pinch counted
    --count;
    return false;
  }
  return true;
}

// --- Restaurant upgrades and floors -----------------------------------------------------------

int64_t Game::resto_lvl(std::string_view key) const {
  auto it = resto.find(std::string(key));
  return it == resto.end() ? 0 : std::clamp<int64_t>(it->second, 0, RESTO_MAX);
}

Bundle Game::resto_cost(std::string_view key) const {
  const auto& r = RESTO_UPS[key];
  int64_t lvl = resto_lvl(key);
  Bundle b;
  if (!r.found() || lvl >= RESTO_MAX) return b;
  b.coins = sat::grow(r.coins, r.growth, lvl, CURRENCY_CAP);
  b.materials = sat::grow(r.materials, 1.35, lvl, CURRENCY_CAP);
  return b;
}

bool Game::resto_buy(const std::string& key) {
  if (!RESTO_UPS.has(key)) return false;
  int64_t lvl = resto_lvl(key);
  if (lvl >= RESTO_MAX) return false;
  Bundle cost = resto_cost(key);
  if (!can_pay(cost)) return false;
  resto[key] = lvl + 1;
  if (!pay(cost, Persist::Save)) {
    resto[key] = lvl;
    return false;
  }
  return true;
}

bool Game::floor_owned(std::string_view fid) const {
  return std::find(floors_owned.begin(), floors_owned.end(), fid) != floors_owned.end();
}

bool Game::floor_buy(const std::string& fid) {
  const auto& f = FLOORS[fid];
  if (!f.found() || floor_owned(fid) || account_level < f.lv) return false;
  Bundle cost = Bundle::of_coins(std::max<int64_t>(0, f.cost));
  if (!can_pay(cost)) return false;
  std::string before = floor_id;
  floors_owned.push_back(fid);
  floor_id = fid;
  if (!pay(cost, Persist::Save)) {
    floors_owned.pop_back();
    floor_id = before;
    return false;
  }
  if (cost.empty()) {  // a free floor: pay neither saved nor told anyone
    save_game();
    state_changed.emit();
  }
  return true;
}

bool Game::floor_use(const std::string& fid) {
  if (!FLOORS.has(fid) || !floor_owned(fid)) return false;
  floor_id = fid;
  save_game();
  state_changed.emit();  // the wallpaper follows the floor's tier
  return true;
}

// --- Power-ups ---------------------------------------------------------------------------------

std::string Game::pu_desc(std::string_view id) const {
  int lvl = pu_level(id);
  char buf[200];
  if (id == "chair")
    std::snprintf(buf, sizeof buf, "A comfy push (x%.2f); guests forget one bounce of tiredness.",
                  1.0 + 0.05 * (lvl - 1));
  else if (id == "saltpepper")
    std::snprintf(buf, sizeof buf, "Each bounce seasons the guest: +%.1f%% taste.",
                  0.5 + 0.5 * lvl);
  else if (id == "waterlemon")
    std::snprintf(buf, sizeof buf, "Each bounce refreshes the guest: %.1f%% lighter fall.",
                  0.5 * lvl);
  else if (id == "arcade")
    std::snprintf(buf, sizeof buf,
                  "+%d satisfaction a bounce; a guest's first play needs 10%% less.", 6 + 2 * lvl);
  else
    return PU_ITEMS[id].found() ? "A booster for the Dinner board." : "";
  return buf;
}

Bundle Game::pu_upgrade_cost(std::string_view id) const {
  const auto& rec = PU_ITEMS[id];
  int lvl = pu_level(id);
  Bundle b;
  if (!rec.found() || lvl >= PU_MAX_LEVEL) return b;
  int rank = RARITIES[rec.rarity].found() ? RARITIES[rec.rarity].rank : 0;
  b.coins = sat::grow(sat::mul(400, rank + 1), 1.45, lvl - 1, CURRENCY_CAP);
  b.essence = 1 + (lvl - 1) / 2;
  return b;
}

bool Game::pu_upgrade(const std::string& id) {
  if (!pu_unlocked(id)) return false;
  int lvl = pu_level(id);
  if (lvl >= PU_MAX_LEVEL) return false;
  Bundle cost = pu_upgrade_cost(id);
  if (!can_pay(cost)) return false;
  auto had = card_lvl.find(id);
  bool existed = had != card_lvl.end();
  int64_t before = existed ? had->second : 0;
  card_lvl[id] = lvl + 1;
  if (!pay(cost, Persist::Save)) {
    if (existed)
      card_lvl[id] = before;
    else
      card_lvl.erase(id);
    return false;
  }
  return true;
}
