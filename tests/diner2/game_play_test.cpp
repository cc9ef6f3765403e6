// The singleton's Dinner members: holes and their pay, satisfaction needs, piece factors, the
// kind wear with its smash and repair, walk-in bosses, cravings and the adventure counters.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "screens/DinnerRules.h"

namespace fs = std::filesystem;

namespace {
// Each test gets a fresh Game over its own empty folder, with no board or screen, so the
// singleton's members are called directly and no frames run between calls.
class GamePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock and the generator are global and outlive a test, so both are set again before the
    // Game is built; otherwise results would depend on which tests ran earlier.
    eng::clock().set_manual(1'800'000'000.0);
    eng::global_rng().set_seed(7);
    // The process id keeps test runs in parallel processes out of each other's saves; within one
    // process the tests run in turn and reuse the name, hence the wipe first.
    dir = fs::temp_directory_path() / ("diner2_game_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    game = std::make_unique<Game>(dir.string());
  }
  void TearDown() override {
    // The Game goes before its folder, so nothing it does while being destroyed meets a missing
    // directory.
    game.reset();
    fs::remove_all(dir);
  }
  fs::path dir;
  std::unique_ptr<Game> game;
};
}  // namespace

TEST_F(GamePlay, IncomeAndServedFactors) {
  EXPECT_DOUBLE_EQ(game->incr_mult(), 1.0);
  game->resto["income"] = 2;
  EXPECT_DOUBLE_EQ(game->incr_mult(), 1.2);
  // The pay is 96 before the income factor; 96 x 1.2 = 115.2, and the fraction is dropped.
  EXPECT_EQ(DinnerRules::bars_gold(4, 3, 5, game->incr_mult()), 115);  // 115.2
  EXPECT_DOUBLE_EQ(game->served_mult(), 1.0);
  game->dinner_lvl = 5;
  EXPECT_DOUBLE_EQ(game->served_mult(), 1.2);
  int64_t before = game->streak;
  game->streak_hit();
  game->streak_hit();
  EXPECT_EQ(game->streak, before + 2);
  EXPECT_GE(game->best_streak, game->streak);
  game->streak_reset();
  EXPECT_EQ(game->streak, 0);
}

TEST_F(GamePlay, SatisfactionNeedsAndStageFactors) {
  EXPECT_DOUBLE_EQ(game->sat_need(), 12.0);
  game->account_level = 11;
  // 1.6 times the 12 a fresh game asks for.
  EXPECT_NEAR(game->sat_need(), 19.2, 1e-9);
  // Compares neighbours from -1 up to 4, so the factor must rise strictly at each stage; any stage
  // below -1 counts as -1.
  for (int s = -1; s < 4; ++s) EXPECT_LT(game->sat_tier_mult(s), game->sat_tier_mult(s + 1));
  EXPECT_EQ(game->sat_tier_mult(-7), game->sat_tier_mult(-1));
  int64_t gems = game->gems;
  EXPECT_TRUE(game->sat_tier_bonus(1).empty());
  EXPECT_FALSE(game->sat_tier_bonus(4).empty());
  // Measured across both calls: stage 1 adds no gems and stage 4 adds two.
  EXPECT_EQ(game->gems, gems + 2);
}

TEST_F(GamePlay, PieceBoostAndPowerUpLevels) {
  EXPECT_DOUBLE_EQ(game->table_boost("roundy"), 1.0);  // rarity E, level 1
  EXPECT_GT(game->table_boost("grandy"), game->table_boost("marble"));
  EXPECT_DOUBLE_EQ(game->table_boost("sushio"), 1.0);  // dishes carry no piece factor
  EXPECT_DOUBLE_EQ(game->table_boost("nothing"), 1.0);
  EXPECT_EQ(game->pu_level("chair"), 1);
}

TEST_F(GamePlay, KindWearSmashAndRepair) {
  EXPECT_FALSE(game->table_broken("roundy"));
  for (int i = 0; i < 5; ++i) game->table_bounce("roundy");
  EXPECT_EQ(game->table_wear["roundy"], 5);
  EXPECT_FALSE(game->table_smash("coffee"));  // objects are never smashed
  EXPECT_TRUE(game->table_smash("roundy"));
  EXPECT_TRUE(game->table_broken("roundy"));
  EXPECT_FALSE(game->table_smash("roundy"));  // once
  // The smash is saved at once.
  {
    // A second Game on the same folder knows only what is on disk, and no end_frame() has run, so
    // the smash itself must have written the save.
    Game reread(dir.string());
    EXPECT_TRUE(reread.table_broken("roundy"));
  }
  EXPECT_TRUE(game->table_repair("roundy"));
  EXPECT_FALSE(game->table_broken("roundy"));
  // Looked up with count, since operator[] would insert the missing key; a repair erases the entry
  // rather than zeroing it.
  EXPECT_EQ(game->table_wear.count("roundy"), 0u);
  EXPECT_FALSE(game->table_repair("roundy"));
}

TEST_F(GamePlay, WalkInBossesEatUntilSatisfied) {
  int64_t gems = game->gems;
  // Read before the hits, because the need grows with the level the last hit grants.
  int64_t need = game->boss_need();
  EXPECT_FALSE(game->boss_hit(need - 1));
  EXPECT_EQ(game->boss_dmg, need - 1);
  EXPECT_FALSE(game->boss_hit(0));
  EXPECT_TRUE(game->boss_hit(1));
  EXPECT_EQ(game->boss_dmg, 0);
  EXPECT_EQ(game->boss_level, 2);
  EXPECT_GT(game->boss_need(), need);
  EXPECT_GT(game->gems, gems);

  // Taken again, as the boss's reward has already raised the gems.
  gems = game->gems;
  EXPECT_TRUE(game->dragon_hit(game->dragon_need()));
  EXPECT_EQ(game->gems, gems + Game::DRAGON_GEMS);
  // The manual clock has not moved, so this is still the same day and even a huge hit is refused.
  EXPECT_FALSE(game->dragon_hit(1'000'000));  // once a day
  EXPECT_EQ(game->gems, gems + Game::DRAGON_GEMS);
}

TEST_F(GamePlay, GuestPool) {
  game->account_level = 1;
  auto pool = game->cust_pool();
  ASSERT_FALSE(pool.empty());
  for (const auto& id : pool) EXPECT_LE(Game::CUSTOMER_TYPES[id].lvl, 1) << id;
  game->account_level = 60;
  EXPECT_EQ(game->cust_pool().size(), Game::CUSTOMER_TYPES.size());
}

TEST_F(GamePlay, AdventureCounters) {
  game->adv_active = true;
  game->adv_total = 6;
  game->adv_target = 4;
  EXPECT_FALSE(game->adv_miss());  // 5 left can still make 4
  EXPECT_FALSE(game->adv_miss());  // 4 left
  EXPECT_TRUE(game->adv_miss());   // 3 left: lost
  game->adv_expand(2);
  // 6 + 2: the three misses are counted apart and leave the total alone.
  EXPECT_EQ(game->adv_total, 8);
  game->adv_happy();
  EXPECT_EQ(game->adv_prog, 1);
  std::string dish = game->adv_fav(game->adventure_level);
  // A level may have no favourite; the factor must still be 1.0 for an empty dish once the
  // adventure is off.
  if (!dish.empty()) {
    EXPECT_GT(game->adv_class_sat_mult(dish), 1.0);
  }
  game->adv_active = false;
  EXPECT_DOUBLE_EQ(game->adv_class_sat_mult(dish), 1.0);
  EXPECT_FALSE(game->adv_customer_reward().empty());
}
