// The idle-motion driver against the engine's looping tweens it stands in for: the same legs
// from the same start give the same rotation, scale and colour every frame, holds included.
#include <gtest/gtest.h>

#include <random>

#include "engine/CanvasItem.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "screens/dinner/LoopedSway.h"

using eng::Color;
using eng::Vec2;

namespace {
void expect_same(const eng::Node2D& a, const eng::Node2D& b, int frame) {
  EXPECT_EQ(a.rotation(), b.rotation()) << "frame " << frame;
  EXPECT_EQ(a.scale().x, b.scale().x) << "frame " << frame;
  EXPECT_EQ(a.scale().y, b.scale().y) << "frame " << frame;
  const Color ca = a.modulate(), cb = b.modulate();
  EXPECT_EQ(ca.r, cb.r) << "frame " << frame;
  EXPECT_EQ(ca.g, cb.g) << "frame " << frame;
  EXPECT_EQ(ca.b, cb.b) << "frame " << frame;
}
}  // namespace

TEST(LoopedSway, FollowsTheLoopingTweenItReplaces) {
  struct Case {
    const char* name;
    double pause;  // leading pause leg (0: an empty leg)
    bool wobble;   // rotation and scale legs, else colour legs
  };
  const Case cases[] = {{"wobble", -1.0, true}, {"pulse", 0.34, false}, {"pulse0", 0.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneTree tree;
    auto* by_tween = tree.root()->add<eng::Node2D>("T");
    auto* by_sway = tree.root()->add<eng::Node2D>("S");
    for (eng::Node2D* n : {by_tween, by_sway}) {
      n->set_rotation(0.03);
      n->set_scale({0.5, 0.5});
    }
    const Vec2 base{0.5, 0.5};
    const Color ca{0.8f, 1.08f, 1.12f, 1.0f}, cb{1.12f, 0.95f, 0.8f, 1.0f};
    auto tw = tree.create_tween(by_tween);
    tw->set_loops(0);
    std::vector<LoopedSway::Leg> legs;
    if (c.pause >= 0) {
      tw->tween_interval(c.pause);
      legs.push_back({.secs = c.pause});
    }
    if (c.wobble) {
      for (double sign : {1.0, -1.0}) {
        const Vec2 to = base * (sign > 0 ? Vec2{1.07, 0.94} : Vec2{0.94, 1.07});
        tw->tween_property(by_tween, "rotation", 0.11 * sign, 0.8)
            .trans(eng::Trans::Sine)
            .ease(eng::Ease::InOut);
        tw->parallel()
            .tween_property(by_tween, "scale", to, 0.8)
            .trans(eng::Trans::Sine)
            .ease(eng::Ease::InOut);
        legs.push_back({.secs = 0.8, .rotation = 0.11 * sign, .scale = to});
      }
    } else {
      for (const Color& to : {ca, cb}) {
        tw->tween_property(by_tween, "modulate", to, 1.1)
            .trans(eng::Trans::Sine)
            .ease(eng::Ease::InOut);
        legs.push_back({.secs = 1.1, .modulate = to});
      }
    }
    LoopedSway sway;
    sway.start(by_sway, legs);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> frame_dt(0.004, 0.06);
    for (int f = 0; f < 600; ++f) {
      // A pop holds the motion for a while now and then.
      const bool held = f % 150 >= 120;
      if (held) {
        tw->pause();
      } else {
        tw->play();
      }
      sway.hold(by_sway->id(), held);
      EXPECT_EQ(sway.running(by_sway->id()), !held);
      const double dt = frame_dt(rng);
      tree.iteration(dt);
      sway.tick(dt);
      sway.show();
      expect_same(*by_tween, *by_sway, f);
    }
  }
}

TEST(LoopedSway, StopsAndForgetsFreedNodes) {
  eng::SceneTree tree;
  auto* a = tree.root()->add<eng::Node2D>("A");
  auto* b = tree.root()->add<eng::Node2D>("B");
  LoopedSway sway;
  const std::vector<LoopedSway::Leg> legs{{.secs = 0.5, .rotation = 1.0},
                                          {.secs = 0.5, .rotation = -1.0}};
  sway.start(a, legs);
  sway.start(b, legs);
  sway.tick(0.25);
  sway.stop(a->id());
  EXPECT_NEAR(a->rotation(), 0.5, 1e-9);  // left where it stood
  EXPECT_FALSE(sway.has(a->id()));
  sway.tick(0.25);
  sway.show();
  EXPECT_NEAR(a->rotation(), 0.5, 1e-9);
  EXPECT_NEAR(b->rotation(), 1.0, 1e-9);
  b->queue_free();
  tree.iteration(1.0 / 60);
  sway.tick(0.1);
  EXPECT_EQ(sway.size(), 0u);
}

TEST(LoopedSway, MovesItsNodesOnlyWhenShownHeldOrAtALegsEnd) {
  eng::SceneTree tree;
  auto* n = tree.root()->add<eng::Node2D>("N");
  LoopedSway sway;
  sway.start(n, {{.secs = 1.0, .rotation = 1.0}, {.secs = 1.0, .rotation = 0.0}});
  sway.tick(0.25);
  EXPECT_EQ(n->rotation(), 0.0);  // counted, not yet put
  sway.show();
  const double quarter = n->rotation();
  EXPECT_GT(quarter, 0.0);
  sway.tick(0.25);
  sway.hold(n->id(), true);  // a held loop shows where it stopped
  const double half = n->rotation();
  EXPECT_GT(half, quarter);
  // Something else moves the node meanwhile (a pop) and lets the loop go: until the loop
  // ticks again, showing leaves the node as that left it.
  n->set_rotation(-3.0);
  sway.hold(n->id(), false);
  sway.show();
  EXPECT_EQ(n->rotation(), -3.0);
  // A leg's end lands the node on its target, so the next leg starts from there even unshown.
  sway.tick(0.5 + 0.5);
  EXPECT_NEAR(n->rotation(), 1.0, 1e-9);
  sway.show();
  EXPECT_NEAR(n->rotation(), 0.5, 1e-9);
}
