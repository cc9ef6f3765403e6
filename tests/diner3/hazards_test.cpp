// Adventure bosses and board hazards: how a boss is made from a guest, frost hands, freezing,
// fire breath, ink lines, vomit zones, eating, the rage window, what each hazard does to a
// bounce's power, the end-of-level clean-up, and marks that follow their tables when the layout
// loses an entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board3.h"
#include "engine/CollisionShape.h"
#include "engine/PhysicsMaterial.h"
#include "screens/DinnerRules.h"
#include "screens/board/BoardSprite.h"

using eng::Vec2;
using Mark = Hazards::Mark;

namespace {

bool all_shapes_disabled(eng::PhysicsBody* b) {
  auto shapes = b->shapes();
  return !shapes.empty() &&
         std::all_of(shapes.begin(), shapes.end(), [](auto* s) { return s->disabled(); });
}

int status_icons(eng::Node* peg) {
  int n = 0;
  for (const auto& c : peg->children())
    if (c->get_meta("kind").as_string() == "status") ++n;
  return n;
}

eng::Color dish_tint(eng::Node* peg) {
  for (const auto& c : peg->children())
    if (auto* s = dynamic_cast<BoardSprite*>(c.get());
        s && s->get_meta("kind").as_string() == "dish")
      return s->modulate();
  return {};
}

/// Four tables far apart, three with a dish, on a running adventure level.
struct BoardHazards : Board3 {
  void SetUp() override {
    Board3::SetUp();
    game->layout = {entry(0.25, 0.35, "roundy", "sushio"), entry(0.75, 0.35, "picnic", "pizzo"),
                    entry(0.25, 0.65, "bistro", "cuppy"), entry(0.75, 0.65, "roundy")};
    game->adventure_level = 3;
    game->adv_start();
    build();
    screen->adventure().drop_schedule();  // no wave: the tests drop their own bosses and guests
  }
  Vec2 at(int i) const { return screen->_entry_pos(game->layout[i]); }
};

}  // namespace

// ===== Geometry and marks =======================================================================

TEST(HazardGeometry, SegmentAndLineDistances) {
  struct Case {
    Vec2 p, a, b;
    double dist;
  };
  const Case cases[] = {
      {{5, 3}, {0, 0}, {10, 0}, 3},   // over the middle
      {{-3, 4}, {0, 0}, {10, 0}, 5},  // past the start: to the end point
      {{13, 4}, {0, 0}, {10, 0}, 5},  // past the end
      {{3, 4}, {0, 0}, {0, 0}, 5},    // a point segment
  };
  for (const Case& c : cases) EXPECT_NEAR(Hazards::point_seg_dist(c.p, c.a, c.b), c.dist, 1e-12);
  const Vec2 d = Vec2{1, 1}.normalized();
  EXPECT_NEAR(Hazards::line_dist({10, 0}, {0, 0}, d), 10 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(Hazards::line_dist({500, 500}, {0, 0}, d), 0.0, 1e-9);  // far along the line
}

TEST(HazardMarks, EachTableIsMarkedOnceAndTheEndForgetsEverything) {
  Hazards hz([] { return Hazards::Board{}; });  // no board: only the marks
  EXPECT_TRUE(hz.mark(Mark::Burnt, 2));
  EXPECT_FALSE(hz.mark(Mark::Burnt, 2));
  EXPECT_TRUE(hz.mark(Mark::Frozen, 2));  // each kind keeps its own set
  EXPECT_TRUE(hz.has(Mark::Burnt, 2));
  EXPECT_FALSE(hz.has(Mark::Penned, 2));
  EXPECT_EQ(hz.marks(Mark::Burnt), (std::vector<int64_t>{2}));
  hz.vomit({100, 100});  // without a board layer the zone still counts
  EXPECT_TRUE(hz.near_vomit({100 + Hazards::VOMIT_R - 1, 100}));
  EXPECT_FALSE(hz.near_vomit({100 + Hazards::VOMIT_R, 100}));
  hz.freeze(0);  // no pegs: nothing to freeze
  EXPECT_EQ(hz.marks(Mark::Frozen), (std::vector<int64_t>{2}));
  hz.set_rage(true);
  hz.clear();
  for (Mark m : {Mark::Eaten, Mark::Burnt, Mark::Frozen, Mark::Penned})
    EXPECT_TRUE(hz.marks(m).empty());
  EXPECT_TRUE(hz.vomit_zones().empty());
  EXPECT_TRUE(hz.rage());  // the rage window belongs to its boss, not to the clean-up
}

TEST_F(BoardHazards, EvictingAnEntryKeepsEveryMarkOnItsTable) {
  screen->hazards().eat(peg(2));  // the bistro is eaten
  screen->hazards().mark(Mark::Burnt, id(3));
  screen->hazards().mark(Mark::Frozen, id(1));
  screen->hazards().mark(Mark::Penned, id(0));
  screen->hazards().mark(Mark::Penned, id(3));
  screen->editor().evict(1);  // the picnic leaves: the others slide down, marks and all
  ASSERT_EQ(game->layout.size(), 3u);
  EXPECT_EQ(screen->hazards().marks(Mark::Eaten), ids({1}));
  EXPECT_EQ(screen->hazards().marks(Mark::Burnt), ids({2}));
  EXPECT_TRUE(screen->hazards().marks(Mark::Frozen).empty());  // the picnic's own mark went with it
  EXPECT_EQ(screen->hazards().marks(Mark::Penned), ids({0, 2}));
  screen->peg_builder().refresh();
  EXPECT_EQ(game->layout[1].table, "bistro");
  EXPECT_EQ(peg(1), nullptr);  // still eaten
  EXPECT_NE(peg(0), nullptr);
  EXPECT_NE(peg(2), nullptr);
}

// ===== Freezing and frost hands =================================================================

TEST_F(BoardHazards, AFrozenTableLetsGuestsThroughUntilTheLevelEnds) {
  screen->hazards().freeze(id(0));
  screen->hazards().freeze(id(0));  // not frozen twice
  screen->hazards().freeze(-1);     // no table
  screen->hazards().freeze(999);    // no such entry
  EXPECT_EQ(screen->hazards().marks(Mark::Frozen), ids({0}));
  ASSERT_NE(peg(0), nullptr);
  EXPECT_TRUE(all_shapes_disabled(peg(0)));
  EXPECT_EQ(status_icons(peg(0)), 1);
  EXPECT_NEAR(dish_tint(peg(0)).a, 0.45f, 1e-6);
  // A guest dropped straight onto it falls through.
  auto* probe = screen->world->add<eng::RigidBody>("Probe");
  probe->add_shape(eng::Shape2D::circle(13));
  probe->set_position(at(0) - Vec2{0, 120});
  probe->set_velocity({0, 400});
  for (int i = 0; i < 90 && probe->position().y < at(0).y + 40; ++i) frame();
  EXPECT_GE(probe->position().y, at(0).y + 40);
  EXPECT_NEAR(probe->position().x, at(0).x, 2.0);
  probe->queue_free();
  // The end of the level makes it solid again, untinted and without its icon.
  screen->_adv_cleanup();
  frame();
  EXPECT_TRUE(screen->hazards().marks(Mark::Frozen).empty());
  ASSERT_NE(peg(0), nullptr);
  EXPECT_FALSE(all_shapes_disabled(peg(0)));
  EXPECT_EQ(status_icons(peg(0)), 0);
}

TEST_F(BoardHazards, AFrostHandFreezesTheFirstTableItTouchesAndGoes) {
  auto* boss = screen->bosses().spawn("yeti");
  ASSERT_NE(boss, nullptr);
  auto hands = named("FrostHand");
  ASSERT_EQ(hands.size(), 2u);
  frame();
  eng::Ref<eng::RigidBody> left(dynamic_cast<eng::RigidBody*>(hands[0]));
  eng::Ref<eng::RigidBody> right(dynamic_cast<eng::RigidBody*>(hands[1]));
  ASSERT_TRUE(left && right);
  EXPECT_LT(left->velocity().x, 0);  // one to each side
  EXPECT_GT(right->velocity().x, 0);
  EXPECT_LT(left->position().x, right->position().x);
  // Park the right hand high up in a corner; send the left one straight down onto the bistro.
  right->teleport({80, 130});
  right->set_freeze(true);
  left->teleport(at(2) - Vec2{0, 46});
  left->set_velocity({0, 500});
  for (int i = 0; i < 60 && left; ++i) frame();
  EXPECT_FALSE(left) << "a spent hand is freed";
  EXPECT_EQ(screen->hazards().marks(Mark::Frozen), ids({2}));
  // A body that is not a table is ignored; a table freezes; a spent hand freezes nothing more.
  screen->bosses().hand_hit(dynamic_cast<eng::PhysicsBody*>(screen->world->find_child("WallL")),
                            right.get());
  EXPECT_FALSE(right->has_meta("spent"));
  screen->bosses().hand_hit(peg(3), right.get());
  screen->bosses().hand_hit(peg(1), right.get());
  EXPECT_EQ(screen->hazards().marks(Mark::Frozen), ids({2, 3}));
  frame();
  EXPECT_TRUE(named("FrostHand").empty());
}

TEST_F(BoardHazards, TheCleanUpTakesFrostHandsAway) {
  screen->bosses().spawn("yeti");
  ASSERT_EQ(named("FrostHand").size(), 2u);
  screen->_adv_cleanup();
  frame();
  EXPECT_TRUE(named("FrostHand").empty());
}

// ===== Fire, ink, vomit and eating ==============================================================

TEST_F(BoardHazards, FireBurnsDishesNearItsLineButNotFrozenOnes) {
  screen->hazards().freeze(id(3));  // a bare table: never burnt anyway
  screen->hazards().freeze(id(2));
  // A 45-degree line down to the right through the sushio (0) and, below it, the bistro (2)?
  // The bistro sits straight below the sushio, so the line through the sushio misses it; aim
  // at the sushio from the top edge.
  const Vec2 d = Vec2{1, 1}.normalized();
  const Vec2 o{at(0).x - at(0).y, 0};
  screen->hazards().breath_at(o, d);
  EXPECT_EQ(screen->hazards().marks(Mark::Burnt), ids({0}));
  const eng::Color t = dish_tint(peg(0));
  EXPECT_NEAR(t.g, 0.6f, 1e-6);
  EXPECT_EQ(status_icons(peg(0)), 1);
  EXPECT_EQ(named("Flame").size(), 1u);
  seconds(0.8);
  EXPECT_TRUE(named("Flame").empty());  // the strip fades, the burn stays
  // A burnt dish later frozen stays in both sets; a frozen one is not burnt by a second sweep.
  screen->hazards().freeze(id(0));
  screen->hazards().breath_at({at(2).x - at(2).y, 0}, d);
  EXPECT_EQ(screen->hazards().marks(Mark::Burnt), ids({0}));
  EXPECT_TRUE(std::find(screen->hazards().marks(Mark::Frozen).begin(),
                        screen->hazards().marks(Mark::Frozen).end(),
                        id(0)) != screen->hazards().marks(Mark::Frozen).end());
  screen->_adv_cleanup();
  EXPECT_TRUE(screen->hazards().marks(Mark::Burnt).empty());
}

TEST_F(BoardHazards, InkSpoilsDishesCloserThan60AndBouncesGuestsFor5s) {
  // 59 px above the sushio: touched. 60 px above the pizzo: missed.
  screen->hazards().ink_at(at(0) + Vec2{-120, -59}, at(0) + Vec2{120, -59});
  screen->hazards().ink_at(at(1) + Vec2{-120, -60}, at(1) + Vec2{120, -60});
  EXPECT_EQ(screen->hazards().marks(Mark::Penned), ids({0}));
  EXPECT_EQ(dish_tint(peg(0)).r, eng::Color::hex("c88ae0").r);
  EXPECT_EQ(named("Ink").size(), 2u);
  EXPECT_EQ(named("InkLine").size(), 2u);
  seconds(5.1);
  EXPECT_TRUE(named("Ink").empty());  // the bouncy segment goes after 5 s
  seconds(0.5);
  EXPECT_TRUE(named("InkLine").empty());
  EXPECT_EQ(screen->hazards().marks(Mark::Penned), ids({0}));  // the spoil lasts the level
  screen->_adv_cleanup();
  EXPECT_TRUE(screen->hazards().marks(Mark::Penned).empty());
  EXPECT_EQ(dish_tint(peg(0)).r, 1.0f);
}

TEST_F(BoardHazards, VomitZonesAndEatenTablesLastUntilTheCleanUp) {
  screen->hazards().vomit(at(1));
  screen->hazards().vomit(at(1) + Vec2{40, 0});
  EXPECT_EQ(screen->hazards().vomit_zones().size(), 2u);
  EXPECT_EQ(named("Vomit").size(), 2u);
  screen->hazards().eat(peg(2));
  frame();
  EXPECT_EQ(screen->hazards().marks(Mark::Eaten), ids({2}));
  EXPECT_EQ(peg(2), nullptr);
  screen->peg_builder().refresh();  // a rebuild during the level keeps it away
  EXPECT_EQ(peg(2), nullptr);
  EXPECT_EQ(screen->pegs.size(), game->layout.size());
  EXPECT_EQ(game->layout[2].table, "bistro");  // the layout itself is untouched
  screen->_adv_cleanup();
  frame();
  EXPECT_TRUE(screen->hazards().vomit_zones().empty());
  EXPECT_TRUE(named("Vomit").empty());
  EXPECT_NE(peg(2), nullptr);
}

TEST(HazardPower, EachHazardChangesAFedBouncesPower) {
  DinnerRules::PowerIn base;
  base.has_dish = true;
  base.dish_power = 40;
  struct Case {
    const char* what;
    void (*set)(DinnerRules::PowerIn&);
    int power;
  };
  const Case cases[] = {
      {"plain", [](DinnerRules::PowerIn&) {}, 40},
      {"burnt x1.25", [](DinnerRules::PowerIn& in) { in.burnt = true; }, 50},
      {"penned x0.1", [](DinnerRules::PowerIn& in) { in.penned = true; }, 4},
      {"vomit halves", [](DinnerRules::PowerIn& in) { in.near_vomit = true; }, 20},
      {"rage x0.01, at least 1", [](DinnerRules::PowerIn& in) { in.rage = true; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DinnerRules::PowerIn in = base;
    c.set(in);
    EXPECT_EQ(DinnerRules::bounce_power(in).power, c.power);
  }
}

// ===== Bosses ===================================================================================

TEST_F(BoardHazards, ABossIsAnOrdinaryGuestScaledAndTagged) {
  auto* kid = screen->bosses().spawn("kid");
  ASSERT_NE(kid, nullptr);
  const GuestRecord* rec = screen->service().guest(kid);
  ASSERT_NE(rec, nullptr);
  const auto& info = Game::BOSS_INFO["kid"];
  EXPECT_EQ(rec->adv_boss, "kid");
  EXPECT_EQ(rec->passes, 5);
  EXPECT_DOUBLE_EQ(rec->needmult, info.need);
  EXPECT_EQ(rec->crave, "sweet");
  EXPECT_TRUE(rec->boss.empty());  // not a walk-in boss
  EXPECT_DOUBLE_EQ(kid->mass(), 1.0);
  EXPECT_NEAR(kid->shapes().front()->shape().radius, BattleScreen::BALL_R * 1.3 * info.scale, 1e-9);
  ASSERT_NE(kid->material(), nullptr);
  EXPECT_DOUBLE_EQ(kid->material()->bounce, 0.92);
  EXPECT_DOUBLE_EQ(kid->material()->friction, 1.0);
  // Any other boss craves the level's class.
  auto* cook = screen->bosses().spawn("cook");
  EXPECT_EQ(screen->service().guest(cook)->crave, game->adv_crave(game->adventure_level));
}

TEST_F(BoardHazards, TheRageWindowSlowsEverythingThenEndsWithBounce06) {
  eng::Ref<eng::RigidBody> boss(screen->bosses().spawn("bramblo"));
  eng::Ref<eng::RigidBody> guest(screen->service().spawn(""));
  ASSERT_TRUE(boss && guest);
  frames(30);  // launched
  seconds(4.4);
  EXPECT_FALSE(screen->hazards().rage());
  const double fast = guest->velocity().length();
  seconds(0.2);
  ASSERT_TRUE(screen->hazards().rage());
  ASSERT_TRUE(boss && guest);
  EXPECT_LT(guest->velocity().length(), 0.5 * fast + 60.0);  // almost stopped, then falls again
  EXPECT_DOUBLE_EQ(guest->material()->bounce, 0.9);
  EXPECT_DOUBLE_EQ(boss->material()->bounce, 0.9);
  seconds(5.0);
  EXPECT_FALSE(screen->hazards().rage());
  if (guest) {
    EXPECT_DOUBLE_EQ(guest->material()->bounce, 0.6);
  }
  if (boss) {
    EXPECT_DOUBLE_EQ(boss->material()->bounce, 0.6);
  }
  // Once the level is over, no new rage starts.
  game->adv_complete(false);
  seconds(11.0);
  EXPECT_FALSE(screen->hazards().rage());
}
