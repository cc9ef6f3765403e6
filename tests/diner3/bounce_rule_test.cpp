// The bounce rule as a part: the speed boost's gain and ceiling, what a contact does by the thing
// a guest touched, the outcomes of a contact pass by kind, and the object pieces' own effects.
#include <gtest/gtest.h>

#include <functional>

#include "diner3/board3.h"
#include "screens/DinnerRules.h"
#include "screens/GuestRecord.h"
#include "screens/board/BoardSprite.h"
#include "screens/dinner/BounceRule.h"
#include "screens/dinner/ObjectEffects.h"

using eng::Vec2;

namespace {

/// The first dish picture's tint on a peg (white when it has none).
eng::Color dish_tint(eng::Node* peg) {
  for (const auto& c : peg->children())
    if (auto* s = dynamic_cast<BoardSprite*>(c.get());
        s && s->get_meta("kind").as_string() == "dish")
      return s->modulate();
  return eng::colors::WHITE;
}

/// A dot body on the board layer that is awake.
eng::PhysicsBody* awake_dot(BattleScreen* screen) {
  for (const auto& c : screen->world->children())
    if (c->get_meta("dot").truthy() && !screen->dots().sleeping(c.get()))
      return dynamic_cast<eng::PhysicsBody*>(c.get());
  return nullptr;
}

}  // namespace

TEST(BounceRuleBoost, GainHoldsBelowTheCeilingAndSlowGuestsKeepTheirSpeed) {
  struct Case {
    Vec2 in, out;
  };
  const double g = BounceRule::GAIN, top = BounceRule::MAX_SPEED;
  const Case cases[] = {
      {{0, 0}, {0, 0}},                       // at rest: nothing to scale
      {{0.6, 0.0}, {0.6, 0.0}},               // below the least speed: unchanged
      {{1000, 0}, {1000 * g, 0}},             // the gain
      {{-300, 400}, {-300 * g, 400 * g}},     // in every direction
      {{0, -3399}, {0, -top}},                // the gain would pass the ceiling
      {{3000, 4000}, {0.6 * top, 0.8 * top}}  // far past it: held, the direction kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y);
    const Vec2 v = BounceRule::boosted(c.in);
    EXPECT_NEAR(v.x, c.out.x, 1e-9);
    EXPECT_NEAR(v.y, c.out.y, 1e-9);
  }
  GuestRecord heavy;
  heavy.gravmul = 2.0;
  EXPECT_DOUBLE_EQ(BounceRule::gravity(nullptr, 10), DinnerRules::grav(10, 1.0));
  EXPECT_DOUBLE_EQ(BounceRule::gravity(&heavy, 10), DinnerRules::grav(10, 2.0));
}

TEST_F(Board3, AContactCountsByTheThingTheGuestTouched) {
  game->layout = {entry(0.3, 0.45, "roundy"), entry(0.7, 0.45, "arcadecab")};
  build();
  eng::RigidBody* b = screen->_spawn_ball("");
  eng::RigidBody* other = screen->_spawn_ball("");
  ASSERT_NE(b, nullptr);
  ASSERT_NE(other, nullptr);
  GuestRecord* rec = screen->_guest(b);
  ASSERT_NE(rec, nullptr);
  auto* wall = dynamic_cast<eng::PhysicsBody*>(screen->world->find_child("WallL"));
  eng::PhysicsBody* dot = awake_dot(screen);
  ASSERT_NE(wall, nullptr);
  ASSERT_NE(dot, nullptr);
  struct Case {
    const char* what;
    std::function<eng::PhysicsBody*()> body;
    double wait;  ///< seconds since the last case
    int bounces;  ///< counts added
    int wear;     ///< wear added to the table entry
    int64_t gold;
  };
  const Case cases[] = {
      {"wall", [&] { return wall; }, 0.3, 0, 0, 0},
      {"other guest", [&] { return other; }, 0.3, 0, 0, 0},
      {"dot", [&] { return dot; }, 0.3, 1, 0, 0},
      {"table peg", [&] { return peg(0); }, 0.3, 2, 1, 0},
      {"the same peg at once", [&] { return peg(0); }, 0.1, 0, 0, 0},
      {"the same peg later", [&] { return peg(0); }, 0.3, 2, 1, 0},
      {"object piece", [&] { return peg(1); }, 0.3, 2, 0, 10},  // its gold is paid at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::clock().advance(c.wait);
    const int bounces = rec->bounces, wear = game->layout[0].wear;
    const int64_t coins = game->coins;
    eng::PhysicsBody* body = c.body();
    ASSERT_NE(body, nullptr);
    screen->bounce().hit(body, b);
    EXPECT_EQ(rec->bounces - bounces, c.bounces);
    EXPECT_EQ(game->layout[0].wear - wear, c.wear);
    EXPECT_EQ(game->coins - coins, c.gold);
  }
}

TEST_F(Board3, EachContactOutcomeShowsOnItsOwnPegOnceThePassIsOver) {
  game->layout = {entry(0.3, 0.4, "roundy", "sushio"), entry(0.7, 0.4, "picnic", "pizzo"),
                  entry(0.3, 0.65, "bistro", "cuppy")};
  build();
  using O = ContactOutcomes;
  struct Case {
    const char* what;
    O::Outcome outcome;
    int target;  ///< layout index that changes, -1 none
    bool broken, dimmed;
    int64_t gold;
    bool saves;  ///< the floor is saved by the pass
  };
  const Case cases[] = {
      {"table worn out", O::TableWornOut{id(0), screen->_entry_pos(game->layout[0])}, 0, true,
       false, 0, true},
      {"kind broken", O::KindBroken{id(1), screen->_entry_pos(game->layout[1])}, 1, true, false, 0,
       false},
      {"dish rested", O::DishRested{id(2)}, 2, false, true, 0, false},
      {"pay", O::Pay{9}, -1, false, false, 9, false},
  };
  // The wear marks an entry worn out before the rule records it; the pass saves that.
  game->layout[0].broken = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int64_t coins = game->coins;
    std::vector<eng::Color> tints;
    for (int i = 0; i < 3; ++i) tints.push_back(dish_tint(peg(i)));
    screen->bounce().record(c.outcome);
    EXPECT_EQ(screen->bounce().outcomes().pending().size(), 1u);
    frame();
    EXPECT_TRUE(screen->bounce().outcomes().empty());
    if (c.saves) {
      EXPECT_TRUE(saved().layout.at(0).broken);
    }
    EXPECT_EQ(game->coins - coins, c.gold);
    for (int i = 0; i < 3; ++i) {
      const bool named = i == c.target;
      if (named && c.broken) {
        EXPECT_TRUE(screen->pegs.find(id(i))->broken) << i;
        EXPECT_NE(peg(i)->find_child("BrokenTag"), nullptr) << i;
      }
      const eng::Color t = dish_tint(peg(i));
      if (named && c.dimmed) {
        EXPECT_LT(t.r, tints[i].r) << i;
      } else if (!(named && c.broken)) {
        EXPECT_EQ(t.r, tints[i].r) << "untouched " << i;
      }
    }
  }
}

TEST_F(Board3, AnObjectPieceShoutsOncePerGuestAndPaysItsOwnWay) {
  game->layout = {entry(0.3, 0.45, "chair"), entry(0.7, 0.45, "radio")};
  build();
  eng::RigidBody* b = screen->_spawn_ball("");
  ASSERT_NE(b, nullptr);
  GuestRecord* rec = screen->_guest(b);
  ASSERT_NE(rec, nullptr);
  const int bounces = rec->bounces;
  // The chair gives a bounce back and says so once.
  screen->objects().hit("chair", b, peg(0));
  EXPECT_EQ(rec->bounces, bounces);
  EXPECT_TRUE(b->has_meta("said_chair"));
  EXPECT_DOUBLE_EQ(b->gravity_scale(), DinnerRules::grav(rec->bounces, rec->gravmul));
  // The radio feeds the guest.
  const double sat = rec->sat;
  screen->objects().hit("radio", b, peg(1));
  EXPECT_GT(rec->sat, sat);
  EXPECT_FALSE(b->has_meta("said_radio"));  // nothing to say
  // A body without a guest record is left alone.
  screen->objects().hit("chair", nullptr, peg(0));
}
