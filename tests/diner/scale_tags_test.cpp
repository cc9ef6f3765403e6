// The board sprites' resting scales: the watchdog puts a drifted sprite on the board back to
// rest, leaves running wobbles and sprites off the board alone, and forgets freed sprites.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/CanvasItem.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "screens/dinner/LoopedSway.h"
#include "screens/dinner/ScaleTags.h"

using eng::Vec2;

TEST(ScaleTags, WatchdogPutsDriftedBoardSpritesBackToRest) {
  LoopedSway sway;
  ScaleTags tags(sway);
  eng::Node2D layer, elsewhere;
  auto* drifted = layer.add<eng::Node2D>("Drifted");
  auto* nudged = layer.add<eng::Node2D>("Nudged");
  auto* swaying = layer.add<eng::Node2D>("Swaying");
  auto* off_board = elsewhere.add<eng::Node2D>("OffBoard");
  auto* freed = layer.add<eng::Node2D>("Freed");
  for (eng::Node2D* n : {drifted, nudged, swaying, off_board, freed}) tags.rest(n, {0.5, 0.5});
  sway.start(swaying, {{.secs = 1.0, .scale = Vec2{0.9, 0.9}}});
  drifted->set_scale({0.8, 0.8});
  drifted->set_rotation(0.3);
  nudged->set_scale({0.55, 0.5});  // within 18 % of its rest: left as it is
  swaying->set_scale({0.9, 0.9});
  off_board->set_scale({0.9, 0.9});
  layer.remove_child(freed);
  EXPECT_EQ(tags.size(), 5u);

  tags.watchdog(&layer, 0.0);  // the first pass is due at once
  EXPECT_EQ(drifted->scale(), (Vec2{0.5, 0.5}));
  EXPECT_EQ(drifted->rotation(), 0.0);
  EXPECT_EQ(nudged->scale(), (Vec2{0.55, 0.5}));
  EXPECT_EQ(swaying->scale(), (Vec2{0.9, 0.9}));
  EXPECT_EQ(off_board->scale(), (Vec2{0.9, 0.9}));
  EXPECT_EQ(tags.size(), 4u);  // the freed sprite's tag is gone

  // The next pass waits a second.
  drifted->set_scale({0.8, 0.8});
  tags.watchdog(&layer, 0.5);
  EXPECT_EQ(drifted->scale(), (Vec2{0.8, 0.8}));
  tags.watchdog(&layer, 0.5);
  EXPECT_EQ(drifted->scale(), (Vec2{0.5, 0.5}));
}

namespace {
/// The pop as an engine tween would run it: up (Sine out), back (Back out), then rest.
std::shared_ptr<eng::Tween> tween_pop(eng::SceneTree& tree, eng::Node2D* n, Vec2 rest, Vec2 peak,
                                      double t_up, double t_down) {
  n->set_scale(rest);
  auto tw = tree.create_tween(n);
  tw->tween_property(n, "scale", peak, t_up).trans(eng::Trans::Sine).ease(eng::Ease::Out);
  tw->tween_property(n, "scale", rest, t_down).trans(eng::Trans::Back).ease(eng::Ease::Out);
  tw->tween_callback([n, rest] { n->set_scale(rest); });
  return tw;
}
}  // namespace

TEST(ScaleTags, APopLandsOnTheTweensValuesFrameByFrameAndGivesTheWobbleBack) {
  eng::SceneTree tree;
  LoopedSway sway;
  ScaleTags tags(sway);
  auto* layer = tree.root()->add<eng::Node2D>("Board");
  auto* dish = layer->add<eng::Node2D>("Dish");
  auto* twin = layer->add<eng::Node2D>("Twin");
  tags.rest(dish, {0.5, 0.5});
  tags.wobble(dish, 1.0);
  // Uneven frame times, a second pop over a running one, and a pop far longer than a frame.
  const double frame_times[] = {1 / 60.0, 1 / 30.0, 0.004,    1 / 60.0, 0.05,    1 / 60.0,
                                1 / 60.0, 0.1,      1 / 60.0, 0.02,     0.3,     1 / 60.0,
                                1 / 60.0, 0.5,      1 / 60.0, 0.25,     1 / 60.0};
  struct Start {
    int frame;
    Vec2 up;
    double t_up, t_down;
  };
  const Start starts[] = {
      {0, {1.16, 1.16}, 0.09, 0.28}, {3, {1.3, 1.5}, 0.09, 0.28}, {11, {1.1, 1.2}, 0.2, 0.6}};
  std::shared_ptr<eng::Tween> ref;
  int f = 0;
  for (double dt : frame_times) {
    for (const Start& s : starts)
      if (s.frame == f) {
        tags.pop(dish, s.up, s.t_up, s.t_down);
        if (ref) ref->kill();
        const Vec2 peak{0.5 * std::min(s.up.x, ScaleTags::POP_MAX),
                        0.5 * std::min(s.up.y, ScaleTags::POP_MAX)};
        ref = tween_pop(tree, twin, {0.5, 0.5}, peak, s.t_up, s.t_down);
        EXPECT_FALSE(sway.running(dish->id()));  // held while the pop runs
      }
    const bool running = tags.popping() > 0;  // once over, the wobble moves the dish again
    sway.tick(dt);
    tags.advance(dt);
    ref->step(dt);
    if (running) {
      EXPECT_EQ(dish->scale(), twin->scale()) << "frame " << f;
    }
    EXPECT_EQ(tags.popping(), ref->is_valid() ? 1u : 0u) << "frame " << f;
    ++f;
  }
  EXPECT_EQ(tags.popping(), 0u);
  EXPECT_TRUE(sway.running(dish->id()));  // the wobble goes on
  // A sprite freed while it pops takes its pop with it.
  tags.pop(twin, {1.2, 1.2}, 0.1, 0.2);
  layer->remove_child(twin);
  tags.advance(1 / 60.0);
  EXPECT_EQ(tags.popping(), 0u);
}
