// The kitchen's operations: crafting and dream claims, seasoning rules, restaurant upgrades,
// floors and power-up levels. Each purchase is all or nothing, saves once and emits once.
#include <climits>

#include "GameFixture.h"

namespace {

// Gives each test its own game and counts its state_changed emissions, so that counted() can tell
// what a single operation saved and emitted.
struct KitchenTest : GameTest {
  std::unique_ptr<Game> g;
  int emits = 0;
  void SetUp() override {
    GameTest::SetUp();
    g = make();
    // Connected after make() has returned, so anything emitted while the game is built or loaded
    // is not counted.
    g->state_changed.connect([this] { ++emits; });
  }
  /// Runs `op` and answers (saves written, state_changed emissions) during it.
  template <class F>
  std::pair<int64_t, int> counted(F op) {
    // Both totals are noted first and subtracted afterwards, so saves and emissions from earlier
    // in the test don't matter.
    int64_t s0 = g->saves_written();
    int e0 = emits;
    op();
    return {g->saves_written() - s0, emits - e0};
  }
};

TEST_F(KitchenTest, CraftTakesEverythingOrNothing) {
  // Exactly the recipe for pizzo: 2 burgz, 1 eggo and 300 gold. A successful craft therefore
  // leaves all three at 0.
  g->owned = {{"burgz", 2}, {"eggo", 1}};
  Game::debug_set(*g, &GameState::coins, 300);
  ASSERT_TRUE(g->can_craft("pizzo"));
  auto [saves, ev] = counted([&] { EXPECT_TRUE(g->craft("pizzo")); });
  EXPECT_EQ(saves, 1);
  // Only a lower bound: a craft may emit more than once, while the save is held to exactly one.
  EXPECT_GE(ev, 1);
  EXPECT_EQ(g->owned_count("pizzo"), 1);
  EXPECT_EQ(g->owned_count("burgz"), 0);
  EXPECT_EQ(g->owned_count("eggo"), 0);
  EXPECT_EQ(g->coins, 0);

  // Short by one gold: nothing moves, nothing is saved.
  g->owned = {{"burgz", 2}, {"eggo", 1}};
  Game::debug_set(*g, &GameState::coins, 299);
  // A copy of the whole state, so that the comparison after the refusal covers more than the coins
  // and the dishes.
  GameState before = g->state();
  auto [s2, e2] = counted([&] { EXPECT_FALSE(g->craft("pizzo")); });
  EXPECT_EQ(s2, 0);
  EXPECT_EQ(e2, 0);
  EXPECT_EQ(g->state(), before);
  EXPECT_FALSE(g->craft("nosuchdish"));
}

TEST_F(KitchenTest, CraftNeverEatsACopySeatedOnTheFloor) {
  // The counts alone would do for the recipe, but one burgz is seated below. That leaves 1 free
  // copy of the 2 needed.
  g->owned = {{"burgz", 2}, {"eggo", 1}};
  Game::debug_set(*g, &GameState::coins, 1000);
  LayoutEntry e;
  e.table = "solo";
  e.dish = "burgz";
  g->layout = {e};
  EXPECT_FALSE(g->can_craft("pizzo"));
  EXPECT_FALSE(g->craft("pizzo"));
  EXPECT_EQ(g->owned_count("burgz"), 2);
  EXPECT_EQ(g->layout[0].dish, "burgz");
  // The plate's dish is held as well; a spare copy frees the recipe again.
  g->layout.clear();
  // The only eggo is now on the plate, so none is free. With 2 owned, one can be used and the one
  // on the plate remains.
  g->plate.dish = "eggo";
  EXPECT_FALSE(g->can_craft("pizzo"));
  g->owned["eggo"] = 2;
  EXPECT_TRUE(g->craft("pizzo"));
  EXPECT_EQ(g->owned_count("eggo"), 1);
}

TEST_F(KitchenTest, DreamDishIsClaimedOnceWhenItsQuestIsDone) {
  EXPECT_EQ(g->dream_progress("souffla"), "0 / 5,000");
  EXPECT_FALSE(g->dream_ready("souffla"));
  EXPECT_FALSE(g->dream_claim("souffla"));
  // Past the target on purpose: the progress text stops at 5,000 while the counter itself may run
  // on.
  g->stats["bounces"] = 7000;
  EXPECT_EQ(g->dream_progress("souffla"), "5,000 / 5,000");
  EXPECT_TRUE(g->dream_ready("souffla"));
  // The price is 20,000 gold and 10 materials, so this purse is short by a single gold.
  Game::debug_set(*g, &GameState::coins, 19999);
  Game::debug_set(*g, &GameState::materials, 10);
  EXPECT_FALSE(g->dream_claim("souffla"));  // short of gold
  // A refused claim must not mark the dish as claimed, or it could never be claimed later.
  EXPECT_EQ(g->dream_claimed.count("souffla"), 0u);
  Game::debug_set(*g, &GameState::coins, 20000);
  EXPECT_TRUE(g->dream_claim("souffla"));
  EXPECT_EQ(g->owned_count("souffla"), 1);
  EXPECT_EQ(g->coins, 0);
  EXPECT_EQ(g->materials, 0);
  // The bounces still stand at 7000, so it is the recorded claim that closes the dish, not the
  // quest counter.
  EXPECT_FALSE(g->dream_ready("souffla"));
  EXPECT_FALSE(g->dream_claim("souffla"));
  // A claim survives a reload.
  auto again = make();
  // The test never calls save_game(), so the second game finds the claim only because
  // dream_claim() saved it.
  EXPECT_EQ(again->dream_claimed.count("souffla"), 1u);
}

TEST_F(KitchenTest, SeasoningRulesMatchTheBenchTexts) {
  // Pepper gives 10% power a pinch; salt gives 5% power and 6% life. For 3 pepper and 2 salt that
  // is 30 + 10 = 40% power and 2 x 6 = 12% life. The last row, with 100000 of each, checks that
  // the sums still fit an int.
  struct Case {
    int64_t pepper, salt;
    int pct, life;
  };
  for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 0, 10, 0}, Case{0, 1, 5, 6}, Case{3, 2, 40, 12},
                        Case{100000, 100000, 1500000, 600000}}) {
    g->ench["avoca"] = {c.pepper, c.salt};
    EXPECT_EQ(g->ench_pct("avoca"), c.pct) << c.pepper << "/" << c.salt;
    EXPECT_EQ(g->ench_life_pct("avoca"), c.life) << c.pepper << "/" << c.salt;
  }
  // Every 5th pinch of a kind costs one shaker more.
  for (int64_t done = 0; done < 11; ++done) {
    g->ench["avoca"] = {done, 0};
    // `done` counts the pinches already made, so the price is for pinch done + 1. With 4 done the
    // fifth costs 2 shakers, with 5 done the sixth costs 1 again.
    EXPECT_EQ(g->ench_cost("avoca", "pepper").pepper, (done + 1) % 5 == 0 ? 2 : 1) << done;
    EXPECT_EQ(g->ench_cost("avoca", "pepper").salt, 0);
  }
}

TEST_F(KitchenTest, PinchBelowAndAboveTheLock) {
  g->owned["avoca"] = 1;
  Game::debug_set(*g, &GameState::pepper, 3);
  Game::debug_set(*g, &GameState::coins, 10000);
  // Shakers and gold are already in stock, so the level is the one thing missing.
  g->account_level = Game::ENCH_LOCK_LV - 1;
  EXPECT_FALSE(g->ench_unlocked());
  EXPECT_EQ(g->ench_block("avoca", "pepper"), "Locked");
  EXPECT_FALSE(g->enchant("avoca", "pepper"));
  EXPECT_EQ(g->pepper, 3);

  g->account_level = Game::ENCH_LOCK_LV;
  // Power and life are noted before the first pinch; the later checks compare against these plain
  // values.
  int base = g->power_of("avoca");
  int life = g->dish_life("avoca");
  auto [saves, ev] = counted([&] { EXPECT_TRUE(g->enchant("avoca", "pepper")); });
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(ev, 1);
  EXPECT_EQ(g->ench_count("avoca", "pepper"), 1);
  EXPECT_EQ(g->pepper, 2);
  EXPECT_EQ(g->coins, 10000 - 150);
  EXPECT_EQ(g->dish_life("avoca"), life);  // pepper leaves the life alone

  // No salt on hand: that kind is blocked, pepper is not.
  EXPECT_EQ(g->ench_block("avoca", "salt"), "No shakers");
  // An empty text means that nothing stands in the way of the pinch.
  EXPECT_EQ(g->ench_block("avoca", "pepper"), "");
  EXPECT_FALSE(g->enchant("avoca", "salt"));
  Game::debug_set(*g, &GameState::salt, 1);
  EXPECT_TRUE(g->enchant("avoca", "salt"));
  EXPECT_GT(g->dish_life("avoca"), life);
  // Replaces the pinches made so far, including the salt, so the bonus is exactly 10 x 10% and the
  // power is twice the base noted earlier.
  g->ench["avoca"] = {10, 0};  // +100%: the Dinner's power doubles
  EXPECT_EQ(g->power_of("avoca"), 2 * base);

  // Not owned, unknown kind, or short of gold: refused, nothing moves.
  EXPECT_EQ(g->ench_block("pizzo", "pepper"), "Not owned");
  EXPECT_FALSE(g->enchant("avoca", "cumin"));
  // Two pepper shakers are still in stock and the eleventh pinch needs one, so only the gold is
  // short.
  Game::debug_set(*g, &GameState::coins, 0);
  GameState before = g->state();
  EXPECT_FALSE(g->enchant("avoca", "pepper"));
  EXPECT_EQ(g->state(), before);
}

TEST_F(KitchenTest, EscalatingCostsSaturateInsteadOfWrapping) {
  g->owned["avoca"] = 1;
  for (int64_t done : {int64_t{150}, int64_t{400}, int64_t{99999}}) {
    g->ench["avoca"] = {done, 0};
    int64_t c = g->ench_cost("avoca", "pepper").coins;
    // The lower bound catches a price that wrapped to a negative number or was cut to 32 bits; the
    // upper one catches a price beyond what a purse can hold.
    EXPECT_GT(c, int64_t{INT32_MAX}) << done;
    EXPECT_LE(c, Game::CURRENCY_CAP) << done;
  }
  g->ench["avoca"] = {99999, 0};
  // The last pinch below the limit of 100000 has a price that would run far past the cap, so it
  // stays at the cap.
  EXPECT_EQ(g->ench_cost("avoca", "pepper").coins, Game::CURRENCY_CAP);
  // At the cap of a kind the bench blocks it.
  g->ench["avoca"] = {100000, 0};
  // With the top level and pepper in stock, neither the lock nor missing shakers can be the
  // answer, which leaves the full kind.
  g->account_level = Game::MAX_LEVEL;
  Game::debug_set(*g, &GameState::pepper, 10);
  EXPECT_EQ(g->ench_block("avoca", "pepper"), "Full!");

  // Power-up and restaurant prices at the top level: zero (nothing left to buy) and refused.
  g->card_lvl["chair"] = Game::PU_MAX_LEVEL;
  EXPECT_TRUE(g->pu_upgrade_cost("chair").empty());
  // An empty price could be paid by anyone, so the refusal has to come from the level. Full purses
  // make sure that a lack of currency is not the cause.
  Game::debug_set(*g, &GameState::coins, Game::CURRENCY_CAP);
  Game::debug_set(*g, &GameState::essence, Game::CURRENCY_CAP);
  EXPECT_FALSE(g->pu_upgrade("chair"));
  // One step below the top still has a price and can be bought, which shows that the last level is
  // reachable.
  g->card_lvl["chair"] = Game::PU_MAX_LEVEL - 1;
  EXPECT_GT(g->pu_upgrade_cost("chair").coins, 0);
  EXPECT_TRUE(g->pu_upgrade("chair"));
  EXPECT_EQ(g->pu_level("chair"), Game::PU_MAX_LEVEL);
}

TEST_F(KitchenTest, RestaurantUpgradeStopsAtMax) {
  Game::debug_set(*g, &GameState::coins, Game::CURRENCY_CAP);
  Game::debug_set(*g, &GameState::materials, Game::CURRENCY_CAP);
  g->resto["size"] = Game::RESTO_MAX - 1;
  // Taken before buying, because afterwards resto_cost() answers for the new level, which at the
  // top is empty.
  Bundle c = g->resto_cost("size");
  EXPECT_GT(c.coins, 0);
  EXPECT_GT(c.materials, 0);
  auto [saves, ev] = counted([&] { EXPECT_TRUE(g->resto_buy("size")); });
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(ev, 1);
  EXPECT_EQ(g->resto_lvl("size"), Game::RESTO_MAX);
  EXPECT_EQ(g->coins, Game::CURRENCY_CAP - c.coins);
  EXPECT_TRUE(g->resto_cost("size").empty());
  int64_t coins = g->coins;
  EXPECT_FALSE(g->resto_buy("size"));
  EXPECT_EQ(g->coins, coins);
  EXPECT_FALSE(g->resto_buy("nosuch"));
  // Short: refused, level kept.
  Game::debug_set(*g, &GameState::coins, 0);
  EXPECT_FALSE(g->resto_buy("speed"));
  EXPECT_EQ(g->resto_lvl("speed"), 0);
  // A hand-edited level past the max loads as the max.
  g->resto["income"] = 999;
  g->save_game();
  // The 999 was written past resto_buy() and saved as it stood. The limit is applied on loading,
  // so it is checked in a second game and not in g.
  EXPECT_EQ(make()->resto.at("income"), Game::RESTO_MAX);
}

TEST_F(KitchenTest, FloorsAreBoughtWithLevelAndGoldThenLaid) {
  // The two special floors carry the traits their detail cards promise.
  EXPECT_DOUBLE_EQ(Game::FLOORS["rubber"].bounce, 1.08);
  // 1.0 is the neutral factor, so each of the two special floors changes one trait and leaves the
  // other alone.
  EXPECT_DOUBLE_EQ(Game::FLOORS["rubber"].sat, 1.0);
  EXPECT_DOUBLE_EQ(Game::FLOORS["velvet"].sat, 1.05);
  EXPECT_DOUBLE_EQ(Game::FLOORS["velvet"].bounce, 1.0);

  const auto& slate = Game::FLOORS["slate"];
  Game::debug_set(*g, &GameState::coins, slate.cost);
  // The gold is exact and the level is one short; the next attempt has the level and is one gold
  // short. Each refusal thus has a single cause.
  g->account_level = slate.lv - 1;
  EXPECT_FALSE(g->floor_buy("slate"));
  g->account_level = slate.lv;
  Game::debug_set(*g, &GameState::coins, slate.cost - 1);
  EXPECT_FALSE(g->floor_buy("slate"));
  EXPECT_FALSE(g->floor_owned("slate"));
  Game::debug_set(*g, &GameState::coins, slate.cost);
  auto [saves, ev] = counted([&] { EXPECT_TRUE(g->floor_buy("slate")); });
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(ev, 1);
  // Buying a floor also lays it, without a separate floor_use().
  EXPECT_EQ(g->floor_id, "slate");
  EXPECT_EQ(g->coins, 0);
  EXPECT_FALSE(g->floor_buy("slate"));  // once only

  EXPECT_FALSE(g->floor_use("velvet"));  // not owned
  EXPECT_EQ(g->floor_id, "slate");
  // Oak was not bought in this test, so a new game already owns it.
  EXPECT_TRUE(g->floor_use("oak"));
  // The second game reads the choice from disk, so floor_use() must have saved it.
  EXPECT_EQ(make()->floor_id, "oak");
}

TEST_F(KitchenTest, PowerUpUpgradeNeedsTheUnlockAndThePrice) {
  g->account_level = 1;
  Game::debug_set(*g, &GameState::coins, 100000);
  Game::debug_set(*g, &GameState::essence, 100);
  // Gold and essence are plentiful, so the refusal comes from the account level alone.
  EXPECT_FALSE(g->pu_upgrade("chair"));  // locked
  g->account_level = Game::PU_ITEMS["chair"].lvl;
  Bundle c = g->pu_upgrade_cost("chair");
  auto [saves, ev] = counted([&] { EXPECT_TRUE(g->pu_upgrade("chair")); });
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(ev, 1);
  // A power-up starts at level 1, so the first upgrade leads to 2.
  EXPECT_EQ(g->pu_level("chair"), 2);
  EXPECT_EQ(g->coins, 100000 - c.coins);
  EXPECT_EQ(g->essence, 100 - c.essence);
  EXPECT_NE(g->pu_desc("chair"), "");
  // Only the essence is emptied; a price in two currencies must be refused when either is short,
  // and the level kept.
  Game::debug_set(*g, &GameState::essence, 0);
  EXPECT_FALSE(g->pu_upgrade("chair"));
  EXPECT_EQ(g->pu_level("chair"), 2);
}

}  // namespace

namespace {

TEST_F(KitchenTest, OlderSavesWithoutDreamClaimsLoad) {
  Game::debug_set(*g, &GameState::coins, 4321);
  g->dream_claimed = {"souffla"};
  ASSERT_TRUE(g->save_game());
  std::string text = read_file(main_file());
  size_t at = text.find("\"dream_claimed\"");
  ASSERT_NE(at, std::string::npos);
  // The claims are a flat list of ids, so the first closing bracket after the key ends the field.
  size_t end = text.find(']', at);
  ASSERT_NE(end, std::string::npos);
  struct Case {
    const char* name;
    std::string replacement;  // what stands where the field was
    size_t claimed;
  };
  // The replacement is again one key with one value, so the commas around it still fit and the
  // file stays valid JSON. The second case puts the same text back, to show that the cutting
  // itself loses nothing.
  for (const Case& c : {Case{"absent (an older save)", "\"old_field\": 0", 0},
                        Case{"kept", text.substr(at, end + 1 - at), 1}}) {
    std::string edited = text.substr(0, at) + c.replacement + text.substr(end + 1);
    write_file(main_file(), edited);
    // Without the backup, the result can only come from the edited main file.
    std::filesystem::remove(backup_file());
    auto loaded = make();
    // The coins prove that the edited save was really loaded; a game started afresh could also
    // show zero claims.
    EXPECT_EQ(loaded->coins, 4321) << c.name;
    EXPECT_EQ(loaded->dream_claimed.size(), c.claimed) << c.name;
  }
}

}  // namespace
