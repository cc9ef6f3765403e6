// The plate's upgrade tracks on the singleton: levels, prices, purchases and refusals.
#include <gtest/gtest.h>

#include "game/Game.h"

// Exercises the plate's tracks on a bare Game, with no scene tree or screen. Coins and materials
// are set by hand, plate_buy is called, and levels, purses or the whole state are compared
// afterwards.
TEST(PlateTracks, BuyChargesThePriceAndRaisesTheLevel) {
  Game g;
  for (const auto& k : Game::PLATE_TRACKS) {
    EXPECT_EQ(g.plate_lvl(k), 0) << k;
    EXPECT_GT(g.plate_track_max(k), 0) << k;
  }
  Game::debug_set(g, &GameState::coins, 1'000'000);
  Game::debug_set(g, &GameState::materials, 1'000);
  const PlateCost c = g.plate_cost("kiln");
  ASSERT_GT(c.coins, 0);
  ASSERT_TRUE(g.plate_buy("kiln"));
  EXPECT_EQ(g.plate_lvl("kiln"), 1);
  EXPECT_EQ(g.coins, 1'000'000 - c.coins);
  EXPECT_EQ(g.materials, 1'000 - c.materials);
  EXPECT_GT(g.plate_cost("kiln").coins, c.coins);  // the next level costs more
  // Buying one track leaves the others where they were.
  EXPECT_EQ(g.plate_lvl("sturdy"), 0);
}

TEST(PlateTracks, RefusalsChangeNothing) {
  Game g;
  Game::debug_set(g, &GameState::coins, 0);
  Game::debug_set(g, &GameState::materials, 0);
  GameState before = g.state();
  EXPECT_FALSE(g.plate_buy("sturdy"));         // too poor
  EXPECT_FALSE(g.plate_buy("no-such-track"));  // unknown
  // A maximum of 0 marks an unknown track.
  EXPECT_EQ(g.plate_track_max("no-such-track"), 0);
  EXPECT_TRUE(g.state() == before);

  Game::debug_set(g, &GameState::coins, 1'000'000'000);
  Game::debug_set(g, &GameState::materials, 1'000'000);
  const int max = g.plate_track_max("style");
  // Coins and materials are ample, so the refusal that follows can only come from the full track.
  for (int i = 0; i < max; ++i) ASSERT_TRUE(g.plate_buy("style"));
  before = g.state();
  EXPECT_FALSE(g.plate_buy("style"));  // full
  EXPECT_TRUE(g.state() == before);
  // Zero here means there is nothing left to buy, not a free level.
  EXPECT_EQ(g.plate_cost("style").coins, 0);
  EXPECT_FALSE(g.plate_maxed());
  // The style track is already full and passes straight through; the plate counts as maxed only
  // with the others filled too.
  for (const auto& k : Game::PLATE_TRACKS)
    while (g.plate_lvl(k) < g.plate_track_max(k)) ASSERT_TRUE(g.plate_buy(k));
  EXPECT_TRUE(g.plate_maxed());
}

TEST(PlateTracks, SavedLevelsOutOfRangeAreClamped) {
  Game g;
  // Written past plate_buy, as a loaded save could; plate_lvl limits the value when it is read.
  g.plate.tracks["sturdy"] = 99;
  g.plate.tracks["kiln"] = -4;
  EXPECT_EQ(g.plate_lvl("sturdy"), g.plate_track_max("sturdy"));
  EXPECT_EQ(g.plate_lvl("kiln"), 0);
}
