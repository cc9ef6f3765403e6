/*
 * Turns content tables and game state into ordered id lists and yes/no answers. Listing and
 * filtering are separate steps: ids_for_tab sorts a tab's ids without looking at the chips, so a
 * caller must still run facts_of and passes on each id. The press methods change only the filter
 * fields, which passes reads.
 */
#include "screens/ShelfFilter.h"

#include <algorithm>

#include "game/Game.h"

const std::vector<std::string>& ShelfFilter::tier_order() {
  return Game::RARITY_ORDER;
}

int ShelfFilter::tier_rank(const std::string& code) {
  const auto& ladder = tier_order();
  auto it = std::find(ladder.begin(), ladder.end(), code);
  return it == ladder.end() ? -1 : static_cast<int>(it - ladder.begin());
}

void ShelfFilter::press_all() {
  filter_rarity.clear();
  owned_only = false;
}

void ShelfFilter::press_owned() {
  owned_only = !owned_only;
}

void ShelfFilter::press_upgrade() {
  upgrade_only = !upgrade_only;
}

void ShelfFilter::press_rarity(const std::string& code) {
  // Pressing "x" twice goes from "" to "x" and back to ""; pressing another code replaces the
  // choice directly.
  filter_rarity = filter_rarity == code ? std::string() : code;
}

void ShelfFilter::press_class(const std::string& cls) {
  filter_cls = filter_cls == cls ? std::string() : cls;
}

bool ShelfFilter::passes(const CardFacts& c) const {
  if (!filter_rarity.empty() && c.rarity != filter_rarity) return false;
  if (!filter_cls.empty() && (!c.dish || c.cls != filter_cls)) return false;
  if (owned_only && c.owned <= 0) return false;
  if (upgrade_only && !c.upgradable) return false;
  return true;
}

ShelfFilter::CardFacts ShelfFilter::facts_of(const Game& game, const std::string& id) {
  CardFacts f;
  f.rarity = game.item_info(id).rarity;
  f.dish = game.is_dish(id);
  // The class is looked up for dishes only; a table keeps "".
  f.cls = f.dish ? game.class_of(id) : std::string();
  f.owned = game.owned_count(id);
  f.upgradable = game.can_upgrade(id);
  return f;
}

std::vector<std::string> ShelfFilter::order(std::vector<SortKey> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
    const int ra = tier_rank(a.rarity), rb = tier_rank(b.rarity);
    if (ra != rb) return ra < rb;
    return a.name < b.name;
  });
  std::vector<std::string> out;
  out.reserve(keys.size());
  for (auto& k : keys) out.push_back(std::move(k.id));
  return out;
}

std::vector<std::string> ShelfFilter::ids_for_tab(const Game& game, const std::string& tab) {
  std::vector<SortKey> keys;
  auto add = [&](const auto& table) {
    for (const auto& row : table) keys.push_back({row.id, row.rec.rarity, row.rec.name});
  };
  // Both tests exclude, so a tab that is neither key, TAB_GUESTS included, lists dishes and
  // tables.
  if (tab != TAB_TABLES) add(Game::DISHES);
  if (tab != TAB_DISHES) add(Game::TABLES);
  return order(std::move(keys));
}

std::vector<std::string> ShelfFilter::guest_order(std::vector<GuestKey> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const GuestKey& a, const GuestKey& b) {
    // When just one of the two is met, returning a.met puts that one first.
    if (a.met != b.met) return a.met;
    return a.lvl < b.lvl;
  });
  std::vector<std::string> out;
  out.reserve(keys.size());
  for (auto& k : keys) out.push_back(std::move(k.id));
  return out;
}

std::vector<ShelfFilter::GuestKey> ShelfFilter::guest_keys(const Game& game) {
  std::vector<GuestKey> keys;
  // Levels below 1 count as 1, so guests of level 0 and level 1 tie and keep table order.
  for (const auto& row : Game::CUSTOMER_TYPES)
    keys.push_back({row.id, game.cust_seen.count(row.id) > 0, std::max(1, row.rec.lvl)});
  return keys;
}

bool ShelfFilter::at_bottom(double offset, double content_h, double page_h) {
  // With content 1000 and page 600 the range is 400: offset 396 counts as the bottom, 395 does
  // not. Equal heights give 0 and answer false.
  const double range = content_h - page_h;
  return range > 0 && offset >= range - BOTTOM_SLACK;
}
