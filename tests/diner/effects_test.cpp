// The board's short effects run by one step each: the leg clock keeps the engine's tween timing,
// the experience motes and the ring ripples start, move, end and leave nothing behind, and a
// board that goes mid-effect takes its effects with it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "diner_fixture.h"
#include "engine/CanvasItem.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "screens/board/AlphaFades.h"
#include "screens/board/LegClock.h"
#include "screens/board/RippleLayer.h"
#include "screens/dinner/XpMotes.h"

using eng::Vec2;

TEST(LegClock, CountsFrameTimesAsATweenDoes) {
  // A linear tween of x from 0 to 1 shows its progress as x; the clock must answer the same
  // numbers on the same frames, waits and uneven frames included.
  struct Case {
    double delay, secs;
    std::vector<double> dts;
  };
  const Case cases[] = {
      {0.0, 0.3, std::vector<double>(25, 1.0 / 60.0)},
      {0.22, 0.42, std::vector<double>(45, 1.0 / 60.0)},
      {0.05, 0.25, {0.01, 0.07, 0.0, 0.033, 0.1, 0.02, 0.2}},
      {0.0, 0.0, {1.0 / 60.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secs);
    eng::Node2D node;
    eng::Tween tw(nullptr);
    tw.tween_property(&node, "position:x", 1.0, c.secs)
        .trans(eng::Trans::Linear)
        .ease(eng::Ease::In)
        .delay(c.delay);
    board::LegClock clock{c.delay, c.secs};
    for (size_t f = 0; f < c.dts.size(); ++f) {
      SCOPED_TRACE(f);
      const bool running = tw.step(c.dts[f]);
      double used = 0.0;
      const double t = clock.step(c.dts[f], used);
      EXPECT_LE(used, c.dts[f]);
      if (t >= 0.0) {
        EXPECT_EQ(t, node.position().x);
      }
      EXPECT_EQ(clock.done, !running);
    }
    EXPECT_TRUE(clock.done);
  }
}

TEST(LegClock, ProgressFromTheStartTimeAgreesWithTheClock) {
  // Effects worked out from their start time when drawn must show what a clock stepped every
  // frame would: the same progress to rounding, and the end on the same frame.
  struct Case {
    double delay, secs;
    std::vector<double> dts;
  };
  std::vector<double> uneven;
  for (int f = 0; f < 60; ++f) uneven.push_back(f % 3 == 0 ? 0.004 : (f % 3 == 1 ? 0.03 : 0.017));
  const Case cases[] = {
      {0.0, 0.3, std::vector<double>(25, 1.0 / 60.0)},
      {0.22, 0.42, std::vector<double>(45, 1.0 / 60.0)},
      {0.0, 0.55, std::vector<double>(40, 1.0 / 60.0)},
      {0.05, 0.25, uneven},
      {0.0, 0.0, {1.0 / 60.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secs);
    board::LegClock clock{c.delay, c.secs};
    double since = 0.0;
    for (size_t f = 0; f < c.dts.size(); ++f) {
      SCOPED_TRACE(f);
      double used = 0.0;
      const double t = clock.step(c.dts[f], used);
      since += c.dts[f];
      const double p = board::run_progress(since - c.delay, c.secs);
      if (t >= 0.0) {
        EXPECT_NEAR(p, t, 1e-12);
      } else {
        EXPECT_EQ(p, 0.0);
      }
      EXPECT_EQ(p >= 1.0, clock.done);
    }
  }
  EXPECT_EQ(board::run_progress(0.0, 0.0), 0.0);  // nothing has run yet
}

TEST_F(DinerBoard, ExperienceMotesFlyToTheTopAndLeaveNothing) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 900);
  GuestExit& exits = screen->service().exits();
  EXPECT_EQ(exits.motes(), nullptr);  // nothing is made before the first burst
  const size_t tweens = tree->tween_count();
  exits.xp_particles({300, 600});
  EXPECT_EQ(tree->tween_count(), tweens) << "no tween per mote";
  XpMotes* motes = exits.motes();
  ASSERT_NE(motes, nullptr);
  ASSERT_EQ(motes->count(), 6u);
  EXPECT_EQ(motes->z_index(), XpMotes::Z);
  const Vec2 first0 = motes->position_of(0), last0 = motes->position_of(5);
  frame();
  // The first mote swings out at once; the last waits its turn in the burst.
  EXPECT_NE(motes->position_of(0), first0);
  EXPECT_EQ(motes->position_of(5), last0);
  EXPECT_EQ(motes->alpha_of(0), 1.0f);
  exits.xp_particles({200, 500});  // a second burst shares the node
  EXPECT_EQ(exits.motes(), motes);
  EXPECT_EQ(motes->count(), 12u);
  frames(40);  // the first burst is in its flight, fading
  EXPECT_LT(motes->alpha_of(0), 1.0f);
  EXPECT_LT(motes->position_of(0).y, first0.y);
  frames(20);  // 0.15 s of stagger and 0.8 s of flight later: all landed
  EXPECT_EQ(motes->count(), 0u);
  size_t mote_nodes = 0;
  for (const auto& c : screen->children()) mote_nodes += c->name() == "XpMotes" ? 1 : 0;
  EXPECT_EQ(mote_nodes, 1u);
}

TEST_F(DinerBoard, RingRipplesGrowFadeAndGo) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 900);
  // A guest's touch of a dot rings it.
  auto* dot = dynamic_cast<eng::StaticBody*>(screen->dots().nodes().front().get());
  ASSERT_NE(dot, nullptr);
  auto* guest = ball({200, 200});
  guest->set_freeze(true);
  screen->service().records().of(guest->id()) = GuestRecord{};
  screen->dots().hit(dot, guest);
  board::RippleLayer* rings = screen->fx().ripples(screen->world.get());
  ASSERT_NE(rings, nullptr);
  ASSERT_EQ(rings->count(), 1u);
  EXPECT_EQ(rings->centre_of(0), dot->position());
  EXPECT_EQ(rings->z_index(), board::RippleLayer::Z);
  screen->fx().ripple(screen->world.get(), {100, 100}, {1, 1, 1, 0.8f}, 0.5, 2.0, 0.2);
  EXPECT_EQ(rings->count(), 2u);
  frame();
  EXPECT_GT(rings->scale_of(1), 0.5);
  EXPECT_LT(rings->alpha_of(1), 0.8f);
  frames(12);  // the 0.2 s ring is over; the dot's 0.46 s one still grows
  ASSERT_EQ(rings->count(), 1u);
  EXPECT_EQ(rings->centre_of(0), dot->position());
  frames(15);
  EXPECT_EQ(rings->count(), 0u);
  EXPECT_EQ(screen->dots().fades(), 0u);
  EXPECT_NEAR(dot->modulate().a, 0.07, 1e-6);
}

TEST_F(DinerBoard, ABoardThatGoesMidEffectTakesItsEffectsWithIt) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 900);
  auto* dot = dynamic_cast<eng::StaticBody*>(screen->dots().nodes().front().get());
  auto* guest = ball({200, 200}, {40, 0});
  screen->service().records().of(guest->id()) = GuestRecord{};
  frames(5);
  screen->dots().hit(dot, guest);
  screen->service().exits().xp_particles({300, 600});
  screen->dressing().num_pop({300, 400}, "+5", 20, BattleScreen::NEON_A, true);
  guest->queue_free();  // its trail starts to fade
  frames(3);
  const eng::Ref<XpMotes> motes = screen->service().exits().motes();
  const eng::Ref<board::RippleLayer> rings = screen->fx().ripples(screen->world.get());
  ASSERT_TRUE(motes.valid());
  ASSERT_TRUE(rings.valid());
  screen->queue_free();
  screen = nullptr;
  frames(60);  // nothing runs on what is gone
  EXPECT_FALSE(motes.valid());
  EXPECT_FALSE(rings.valid());
  EXPECT_EQ(tree->tween_count(), 0u);
}

TEST_F(DinerBoard, OpacityFadesRunInOrderAndFreeWhenAsked) {
  auto* a = tree->root()->add<eng::Node2D>("A");
  auto* b = tree->root()->add<eng::Node2D>("B");
  const eng::NodeRef b_ref(b);
  board::AlphaFades fades;
  fades.start(a, 1.0, 0.5, eng::Trans::Back, eng::Ease::Out);  // growing back...
  fades.start(a, 0.2, 0.25);                                   // ...hit again at once
  fades.start(b, 0.0, 0.1, eng::Trans::Linear, eng::Ease::InOut, true);
  ASSERT_EQ(fades.size(), 3u);
  fades.advance(0.125);  // halfway through the later fade of `a`: it has the last word
  EXPECT_NEAR(a->modulate().a, 0.6, 1e-6);
  EXPECT_EQ(fades.size(), 2u);  // `b` is done and goes
  EXPECT_EQ(b->modulate().a, 0.0f);
  frame();
  EXPECT_FALSE(b_ref.valid());
  fades.advance(0.125);
  EXPECT_NEAR(a->modulate().a, 0.2, 1e-6);
  fades.advance(0.25);  // the first fade still runs to its end, as two tweens would
  EXPECT_TRUE(fades.empty());
  EXPECT_FLOAT_EQ(a->modulate().a, 1.0f);
  a->queue_free();
  fades.start(a, 0.5, 0.1);  // a node on its way out takes no fade
  fades.advance(0.05);
  EXPECT_TRUE(fades.empty());
}

TEST(AlphaFades, FadesShownWhenDrawnShowWhatFadesWrittenEachFrameWould) {
  // Twin nodes under the same fades, overlapping ones included: one set written every step,
  // the other only when shown. Shown, they agree every frame; a fade that ends lands its node.
  eng::SceneTree tree;
  auto* a = tree.root()->add<eng::Node2D>("A");
  auto* b = tree.root()->add<eng::Node2D>("B");
  board::AlphaFades each_frame, when_drawn;
  when_drawn.show_when_drawn();
  struct Start {
    int frame;
    double to, secs;
    eng::Trans trans;
  };
  const Start starts[] = {{0, 0.07, 0.25, eng::Trans::Linear}, {3, 1.0, 0.5, eng::Trans::Back},
                          {5, 0.2, 0.1, eng::Trans::Linear},   {9, 0.5, 0.3, eng::Trans::Sine},
                          {9, 0.9, 0.05, eng::Trans::Linear},  {30, 0.0, 0.2, eng::Trans::Linear}};
  const double dts[] = {1 / 60.0, 0.05, 0.004, 1 / 30.0, 0.02};
  for (int f = 0; f < 60; ++f) {
    SCOPED_TRACE(f);
    for (const Start& s : starts)
      if (s.frame == f) {
        each_frame.start(a, s.to, s.secs, s.trans, eng::Ease::Out);
        when_drawn.start(b, s.to, s.secs, s.trans, eng::Ease::Out);
      }
    const double dt = dts[f % 5];
    each_frame.advance(dt);
    when_drawn.advance(dt);
    if (when_drawn.empty()) {
      EXPECT_EQ(a->modulate().a, b->modulate().a);  // landed without a show
    }
    if (f % 3 != 0) {  // not every frame is drawn
      when_drawn.show();
      EXPECT_EQ(a->modulate().a, b->modulate().a);
    }
    EXPECT_EQ(each_frame.size(), when_drawn.size());
  }
  EXPECT_TRUE(when_drawn.empty());
}

TEST_F(DinerBoard, ALeavingGuestFadesAsItsTweenWouldAndGoesWithItsRecord) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 900);
  auto* guest = ball({200, 200});
  screen->service().records().of(guest->id()) = GuestRecord{};
  const eng::NodeRef gone(guest);
  const uint64_t id = guest->id();
  // The tween the fade stands in for, on a twin: a wait, the fade, then the end.
  auto* twin = screen->world->add<eng::Node2D>("Twin");
  bool ended = false;
  auto tw = tree->create_tween(twin);
  tw->tween_interval(0.20);
  tw->tween_property(twin, "modulate:a", 0.0, 0.34);
  tw->tween_callback([&ended] { ended = true; });
  const size_t tweens = tree->tween_count();
  screen->service().exits().sink(guest);
  EXPECT_EQ(tree->tween_count(), tweens) << "no tween per leaving guest";
  EXPECT_EQ(screen->service().exits().sinking(), 1u);
  const double dts[] = {1 / 60.0, 0.05, 0.004, 1 / 30.0, 0.1, 1 / 60.0, 0.07};
  for (int f = 0; f < 40 && !ended; ++f) {
    SCOPED_TRACE(f);
    const double dt = dts[f % 7];
    eng::clock().advance(dt);
    tree->iteration(dt);
    auto* g = eng::node_cast<eng::CanvasItem>(gone.get());
    EXPECT_EQ(g == nullptr, ended);
    if (g) {
      EXPECT_EQ(g->modulate().a, twin->modulate().a);
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_FALSE(gone.valid());
  EXPECT_EQ(screen->service().records().find(id), nullptr);
  EXPECT_EQ(screen->service().exits().sinking(), 0u);
}
