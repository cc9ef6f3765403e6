// Arcade tries: spending, the cooldown that brings a round back, and damaged stamps.
#include "GameFixture.h"

using ArcadeTest = GameTest;

TEST_F(ArcadeTest, TriesPerGameFollowTheirTexts) {
  const std::pair<const char*, int> cases[] = {
      {"sudoku", 3}, {"jackpot", 3}, {"blackjack", 10}, {"defender", 1}, {"minikitchen", 3}};
  for (const auto& [key, n] : cases) EXPECT_EQ(Game::arcade_tries(key), n) << key;
}

TEST_F(ArcadeTest, SpentRoundComesBackAfterTheCooldown) {
  auto g = make();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(g->arcade_use("sudoku")) << i;
  EXPECT_EQ(g->arcade_left("sudoku"), 0);
  EXPECT_FALSE(g->arcade_use("sudoku"));
  EXPECT_EQ(g->arcade_cooldown_left("sudoku"), Game::ARCADE_COOLDOWN);
  EXPECT_EQ(g->arcade_left("breaker"), 3);  // each game keeps its own round
  eng::clock().set_manual(T0 + Game::ARCADE_COOLDOWN - 1);
  EXPECT_EQ(g->arcade_cooldown_left("sudoku"), 1);
  EXPECT_EQ(g->arcade_left("sudoku"), 0);
  eng::clock().set_manual(T0 + Game::ARCADE_COOLDOWN);
  EXPECT_EQ(g->arcade_left("sudoku"), 3);
  ASSERT_TRUE(g->arcade_use("sudoku"));
  EXPECT_EQ(g->arcade_left("sudoku"), 2);
  // The spent try is on disk at once.
  auto again = make();
  EXPECT_EQ(again->arcade_left("sudoku"), 2);
}

TEST_F(ArcadeTest, FarFutureStampNeverLocksAGameForGood) {
  auto g = make();
  g->arcade_used["memory"] = 3;
  g->arcade_refill_at["memory"] = static_cast<int64_t>(T0) + 1'000'000'000;
  EXPECT_EQ(g->arcade_cooldown_left("memory"), 0);
  EXPECT_EQ(g->arcade_left("memory"), 3);
  EXPECT_TRUE(g->arcade_use("memory"));
  g->arcade_used["scribble"] = 99;  // more than the round holds
  EXPECT_EQ(g->arcade_left("scribble"), 0);
}
