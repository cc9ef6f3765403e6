// The guest service's own rules on a live board: the frame's marks on every body (typed, kept
// while the body lives, written through to the tags the bounce rule reads), the pre-rolled
// craving of the next guest, the bars strip riding upright over its ball and held inside the
// board, and the happy count of the wave.
#include <gtest/gtest.h>

#include <cmath>

#include "board3.h"
#include "screens/board/BoardDraw.h"
#include "screens/dinner/BodyMarks.h"

TEST_F(Board3, MarksAreAbsentUntilWrittenAndGoWithTheirBody) {
  build();
  BodyMarks& marks = screen->service().marks();
  eng::Ref<eng::RigidBody> a(screen->service().spawn(""));
  eng::Ref<eng::RigidBody> b(screen->service().spawn(""));
  ASSERT_TRUE(a && b);
  // Seated: born now, not launched, neither left nor fading.
  const BodyMarks::Marks* m = marks.find(a.get());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->born_ms, static_cast<int64_t>(eng::clock().msec()));
  EXPECT_FALSE(m->launched || m->left || m->fading);
  frames(20);  // past the lane's 0.22 s launch
  EXPECT_TRUE(marks.find(a.get())->launched);
  // Leaving and coming back; the marks are the table's only, never string tags on the body.
  marks.set_left(b.get(), true);
  EXPECT_TRUE(marks.left(b.get()));
  EXPECT_FALSE(b->has_meta("done"));
  marks.set_left(b.get(), false);
  EXPECT_FALSE(marks.left(b.get()));
  EXPECT_FALSE(b->has_meta("done"));
  // The exit fade marks the body fading; once it is freed, its marks are forgotten.
  screen->service().exit(a.get(), 0);
  EXPECT_TRUE(marks.left(a.get()) && marks.fading(a.get()));
  EXPECT_FALSE(a->has_meta("sinking"));
  frames(60);
  EXPECT_FALSE(a.valid());
  // Gone bodies' marks are swept once they outnumber the live ones by the slack.
  std::vector<eng::Ref<eng::RigidBody>> crowd;
  for (size_t i = 0; i < BodyMarks::SLACK + 2; ++i) crowd.emplace_back(screen->service().spawn(""));
  frame();
  EXPECT_EQ(marks.size(), crowd.size() + 2);  // the first guest's marks wait for the sweep
  for (auto& c : crowd) screen->service().exit(c.get(), 0);
  frames(60);
  EXPECT_EQ(marks.size(), 1u);
  EXPECT_NE(marks.find(b.get()), nullptr);  // the guest still on the board keeps its marks
  EXPECT_NE(screen->service().guest(b.get()), nullptr);
}

TEST_F(Board3, TheNextGuestTakesThePreRolledCraving) {
  build();
  GuestService& s = screen->service();
  ASSERT_TRUE(s.craving_rolled());  // rolled at the build on the normal dinner
  for (int i = 0; i < 4; ++i) {
    const Craving next = s.next_craving();
    eng::RigidBody* ball = s.spawn("");
    const GuestRecord* rec = s.guest(ball);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->crave, next.cls) << i;
    EXPECT_EQ(rec->fav_dish, next.fav) << i;
    EXPECT_EQ(rec->crave_specific, next.specific) << i;
  }
  // A walk-in boss craves nothing and leaves the roll for the next guest.
  const Craving next = s.next_craving();
  eng::RigidBody* boss = s.spawn("grumbo");
  EXPECT_TRUE(s.guest(boss)->crave.empty());
  EXPECT_EQ(s.next_craving().cls, next.cls);
}

namespace {
/// The bars strip's drawing over a guest, or nullptr.
BoardDraw* bars_of(eng::Node* ball) {
  eng::Node* holder = ball->find_child("BarsVis");
  return holder ? dynamic_cast<BoardDraw*>(holder->find_child("Bars")) : nullptr;
}
}  // namespace

TEST_F(Board3, TheBarsStripRidesUprightOverItsBallAndHidesWhenItLeaves) {
  game->layout = {entry(0.5, 0.5, "roundy")};
  build();
  GuestService& s = screen->service();
  eng::RigidBody* ball = s.spawn("");
  ASSERT_NE(ball, nullptr);
  frames(40);  // launched and rolling
  BoardDraw* strip = bars_of(ball);
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->visible());
  for (int f = 0; f < 30; ++f) {
    frame();
    // Upright whatever the ball's turn, and 22 px left of and 26 px over its centre unless an
    // edge holds it inside the board.
    const eng::Transform2D xf = strip->global_transform();
    EXPECT_NEAR(std::remainder(xf.rotation(), 2 * M_PI), 0.0, 1e-9);
    const eng::Vec2 off = xf.origin() - ball->global_position();
    const eng::Vec2 at = ball->position();
    if (at.x > BattleScreen::WALL_T + 40 && at.y > BattleScreen::TOPB + 40 &&
        at.x < screen->bw() - 200 && at.y < screen->bh() - 100) {
      EXPECT_NEAR(off.x, -22.0, 1e-6);
      EXPECT_NEAR(off.y, -26.0, 1e-6);
    }
  }
  s.exit(ball, 0);
  frame();
  EXPECT_FALSE(strip->visible());
}

TEST_F(Board3, AnEdgeHoldsTheStripOfATurnedBallInsideTheBoard) {
  build();
  GuestService& s = screen->service();
  eng::RigidBody* ball = s.spawn("");
  ASSERT_NE(ball, nullptr);
  frame();
  const eng::Vec2 board = screen->world->global_position();
  // At each spot and turn, the strip's corner on the board, px.
  struct Case {
    eng::Vec2 at;
    double turn;
    eng::Vec2 corner;
  };
  const double left = BattleScreen::WALL_T + 8, top = BattleScreen::TOPB + 6;
  const Case cases[] = {
      {{300, 400}, 0.0, {278, 374}},                              // in the open
      {{300, 400}, 2.5, {278, 374}},                              // turned: the same place
      {{left + 5, 400}, -1.2, {left, 374}},                       // held off the left band
      {{300, top + 10}, 0.7, {278, top}},                         // under the banner
      {{left + 2, top + 3}, 4.0, {left, top}},                    // in the corner
      {{300, screen->bh() - 10}, 1.0, {278, screen->bh() - 70}},  // over the exit row
  };
  for (const Case& c : cases) {
    ball->set_position(c.at);
    ball->set_rotation(c.turn);
    s.strips_tick(screen->_balls());
    BoardDraw* strip = bars_of(ball);
    ASSERT_NE(strip, nullptr);
    const eng::Transform2D xf = strip->global_transform();
    EXPECT_NEAR(std::remainder(xf.rotation(), 2 * M_PI), 0.0, 1e-9) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(xf.origin().x - board.x, c.corner.x, 1e-6) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(xf.origin().y - board.y, c.corner.y, 1e-6) << c.at.x << "," << c.at.y;
  }
  // A guest on its way out keeps no strip showing; back in play, it shows again.
  s.marks().set_left(ball, true);
  s.strips_tick(screen->_balls());
  EXPECT_FALSE(bars_of(ball)->visible());
  s.marks().set_left(ball, false);
  s.strips_tick(screen->_balls());
  EXPECT_TRUE(bars_of(ball)->visible());
}

TEST_F(Board3, AGuestSeenHappyOnceCountsAsFedWhenItLeavesAndNoOtherBodyDoes) {
  build();
  GuestService& s = screen->service();
  std::vector<eng::Ref<eng::RigidBody>> bodies = {s.spawn(""), s.spawn(""), s.spawn("grumbo")};
  bodies.emplace_back(screen->world->add<eng::RigidBody>("Stone"));  // a body with no record
  frame();
  GuestRecord* happy = s.guest(bodies[0].get());
  ASSERT_NE(happy, nullptr);
  happy->happy_lv = 1;
  frame();
  happy->happy_lv = 0;  // seen happy once is enough
  frame();
  const int fed = screen->waves().fed();
  for (const auto& ref : bodies) {
    s.forget(ref.get());
    ref->queue_free();
  }
  frames(2);
  EXPECT_EQ(screen->waves().fed(), fed + 1);
}

TEST_F(Board3, GuestsComingAndGoingKeepEveryPerGuestListInStep) {
  game->layout = {entry(0.3, 0.5, "roundy"), entry(0.7, 0.6, "roundy")};
  build();
  GuestService& s = screen->service();
  std::vector<eng::Ref<eng::RigidBody>> seated;
  for (int i = 0; i < 6; ++i) seated.emplace_back(s.spawn(""));
  frames(30);
  // Every live guest has its record, its marks and its strip over it, and only they have.
  auto in_step = [&](const char* when) {
    const std::vector<eng::RigidBody*> live = guests();
    EXPECT_EQ(s.records().size(), live.size()) << when;
    s.strips_tick(screen->_balls());  // as the next frame would, with the board as it is now
    EXPECT_EQ(s.strips().size(), live.size()) << when;
    EXPECT_LE(s.marks().size(), 2 * live.size() + BodyMarks::SLACK) << when;
    for (eng::RigidBody* b : live) {
      EXPECT_NE(s.marks().find(b), nullptr) << when;
      BoardDraw* strip = bars_of(b);
      ASSERT_NE(strip, nullptr) << when;
      EXPECT_EQ(strip->visible(), !s.marks().left(b)) << when;
    }
  };
  in_step("seated");
  // One leaves in the middle of a frame (a timer of the frame), one takes the exit, one joins.
  const uint64_t gone = seated[1]->id();  // the body itself is freed below
  tree->create_timer(0.001, [&s, ref = seated[1]] {
    if (eng::RigidBody* b = ref.get()) {
      s.forget(b);
      b->queue_free();
    }
  });
  s.exit(seated[3].get(), 0);
  seated.emplace_back(s.spawn(""));
  frame();
  EXPECT_EQ(seated[1].get(), nullptr);
  EXPECT_EQ(s.records().find(gone), nullptr);
  frames(3);
  in_step("after the changes");
  // The exit fade ends and its guest goes with its record; the others roll on.
  seconds(3.0);
  EXPECT_EQ(seated[3].get(), nullptr);
  in_step("after the exit");
  // Guests pass through several times over; the lists follow.
  for (int round = 0; round < 3; ++round) {
    for (eng::RigidBody* b : guests())
      if (!s.marks().left(b) && !b->frozen()) {
        s.exit(b, round % 3);
        break;
      }
    s.spawn("");
    s.spawn("");
    seconds(1.0);
    in_step("a round");
  }
  // The screen leaves with guests on the board: nothing the lists kept is touched again.
  ASSERT_FALSE(guests().empty());
  screen->queue_free();
  screen = nullptr;
  frames(5);
}
