// The jackpot: outcomes and the winning tier, tier indices, the three results' pay and records,
// the reels' stop times, and a roll abandoned mid-spin.
#include <set>

#include "ArcadeFixture.h"
#include "engine/Button.h"
#include "engine/Control.h"
#include "screens/JackpotScreen.h"

using arcade_test::ArcadeTest;
using J = JackpotScreen;

namespace {
// Returns a reference into the shared table, not a copy, so two lookups of one id give the same
// address. The outcome cases below rely on that when they compare winners as pointers.
const J::Tier& tier(const char* id) {
  return Game::CHEST_TIERS[id];
}
}  // namespace

TEST(JackpotRulesTest, OutcomeAndWinnerWhereverTheOddReelStands) {
  const J::Tier *c = &tier("common"), *t = &tier("tasty"), *d = &tier("deluxe");
  const struct {
    std::vector<const J::Tier*> r;
    J::Outcome out;
    const J::Tier* winner;
  } cases[] = {
      {{c, t, d}, J::Outcome::None, nullptr}, {{t, t, d}, J::Outcome::Pair, t},
      {{t, d, t}, J::Outcome::Pair, t},       {{d, t, t}, J::Outcome::Pair, t},
      {{d, d, d}, J::Outcome::Triple, d},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(J::outcome(k.r), k.out);
    EXPECT_EQ(J::_pick_winner(k.r), k.winner);
  }
}

TEST(JackpotRulesTest, TierIndexCountsFromZeroAndUnknownIsZero) {
  EXPECT_EQ(J::_tier_index(tier("common")), 0);
  EXPECT_EQ(J::_tier_index(tier("deluxe")), 3);
  // A tier that is not in the table, first with an unknown id and then default-built: both must
  // fall back to index 0 rather than a negative or out-of-range one.
  J::Tier odd;
  odd.id = "no_such_tier";
  EXPECT_EQ(J::_tier_index(odd), 0);
  EXPECT_EQ(J::_tier_index(J::Tier{}), 0);
}

TEST(JackpotRulesTest, ReelsStopInTurnWithTheResultCardFivePxDown) {
  const double stops[] = {2.2, 3.0, 3.8};
  const int cards[] = {14, 18, 22};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(J::stop_time(i), stops[i]);
    EXPECT_EQ(J::reel_cards(i), cards[i]);
    // The last card of the strip is the result, so the column moves up by all the cards before it.
    // Reel 0 has 14 cards: -(13 * 175) + 5 = -2270.
    EXPECT_DOUBLE_EQ(J::rest_offset(i), -(cards[i] - 1) * 175.0 + 5);
  }
}

struct JackpotTest : ArcadeTest {
  J* s = nullptr;
  void SetUp() override {
    ArcadeTest::SetUp();
    s = open<J>();
  }
};

// Feeds _finish chosen reels, so no draw decides the result. The order matters: a best only rises,
// so the pair's 2 must be checked before the triple's 13.
TEST_F(JackpotTest, ThreeResultsPayAndRecordAsTheyShould) {
  const J::Tier *c = &tier("common"), *t = &tier("tasty"), *d = &tier("deluxe");
  // Three different: 100 gold, nothing recorded.
  int64_t coins = game->coins;
  s->_finish({c, t, d});
  EXPECT_EQ(game->coins, coins + 100);
  EXPECT_EQ(game->minigame_best_of("jackpot"), 0);
  EXPECT_EQ(panel_title(), "SO CLOSE!");
  // A pair records its tier's index + 1.
  s->_finish({d, t, t});
  EXPECT_EQ(game->minigame_best_of("jackpot"), 2);
  EXPECT_NE(label_containing("JACKPOT: TASTY!"), nullptr);
  // Three alike: the prize once, 1000 gems, index + 10.
  const int64_t gems = game->gems;
  s->_finish({d, d, d});
  EXPECT_GE(game->gems, gems + 1000);
  // The strict bound needs a tier with gems of its own; a grant per reel would add three times
  // d->gems and fail here.
  EXPECT_LT(game->gems, gems + 1000 + 2 * d->gems);  // one grant of the tier, not three
  EXPECT_EQ(game->minigame_best_of("jackpot"), 13);
  EXPECT_EQ(disk().minigame_best["jackpot"], 13);
}

TEST_F(JackpotTest, ARollSpinsUnderTheLockAndStopsLeftToRight) {
  const int left = game->arcade_left("jackpot");
  s->_roll();
  EXPECT_TRUE(s->rolling());
  EXPECT_EQ(game->minigame_active, "jackpot");
  EXPECT_EQ(game->arcade_left("jackpot"), left - 1);
  s->_roll();  // ignored while spinning
  EXPECT_EQ(game->arcade_left("jackpot"), left - 1);
  // Steps add up to 130, 134, 182 and 230, at 60 a second. The first total falls just before the
  // 2.2 s stop, the others just after the stops at 2.2, 3.0 and 3.8 s.
  step(130);  // 2.17 s
  EXPECT_EQ(s->stopped(), 0);
  step(4);  // 2.23 s
  EXPECT_EQ(s->stopped(), 1);
  EXPECT_NEAR(s->column(0)->position().y, J::rest_offset(0), 0.5);
  step(48);  // 3.03 s
  EXPECT_EQ(s->stopped(), 2);
  EXPECT_TRUE(s->rolling());
  step(48);  // 3.83 s
  EXPECT_FALSE(s->rolling());
  EXPECT_EQ(game->minigame_active, "");
  EXPECT_NE(panel_title(), "");
}

TEST_F(JackpotTest, LeavingMidSpinGrantsNothingAndFreesTheLock) {
  const int64_t coins = game->coins, gems = game->gems;
  s->_roll();
  step(60);
  s->queue_free();
  // Runs well past the last stop at 3.8 s, so a payout still pending from the freed screen would
  // show up in the checks below.
  step(400);
  EXPECT_EQ(game->minigame_active, "");
  EXPECT_EQ(game->coins, coins);
  EXPECT_EQ(game->gems, gems);
  EXPECT_EQ(game->minigame_best_of("jackpot"), 0);
}

TEST_F(JackpotTest, NoTryLeftDisablesTheKeyAndARollDoesNothing) {
  spend_all("jackpot");
  // One frame lets the screen notice that the tries were spent behind its back.
  step(1);
  EXPECT_TRUE(s->roll_key()->disabled());
  EXPECT_NE(s->status()->text().find("Jackpot spent! Next roll in"), std::string::npos);
  s->_roll();
  EXPECT_FALSE(s->rolling());
  EXPECT_EQ(label_containing("No tries left"), nullptr);
}

TEST_F(JackpotTest, TheReelsDrawsChangeNothingButTheDraw) {
  // A roll asks for 54 tiers; none of them may touch the player's state or the save.
  const GameState before = *game;
  const int64_t saves = game->saves_written();
  std::set<std::string> seen;
  // 54 is the cards of all three reels: 14 + 18 + 22.
  for (int i = 0; i < 54; ++i) seen.insert(game->chest_tier_roll(J::LUCK).name);
  // The cast compares only the GameState part, the same slice that was copied into before.
  EXPECT_EQ(static_cast<const GameState&>(*game), before);
  EXPECT_EQ(game->saves_written(), saves);
  EXPECT_GT(seen.size(), 1u);  // still a draw
}
