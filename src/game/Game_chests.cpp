// Food chests: the tiers' weighted draw, their prizes, the one-step opening and the hourly gift.
//
// Opening a chest is one operation: the chest and the key are taken, the tier is drawn, its
// prize is granted and the state is saved once, all before the chest screen starts its strip.
// The strip only shows a result that is already the player's, so leaving the screen or quitting
// mid-spin loses nothing. Draws for show (the strip's filler cards, the jackpot's reels) change
// no state at all.
#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "game/Game.h"

namespace {
// Gold of a tier grows by this factor per account level above 1.
constexpr double GOLD_GROWTH = 1.10;
}  // namespace

const content::ChestTierRec& Game::chest_tier_roll(double luck) const {
  static const content::ChestTierRec NONE{};
  if (CHEST_TIERS.empty()) return NONE;
  if (!(luck > 0) || !std::isfinite(luck)) luck = 1.0;
  luck = std::min(luck, 100.0);
  // Weights as reals: the first (most common) tier keeps its weight, the others grow with luck.
  double total = 0;
  for (size_t i = 0; i < CHEST_TIERS.size(); ++i) {
    double w = std::max(0, CHEST_TIERS.row(i).rec.w);
    total += i == 0 ? w : w * luck;
  }
  if (!(total > 0)) return CHEST_TIERS.row(0).rec;
  double pick = eng::global_rng().randf() * total;
  for (size_t i = 0; i < CHEST_TIERS.size(); ++i) {
    double w = std::max(0, CHEST_TIERS.row(i).rec.w);
    w = i == 0 ? w : w * luck;
    if (pick < w) return CHEST_TIERS.row(i).rec;
    pick -= w;
  }
  return CHEST_TIERS.row(CHEST_TIERS.size() - 1).rec;
}

bool Game::chest_only(std::string_view id) const {
  return is_dish(id) && item_info(id).rarity == "SS";
}

namespace {
// The prize of a tier for this player, and the words that tell it.
struct Prize {
  Bundle gain;
  std::string dish;  // the dish card in it ("" for none)
  std::string text;
};

// Gold (growing with the account level), gems, materials and one dish card of the tier's
// rarity, drawn from every dish of that rarity.
Prize chest_prize(const Game& g, const content::ChestTierRec& tier) {
  Prize p;
  if (!tier.found()) return p;
  p.gain.coins =
      sat::grow(tier.gold, GOLD_GROWTH, std::max(0, g.account_level - 1), Game::CURRENCY_CAP);
  p.gain.gems = std::max<int64_t>(tier.gems, 0);
  p.gain.materials = std::max<int64_t>(tier.mats, 0);
  if (!tier.dish.empty()) {
    std::vector<std::string> pool;
    for (const auto& row : Game::DISHES)
      if (row.rec.rarity == tier.dish) pool.push_back(row.id);
    if (!pool.empty()) {
      p.dish = pool[eng::global_rng().pick_index(pool.size())];
      p.gain.cards[p.dish] = 1;
    }
  }
  auto add = [&](const std::string& part) { p.text += (p.text.empty() ? "" : " \u00b7 ") + part; };
  if (!p.dish.empty()) add(g.item_info(p.dish).name);
  if (p.gain.coins > 0) add("+" + std::to_string(p.gain.coins) + " gold");
  if (p.gain.gems > 0) add("+" + std::to_string(p.gain.gems) + " gems");
  if (p.gain.materials > 0) add("+" + std::to_string(p.gain.materials) + " mats");
  return p;
}
}  // namespace

std::string Game::chest_tier_grant(const content::ChestTierRec& tier) {
  Prize p = chest_prize(*this, tier);
  if (p.gain.empty()) return "";
  grant(p.gain, Persist::Save);  // saves once, emits state_changed
  return p.text;
}

Game::ChestOpening Game::chest_open() {
  ChestOpening out;
  const Bundle cost{.chests = 1, .keys = 1};
  if (CHEST_TIERS.empty() || !can_pay(cost)) return out;
  pay(cost, Persist::Dirty);  // the grant below writes the one save
  chests_opened = _cap(chests_opened + 1);
  const content::ChestTierRec& tier = chest_tier_roll();
  Prize p = chest_prize(*this, tier);
  bool was_new = !p.dish.empty() && owned_count(p.dish) == 0;
  if (p.gain.empty())
    save_game();
  else
    grant(p.gain, Persist::Save);
  out.ok = true;
  out.tier = &tier;
  out.message = p.text;
  if (was_new) out.new_cards.push_back(p.dish);
  return out;
}

void Game::chest_hourly_tick() {
  const int64_t now = eng::clock().unix_time();
  // First run, or the clock stands before the stamp (it was set back, or the save was edited):
  // count from now. Nothing is granted for time that did not pass.
  if (chest_hourly_at <= 0 || now < chest_hourly_at) {
    chest_hourly_at = now;
    mark_dirty();
    return;
  }
  const int64_t hours = (now - chest_hourly_at) / CHEST_HOURLY_S;
  if (hours <= 0) return;
  // Every whole hour moves the stamp on; at most CHEST_CATCHUP_MAX of them are paid out.
  chest_hourly_at = sat::add(chest_hourly_at, sat::mul(hours, CHEST_HOURLY_S));
  const int64_t n = std::min(hours, CHEST_CATCHUP_MAX);
  grant(Bundle{.chests = n, .keys = n}, Persist::Save);
}

int64_t Game::chest_hourly_left() const {
  const int64_t now = eng::clock().unix_time();
  if (chest_hourly_at <= 0 || now < chest_hourly_at) return CHEST_HOURLY_S;
  const int64_t into = (now - chest_hourly_at) % CHEST_HOURLY_S;
  return std::clamp<int64_t>(CHEST_HOURLY_S - into, 1, CHEST_HOURLY_S);
}

std::vector<std::string> Game::reveals_hold(const std::vector<std::string>& ids) {
  std::vector<std::string> taken;
  for (const std::string& id : ids) {
    auto it = std::find(new_item_queue.begin(), new_item_queue.end(), id);
    if (it == new_item_queue.end()) continue;
    new_item_queue.erase(it);
    taken.push_back(id);
  }
  return taken;
}

void Game::reveals_release(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) new_item_queue.push_back(id);
}
