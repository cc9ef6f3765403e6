// The market's periods and purchases, the utensil collection's count and bonus, and the
// progress reset, on the injected clock with a real save folder.
#include <set>

#include "GameFixture.h"
#include "game/ItemDB.h"

namespace {
// All boundary times below are multiples of this length in seconds. EDGE is the first multiple
// past T0: with a length of 100 and a start of 250 it would be (2 + 1) * 100 = 300.
constexpr int64_t P = Game::MARKET_PERIOD_S;
// A Unix time on a period boundary near the fixture's start.
constexpr int64_t EDGE = (static_cast<int64_t>(GameTest::T0) / P + 1) * P;
}  // namespace

using MarketTest = GameTest;

TEST_F(MarketTest, CountdownAndPeriodTurnOnTheBoundary) {
  struct Case {
    int64_t t;
    int64_t left;
    int64_t period;
  };
  // The boundary second belongs to the period it opens, so the time left jumps from 1 to a full P
  // there and is never 0. At -1 plain integer division would give period 0; flooring gives -1,
  // with one second left until time 0.
  const Case cases[] = {
      {EDGE - 1, 1, EDGE / P - 1},
      {EDGE, P, EDGE / P},
      {EDGE + 1, P - 1, EDGE / P},
      {0, P, 0},
      {-1, 1, -1},  // before 1970 the period still floors
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Game::market_left_at(c.t), c.left) << c.t;
    EXPECT_EQ(Game::market_period_at(c.t), c.period) << c.t;
  }
}

TEST_F(MarketTest, OffersAreFixedPerPeriodGoldFirstLegendLast) {
  // Two neighbouring periods and period 0, so the slot rules don't rest on one lucky list.
  for (int64_t period : {EDGE / P, EDGE / P + 1, int64_t{0}}) {
    const auto offers = Game::market_offers(period);
    ASSERT_EQ(static_cast<int>(offers.size()), Game::MARKET_SLOTS);
    EXPECT_EQ(offers, Game::market_offers(period));  // the same list on every visit
    for (int i = 0; i < Game::MARKET_SLOTS; ++i) {
      const auto& o = offers[static_cast<size_t>(i)];
      EXPECT_GT(o.n, 0);
      // Exactly one price, gold on the first slots, gems on the rest.
      if (i < Game::MARKET_GOLD_SLOTS) {
        EXPECT_GT(o.coins, 0) << i;
        EXPECT_EQ(o.gems, 0) << i;
      } else {
        EXPECT_GT(o.gems, 0) << i;
        EXPECT_EQ(o.coins, 0) << i;
      }
      // "materials" is no catalogue id, so it is left out of the lookup; other offers must name a
      // known dish or table.
      if (o.id != "materials") {
        EXPECT_TRUE(Game::DISHES.has(o.id) || Game::TABLES.has(o.id)) << o.id;
      }
    }
    EXPECT_EQ(offers[0].id, "materials");
    EXPECT_EQ(offers[0].n, 40);
    EXPECT_TRUE(offers.back().legend());
  }
}

TEST_F(MarketTest, BuyPaysGrantsRecordsAndRefusesASecondBuy) {
  eng::clock().set_manual(static_cast<double>(EDGE + 100));
  auto g = make();
  Game::debug_set(*g, &GameState::coins, 100'000);
  Game::debug_set(*g, &GameState::gems, 10'000);
  int emits = 0;
  g->state_changed.connect([&] { ++emits; });
  const int64_t period = g->market_period();
  // Slot 0 sells materials, so slot 1 is bought: its grant can be read from owned under the
  // offer's id. The offer is copied, which keeps its price and count at hand after the buy.
  const auto o = g->market_slots()[1];
  // The count before the buy is the baseline, so the check holds even if the fresh game already
  // owns this item.
  const int64_t had = g->owned[o.id];
  ASSERT_EQ(g->market_buy(1, period), Game::MarketBuy::Bought);
  EXPECT_EQ(g->coins, 100'000 - o.coins);
  EXPECT_EQ(g->owned[o.id], had + o.n);
  EXPECT_TRUE(g->market_sold(period, 1));
  EXPECT_GE(emits, 1);
  // Sold out for the rest of the period: nothing is charged again.
  EXPECT_EQ(g->market_buy(1, period), Game::MarketBuy::SoldOut);
  EXPECT_EQ(g->coins, 100'000 - o.coins);
  // The buy is on disk.
  auto again = make();
  // There is no save_game call before this second game loads: a game outside a tree writes a save
  // request at once, so the buy itself must have asked for one.
  EXPECT_TRUE(again->market_sold(period, 1));
  EXPECT_EQ(again->coins, 100'000 - o.coins);
}

TEST_F(MarketTest, RefusalsChangeNothing) {
  // The last second of the old period, so that one step of the clock turns it stale.
  eng::clock().set_manual(static_cast<double>(EDGE - 1));
  auto g = make();
  const int64_t old_period = g->market_period();
  Game::debug_set(*g, &GameState::coins, 0);
  Game::debug_set(*g, &GameState::gems, 0);
  const GameState before = g->state();
  EXPECT_EQ(g->market_buy(0, old_period), Game::MarketBuy::CantAfford);
  // With the purse still empty, a bad index must answer NoSlot and not CantAfford, so the slot is
  // checked before the price. Valid slots run from 0 to MARKET_SLOTS - 1.
  EXPECT_EQ(g->market_buy(-1, old_period), Game::MarketBuy::NoSlot);
  EXPECT_EQ(g->market_buy(Game::MARKET_SLOTS, old_period), Game::MarketBuy::NoSlot);
  // A card built one second before the boundary is stale one second after it, even with the
  // price held: it never sells the next period's offer in that slot.
  Game::debug_set(*g, &GameState::coins, 100'000);
  eng::clock().set_manual(static_cast<double>(EDGE));
  // The coins would cover the price now, so the refusal can come from the period number alone.
  EXPECT_EQ(g->market_buy(0, old_period), Game::MarketBuy::Stale);
  EXPECT_EQ(g->coins, 100'000);
  EXPECT_TRUE(g->market_bought.empty());
  EXPECT_EQ(before.owned, g->owned);
  // The same slot sells once the current period is passed, which shows that the refusals above did
  // not mark it as sold.
  EXPECT_EQ(g->market_buy(0, g->market_period()), Game::MarketBuy::Bought);
}

TEST_F(MarketTest, SlotBoughtInAnOlderPeriodIsForSaleAgainAndOldPeriodsArePruned) {
  eng::clock().set_manual(static_cast<double>(EDGE - 10));
  auto g = make();
  Game::debug_set(*g, &GameState::coins, 100'000);
  const int64_t first = g->market_period();
  ASSERT_EQ(g->market_buy(0, first), Game::MarketBuy::Bought);
  eng::clock().set_manual(static_cast<double>(EDGE + 10));
  const int64_t second = g->market_period();
  EXPECT_FALSE(g->market_sold(second, 0));
  ASSERT_EQ(g->market_buy(0, second), Game::MarketBuy::Bought);
  // The second buy leaves its own period as the sole entry. Without pruning the map would hold two
  // here and grow in the save with each period bought in.
  EXPECT_EQ(g->market_bought.size(), 1u);
  // The map is keyed by the period number as decimal text.
  EXPECT_EQ(g->market_bought.count(std::to_string(first)), 0u);
}

TEST_F(MarketTest, DamagedBoughtListsLoadWithoutLosingProgress) {
  {
    // The inner scope ends this game before its file is edited, so it can't write over the damage.
    auto g = make();
    Game::debug_set(*g, &GameState::coins, 777);
    g->save_game();
  }
  std::string text = read_file(main_file());
  const std::string key = "\"market_bought\":";
  auto at = text.find(key);
  ASSERT_NE(at, std::string::npos);
  // The value is an object of plain lists, so the first closing brace after the key ends it. The
  // replaced span runs from the key's opening quote through that brace, hence the + 1 and the key
  // put back in front.
  auto end = text.find('}', at);
  text.replace(at, end - at + 1, key + "{\"9\":[1,99,-4],\"x\":\"junk\"}");
  write_file(main_file(), text);
  auto g = make();
  EXPECT_EQ(g->coins, 777);
  // Slots 99 and -4 are out of range and "junk" is no list. The loop asks just that no bad slot
  // survives; dropping the whole list would pass too.
  for (const auto& [period, slots] : g->market_bought)
    for (int64_t s : slots) EXPECT_TRUE(s >= 0 && s < Game::MARKET_SLOTS) << period;
}

using UtensilTest = GameTest;

TEST_F(UtensilTest, CountAndBonusFollowCollectedUtensilsOnly) {
  auto g = make();
  EXPECT_EQ(g->utensils_collected(), 0);
  EXPECT_DOUBLE_EQ(g->utensil_gold_bonus(), 0.0);
  EXPECT_DOUBLE_EQ(g->utensil_gold_mult(), 1.0);
  const std::string a = ItemDB::KITCHEN.row(0).id;
  const std::string b = ItemDB::KITCHEN.row(ItemDB::KITCHEN.size() - 1).id;
  EXPECT_TRUE(g->utensil_add(a, 3));
  EXPECT_TRUE(g->utensil_add(b));
  EXPECT_FALSE(g->utensil_add("ut_nothing_here"));
  EXPECT_FALSE(g->utensil_add(a, 0));
  EXPECT_FALSE(g->utensil_add(a, -2));
  // Different utensils are counted, not copies: three of a and one of b make 2.
  EXPECT_EQ(g->utensils_collected(), 2);
  EXPECT_EQ(g->utensil_count(a), 3);
  EXPECT_EQ(g->utensil_count("ut_nothing_here"), 0);
  // The bonus is in percent, 0.25 for each different utensil, so two give 0.5 and the multiplier
  // is 1 + 0.5 / 100 = 1.005.
  EXPECT_DOUBLE_EQ(g->utensil_gold_bonus(), 0.5);
  EXPECT_DOUBLE_EQ(g->utensil_gold_mult(), 1.005);
  // The full shelf: 180 utensils, +45 %.
  for (const auto& row : ItemDB::KITCHEN) g->utensil_add(row.id, 1, Persist::Dirty);
  EXPECT_EQ(g->utensils_collected(), static_cast<int64_t>(ItemDB::KITCHEN.size()));
  EXPECT_DOUBLE_EQ(g->utensil_gold_bonus(), 0.25 * static_cast<double>(ItemDB::KITCHEN.size()));
}

TEST_F(UtensilTest, SaveDropsZeroCountsAndUnknownIds) {
  const std::string a = ItemDB::KITCHEN.row(0).id;
  {
    auto g = make();
    // The map is written directly because utensil_add refuses unknown ids and zero counts, so it
    // could not set up this state.
    g->utensils[a] = 2;
    g->utensils["ut_gone"] = 5;
    g->utensils[ItemDB::KITCHEN.row(ItemDB::KITCHEN.size() - 1).id] = 0;
    g->save_game();
  }
  auto g = make();
  EXPECT_EQ(g->utensils.size(), 1u);
  EXPECT_EQ(g->utensil_count(a), 2);
  EXPECT_EQ(g->utensils_collected(), 1);
}

TEST_F(UtensilTest, CatalogueHasOnePicturePerKind) {
  // Materials of one kind share their kind's picture; two kinds never share a picture, neither
  // by path nor by identical file contents.
  std::map<std::string, std::string> kind_of_art;  // art path -> name of the kind
  std::map<std::string, std::string> kind_of_bytes;
  for (const auto& row : ItemDB::KITCHEN) {
    const auto& r = row.rec;
    EXPECT_FALSE(r.cat.empty()) << row.id;
    const std::string kind = r.hint;
    // emplace keeps the entry already there, so on a repeated path the iterator gives the kind
    // first seen with it.
    auto [it, fresh] = kind_of_art.emplace(r.art, kind);
    EXPECT_EQ(it->second, kind) << r.art << " is shared by two different utensils";
    // A path seen before has had its bytes recorded; reading it again would report the picture as
    // a copy of itself.
    if (!fresh) continue;
    const std::string bytes = read_file(std::string(GLIMMY_SOURCE_DIR) + "/" + r.art);
    // Stops here because an empty string would be stored as a picture and later empty reads would
    // look like duplicates.
    ASSERT_FALSE(bytes.empty()) << r.art;
    auto [jt, fresh2] = kind_of_bytes.emplace(bytes, kind);
    EXPECT_TRUE(fresh2) << r.art << " draws the same picture as " << jt->second;
  }
  EXPECT_EQ(ItemDB::KITCHEN.size(), 180u);
}

using ResetTest = GameTest;

TEST_F(ResetTest, WipeLeavesAFreshStartOnDisk) {
  std::string code;
  GameState fresh;
  {
    auto g = make();
    code = g->friend_code;
    // The baseline is taken from a newly made game before any change, so the checks compare with
    // what a player really starts with.
    fresh = g->state();
    Game::debug_set(*g, &GameState::coins, 99'999);
    Game::debug_set(*g, &GameState::gems, 500);
    g->owned[Game::DISHES.row(0).id] = 3;
    g->utensils[ItemDB::KITCHEN.row(0).id] = 1;
    g->fresh_modes.push_back("market");
    g->new_item_queue.push_back(Game::DISHES.row(0).id);
    g->market_bought["1"] = {0};
    g->minigame_active = "sudoku";
    g->boss_requested = "grumbo";
    g->plate_menu_requested = true;
    g->codex_tab = "bosses";
    g->adv_active = true;
    // Puts the old progress on disk first, so the load at the end can tell whether the reset
    // replaced it.
    g->save_game();
    int emits = 0;
    g->state_changed.connect([&] { ++emits; });
    g->reset_progress();
    // The counter was connected after the edits and the save, so the reset alone must signal, and
    // once for the whole wipe.
    EXPECT_EQ(emits, 1);
    EXPECT_EQ(g->coins, fresh.coins);
    EXPECT_TRUE(g->utensils.empty());
    EXPECT_TRUE(g->new_item_queue.empty());
    EXPECT_TRUE(g->market_bought.empty());
    EXPECT_EQ(g->fresh_modes, fresh.fresh_modes);
    EXPECT_EQ(g->owned, fresh.owned);
    EXPECT_TRUE(g->minigame_active.empty());
    EXPECT_TRUE(g->boss_requested.empty());
    EXPECT_FALSE(g->plate_menu_requested);
    EXPECT_EQ(g->codex_tab, "dishes");
    EXPECT_FALSE(g->adv_active);
    EXPECT_EQ(g->friend_code, code);  // the code names the player, not the progress
  }
  // What the next start loads is the fresh game.
  auto g = make();
  // No save_game follows the reset, so this load sees the fresh values only if the wipe reached
  // the disk without one.
  EXPECT_EQ(g->coins, fresh.coins);
  EXPECT_EQ(g->gems, fresh.gems);
  EXPECT_EQ(g->owned, fresh.owned);
  EXPECT_TRUE(g->utensils.empty());
  EXPECT_EQ(g->friend_code, code);
}
