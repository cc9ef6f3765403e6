// The boss challenge: the reward and countdown texts, a refusal that spends nothing, the
// countdown turning to ready without a rebuild, a refused switch keeping the request, and the
// timers' rule for a clock set back.
#include <gtest/gtest.h>

#include "RoadFixture.h"
#include "engine/Clock.h"
#include "screens/BossScreen.h"

using road_test::RoadTest;

TEST(BossTexts, RewardCountdownAndClock) {
  EXPECT_EQ(BossScreen::reward_text(3),
            "Reward: 120 gems + 300 gold\nDamage carries over if he escapes!");
  EXPECT_EQ(BossScreen::reward_text(1).substr(0, 26), "Reward: 80 gems + 200 gold");
  struct Case {
    int64_t s;
    const char* text;
  };
  for (Case c : {Case{0, "Ready to challenge!"}, Case{-4, "Ready to challenge!"},
                 Case{1, "Next challenge in 0:00:01"}, Case{1800, "Next challenge in 0:30:00"},
                 Case{3661, "Next challenge in 1:01:01"}})
    EXPECT_EQ(BossScreen::countdown_text(c.s), c.text) << c.s;
  EXPECT_EQ(Game::fmt_hms(-9), "0:00:00");
}

TEST_F(RoadTest, GrumboNotReadySpendsNothingAndTheCountdownTurnsReadyInPlace) {
  const int64_t now = eng::clock().unix_time();
  game->boss_next_at = now + 3;
  auto* s = open<BossScreen>("boss");
  ASSERT_NE(s, nullptr);
  eng::Label* line = dynamic_cast<eng::Label*>(named(s, "BossTimer"));
  eng::Button* go = button(s, "Challenge");
  ASSERT_NE(line, nullptr);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(line->text(), "Next challenge in 0:00:03");
  EXPECT_EQ(go->modulate(), BossScreen::DIM);
  EXPECT_FALSE(go->disabled());
  press(go);
  EXPECT_NE(texts(tree->root()).find("Grumbo is still full! 0:00:03"), std::string::npos);
  EXPECT_EQ(game->boss_next_at, now + 3);
  EXPECT_TRUE(game->boss_requested.empty());
  EXPECT_EQ(screen_kind(), "BossScreen");
  step(shell2_test::frames_for(3.1));
  EXPECT_EQ(named(s, "BossTimer"), line);  // the same label: no rebuild
  EXPECT_EQ(line->text(), "Ready to challenge!");
  EXPECT_EQ(go->modulate(), (eng::Color{1, 1, 1, 1}));
}

TEST_F(RoadTest, AReadyChallengeRefusedByTheShellKeepsItsRequest) {
  auto* s = open<BossScreen>("boss");
  ASSERT_NE(s, nullptr);
  game->minigame_active = "sudoku";
  press(button(s, "Challenge"));
  // Spent and requested before the switch, as for a switch that goes through.
  EXPECT_EQ(game->boss_requested, "grumbo");
  EXPECT_EQ(game->boss_cooldown_left(), Game::BOSS_COOLDOWN_S);
  EXPECT_EQ(screen_kind(), "BossScreen");
}

TEST_F(RoadTest, ReadyChallengeGoesToTheDinner) {
  auto* s = open<BossScreen>("boss");
  ASSERT_NE(s, nullptr);
  press(button(s, "Challenge"));
  step(2);
  EXPECT_EQ(screen_kind(), "BattleScreen");
  EXPECT_FALSE(game->boss_ready());
}

TEST_F(RoadTest, FeastedDragoniIsGreyedAndInert) {
  game->_ensure_dragon();
  game->dragon_done = true;
  auto* s = open<BossScreen>("boss");
  ASSERT_NE(s, nullptr);
  eng::Button* feed = button(s, "Feed");
  ASSERT_NE(feed, nullptr);
  EXPECT_EQ(feed->text(), "FEASTED TODAY ✓");
  EXPECT_TRUE(feed->disabled());
  press(feed);
  EXPECT_TRUE(game->boss_requested.empty());
  EXPECT_EQ(screen_kind(), "BossScreen");
}

TEST_F(RoadTest, BossTimersSurviveAClockSetBack) {
  const int64_t now = eng::clock().unix_time();
  // A stamp further ahead than one cooldown cannot come from this clock: it counts as run out.
  game->boss_next_at = now + 10 * Game::BOSS_COOLDOWN_S;
  EXPECT_TRUE(game->boss_ready());
  game->boss_next_at = now + 60;
  EXPECT_EQ(game->boss_cooldown_left(), 60);
  // Dragoni: a day slightly ahead keeps today's food; a new day clears it.
  game->dragon_day = game->_today() + 1;
  game->dragon_dmg = 50;
  game->_ensure_dragon();
  EXPECT_EQ(game->dragon_dmg, 50);
  game->dragon_day = game->_today() - 1;
  game->_ensure_dragon();
  EXPECT_EQ(game->dragon_dmg, 0);
  EXPECT_EQ(game->dragon_day, game->_today());
}
