// Food chests: the one-step opening, draws for show, the tiers' prizes, SS dishes only from the
// top tier, the hourly chest & key on the wall clock, and the save fields.
#include <map>
#include <set>

#include "GameFixture.h"
#include "game/SaveCodec.h"

namespace {

using ChestTest = GameTest;

const content::ChestTierRec& tier(const char* id) {
  return Game::CHEST_TIERS[id];
}

TEST_F(ChestTest, TheTierTableIsWhatTheScreenPromises) {
  ASSERT_EQ(Game::CHEST_TIERS.size(), 6u);
  int total = 0;
  for (const auto& row : Game::CHEST_TIERS) {
    total += row.rec.w;
    EXPECT_FALSE(row.rec.name.empty()) << row.id;
    EXPECT_FALSE(row.rec.art.empty()) << row.id;
  }
  EXPECT_EQ(total, 100);  // each weight is its percentage
  const auto& top = Game::CHEST_TIERS.row(Game::CHEST_TIERS.size() - 1).rec;
  EXPECT_EQ(top.name, "SUPER SOUVLAKI");
  EXPECT_EQ(top.dish, "SS");
  for (const auto& row : Game::CHEST_TIERS) {
    EXPECT_TRUE(row.id == top.id || row.rec.dish != "SS") << row.id;
  }
}

TEST_F(ChestTest, OpeningPaysDrawsGrantsAndSavesInOneStep) {
  auto g = make();
  Game::debug_set(*g, &GameState::chests, 2);
  Game::debug_set(*g, &GameState::keys, 1);
  const GameState before = g->state();
  const int64_t saves = g->saves_written();
  int changed = 0;
  g->state_changed.connect([&] { ++changed; });

  Game::ChestOpening op = g->chest_open();
  ASSERT_TRUE(op.ok);
  ASSERT_NE(op.tier, nullptr);
  EXPECT_TRUE(op.tier->found());
  EXPECT_FALSE(op.message.empty());
  EXPECT_EQ(g->chests, 1);
  EXPECT_EQ(g->keys, 0);
  EXPECT_EQ(g->chests_opened, 1);
  EXPECT_GT(g->coins, before.coins);  // every tier pays gold
  EXPECT_EQ(g->saves_written(), saves + 1);
  EXPECT_GE(changed, 1);
  // The save on disk already holds the prize: nothing waits for an animation.
  GameState disk;
  ASSERT_EQ(SaveCodec::decode(read_file(main_file()), disk), DecodeResult::Ok);
  EXPECT_EQ(disk.coins, g->coins);
  EXPECT_EQ(disk.chests, 1);
  EXPECT_EQ(disk.keys, 0);
  EXPECT_EQ(disk.owned, g->owned);

  // Without a key: refused, nothing changes, nothing is written.
  const GameState after = g->state();
  EXPECT_FALSE(g->chest_open().ok);
  EXPECT_TRUE(g->state() == after);
  EXPECT_EQ(g->saves_written(), saves + 1);
}

TEST_F(ChestTest, DrawsForShowChangeNoState) {
  auto g = make();
  Game::debug_set(*g, &GameState::chests, 3);
  Game::debug_set(*g, &GameState::keys, 3);
  const GameState before = g->state();
  const int64_t saves = g->saves_written();
  std::map<std::string, int> seen;
  for (int i = 0; i < 4000; ++i) ++seen[g->chest_tier_roll().id];
  EXPECT_TRUE(g->state() == before);
  EXPECT_EQ(g->saves_written(), saves);
  // Roughly the weights: half common, about one in a hundred at the top.
  EXPECT_NEAR(seen["common"] / 4000.0, 0.50, 0.04);
  EXPECT_NEAR(seen["souvlaki"] / 4000.0, 0.01, 0.01);
  // Luck makes every tier but the first likelier; bad luck values count as none.
  int common_lucky = 0, common_nan = 0;
  for (int i = 0; i < 4000; ++i) {
    common_lucky += g->chest_tier_roll(1.5).id == "common";
    common_nan += g->chest_tier_roll(std::nan("")).id == "common";
  }
  EXPECT_LT(common_lucky / 4000.0, 0.44);
  EXPECT_NEAR(common_nan / 4000.0, 0.50, 0.04);
}

TEST_F(ChestTest, EachTierGrantsItsPrizeAndSaysWhat) {
  auto g = make();
  for (const auto& row : Game::CHEST_TIERS) {
    SCOPED_TRACE(row.id);
    const GameState before = g->state();
    const int64_t saves = g->saves_written();
    std::string text = g->chest_tier_grant(row.rec);
    EXPECT_EQ(g->saves_written(), saves + 1);
    EXPECT_EQ(g->coins - before.coins, row.rec.gold);  // level 1: the table's gold
    EXPECT_EQ(g->gems - before.gems, row.rec.gems);
    EXPECT_EQ(g->materials - before.materials, row.rec.mats);
    EXPECT_NE(text.find("+" + std::to_string(row.rec.gold) + " gold"), std::string::npos) << text;
    // One dish card of the tier's rarity.
    int64_t got = 0;
    for (const auto& [id, n] : g->owned) {
      int64_t was = before.owned.count(id) ? before.owned.at(id) : 0;
      if (n > was) {
        EXPECT_EQ(g->item_info(id).rarity, row.rec.dish);
        EXPECT_NE(text.find(g->item_info(id).name), std::string::npos) << text;
        got += n - was;
      }
    }
    EXPECT_EQ(got, 1);
  }
  // The empty record grants nothing.
  const GameState before = g->state();
  EXPECT_EQ(g->chest_tier_grant(content::ChestTierRec{}), "");
  EXPECT_TRUE(g->state() == before);
  // Gold grows with the account level.
  g->account_level = 11;
  const int64_t coins = g->coins;
  g->chest_tier_grant(tier("common"));
  EXPECT_GT(g->coins - coins, tier("common").gold);
}

TEST_F(ChestTest, SsDishesComeOnlyFromTheTopTier) {
  auto g = make();
  std::set<std::string> ss;
  for (const auto& row : Game::DISHES)
    if (row.rec.rarity == "SS") ss.insert(row.id);
  ASSERT_FALSE(ss.empty());
  for (const std::string& id : ss) EXPECT_TRUE(g->chest_only(id)) << id;
  EXPECT_FALSE(g->chest_only("sushio"));
  for (int i = 0; i < 20000; ++i) EXPECT_EQ(ss.count(g->roll_card()), 0u);
}

// The free chest & key of every whole hour of wall-clock time, across jumps of the clock.
TEST_F(ChestTest, HourlyChestAndKeyFollowTheWallClockSafely) {
  auto g = make();
  g->chest_hourly_tick();
  ASSERT_EQ(g->chest_hourly_at, static_cast<int64_t>(T0));
  struct Step {
    double to;  // seconds after T0
    int64_t chests;
    int64_t left;  // chest_hourly_left afterwards
  } steps[] = {
      {3599, 0, 1},                            // not yet
      {3600, 1, 3600},                         // the first hour
      {3 * 3600 + 60, 3, 3540},                // two more hours while away
      {3600, 3, 3600},                         // the clock goes back: nothing, the count restarts
      {3600 + 1800, 3, 1800},                  // half an hour on
      {7200, 4, 3600},                         // an hour after the restart
      {7200 + 100 * 3600.0, 12, 3600},         // a long way forward: at most 8 at once
      {7200 + 100 * 3600.0 + 3600, 13, 3600},  // and the gift goes on
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.to);
    eng::clock().set_manual(T0 + s.to);
    g->chest_hourly_tick();
    EXPECT_EQ(g->chests, s.chests);
    EXPECT_EQ(g->keys, s.chests);
    EXPECT_EQ(g->chest_hourly_left(), s.left);
  }
  // tick() runs it too, so the chests arrive wherever the player is.
  eng::clock().set_manual(T0 + 7200 + 102 * 3600.0);
  g->tick();
  EXPECT_EQ(g->chests, 14);
}

TEST_F(ChestTest, ChestFieldsSurviveTheSaveAndBadValuesHeal) {
  GameState s;
  s.chests_opened = 42;
  s.chest_hourly_at = static_cast<int64_t>(T0) - 10;
  GameState back;
  ASSERT_EQ(SaveCodec::decode(SaveCodec::encode(s, T0), back), DecodeResult::Ok);
  EXPECT_EQ(back.chests_opened, 42);
  EXPECT_EQ(back.chest_hourly_at, s.chest_hourly_at);
  // An old save without the fields, and a hand-edited one.
  GameState old;
  ASSERT_EQ(SaveCodec::decode(R"({"version":1,"state":{"chests":3}})", old), DecodeResult::Ok);
  EXPECT_EQ(old.chests, 3);
  EXPECT_EQ(old.chests_opened, 0);
  EXPECT_EQ(old.chest_hourly_at, 0);
  GameState bad;
  ASSERT_EQ(SaveCodec::decode(
                R"({"version":1,"state":{"chests_opened":-5,"chest_hourly_at":9e300}})", bad),
            DecodeResult::Ok);
  EXPECT_EQ(bad.chests_opened, 0);
  // A stamp far in the future restarts the count from now instead of blocking the gift.
  auto g = make();
  g->chest_hourly_at = bad.chest_hourly_at;
  g->chest_hourly_tick();
  EXPECT_EQ(g->chest_hourly_at, static_cast<int64_t>(T0));
  eng::clock().set_manual(T0 + 3600);
  g->chest_hourly_tick();
  EXPECT_EQ(g->chests, 1);
}

}  // namespace
