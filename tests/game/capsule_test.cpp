// The capsule machine in Game: prices, odds, machine levels, the version pity and the roll.
#include <set>

#include "GameFixture.h"

using CapsuleTest = GameTest;

TEST_F(CapsuleTest, PricesAndTheTenPullDiscount) {
  auto g = make();
  EXPECT_EQ(g->capsule_cost(0), 0);
  EXPECT_EQ(g->capsule_cost(-3), 0);
  EXPECT_EQ(g->capsule_cost(1), Game::CAPSULE_GEMS);
  // An upper bound, not an equality, because the discounted price may be rounded down.
  EXPECT_LE(g->capsule_cost(10), 9 * g->capsule_cost(1));  // "10% OFF" holds
  EXPECT_GT(g->capsule_cost(10), 0);
  // The full price saturates at sat::MAX, then loses a tenth. Dividing before multiplying keeps
  // the steps within range: 57 would give 5 * 9 + 7 * 9 / 10 = 45 + 6 = 51.
  EXPECT_EQ(g->capsule_cost(sat::MAX), sat::MAX / 10 * 9 + (sat::MAX % 10) * 9 / 10);

  // One gem short of a ten pull, which still covers a single one.
  Game::debug_set(*g, &GameState::gems, g->capsule_cost(10) - 1);
  EXPECT_TRUE(g->can_afford_capsule(1));
  EXPECT_FALSE(g->can_afford_capsule(10));
  // Zero pulls cost nothing, yet they do not count as affordable.
  EXPECT_FALSE(g->can_afford_capsule(0));
}

TEST_F(CapsuleTest, RatesSumToAHundredAtEveryLevelAndNeverOfferSS) {
  for (int64_t lvl : {int64_t{-5}, int64_t{1}, int64_t{2}, int64_t{5}, int64_t{10}, int64_t{11},
                      int64_t{1'000'000}}) {
    auto r = Game::gacha_rates_at(lvl);
    double sum = 0;
    for (const auto& code : Game::RARITY_ORDER) {
      // Must come before r[code], which would insert a zero for an absent rarity and hide the gap.
      ASSERT_TRUE(r.count(code)) << code;
      EXPECT_GE(r[code], 0.0) << lvl << " " << code;
      sum += r[code];
    }
    EXPECT_NEAR(sum, 100.0, 1e-9) << lvl;
    EXPECT_EQ(r["SS"], 0.0) << lvl;
  }
  // A higher level moves odds from the common rarities to the rare ones, up to the cap.
  auto low = Game::gacha_rates_at(1), high = Game::gacha_rates_at(Game::GACHA_RATES_CAP_LVL);
  EXPECT_LT(high["E"], low["E"]);
  EXPECT_GT(high["S"], low["S"]);
  EXPECT_EQ(Game::gacha_rates_at(Game::GACHA_RATES_CAP_LVL + 7), high);
}

TEST_F(CapsuleTest, ARefusedRollChangesNothing) {
  auto g = make();
  Game::debug_set(*g, &GameState::gems, g->capsule_cost(10) - 1);
  // A pity of 4 shows up both a wrong reset to 0 and a wrong step to 5.
  g->gacha_fin_pity = 4;
  const GameState before = g->state();
  const int64_t saves = g->saves_written();
  int changed = 0;
  g->state_changed.connect([&] { ++changed; });

  // Ten fails by a single gem and 101 costs far more than the purse holds. Zero and negative
  // counts cost nothing, so the price alone would not stop them.
  for (int64_t n : {int64_t{10}, int64_t{0}, int64_t{-1}, int64_t{101}}) {
    EXPECT_TRUE(g->capsule_roll(n).empty()) << n;
  }
  EXPECT_EQ(g->gems, before.gems);
  EXPECT_EQ(g->owned, before.owned);
  EXPECT_EQ(g->gacha_lvl, before.gacha_lvl);
  EXPECT_EQ(g->gacha_xp, before.gacha_xp);
  EXPECT_EQ(g->gacha_fin_pity, 4);
  EXPECT_EQ(g->saves_written(), saves);
  EXPECT_EQ(changed, 0);
}

TEST_F(CapsuleTest, ATenPullChargesGrantsAndSavesOnce) {
  auto g = make();
  Game::debug_set(*g, &GameState::gems, 1000);
  const int64_t saves = g->saves_written();
  int changed = 0;
  g->state_changed.connect([&] { ++changed; });
  // Leaves only the cards of the coming roll to be counted in the queue.
  g->new_item_queue.clear();

  auto rolled = g->capsule_roll(10);
  ASSERT_EQ(rolled.size(), 10u);
  EXPECT_EQ(g->gems, 1000 - g->capsule_cost(10));
  EXPECT_EQ(g->saves_written() - saves, 1);
  EXPECT_EQ(changed, 1);
  // Ten pulls can repeat an item, but a repeated item is queued for the reveal only once.
  std::set<std::string> distinct(rolled.begin(), rolled.end());
  for (const auto& id : rolled) {
    EXPECT_TRUE(g->item_info(id).found()) << id;
    EXPECT_NE(g->item_info(id).rarity, "SS") << id;
    EXPECT_GE(g->owned_count(id), 1) << id;
  }
  // Every first copy waits for the shell's new-card reveal, once.
  EXPECT_EQ(g->new_item_queue.size(), distinct.size());
  // No version in ten pulls is impossible: the tenth is certain.
  EXPECT_FALSE(g->last_pull_finishes.empty());
  for (const auto& [id, fid] : g->last_pull_finishes) {
    EXPECT_TRUE(g->is_dish(id)) << id;
    EXPECT_TRUE(g->has_finish(id, fid)) << id << " " << fid;
  }
  // Each pull gives one point, and a level up takes the points it needed out of the progress.
  // Adding the need of level 1 back restores the total: if it were 8, ten pulls would leave level
  // 2 with 2 points, and 2 + 8 = 10. This allows for one level up at most.
  EXPECT_EQ(g->gacha_progress().first + (g->gacha_level() > 1 ? Game::gacha_need_for(1) : 0), 10);
}

TEST_F(CapsuleTest, PityGuaranteesAVersionOnTheTenthPullAndCountsDown) {
  auto g = make();
  Game::debug_set(*g, &GameState::gems, 100'000);
  // Count the pulls between versions over many single pulls: never more than the pity.
  int since = 0;
  // The saved pity counts the misses in a row, so between pulls it stays from 0 to FIN_PITY - 1. A
  // new game starts at 0, which lets the local count run in step with it.
  for (int i = 0; i < 300; ++i) {
    const int64_t pity_before = g->gacha_fin_pity;
    EXPECT_GE(pity_before, 0);
    EXPECT_LT(pity_before, Game::FIN_PITY);
    ASSERT_EQ(g->capsule_roll(1).size(), 1u);
    if (g->last_pull_finishes.empty()) {
      ++since;
      EXPECT_EQ(g->gacha_fin_pity, pity_before + 1);
    } else {
      since = 0;
      EXPECT_EQ(g->gacha_fin_pity, 0);
    }
    EXPECT_LT(since, Game::FIN_PITY) << "pull " << i;
  }
}

TEST_F(CapsuleTest, ADoubleVersionIsSwappedForAMissingOne) {
  auto g = make();
  Game::debug_set(*g, &GameState::gems, 100'000);
  // Every dish already owns every version but gold: any version pull must give gold.
  for (const auto& row : Game::DISHES)
    for (const auto& fid : Game::FINISH_ORDER)
      if (fid != "gold") g->finishes[row.id].push_back(fid);
  g->gacha_fin_pity = Game::FIN_PITY - 1;  // the next pull is certain to carry a version
  auto rolled = g->capsule_roll(1);
  ASSERT_EQ(rolled.size(), 1u);
  ASSERT_EQ(g->last_pull_finishes.size(), 1u);
  // The dish drawn is random, so only the version can be checked. Gold is the one version left
  // whichever dish comes up.
  EXPECT_EQ(g->last_pull_finishes.begin()->second, "gold");
  EXPECT_EQ(g->gacha_fin_pity, 0);
}

TEST_F(CapsuleTest, MachineLevelsRiseWithPullsAndTheStateSurvivesAReload) {
  // Declared outside the block so that they outlive the first Game, which is destroyed before the
  // second one loads the folder.
  int64_t lvl = 0, xp = 0, pity = 0;
  {
    auto g = make();
    Game::debug_set(*g, &GameState::gems, 100'000);
    const int64_t need = Game::gacha_need_for(1);
    // One point per pull, so this stops a single point short of level 2 and the next pull has to
    // cross the line.
    for (int64_t i = 0; i < need - 1; ++i) g->capsule_roll(1);
    EXPECT_EQ(g->gacha_level(), 1);
    EXPECT_EQ(g->gacha_progress(), std::make_pair(need - 1, need));
    g->capsule_roll(1);
    EXPECT_EQ(g->gacha_level(), 2);
    EXPECT_EQ(g->gacha_progress().first, 0);
    // Pulls past the level up, so that the reload is not compared only with freshly reset numbers.
    g->capsule_roll(10);
    lvl = g->gacha_lvl, xp = g->gacha_xp, pity = g->gacha_fin_pity;
  }
  auto g = make();
  EXPECT_EQ(g->gacha_lvl, lvl);
  EXPECT_EQ(g->gacha_xp, xp);
  EXPECT_EQ(g->gacha_fin_pity, pity);
}

TEST_F(CapsuleTest, ShakersOnlyOnceSeasoningIsOpen) {
  auto g = make();
  Game::debug_set(*g, &GameState::gems, 100'000);
  // The first half of the test means something only while a new game still has seasoning locked.
  ASSERT_FALSE(g->ench_unlocked());
  g->capsule_roll(10);
  EXPECT_EQ(g->last_pull_pepper + g->last_pull_salt, 0);
  EXPECT_EQ(g->pepper + g->salt, 0);

  g->account_level = Game::MAX_LEVEL;
  ASSERT_TRUE(g->ench_unlocked());
  int64_t got = 0;
  for (int i = 0; i < 5; ++i) {
    // The last_pull counters cover the latest roll alone while the purse adds up, so each roll is
    // compared with the growth since just before it.
    const int64_t p = g->pepper, s = g->salt;
    g->capsule_roll(10);
    EXPECT_EQ(g->pepper - p, g->last_pull_pepper);
    EXPECT_EQ(g->salt - s, g->last_pull_salt);
    got += g->last_pull_pepper + g->last_pull_salt;
  }
  // Around 25 shakers are expected, and the strict bounds accept 11 to 39, wide enough for chance
  // but not for a rate near none or all.
  EXPECT_GT(got, 10);  // about half of 50 pulls
  EXPECT_LT(got, 40);
}

TEST_F(CapsuleTest, BadSavedMachineValuesAreClamped) {
  {
    auto g = make();
    Game::debug_set(*g, &GameState::gems, 50);
    // A real roll writes a complete save, so every key edited below is there to be found.
    g->capsule_roll(1);
  }
  std::string text = read_file(main_file());
  // Replaces a plain value in the raw text, from the colon after the key's first match up to the
  // next comma, brace or line end. It does not suit strings or lists that contain those
  // characters. A failed ASSERT leaves only this lambda, not the whole test.
  auto put = [&](const std::string& key, const std::string& value) {
    auto at = text.find("\"" + key + "\"");
    ASSERT_NE(at, std::string::npos) << key;
    auto colon = text.find(':', at);
    auto end = text.find_first_of(",}\n", colon);
    text.replace(colon + 1, end - colon - 1, value);
  };
  put("gacha_lvl", "-7");
  put("gacha_fin_pity", "999");
  put("gacha_xp", "-3");
  write_file(main_file(), text);
  auto g = make();
  EXPECT_GE(g->gacha_lvl, 1);
  EXPECT_LE(g->gacha_fin_pity, Game::FIN_PITY);
  EXPECT_GE(g->gacha_xp, 0);
  EXPECT_EQ(g->gems, 50 - g->capsule_cost(1));  // the rest of the save still loaded
}

TEST_F(CapsuleTest, AnOldSaveWithoutTheMachineStartsItFresh) {
  // Only gems are given, so the machine's fields have to fall back to their defaults: level 1, no
  // points, no pity.
  write_file(main_file(), R"({"version": 1, "state": {"gems": 77}})");
  auto g = make();
  EXPECT_EQ(g->gems, 77);
  EXPECT_EQ(g->gacha_level(), 1);
  EXPECT_EQ(g->gacha_progress().first, 0);
  EXPECT_EQ(g->gacha_fin_pity, 0);
}
