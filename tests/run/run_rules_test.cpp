// The Story Run's rules on a real Game with a fixed seed and a temporary save folder: quotas,
// curses, the starter kit, the pay of a clear and of a lost run, and a run that ends once.
#include <gtest/gtest.h>

#include <set>

#include "../game/GameFixture.h"
#include "game/SaveCodec.h"

namespace {

class RunRules : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    g = make();
  }
  std::unique_ptr<Game> g;
};

TEST_F(RunRules, QuotaByLevel) {
  const std::pair<int64_t, int64_t> cases[] = {{1, 20},   {2, 35},   {3, 50},   {5, 80},
                                               {9, 165},  {10, 270}, {11, 225}, {12, 260},
                                               {21, 965}, {0, 20},   {-7, 20}};
  for (auto [level, quota] : cases) EXPECT_EQ(Game::run_quota(level), quota) << "level " << level;
  // Deep levels saturate instead of wrapping (a 32-bit quota would overflow at level 103).
  int64_t last = 0;
  for (int64_t l :
       std::initializer_list<int64_t>{100, 103, 150, 220, 400, 100000, Game::RUN_MAX_LEVEL}) {
    const int64_t q = Game::run_quota(l);
    EXPECT_GE(q, last) << l;
    EXPECT_GT(q, 0) << l;
    EXPECT_LE(q, Game::CURRENCY_CAP) << l;
    last = q;
  }
  EXPECT_EQ(Game::run_quota(Game::RUN_MAX_LEVEL), Game::CURRENCY_CAP);
}

TEST_F(RunRules, CurseByFirstBoss) {
  const std::pair<const char*, const char*> named[] = {{"kid", "short"},         {"drunk", "wind"},
                                                       {"cook", "slow"},         {"fat", "heavy"},
                                                       {"criticiser", "stingy"}, {"", ""}};
  for (auto [boss, curse] : named) EXPECT_EQ(Game::run_curse_of_boss(boss), curse) << boss;
  // Any other id always carries the same curse, one of the table's.
  for (const char* id : {"robot", "yeti", "dragon", "zzz"}) {
    const std::string c = Game::run_curse_of_boss(id);
    EXPECT_TRUE(Game::CURSES.has(c)) << id;
    EXPECT_EQ(Game::run_curse_of_boss(id), c);
  }
  // By level: no boss, no curse; the first boss of the level chooses.
  EXPECT_EQ(g->run_curse_for(1), "");
  EXPECT_EQ(g->run_curse_for(4), "");
  for (int64_t l : {5, 10, 15, 20, 40})
    EXPECT_EQ(g->run_curse_for(l), Game::run_curse_of_boss(g->adv_bosses_for(l).front())) << l;
}

TEST_F(RunRules, FoodieBitesAndBestDishes) {
  // Without the dish owned: the rarity alone; a dish outside the table scores as "E".
  EXPECT_EQ(g->run_foodie_bites("nope"), 2);
  EXPECT_EQ(g->run_foodie_bites(""), 2);
  // A new player owns nothing: the fallback pair, both real dishes.
  const auto fallback = g->run_best_owned_dishes();
  EXPECT_EQ(std::set<std::string>(fallback.begin(), fallback.end()),
            (std::set<std::string>{"sippy", "nana"}));
  for (const auto& id : fallback) EXPECT_TRUE(Game::DISHES.has(id)) << id;
  // Owned dishes, best first.
  std::string best_ss, an_e;
  for (const auto& row : Game::DISHES) {
    if (row.rec.rarity == "SS" && best_ss.empty()) best_ss = row.id;
    if (row.rec.rarity == "E" && an_e.empty()) an_e = row.id;
  }
  ASSERT_FALSE(best_ss.empty());
  g->grant(Bundle{.cards = {{an_e, 1}, {best_ss, 1}}});
  EXPECT_EQ(g->run_foodie_bites(best_ss), 9);
  EXPECT_EQ(g->run_best_owned_dishes(), (std::vector<std::string>{best_ss, an_e}));
}

TEST_F(RunRules, FreshRunStartsOnTheCheckpointWithItsKit) {
  g->run_start_new();
  EXPECT_TRUE(g->run_active());
  EXPECT_EQ(g->run_count, 1);
  EXPECT_EQ(g->run_state.lv, 1);
  EXPECT_TRUE(g->run_state.starter);
  const Game::RunLevel L = g->run_begin_level(98);
  EXPECT_EQ(L.lvl, 1);
  EXPECT_EQ(L.quota, 20);
  EXPECT_EQ(L.balls, 3);
  EXPECT_EQ(L.nudges, 0);
  EXPECT_EQ(L.boss, "");
  EXPECT_TRUE(L.kit_given);
  EXPECT_FALSE(g->run_state.starter);
  ASSERT_EQ(g->run_state.pieces.size(), 2u);
  for (const auto& [key, p] : g->run_state.pieces) {
    EXPECT_EQ(p.t, "foodie");
    EXPECT_TRUE(p.id == "sippy" || p.id == "nana");
    EXPECT_LT(std::stoi(key), 98);
  }
  // Saved: a new Game on the same folder finds the same record.
  auto again = make();
  EXPECT_EQ(again->run_state, g->run_state);
  EXPECT_EQ(again->run_count, 1);
}

TEST_F(RunRules, KitGrowsWithTheLevelAndRollsOffers) {
  g->run_cp = 11;
  g->run_start_new();
  int rolls = 0;
  const Game::RunLevel L = g->run_begin_level(98, [&rolls] {
    ++rolls;
    if (rolls == 1) return Game::RunOffer{Game::RunOffer::Kind::Mod, "extra_ball", ""};
    if (rolls == 2) return Game::RunOffer{Game::RunOffer::Kind::Piece, "portal", ""};
    if (rolls == 3) return Game::RunOffer{Game::RunOffer::Kind::Piece, "bogus", ""};
    return Game::RunOffer{};  // yields nothing: skipped
  });
  EXPECT_EQ(L.lvl, 11);
  EXPECT_EQ(L.quota, 225);
  EXPECT_EQ(rolls, 4);  // 6 picks: 2 foodies and 4 rolls
  EXPECT_EQ(g->run_mod_count("extra_ball"), 1);
  int portals = 0, foodies = 0;
  for (const auto& [key, p] : g->run_state.pieces) {
    portals += p.t == "portal";
    foodies += p.t == "foodie";
  }
  EXPECT_EQ(portals, 2);
  EXPECT_EQ(foodies, 2);
  EXPECT_EQ(Game::run_kit_picks(1), 2);
  EXPECT_EQ(Game::run_kit_picks(10), 2);
  EXPECT_EQ(Game::run_kit_picks(21), 10);
  EXPECT_LE(Game::run_kit_picks(Game::RUN_MAX_LEVEL), 100);
}

TEST_F(RunRules, KitOnASmallBoardDropsWhatFindsNoSlot) {
  g->run_start_new();
  g->run_begin_level(1);
  EXPECT_EQ(g->run_state.pieces.size(), 1u);
}

TEST_F(RunRules, ReturningMidLevelRestartsItWithoutASecondKit) {
  g->run_start_new();
  g->run_begin_level(98);
  const auto pieces = g->run_state.pieces;
  auto back = make();  // the player left and came back
  const Game::RunLevel L = back->run_begin_level(98);
  EXPECT_FALSE(L.kit_given);
  EXPECT_EQ(L.balls, 3);
  EXPECT_EQ(back->run_state.pieces, pieces);
  EXPECT_EQ(back->run_count, 1);
}

TEST_F(RunRules, ModifiersSetCustomersAndNudges) {
  g->run_start_new();
  g->run_state.mods = {{"extra_ball", 2}, {"tilt", 1}};
  const Game::RunLevel L = g->run_begin_level(98);
  EXPECT_EQ(L.balls, 5);
  EXPECT_EQ(L.nudges, 3);
}

TEST_F(RunRules, BossClearOfLevelTenPays) {
  g->run_cp = 10;
  g->run_start_new();
  g->run_begin_level(98);
  const int64_t coins = g->coins, gems = g->gems;
  const Game::RunPay pay = g->run_clear_level(g->run_token(), 10);
  EXPECT_TRUE(pay.paid);
  EXPECT_EQ(pay.gold, 120);
  EXPECT_EQ(pay.gems, 25);
  EXPECT_EQ(g->coins, coins + 120);
  EXPECT_EQ(g->gems, gems + 25);
  EXPECT_EQ(g->run_cp, 11);
  EXPECT_GE(g->adventure_level, 11);
  EXPECT_EQ(g->run_best, 10);
  EXPECT_TRUE(pay.dish == "sippy" || pay.dish == "nana");
  EXPECT_EQ(g->owned_count(pay.dish), 1);
  // Paid once: a second call for the same level changes nothing.
  EXPECT_FALSE(g->run_clear_level(g->run_token(), 10).paid);
  EXPECT_EQ(g->coins, coins + 120);
  // Saved at once.
  auto again = make();
  EXPECT_EQ(again->run_cp, 11);
  EXPECT_EQ(again->coins, coins + 120);
}

TEST_F(RunRules, PlainClearAndGoldRush) {
  g->run_cp = 3;
  g->run_start_new();
  g->run_state.mods["gold_rush"] = 2;
  g->run_begin_level(98);
  const int64_t gems = g->gems;
  const Game::RunPay pay = g->run_clear_level(g->run_token(), 3);
  EXPECT_EQ(pay.gold, 54);  // 18 x level, however many copies
  EXPECT_EQ(pay.gems, 0);
  EXPECT_EQ(g->gems, gems);
  EXPECT_EQ(g->run_cp, 3);
  EXPECT_TRUE(g->run_next_level(g->run_token(), 3));
  EXPECT_EQ(g->run_state.lv, 4);
}

TEST_F(RunRules, RunOverPaysByLevelReached) {
  const std::tuple<int64_t, int64_t, int64_t> cases[] = {{1, 0, 0}, {2, 0, 1}, {3, 1, 2},
                                                         {5, 2, 4}, {7, 3, 6}, {11, 5, 10}};
  for (auto [lvl, gems, best] : cases) {
    g->run_best = 0;
    g->run_cp = lvl;
    g->run_start_new();
    const int64_t before = g->gems;
    const Game::RunPay pay = g->run_over(g->run_token(), lvl);
    EXPECT_TRUE(pay.paid);
    EXPECT_EQ(pay.gems, gems) << lvl;
    EXPECT_EQ(g->gems, before + gems) << lvl;
    EXPECT_EQ(g->run_best, best) << lvl;
    EXPECT_FALSE(g->run_active());
  }
}

TEST_F(RunRules, GiveUpDuringTheDelayEndsTheRunOnce) {
  g->run_cp = 5;
  g->run_start_new();
  g->run_begin_level(98);
  const uint64_t token = g->run_token();  // what the delayed clear carries
  const int64_t coins = g->coins, gems = g->gems;
  // GIVE UP RUN before the 0.9 s clear comes due.
  EXPECT_TRUE(g->run_over(token, 5).paid);
  const int64_t gems_after = g->gems;
  EXPECT_EQ(gems_after, gems + 2);
  // The delayed clear, the delayed run over and the next level all find the token stale.
  EXPECT_FALSE(g->run_clear_level(token, 5).paid);
  EXPECT_FALSE(g->run_over(token, 5).paid);
  EXPECT_FALSE(g->run_next_level(token, 5));
  EXPECT_EQ(g->coins, coins);
  EXPECT_EQ(g->gems, gems_after);
  EXPECT_FALSE(g->run_active());
  // A new run is a new token: the old callbacks stay stale.
  g->run_start_new();
  EXPECT_NE(g->run_token(), token);
  EXPECT_FALSE(g->run_over(token, 5).paid);
  EXPECT_TRUE(g->run_active());
}

TEST_F(RunRules, PiecesPruneAndPlace) {
  g->run_start_new();
  g->run_state.pieces = {{"3", {"magnet", ""}}, {"4", {"laser", ""}}, {"57", {"bomb", ""}}};
  EXPECT_EQ(g->run_prune_pieces(), 1);
  EXPECT_EQ(g->run_state.pieces.count("4"), 0u);
  EXPECT_EQ(g->run_state.pieces.count("57"), 1u);  // past a 40-slot grid: kept
  EXPECT_EQ(g->run_free_slots(6), (std::vector<int>{0, 1, 2, 4, 5}));
  g->run_put_piece(3, {"spring", "junk"});
  EXPECT_EQ(g->run_state.pieces["3"], (Game::RunPiece{"spring", ""}));
  g->run_put_piece(2, {"foodie", "sippy"});
  EXPECT_EQ(g->run_state.pieces["2"], (Game::RunPiece{"foodie", "sippy"}));
}

TEST_F(RunRules, DamagedRecordLoadsClamped) {
  write_file(main_file(), R"({"game":"glimmy-pot","version":1,"saved_at":0,"state":{
    "run_cp": -40, "run_best": 99999999999, "run_count": -2,
    "run_state": {"active": true, "lv": 9223372036854775807, "mods": {"extra_ball": 1e30},
                  "pieces": {"0": {"t": "spring", "id": ""}}, "starter": false}}})");
  g.reset();  // the fixture's game holds the save folder; this load is the only copy running
  auto loaded = make();
  EXPECT_EQ(loaded->load_outcome(), LoadOutcome::Loaded);
  EXPECT_EQ(loaded->run_cp, 1);
  EXPECT_EQ(loaded->run_best, Game::RUN_MAX_LEVEL);
  EXPECT_EQ(loaded->run_count, 0);
  EXPECT_EQ(loaded->run_state.lv, Game::RUN_MAX_LEVEL);
  const Game::RunLevel L = loaded->run_begin_level(98);  // never hangs or overflows
  EXPECT_EQ(L.quota, Game::CURRENCY_CAP);
  EXPECT_EQ(L.balls, 1000);
  EXPECT_EQ(loaded->run_clear_level(loaded->run_token(), L.lvl).gold, 12 * Game::RUN_MAX_LEVEL);
}

TEST_F(RunRules, OldSaveWithoutTheRunLoads) {
  write_file(main_file(), R"({"game":"glimmy-pot","version":1,"saved_at":0,"state":{"coins":7}})");
  auto loaded = make();
  EXPECT_EQ(loaded->coins, 7);
  EXPECT_FALSE(loaded->run_active());
  EXPECT_EQ(loaded->run_cp, 1);
}

}  // namespace
