// Coin Push: the playfield, drops, payouts that match their floating texts, coins shed by the
// pusher's top, drops at the edges, and the end of a try.
#include <regex>
#include <set>

#include "ArcadeFixture.h"
#include "engine/Control.h"
#include "engine/RigidBody.h"
#include "screens/CoinPushScreen.h"

using arcade_test::ArcadeTest;

// Opens the screen for each test and keeps a second tally of the payouts, read from the labels a
// player would see, so that a test can hold it against the screen's own sums. The tally only grows
// while watch_floats is called, so a test has to call it often enough to catch each label before
// it goes.
struct CoinPushTest : ArcadeTest {
  CoinPushScreen* s = nullptr;
  // Floating payout texts seen so far, by node id, and their sum.
  std::set<uint64_t> seen;
  int64_t floated = 0;
  void SetUp() override {
    ArcadeTest::SetUp();
    s = open<CoinPushScreen>();
    // open() has already run one frame; the arena is used only once built() holds. A fatal failure
    // here also skips the test body.
    step(2);
    ASSERT_TRUE(s->built());
  }
  void watch_floats() {
    static const std::regex pay(R"(^\+(\d+)g!$)");
    // The predicate answers false for every node, which turns find into a walk over the whole live
    // tree.
    find(tree->root(), [&](eng::Node* n) {
      auto* l = dynamic_cast<eng::Label*>(n);
      std::smatch m;
      if (l && !seen.count(l->id())) {
        // The named copy is needed: the match results point into the string they were made from.
        std::string t = l->text();
        // The whole text has to match: "+25g!" adds 25, while the panel's "+25 gold pushed out!"
        // is passed over.
        if (std::regex_match(t, m, pay)) {
          seen.insert(l->id());
          floated += std::stoll(m[1]);
        }
      }
      return false;
    });
  }
  /// Runs up to `seconds` of frames while coins are in play; answers the seconds it took.
  double run_until_clear(double seconds) {
    int frames = 0;
    // An empty table is not enough, since the round may still be busy. At the limit the answer is
    // the limit itself (120 s is 7200 frames), so callers check for less than it.
    while (frames < seconds * 60 && (!s->coins().empty() || s->frame().busy())) {
      step(1);
      watch_floats();
      ++frames;
    }
    return frames / 60.0;
  }
};

TEST_F(CoinPushTest, APressBeforeStartDropsNothingAndSpendsNothing) {
  const int left = game->arcade_left("coinpush");
  s->_press({300, 500});
  step(1);
  EXPECT_TRUE(s->coins().empty());
  EXPECT_EQ(game->arcade_left("coinpush"), left);
}

TEST_F(CoinPushTest, EightCoinsPayWhatTheFloatingTextsSayAndEndTheRound) {
  const int64_t coins = game->coins;
  s->_start();
  ASSERT_TRUE(s->frame().busy());
  EXPECT_EQ(game->minigame_active, "coinpush");
  const double W = s->arena_size().x;
  // Nine presses for eight coins; the first and the eighth lie at or beyond the arena's sides.
  const double xs[] = {0, 200, 400, 600, W - 300, W - 100, W - 40, W + 50, 500};
  for (double x : xs) {
    s->_press({x, 900});
    step(20);
    watch_floats();
  }
  EXPECT_EQ(s->coins_left(), 0);
  double took = run_until_clear(120);
  EXPECT_LT(took, 120.0) << "a coin never fell";
  EXPECT_FALSE(s->frame().busy());
  EXPECT_EQ(game->minigame_active, "");
  ASSERT_EQ(s->payouts().size(), 8u);  // the ninth press dropped nothing
  int64_t sum = 0;
  for (int64_t p : s->payouts()) {
    EXPECT_GE(p, 15);
    EXPECT_LE(p, 45);
    sum += p;
  }
  EXPECT_EQ(s->earned(), sum);
  EXPECT_EQ(floated, sum);
  EXPECT_EQ(game->coins, coins + sum);
  EXPECT_EQ(panel_title(), "ROUND OVER!");
  EXPECT_NE(label_containing("+" + std::to_string(sum) + " gold pushed out!"), nullptr);
  EXPECT_EQ(s->hud()->text(),
            "Coins left: 0 \xC2\xB7 earned this round: " + std::to_string(sum) + " gold");
  EXPECT_EQ(game->minigame_best_of("coinpush"), sum);
  EXPECT_EQ(disk().minigame_best["coinpush"], sum);  // the best reaches the save
}

TEST_F(CoinPushTest, StartIsRefusedWhileCoinsRest) {
  s->_start();
  s->_press({300, 900});
  // Read after the first start, which has already spent its try.
  const int left = game->arcade_left("coinpush");
  s->_start();
  EXPECT_EQ(game->arcade_left("coinpush"), left);
  EXPECT_EQ(s->coins_left(), 7);
}

TEST_F(CoinPushTest, CoinsOnThePushersTopAreShedInBoundedTime) {
  // Coins laid on the pusher's top at every part of it, at several points of its travel.
  for (int phase = 0; phase < 4; ++phase) {
    // The extra 0, 45, 90 and 135 frames come on top of the travel made while the earlier coins
    // fell.
    step(phase * 45);
    const eng::Vec2 at = s->pusher_pos();
    for (double dx : {-70.0, -30.0, 0.0, 30.0, 70.0})
      s->_spawn_coin({at.x + dx, at.y - CoinPushScreen::PUSHER_H / 2 - CoinPushScreen::COIN_R - 1});
    const double H = s->arena_size().y;
    int frames = 0;
    auto below = [&] {
      // A coin already taken off the list counts as fallen, so an empty list passes too.
      for (eng::RigidBody* c : s->coins())
        if (c->position().y <= H + 40) return false;
      return true;
    };
    while (!below() && frames < 60 * 20) {
      step(1);
      ++frames;
    }
    EXPECT_TRUE(below()) << "phase " << phase << ": a coin stayed after 20 s";
    // Clears the coins so the next phase waits only for its own.
    for (eng::RigidBody* c : s->coins()) c->queue_free();
    step(1);
  }
}

TEST_F(CoinPushTest, ACoinDroppedAtTheEdgeIsPushedInward) {
  s->_start();
  const double W = s->arena_size().x;
  s->_press({-100, 300});
  s->_press({W + 100, 300});
  auto cs = s->coins();
  ASSERT_EQ(cs.size(), 2u);
  EXPECT_DOUBLE_EQ(cs[0]->position().x, 40);
  EXPECT_DOUBLE_EQ(cs[1]->position().x, W - 40);
  step(20);
  cs = s->coins();
  ASSERT_EQ(cs.size(), 2u);
  // The coin's rim may pass x = 20, or W - 20 on the other side, by one unit at most.
  EXPECT_GE(cs[0]->position().x, 20 + CoinPushScreen::COIN_R - 1);
  EXPECT_LE(cs[1]->position().x, W - 20 - CoinPushScreen::COIN_R + 1);
}

TEST_F(CoinPushTest, ThePusherTurnsAtBothEnds) {
  const double W = s->arena_size().x;
  double lo = 1e9, hi = -1e9;
  // 14 seconds of frames have to take in both ends; the tolerance of 4 allows for sampling once a
  // frame.
  for (int i = 0; i < 60 * 14; ++i) {
    step(1);
    lo = std::min(lo, s->pusher_pos().x);
    hi = std::max(hi, s->pusher_pos().x);
  }
  EXPECT_NEAR(lo, 110, 4);
  EXPECT_NEAR(hi, W - 240, 4);
}
