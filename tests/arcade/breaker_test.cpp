// Food Breaker: hit points and rows by level, pools, pay, the paddle, sinking bricks, and the
// sub-stepped motion that never lets the ball through the paddle.
#include <cmath>

#include "ArcadeFixture.h"
#include "screens/BreakerField.h"
#include "screens/BreakerScreen.h"

using arcade_test::ArcadeTest;
using F = BreakerField;

namespace {
std::vector<F::Dish> one_of_each() {
  return {{"e", "E"}, {"d", "D"}, {"c", "C"}, {"b", "B"}, {"a", "A"}, {"s", "S"}, {"ss", "SS"}};
}
// A field of 1000 x 1200 with no bricks in the way unless a test adds them.
struct Lab {
  eng::Rng rng{11};
  F f{rng, one_of_each()};
  Lab() {
    f.set_size({1000, 1200});
    // One tough brick far from the paddle, so no test levels up by accident.
    f.bricks_mut().push_back({{900, 100}, "e", 99, 99});
  }
};
}  // namespace

TEST(BreakerFieldTest, HitPointsAndRowsGrowWithTheLevel) {
  const struct {
    const char* rarity;
    int level, hp;
  } hp_cases[] = {{"E", 1, 1}, {"D", 3, 1}, {"C", 2, 2}, {"B", 3, 2}, {"A", 1, 3},
                  {"E", 4, 2}, {"C", 7, 3}, {"A", 8, 5}, {"B", 11, 4}};
  for (const auto& c : hp_cases)
    EXPECT_EQ(F::brick_hp(F::rarity_index(c.rarity), c.level), c.hp) << c.rarity << c.level;
  const std::pair<int, int> rows[] = {{1, 3}, {2, 3}, {3, 4}, {4, 4}, {5, 5}, {12, 5}};
  for (const auto& [level, n] : rows) EXPECT_EQ(F::wave_rows(level), n) << level;
}

TEST(BreakerFieldTest, PoolsOpenRaritiesByLevelAndNeverShowSOrSS) {
  Lab lab;
  const std::pair<int, const char*> cases[] = {{1, "e"},    {2, "edc"},   {3, "edc"},   {4, "edcb"},
                                               {5, "edcb"}, {6, "edcba"}, {30, "edcba"}};
  for (const auto& [level, ids] : cases) {
    std::string got;
    for (const F::Dish* d : lab.f.pool(level)) got += d->id;
    EXPECT_EQ(got, ids) << level;
  }
}

TEST(BreakerFieldTest, AnEmptyPoolDealsPlainBricksInsteadOfLevellingUp) {
  eng::Rng rng(3);
  F f(rng, {{"s", "S"}, {"ss", "SS"}});  // nothing a wave may use
  f.set_size({1000, 1200});
  f.start();
  ASSERT_EQ(f.bricks().size(), 18u);
  for (const auto& b : f.bricks()) {
    EXPECT_TRUE(b.id.empty());
    EXPECT_EQ(b.hp, 1);
  }
  for (int i = 0; i < 30; ++i) EXPECT_NE(f.advance(1.0 / 60), F::Event::LevelUp) << i;
  EXPECT_EQ(f.level(), 1);
}

TEST(BreakerFieldTest, PaysTwelvePerBrickAndSixtyPerLevel) {
  EXPECT_EQ(F::reward(0, 1), 60);
  EXPECT_EQ(F::reward(5, 1), 120);
  EXPECT_EQ(F::reward(5, 3), 240);
}

TEST(BreakerFieldTest, PaddleSteersByWhereItIsMetAndClampsTheSpeed) {
  const struct {
    double off, vy, speed;  // ball offset from the paddle centre, fall speed, speed after
  } cases[] = {
      {89, 500, std::hypot(356.0, 500.0)},  // near the very end: +356 px/s sideways
      {0, 900, 760},                        // too fast: capped
      {0, 300, 500},                        // too slow: raised
  };
  for (const auto& c : cases) {
    Lab lab;
    lab.f.point_paddle(500);
    lab.f.set_ball({500 + c.off, lab.f.paddle_y()}, {0, c.vy});
    lab.f.step(0);
    eng::Vec2 v = lab.f.velocity();
    EXPECT_LT(v.y, 0) << c.off;
    EXPECT_GT(v.x, -1e-9) << c.off;
    EXPECT_NEAR(std::hypot(v.x, v.y), c.speed, 1e-6) << c.off;
  }
  // A ball moving up through the paddle line is left alone.
  Lab lab;
  lab.f.point_paddle(500);
  lab.f.set_ball({500, lab.f.paddle_y()}, {0, -600});
  lab.f.step(0);
  EXPECT_DOUBLE_EQ(lab.f.velocity().y, -600);
}

TEST(BreakerFieldTest, TheBallMeetsThePaddleAtTripleSpeedOnALongFrame) {
  Lab lab;
  lab.f.point_paddle(500);
  // x3 on a 50 ms frame: 0.15 s of game time, 114 px of travel at 760 px/s, enough to jump the
  // paddle's 40 px band in one move.
  const eng::Vec2 from{500, lab.f.paddle_y() - 80}, vel{0, 760};
  Lab whole;
  whole.f.point_paddle(500);
  whole.f.set_ball(from, vel);
  whole.f.step(0.15);
  EXPECT_GT(whole.f.velocity().y, 0);  // what one unsplit move would do: straight through
  lab.f.set_ball(from, vel);
  EXPECT_EQ(lab.f.advance(0.15), F::Event::None);
  EXPECT_LT(lab.f.velocity().y, 0);
  EXPECT_LT(lab.f.ball().y, lab.f.paddle_y());
}

TEST(BreakerFieldTest, OneSixtiethFramesRunExactlyThePlainRules) {
  eng::Rng r1(21), r2(21);
  F a(r1, one_of_each()), b(r2, one_of_each());
  a.set_size({1000, 1200});
  b.set_size({1000, 1200});
  a.start();
  b.start();
  for (int i = 0; i < 600; ++i) {
    a.advance(1.0 / 60);
    b.step(1.0 / 60);
  }
  EXPECT_EQ(a.ball().x, b.ball().x);
  EXPECT_EQ(a.ball().y, b.ball().y);
  EXPECT_EQ(a.bricks().size(), b.bricks().size());
}

TEST(BreakerFieldTest, ASinkingBrickEndsTheRush) {
  Lab lab;
  lab.f.start();
  auto& bricks = lab.f.bricks_mut();
  bricks.resize(1);
  bricks[0].pos = {100, 1200 - 100 - 41};  // one sink from the limit
  lab.f.set_ball({800, 300}, {0, 0});      // a ball that hits nothing
  F::Event e = F::Event::None;
  int frames = 0;
  for (; frames < 60 * 8 && e == F::Event::None; ++frames) e = lab.f.advance(1.0 / 60);
  EXPECT_EQ(e, F::Event::BrickSank);
  EXPECT_NEAR(frames / 60.0, 7.0, 0.05);
}

TEST(BreakerFieldTest, ALevelUpKeepsTheDirectionAndSetsTheSpeed) {
  Lab lab;
  lab.f.start();
  auto& bricks = lab.f.bricks_mut();
  bricks.resize(1);
  bricks[0].pos = {500, 400};
  bricks[0].hp = 1;
  lab.f.set_ball({500, 440}, {300, -400});
  EXPECT_EQ(lab.f.advance(1.0 / 60), F::Event::LevelUp);
  EXPECT_EQ(lab.f.level(), 2);
  EXPECT_EQ(lab.f.smashed(), 1);
  EXPECT_EQ(lab.f.bricks().size(), 18u);
  eng::Vec2 v = lab.f.velocity();
  EXPECT_NEAR(std::hypot(v.x, v.y), 560, 1e-9);
  EXPECT_GT(v.x, 0);
  EXPECT_GT(v.y, 0);  // the ball was below the brick: sent down
}

TEST_F(ArcadeTest, BreakerStartsAFrameLaterAndTimesOutAsRushOver) {
  game->minigame_best["breaker"] = 20;
  auto* s = open<BreakerScreen>();
  s->_start();
  EXPECT_TRUE(s->starting());
  EXPECT_EQ(game->minigame_active, "breaker");
  s->_start();  // refused in the waiting frame too
  EXPECT_EQ(game->arcade_left("breaker"), 2);
  EXPECT_NE(label_containing("Finish this rush first!"), nullptr);
  step(1);
  ASSERT_TRUE(s->running());
  EXPECT_DOUBLE_EQ(s->frame().time_left(), 90);
  EXPECT_EQ(s->field().bricks().size(), 18u);
  // Keep the ball out of everything, then let the clock run out with nothing smashed.
  s->field_mut().set_ball({500, 600}, {0, 0});
  s->field_mut().bricks_mut().resize(1);
  const int64_t coins = game->coins;
  s->_process(95.0);  // a frame whose game time runs the clock out
  EXPECT_FALSE(s->running());
  EXPECT_EQ(panel_title(), "RUSH OVER!");
  EXPECT_EQ(game->coins, coins + 60);
  EXPECT_EQ(disk().minigame_best["breaker"], 20);  // level 1 keeps the higher best
}

TEST_F(ArcadeTest, BreakerScreenGoneDuringTheWaitingFrameStartsNothing) {
  auto* s = open<BreakerScreen>();
  s->_start();
  s->queue_free();
  step(2);
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(game->arcade_left("breaker"), 2);
  EXPECT_EQ(panel_title(), "");
}

TEST_F(ArcadeTest, BreakerBallMeetsThePaddleAtX3OnA50msFrame) {
  auto* s = open<BreakerScreen>();
  s->_start();
  step(1);
  ASSERT_TRUE(s->running());
  BreakerField& f = s->field_mut();
  f.bricks_mut().resize(1);
  f.bricks_mut()[0] = {{f.size().x - 60, 60}, "", 99, 99};
  f.point_paddle(f.size().x / 2);
  f.set_ball({f.size().x / 2, f.paddle_y() - 80}, {0, 760});
  tree->set_time_scale(3);
  step(1, 0.05);
  tree->set_time_scale(1);
  EXPECT_TRUE(s->running());
  EXPECT_LT(f.velocity().y, 0);
  EXPECT_LT(f.ball().y, f.paddle_y());
}
