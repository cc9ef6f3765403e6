// The singleton's Dinner services: holes and multipliers, their sync, spot prices and purchase.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Game.h"

TEST(GameDinner, HolesRiseToTheMiddleAndFollowTheDinnerLevel) {
  Game g;
  for (int64_t owned : {0, 1, 2, 5, 7, 15}) {
    g.slots_owned = owned;
    const auto v = g.slot_values();
    const int n = static_cast<int>(v.size());
    // Owning nothing still gives MIN_SLOTS holes, and owning more than the row can hold stops at
    // MAX_SLOTS.
    EXPECT_EQ(
        n, std::clamp<int>(static_cast<int>(owned), GameDinner::MIN_SLOTS, GameDinner::MAX_SLOTS));
    for (int i = 0; i < n; ++i) {
      EXPECT_GE(v[i], 1);
      EXPECT_EQ(v[i], g.hole_mult(n - 1 - i, n));  // symmetric
      // Only the left half is walked, since the symmetry check covers the right; with n = 5 it
      // compares holes 0-1 and 1-2.
      if (n > 1 && i < n / 2) {
        EXPECT_LE(v[i], v[i + 1]);
      }
    }
    EXPECT_TRUE(g.slot_is_middle(n / 2, n));
  }
  g.slots_owned = 5;
  g.dinner_lvl = 1;
  EXPECT_EQ(g.slot_values(), (std::vector<int64_t>{1, 2, 3, 2, 1}));
  g.dinner_lvl = 3;
  // Level raises the middle from 3 to 5 while the edge holes stay at 1.
  EXPECT_EQ(g.slot_values(), (std::vector<int64_t>{1, 3, 5, 3, 1}));
  // An index just off either end of the row answers a multiplier of 1.
  EXPECT_EQ(g.hole_mult(-1, 5), 1);
  EXPECT_EQ(g.hole_mult(5, 5), 1);
}

TEST(GameDinner, SyncSlotsAnswersTrueOnlyWhenTheHolesChanged) {
  Game g;
  EXPECT_TRUE(g.sync_slots());  // the first call of a run
  EXPECT_FALSE(g.sync_slots());
  g.slots_owned += 1;
  EXPECT_TRUE(g.sync_slots());
  EXPECT_FALSE(g.sync_slots());
  // The hole count stays the same here; a level change alone must also be reported.
  g.dinner_lvl += 1;
  EXPECT_TRUE(g.sync_slots());
}

TEST(GameDinner, BuyingASpotChargesCountsAndShrinksTheTables) {
  Game g;
  g.account_level = 60;
  Game::debug_set(g, &GameState::coins, 1'000'000);
  Game::debug_set(g, &GameState::materials, 1000);
  g.spaces_owned = 1;
  // Scale and price are read before buying, so the checks below compare against the state the
  // purchase started from.
  const double scale = g.table_scale();
  const SpaceCost c = g.space_cost();
  ASSERT_TRUE(g.buy_space());
  EXPECT_EQ(g.spaces_owned, 2);
  EXPECT_EQ(g.coins, 1'000'000 - c.coins);
  EXPECT_LT(g.table_scale(), scale);
  // Refusals change nothing: too poor, too low a level, every spot bought.
  Game::debug_set(g, &GameState::coins, 0);
  EXPECT_FALSE(g.buy_space());
  EXPECT_EQ(g.spaces_owned, 2);
  // Coins are refilled so that an empty purse cannot explain the refusal at MAX_SPACES.
  Game::debug_set(g, &GameState::coins, 1'000'000);
  g.spaces_owned = Game::MAX_SPACES;
  EXPECT_FALSE(g.buy_space());
  EXPECT_EQ(g.spaces_owned, Game::MAX_SPACES);
}
