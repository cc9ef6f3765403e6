// The main loop: fixed steps, time scale, tweens, timers and the wall clock.
#include <gtest/gtest.h>

#include <functional>

#include "engine/CanvasItem.h"
#include "engine/Clock.h"
#include "engine/ColorRect.h"
#include "engine/Control.h"
#include "engine/ProgressBar.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"

using namespace eng;

TEST(Loop, FixedStepCountForFrameDeltas) {
  struct Case {
    std::vector<double> deltas;
    int steps;
  };
  // Steps are 1/60 s and the rest carries over: three frames of 1/144 s make about 0.0208 s, one
  // step with 0.0042 s left. At 0.2 s twelve steps would be due, so the cap decides.
  const Case cases[] = {
      {{1.0 / 60, 1.0 / 60, 1.0 / 60}, 3},
      {{1.0 / 30}, 2},
      {{1.0 / 120, 1.0 / 120, 1.0 / 120, 1.0 / 120}, 2},
      {{1.0 / 144, 1.0 / 144, 1.0 / 144}, 1},
      {{0.2}, SceneTree::MAX_STEPS_PER_FRAME},  // a stall is capped, not replayed
      {{0.0, 0.0}, 0},
  };
  for (const auto& c : cases) {
    // A fresh tree for each case, so no time left over from one leaks into the next.
    SceneTree tree;
    struct Counter : Node {
      int n = 0;
      void _physics_process(double) override { ++n; }
    };
    auto* k = tree.root()->add<Counter>();
    k->set_physics_process(true);
    for (double d : c.deltas) tree.iteration(d);
    EXPECT_EQ(k->n, c.steps) << "first delta " << c.deltas[0];
  }
}

TEST(Loop, TimeScaleAppliesToTweensTimersAndStepsNotWallClock) {
  // The clock is shared by the whole process, so set_real at the end must undo this for later
  // tests.
  eng::clock().set_manual(1000.0);
  SceneTree tree;
  tree.set_time_scale(2.0);
  auto* n = tree.root()->add<Node2D>("N");
  auto tw = tree.create_tween(n);
  tw->tween_property(n, "position:x", 100.0, 1.0);
  bool fired = false;
  tree.create_timer(1.0, [&] { fired = true; });
  uint64_t ms0 = eng::clock().msec();
  // Thirty frames at scale 2 make 1.0 s of scaled time: just enough for the tween and the timer to
  // end, and 60 fixed steps. The clock is advanced by hand and takes no scale.
  for (int i = 0; i < 30; ++i) {  // half a second of wall time
    eng::clock().advance(1.0 / 60);
    tree.iteration(1.0 / 60);
  }
  EXPECT_NEAR(n->position().x, 100.0, 1e-6);
  EXPECT_TRUE(fired);
  EXPECT_EQ(tree.physics_frame(), 60u);
  EXPECT_NEAR(static_cast<double>(eng::clock().msec() - ms0), 500.0, 1.0);  // unscaled
  EXPECT_NEAR(eng::clock().unix_seconds(), 1000.5, 1e-6);
  eng::clock().set_real();
}

TEST(Tween, EasingAtKnownPoints) {
  struct Case {
    Trans t;
    Ease e;
    double x, y;
  };
  // InOut squeezes In into the first half, so Cubic at 0.25 is 0.5^3 / 2 = 0.0625. OutIn does so
  // with Out, so Quad at 0.25 is 0.75 / 2 = 0.375, and at 0.75 it is 0.5 + 0.25 / 2 = 0.625. Back
  // is negative at 0.5, as it pulls below the start first.
  const Case cases[] = {
      {Trans::Linear, Ease::In, 0.3, 0.3},
      {Trans::Quad, Ease::In, 0.5, 0.25},
      {Trans::Quad, Ease::Out, 0.5, 0.75},
      {Trans::Cubic, Ease::In, 0.5, 0.125},
      {Trans::Cubic, Ease::InOut, 0.25, 0.0625},
      {Trans::Quart, Ease::In, 0.5, 0.0625},
      {Trans::Quint, Ease::Out, 0.5, 1 - 0.03125},
      {Trans::Sine, Ease::In, 0.5, 1 - std::cos(PI / 4)},
      {Trans::Sine, Ease::InOut, 0.5, 0.5},
      {Trans::Expo, Ease::In, 0.5, std::pow(2.0, -5.0)},
      {Trans::Circ, Ease::In, 0.6, 0.2},
      {Trans::Back, Ease::In, 0.5, 0.125 * (2.70158 * 0.5 - 1.70158) * 2 / 1},
      {Trans::Bounce, Ease::Out, 0.5, 0.765625},
      {Trans::Elastic, Ease::Out, 1.0, 1.0},
      {Trans::Quad, Ease::OutIn, 0.25, 0.375},
      {Trans::Quad, Ease::OutIn, 0.75, 0.625},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Tween::ease_value(c.t, c.e, c.x), c.y, 1e-9)
        << int(c.t) << "/" << int(c.e) << " at " << c.x;
  }
  // Each curve must meet 0 and 1 at its ends, or a tween would jump at its start or miss its
  // target. Expo is the telling one: plain 2^(10(x-1)) gives 2^-5 at 0.5 but about 0.001 at 0.
  for (Trans t : {Trans::Linear, Trans::Sine, Trans::Quad, Trans::Cubic, Trans::Quart, Trans::Quint,
                  Trans::Expo, Trans::Circ, Trans::Back, Trans::Elastic, Trans::Bounce})
    for (Ease e : {Ease::In, Ease::Out, Ease::InOut, Ease::OutIn}) {
      EXPECT_DOUBLE_EQ(Tween::ease_value(t, e, 0.0), 0.0);
      EXPECT_DOUBLE_EQ(Tween::ease_value(t, e, 1.0), 1.0);
    }
}

TEST(Tween, SequenceParallelCallbacksAndLoops) {
  SceneTree tree;
  auto* n = tree.root()->add<Node2D>("N");
  std::string log;
  auto tw = tree.create_tween(n);
  // One pass takes 0.75 s: x for 0.5 s with y beside it, the callback, then the 0.25 s pause. Two
  // loops take 1.5 s, or 90 frames.
  tw->tween_property(n, "position:x", 60.0, 0.5);
  tw->parallel().tween_property(n, "position:y", 30.0, 0.25);
  tw->tween_callback([&] { log += "c"; });
  tw->tween_interval(0.25);
  tw->set_loops(2);
  tw->finished.connect([&] { log += "f"; });
  for (int i = 0; i < 15; ++i) tree.iteration(1.0 / 60);  // 0.25 s
  EXPECT_NEAR(n->position().y, 30.0, 1e-6);
  EXPECT_NEAR(n->position().x, 30.0, 1e-6);
  for (int i = 0; i < 15; ++i) tree.iteration(1.0 / 60);  // 0.5 s: first step done
  EXPECT_EQ(log, "c");
  // Now 120 frames in all: the second callback comes at 1.25 s, and finished, emitted once and not
  // per loop, at 1.5 s.
  for (int i = 0; i < 90; ++i) tree.iteration(1.0 / 60);
  EXPECT_EQ(log, "ccf");
  EXPECT_EQ(tree.tween_count(), 0u);
}

TEST(Tween, DiesWithItsNode) {
  SceneTree tree;
  auto* n = tree.root()->add<Node2D>("N");
  auto* other = tree.root()->add<Node2D>("Other");
  bool called = false;
  // Bound to n but moving other, so the stop must come from n's death and not from a lost target.
  auto tw = tree.create_tween(n);
  tw->tween_property(other, "position:x", 100.0, 1.0);
  tw->tween_callback([&] { called = true; });
  tree.iteration(1.0 / 60);
  n->queue_free();
  for (int i = 0; i < 120; ++i) tree.iteration(1.0 / 60);
  EXPECT_FALSE(called);
  EXPECT_FALSE(tw->is_valid());
  // One frame moves it 100 / 60, about 1.7; a tween still running would have reached 100.
  EXPECT_LT(other->position().x, 10.0);
  EXPECT_EQ(tree.tween_count(), 0u);
}

TEST(Tween, RelativeFromAndKill) {
  SceneTree tree;
  auto* n = tree.root()->add<Node2D>("N");
  n->set_position({10, 0});
  auto tw = tree.create_tween(n);
  tw->tween_property(n, "position:x", 5.0, 0.1).relative();
  tw->tween_property(n, "modulate:a", 0.0, 0.1).from(0.5);
  // Six frames fill the first 0.1 s step, taking x from 10 to 10 + 5. The frame after them is
  // inside the fade, which starts at 0.5 whatever alpha the node had.
  for (int i = 0; i < 6; ++i) tree.iteration(1.0 / 60);
  EXPECT_NEAR(n->position().x, 15.0, 1e-6);
  tree.iteration(1.0 / 60);
  EXPECT_LE(n->modulate().a, 0.5f);
  tw->kill();
  // kill leaves the property where it was, neither finishing the fade nor undoing it.
  float a = n->modulate().a;
  for (int i = 0; i < 10; ++i) tree.iteration(1.0 / 60);
  EXPECT_FLOAT_EQ(n->modulate().a, a);
}

TEST(Tween, EveryPropertyNameReachesItsNode) {
  // Each tweenable name, on the node classes that have it, ends at its target value; a name the
  // node does not have ends its step without touching anything.
  SceneTree tree;
  auto* sprite = tree.root()->add<Node2D>("Sprite");
  auto* box = tree.root()->add<Control>("Box");
  auto* rect = tree.root()->add<ColorRect>("Rect", Color{0, 0, 0, 1});
  auto* bar = tree.root()->add<ProgressBar>("Bar");
  struct Case {
    Node* target;
    const char* prop;
    TweenValue to;
    std::function<TweenValue()> read;
  };
  const Case cases[] = {
      {sprite, "position", Vec2{3, 4}, [&] { return TweenValue(sprite->position()); }},
      {sprite, "position:y", 7.0, [&] { return TweenValue(sprite->position().y); }},
      {sprite, "scale:x", 2.0, [&] { return TweenValue(sprite->scale().x); }},
      {sprite, "rotation", 0.5, [&] { return TweenValue(sprite->rotation()); }},
      {sprite, "modulate:a", 0.25, [&] { return TweenValue(sprite->modulate().a); }},
      {sprite, "self_modulate", Color{1, 0, 0, 0.5f},
       [&] { return TweenValue(sprite->self_modulate()); }},
      {box, "size", Vec2{40, 30}, [&] { return TweenValue(box->size()); }},
      {box, "rotation_degrees", 90.0, [&] { return TweenValue(rad_to_deg(box->rotation())); }},
      {box, "pivot_offset", Vec2{5, 6}, [&] { return TweenValue(box->pivot_offset()); }},
      {box, "custom_minimum_size:x", 20.0,
       [&] { return TweenValue(box->custom_minimum_size().x); }},
      {box, "modulate", Color{0.5f, 0.5f, 0.5f, 1}, [&] { return TweenValue(box->modulate()); }},
      {rect, "color", Color{0, 1, 0, 1}, [&] { return TweenValue(rect->color()); }},
      {rect, "scale:y", 3.0, [&] { return TweenValue(rect->scale().y); }},
      {bar, "value", 60.0, [&] { return TweenValue(bar->value()); }},
  };
  for (const Case& c : cases) {
    auto tw = tree.create_tween(c.target);
    tw->tween_property(c.target, c.prop, c.to, 0.05);
    // Four frames are 0.067 s, past the 0.05 s duration, so the tween must be over.
    for (int i = 0; i < 4; ++i) tree.iteration(1.0 / 60);
    const TweenValue got = c.read();
    // Component counts first, as the loop below indexes both values by got.n.
    ASSERT_EQ(got.n, c.to.n) << c.prop;
    for (int i = 0; i < got.n; ++i) EXPECT_NEAR(got.v[i], c.to.v[i], 1e-6) << c.prop;
    EXPECT_FALSE(tw->is_valid()) << c.prop;
  }
  const Vec2 before = sprite->position();
  auto odd = tree.create_tween(sprite);
  odd->tween_property(sprite, "size", Vec2{9, 9}, 0.05);  // a Node2D has no size
  bool after = false;
  odd->tween_callback([&after] { after = true; });
  // One frame is shorter than the 0.05 s step, so the callback running now shows the step ended at
  // once.
  tree.iteration(1.0 / 60);
  EXPECT_TRUE(after);
  EXPECT_EQ(sprite->position(), before);
}
