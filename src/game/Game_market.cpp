// The market's six-hour offers and their purchase, the utensil collection's count and gold bonus,
// and the progress reset.
//
// Offers of a period are drawn from a generator seeded by the period number alone, so every
// visit, every player clock and every test sees the same eight offers for one period:
// slot 0 a pile of materials for gold, slots 1-3 dish or table cards of the lower rarities for
// gold, slots 4-6 cards of the middle rarities for gems and slot 7 a legendary single (an "S" or
// "SS" card) for gems. Prices follow the card's rarity.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/ItemDB.h"

namespace {
// Card ids of the given rarities, dishes then tables, in table order.
std::vector<std::string> cards_of(std::initializer_list<std::string_view> rarities) {
  std::vector<std::string> out;
  auto take = [&](const auto& table) {
    for (const auto& row : table)
      for (std::string_view r : rarities)
        if (row.rec.rarity == r) out.push_back(row.id);
  };
  take(Game::DISHES);
  take(Game::TABLES);
  return out;
}

// The rarity letter of a dish or table id.
const std::string& rarity_of(std::string_view id) {
  const auto& d = Game::DISHES[id];
  return d.found() ? d.rarity : Game::TABLES[id].rarity;
}

// Price of one card by its rarity: gold for the low rarities, gems for the high ones.
int64_t card_gold(std::string_view rarity) {
  if (rarity == "E") return 300;
  if (rarity == "D") return 650;
  return 1200;  // "C"
}
int64_t card_gems(std::string_view rarity) {
  if (rarity == "B") return 40;
  if (rarity == "A") return 80;
  if (rarity == "S") return 160;
  return 260;  // "SS"
}

// A card offer drawn from `pool` with the generator; "materials" when the pool is empty.
Game::MarketOffer card_offer(eng::Rng& rng, const std::vector<std::string>& pool, bool gems,
                             bool legend) {
  Game::MarketOffer o;
  if (pool.empty()) {
    o.kind = "materials";
    o.id = "materials";
    o.n = 40;
    if (gems)
      o.gems = 30;
    else
      o.coins = 800;
    return o;
  }
  o.id = pool[rng.pick_index(pool.size())];
  o.kind = legend ? "legend" : "card";
  const std::string& rar = rarity_of(o.id);
  o.n = legend ? 1 : (gems ? 1 : 2);
  if (gems)
    o.gems = card_gems(rar);
  else
    o.coins = sat::mul(card_gold(rar), o.n);
  return o;
}
}  // namespace

int64_t Game::market_period_at(int64_t unix_s) {
  int64_t q = unix_s / MARKET_PERIOD_S;
  if (unix_s % MARKET_PERIOD_S < 0) --q;  // floor for times before 1970
  return q;
}

int64_t Game::market_period() const {
  return market_period_at(eng::clock().unix_time());
}

int64_t Game::market_left_at(int64_t unix_s) {
  int64_t into = unix_s - market_period_at(unix_s) * MARKET_PERIOD_S;
  return MARKET_PERIOD_S - into;
}

std::vector<Game::MarketOffer> Game::market_offers(int64_t period) {
  static const std::vector<std::string> low = cards_of({"E", "D", "C"});
  static const std::vector<std::string> mid = cards_of({"B", "A"});
  static const std::vector<std::string> top = cards_of({"S", "SS"});
  eng::Rng rng;
  rng.set_seed(0x6d61726b6574ULL ^ (static_cast<uint64_t>(period) * 0x9E3779B97F4A7C15ULL));
  std::vector<MarketOffer> out;
  out.reserve(MARKET_SLOTS);
  MarketOffer mats;
  mats.kind = "materials";
  mats.id = "materials";
  mats.n = 40;
  mats.coins = 800;
  out.push_back(mats);
  while (static_cast<int>(out.size()) < MARKET_GOLD_SLOTS)
    out.push_back(card_offer(rng, low, false, false));
  while (static_cast<int>(out.size()) < MARKET_SLOTS - 1)
    out.push_back(card_offer(rng, mid, true, false));
  out.push_back(card_offer(rng, top, true, true));
  return out;
}

std::vector<Game::MarketOffer> Game::market_slots() const {
  return market_offers(market_period());
}

bool Game::market_sold(int64_t period, int slot) const {
  auto it = market_bought.find(std::to_string(period));
  if (it == market_bought.end()) return false;
  return std::find(it->second.begin(), it->second.end(), slot) != it->second.end();
}

Game::MarketBuy Game::market_buy(int slot, int64_t period) {
  const int64_t now = market_period();
  if (period != now) return MarketBuy::Stale;
  if (slot < 0 || slot >= MARKET_SLOTS) return MarketBuy::NoSlot;
  if (market_sold(now, slot)) return MarketBuy::SoldOut;
  const MarketOffer o = market_offers(now)[static_cast<size_t>(slot)];
  Bundle price{.coins = o.coins, .gems = o.gems};
  if (!can_pay(price)) return MarketBuy::CantAfford;
  Bundle gain;
  if (o.id == "materials")
    gain.materials = o.n;
  else
    gain.cards[o.id] = o.n;
  // One step: charge, grant, record, then a single save.
  pay(price, Persist::Dirty);
  grant(gain, Persist::Dirty);
  const std::string key = std::to_string(now);
  std::erase_if(market_bought, [&](const auto& e) { return e.first != key; });
  market_bought[key].push_back(slot);
  save_game();
  state_changed.emit();
  return MarketBuy::Bought;
}

// --- Utensils ----------------------------------------------------------------------------------

int64_t Game::utensils_collected() const {
  int64_t n = 0;
  for (const auto& [id, count] : utensils)
    if (count > 0 && ItemDB::KITCHEN.has(id)) ++n;
  return n;
}

int64_t Game::utensil_count(std::string_view id) const {
  auto it = utensils.find(std::string(id));
  return it == utensils.end() ? 0 : it->second;
}

double Game::utensil_gold_bonus() const {
  return UTENSIL_BONUS_PCT * static_cast<double>(utensils_collected());
}

double Game::utensil_gold_mult() const {
  return 1.0 + utensil_gold_bonus() / 100.0;
}

bool Game::utensil_add(const std::string& id, int64_t n, Persist persist) {
  if (n <= 0 || !ItemDB::KITCHEN.has(id)) return false;
  int64_t& c = utensils[id];
  c = _cap(sat::add(c, n));
  _persist_and_signal(persist);
  return true;
}

// --- Reset -------------------------------------------------------------------------------------

void Game::reset_progress() {
  const std::string code = friend_code;
  state() = GameState{};
  friend_code = code.empty() ? friend_code : code;
  if (friend_code.empty()) _on_first_start();
  time_mark = eng::clock().unix_seconds();
  // Hand-off fields, the navigation lock and everything of this session.
  boss_requested.clear();
  plate_menu_requested = false;
  board_tab = "quests";
  codex_tab = "dishes";
  minigame_active.clear();
  last_wake_dish.clear();
  new_fx_ready = false;  // the new shell arms its card reveals as at launch
  adv_active = false;
  adv_prog = adv_target = adv_total = adv_missed = 0;
  adv_seats = 0;
  adv_all_spawned = false;
  adv_last_gold = adv_last_gems = 0;
  adv_bosses_fed = 0;
  boss_level = 1;
  boss_dmg = dragon_dmg = 0;
  dragon_done = false;
  save_game();
  state_changed.emit();
}

// --- The help guide's tables ---------------------------------------------------------------------

const std::vector<std::pair<std::string, std::string>> Game::MATERIAL_GUIDE = {
    {"Gold", "Every guest pays gold when it leaves the Dinner; quests and minigames add more."},
    {"Gems", "Quests, awards and the arcade's best rounds. Spend them on the market's gem row."},
    {"Materials",
     "The market's gold row sells a pile every six hours; chests and minigames drop "
     "them too. Crafting and card upgrades use them."},
    {"Essence", "Left over when duplicate cards are worked into star-ups."},
    {"Pepper & Salt",
     "Shakers for the Seasoning bench: a pinch of pepper feeds more, salt keeps "
     "a dish going longer."},
    {"Utensils", "Found in food chests. Each one collected adds gold to every guest's pay."},
};

const std::vector<std::string> Game::CREDITS_MAKERS = {"Mira Okonkwo", "Teo Lindqvist"};
