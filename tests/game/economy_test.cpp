// Earning, experience and level-ups, mode locks, and the card operations.
#include "GameFixture.h"

using EconomyTest = GameTest;

// Zero and negative amounts are dropped before any signal goes out, so three calls leave one
// reward and one state_changed.
TEST_F(EconomyTest, EarnCoinsSignalsAndCaps) {
  Game g;
  std::vector<std::pair<std::string, int64_t>> rewards;
  int changed = 0;
  g.reward.connect([&](const std::string& k, int64_t n) { rewards.emplace_back(k, n); });
  g.state_changed.connect([&] { ++changed; });
  int64_t start = g.coins;
  g.earn_coins(12);
  g.earn_coins(0);
  g.earn_coins(-5);
  EXPECT_EQ(g.coins, start + 12);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0], std::make_pair(std::string("gold"), int64_t{12}));
  EXPECT_EQ(changed, 1);
  // The balance is at least 12 here, so adding the full cap would pass it and must be clamped. The
  // second call starts at the cap and must stay there.
  g.earn_coins(Game::CURRENCY_CAP);
  g.earn_coins(Game::CURRENCY_CAP);
  EXPECT_EQ(g.coins, Game::CURRENCY_CAP);
  EXPECT_FALSE(g.spend_coins(Game::CURRENCY_CAP + 1));
  EXPECT_TRUE(g.spend_coins(Game::CURRENCY_CAP));
  EXPECT_EQ(g.coins, 0);
  EXPECT_FALSE(g.spend_coins(1));
}

TEST_F(EconomyTest, FractionalExperienceAddsUp) {
  Game g;
  int64_t exp_reported = 0;
  g.reward.connect([&](const std::string& k, int64_t n) {
    if (k == "exp") exp_reported += n;
  });
  // No single gain makes a whole point, so the fraction has to be carried between calls: 250 x
  // 0.02 = 5. Rounding each call down would leave 0.
  for (int i = 0; i < 250; ++i) g.add_xp(0.02);
  EXPECT_EQ(g.account_xp, 5);
  EXPECT_EQ(exp_reported, 5);
  // A negative or NaN gain changes nothing; a NaN let into the carried fraction would spoil every
  // later sum.
  g.add_xp(-3);
  g.add_xp(std::nan(""));
  EXPECT_EQ(g.account_xp, 5);
}

TEST_F(EconomyTest, LevelUpGrantsAndUnlocks) {
  Game g;
  std::vector<std::string> unlocked;
  g.mode_unlocked.connect([&](const std::string& k) { unlocked.push_back(k); });
  // Taken before the gain, so the checks hold whatever a new game starts with.
  int64_t gems = g.gems, mats = g.materials;
  // From level 1 straight past level 3 in one call.
  g.add_xp(static_cast<double>(Game::xp_need_for(1) + Game::xp_need_for(2) + 1));
  // The gain pays for levels 1 and 2 with 1 point left over. That is two level-ups in one call, so
  // the grants below count twice.
  EXPECT_EQ(g.account_level, 3);
  EXPECT_EQ(g.account_xp, 1);
  EXPECT_EQ(g.gems, gems + 2 * Game::LEVEL_UP_GEMS);
  EXPECT_EQ(g.materials, mats + 2 * Game::LEVEL_UP_MATERIALS);
  // Comparing the whole vector also fixes the order of the signals and rules out repeats.
  EXPECT_EQ(unlocked, (std::vector<std::string>{"pot", "gacha"}));
  EXPECT_FALSE(g.mode_locked("gacha"));
  EXPECT_TRUE(g.mode_locked("codex"));
  EXPECT_FALSE(g.mode_enterable("codex"));
}

TEST_F(EconomyTest, EveryModeLockIsReachableAndOpensOnce) {
  Game g;
  std::map<std::string, int> opened;
  g.mode_unlocked.connect([&](const std::string& k) { ++opened[k]; });
  for (const auto& row : Game::MODE_LOCKS) {
    // A new game starts at level 1, so a lock below 2 would never hold, and one above MAX_LEVEL
    // would never open.
    EXPECT_GE(row.rec.level, 2) << row.id;
    EXPECT_LE(row.rec.level, Game::MAX_LEVEL) << row.id;
    EXPECT_FALSE(g.mode_enterable(row.id)) << row.id;
  }
  // The bound of 2000 rounds ends the loop even if levels stop rising; the next check then fails
  // instead of the test hanging.
  for (int i = 0; i < 2000 && g.account_level < Game::MAX_LEVEL; ++i) g.add_xp(500);
  EXPECT_EQ(g.account_level, Game::MAX_LEVEL);
  for (const auto& row : Game::MODE_LOCKS) {
    EXPECT_EQ(opened[row.id], 1) << row.id;
    EXPECT_TRUE(g.mode_enterable(row.id)) << row.id;
  }
  // At the cap experience stops piling up.
  g.add_xp(1e9);
  EXPECT_LE(g.account_xp, g.xp_need());
  // Keys without a lock are always open; parked modes are disabled.
  for (const char* k : {"home", "battle", "cards", "town", "achievements", "settings"})
    EXPECT_TRUE(g.mode_enterable(k)) << k;
  EXPECT_TRUE(g.mode_disabled("smith"));
  EXPECT_FALSE(g.mode_disabled("gacha"));
}

TEST_F(EconomyTest, CardUpgradeAndStarUp) {
  Game g;
  EXPECT_EQ(g.upgrade_block("sushio"), "Not owned");
  EXPECT_EQ(g.stars_for("sushio"), 0);
  EXPECT_FALSE(g.upgrade("sushio"));
  ASSERT_TRUE(g._add_item("sushio"));
  EXPECT_EQ(g.stars_for("sushio"), 1);
  Game::debug_set(g, &GameState::coins, 1'000'000);
  // Four upgrades take the card from level 1 to 5, which fills the shard row to 4 of 4.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(g.upgrade("sushio")) << i;
  EXPECT_EQ(g.level_of("sushio"), 5);
  EXPECT_EQ(g.shard_progress("sushio"), std::make_pair(4, 4));
  // Level 5 -> 6 adds the second star and needs a spare copy.
  EXPECT_TRUE(g.is_star_up("sushio"));
  EXPECT_EQ(g.next_star_index("sushio"), 2);
  // Read before the upgrade, because afterwards the requirement describes the next level. Its
  // coins are compared with what was really paid.
  UpgradeReq q = g.upgrade_req("sushio");
  EXPECT_TRUE(q.star);
  EXPECT_EQ(q.dupes, 1);
  EXPECT_EQ(g.upgrade_block("sushio"), "Need 1 dupe");
  Game::debug_set(g, &GameState::materials, 100);
  ASSERT_TRUE(g._add_item("sushio"));
  int64_t coins = g.coins;
  ASSERT_TRUE(g.upgrade("sushio"));
  EXPECT_EQ(g.coins, coins - q.coins);
  // The star-up used the spare: 2 copies - 1 dupe = 1.
  EXPECT_EQ(g.owned_count("sushio"), 1);
  EXPECT_EQ(g.stars_for("sushio"), 2);
  EXPECT_EQ(g.shard_progress("sushio"), std::make_pair(0, 4));
  // At the cap.
  g.card_lvl["sushio"] = Game::CARD_MAX_LEVEL;
  EXPECT_EQ(g.upgrade_block("sushio"), "MAX LEVEL");
  EXPECT_FALSE(g.can_upgrade("sushio"));
}

TEST_F(EconomyTest, DuplicateWakesARestingDish) {
  Game g;
  g._add_item("pizzo");
  // Cleared so that the last check sees only what the second copy adds.
  g.new_item_queue.clear();
  double rest = 0;
  // A hit answers 0 while the dish stays up and the length of the rest once it tires.
  for (int i = 0; i < 10000 && rest == 0; ++i) rest = g.dish_hit_fatigue("pizzo");
  EXPECT_EQ(rest, g.dish_rest_total("pizzo"));
  EXPECT_GT(g.dish_standby("pizzo"), 0);
  g._add_item("pizzo");
  EXPECT_EQ(g.dish_standby("pizzo"), 0);
  EXPECT_EQ(g.last_wake_dish, "pizzo");
  EXPECT_TRUE(g.new_item_queue.empty());  // not a new card
}

TEST_F(EconomyTest, UnknownIdsAnswerEmptyRecords) {
  Game g;
  EXPECT_FALSE(g.item_info("nope").found());
  EXPECT_EQ(g.item_info("nope").name, "");
  EXPECT_FALSE(g._add_item("nope"));
  EXPECT_EQ(g.power_of("nope"), 0);
  EXPECT_EQ(g.art_tex("nope"), nullptr);
  EXPECT_FALSE(Game::BOSS_INFO["nope"].found());
  EXPECT_FALSE(g.codex_see_cust("nope"));
  // Only the first sighting answers true; a repeat answers false.
  EXPECT_TRUE(g.codex_see_cust("blobby"));
  EXPECT_FALSE(g.codex_see_cust("blobby"));
  EXPECT_TRUE(g.codex_see_boss("dragon"));
  EXPECT_NEAR(g.codex_sat_mult(), 1.06, 1e-9);
}

TEST_F(EconomyTest, FinishesAndSeasoning) {
  Game g;
  EXPECT_EQ(g.finish_of("sushio"), "");
  EXPECT_TRUE(g.add_finish("sushio", "gold"));
  EXPECT_TRUE(g.add_finish("sushio", "holo"));
  EXPECT_FALSE(g.add_finish("sushio", "holo"));
  EXPECT_FALSE(g.add_finish("roundy", "holo"));
  // The list has its own order, not the order of adding: gold came first but stands last.
  EXPECT_EQ(g.finishes_of("sushio"), (std::vector<std::string>{"holo", "gold"}));
  EXPECT_EQ(g.finish_of("sushio"), "gold");
  EXPECT_GT(g.finish_crit("sushio"), 0);
  EXPECT_GT(g.finish_gold_mult("sushio"), 1);
  int base = g.power_of("avoca");
  // Written straight into the map, past the costs of a pinch: 10 x 10% = 100%.
  g.ench["avoca"].pepper = 10;
  EXPECT_EQ(g.ench_pct("avoca"), 100);
  EXPECT_GT(g.power_of("avoca"), base);
}

TEST_F(EconomyTest, CooldownText) {
  EXPECT_EQ(Game::fmt_cooldown(0), "ready");
  // 307 = 5 x 60 + 7, with the seconds padded to two digits. From an hour on the text shows hours
  // and minutes: 3840 = 3600 + 4 x 60.
  EXPECT_EQ(Game::fmt_cooldown(307), "5:07");
  EXPECT_EQ(Game::fmt_cooldown(3840), "1h 04m");
}
