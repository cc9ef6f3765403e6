// The effects with a life of their own after a bounce: the machete guest's chop that comes back,
// the spice burn's steps a second apart, the purple grab that holds a guest and lets it go, and
// the robot's bar that short-circuits it.
#include <gtest/gtest.h>

#include "diner3/board3.h"
#include "screens/DinnerRules.h"
#include "screens/GuestRecord.h"
#include "screens/board/BoardSprite.h"
#include "screens/dinner/ObjectEffects.h"

using eng::Vec2;

namespace {

/// The first dish picture's drawn opacity on a peg (-1 when it has none).
double dish_alpha(eng::Node* peg) {
  for (const auto& c : peg->children())
    if (auto* s = dynamic_cast<BoardSprite*>(c.get());
        s && s->get_meta("kind").as_string() == "dish")
      return s->modulate().a * s->self_modulate().a;
  return -1;
}

struct BoardEffects : Board3 {
  eng::RigidBody* ball = nullptr;
  GuestRecord* rec = nullptr;
  void SetUp() override {
    Board3::SetUp();
    game->layout = {entry(0.5, 0.45, "roundy", "sushio")};
    build();
    ball = screen->_spawn_ball("");
    ASSERT_NE(ball, nullptr);
    rec = screen->_guest(ball);
    ASSERT_NE(rec, nullptr);
    frames(30);  // launched from the lane
  }
};

}  // namespace

TEST_F(BoardEffects, AMacheteGuestChopsOneDishOffForAWhile) {
  screen->objects().add_machete(ball);
  EXPECT_TRUE(rec->machete);
  EXPECT_NE(ball->find_child("Machete"), nullptr);
  ASSERT_EQ(dish_alpha(peg(0)), 1.0);
  eng::clock().advance(0.3);  // past any debounce of the launch
  screen->bounce().hit(peg(0), ball);
  EXPECT_TRUE(rec->chopped_one);
  EXPECT_TRUE(screen->pegs.find(id(0))->chopped);
  frames(30);
  EXPECT_EQ(dish_alpha(peg(0)), 0.0);  // the dish is knocked off
  seconds(ObjectEffects::CHOP_SECS);
  EXPECT_FALSE(screen->pegs.find(id(0))->chopped);
  EXPECT_EQ(dish_alpha(peg(0)), 1.0);
  // One chop per guest: the next bounce leaves the dish on.
  eng::clock().advance(0.3);
  screen->bounce().hit(peg(0), ball);
  EXPECT_FALSE(screen->pegs.find(id(0))->chopped);
}

TEST_F(BoardEffects, TheSpiceBurnFeedsInStepsASecondApartOneBurnAtATime) {
  const int power = 10;
  const std::vector<int> steps = DinnerRules::spice_burn_steps(power);
  screen->objects().spice_burn(ball, power);
  EXPECT_TRUE(rec->burning);
  screen->objects().spice_burn(ball, power);  // a second proc while it burns adds nothing
  double sat = rec->sat;
  for (size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE(k);
    seconds(0.5);
    EXPECT_EQ(rec->sat, sat);  // nothing between the steps
    seconds(0.5);
    EXPECT_GT(rec->sat, sat);
    sat = rec->sat;
  }
  frame();
  EXPECT_FALSE(rec->burning);
  seconds(1.5);
  EXPECT_EQ(rec->sat, sat);  // exactly the steps, no more
}

TEST_F(BoardEffects, ThePurpleGrabHoldsTheGuestThenGivesItsMotionBack) {
  ball->set_velocity({120, -300});
  const Vec2 keep = ball->velocity();
  screen->objects().purple_grab(ball);
  EXPECT_TRUE(rec->grabbed);
  EXPECT_TRUE(ball->frozen());
  const Vec2 at = ball->position();
  seconds(ObjectEffects::GRAB_SECS - 0.2);
  EXPECT_TRUE(ball->frozen());
  EXPECT_EQ(ball->position().x, at.x);
  EXPECT_EQ(ball->position().y, at.y);
  seconds(0.3);
  EXPECT_FALSE(ball->frozen());
  EXPECT_FALSE(rec->grabbed);
  EXPECT_NEAR(ball->velocity().x, keep.x, 40.0);  // it flies on, give or take a few steps
}

TEST_F(BoardEffects, TheRobotsBarShortCircuitsItOnceFull) {
  int full = 1;
  while (!DinnerRules::robot_bar(full).full) ++full;
  const double need = DinnerRules::need_of(game->sat_need(), rec->needmult);
  screen->objects().robot_bar(ball, full - 1);
  EXPECT_FALSE(rec->robot_done);
  EXPECT_LT(rec->sat, need);
  screen->objects().robot_bar(ball, full);
  EXPECT_TRUE(rec->robot_done);
  EXPECT_DOUBLE_EQ(rec->sat, need * 2.0);
  EXPECT_EQ(rec->bstage, 4);
  rec->sat = 0;
  screen->objects().robot_bar(ball, full + 1);  // once only
  EXPECT_EQ(rec->sat, 0);
}
