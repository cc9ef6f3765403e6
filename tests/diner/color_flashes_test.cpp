// Colour flashes of board pieces land on the values the engine's tween of the same two legs
// would give, frame by frame, overlapping flashes included; a piece freed meanwhile drops its
// flash.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "screens/board/ColorFlashes.h"

using eng::Color;

TEST(ColorFlashes, AFlashLandsOnTheTweensValuesFrameByFrame) {
  eng::SceneTree tree;
  board::ColorFlashes flashes;
  auto* layer = tree.root()->add<eng::Node2D>("Board");
  auto* dish = layer->add<eng::Node2D>("Dish");
  auto* twin = layer->add<eng::Node2D>("Twin");
  for (eng::Node2D* n : {dish, twin}) n->set_modulate({0.8f, 0.8f, 0.8f, 0.9f});
  const double frame_times[] = {1 / 60.0, 0.004, 0.05, 1 / 60.0, 1 / 30.0, 0.1,
                                1 / 60.0, 0.2,   0.02, 1 / 60.0, 0.5,      1 / 60.0};
  // Flashes start on frames 0, 2 (over the first) and 7, each from the colour of the moment.
  const int starts[] = {0, 2, 7};
  std::vector<std::shared_ptr<eng::Tween>> refs;
  int f = 0;
  for (double dt : frame_times) {
    for (int s : starts)
      if (s == f) {
        const Color base = twin->modulate();
        const Color peak{1.6f, 1.55f, 1.4f, base.a};
        flashes.start(dish, peak, 0.06, base, 0.3);
        auto tw = tree.create_tween(twin);
        tw->tween_property(twin, "modulate", peak, 0.06);
        tw->tween_property(twin, "modulate", base, 0.3);
        refs.push_back(tw);
      }
    flashes.advance(dt);
    size_t running = 0;
    for (const auto& tw : refs)
      if (tw->step(dt)) ++running;
    const Color a = dish->modulate(), b = twin->modulate();
    EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << "frame " << f;
    EXPECT_EQ(flashes.size(), running) << "frame " << f;
    ++f;
  }
  EXPECT_TRUE(flashes.empty());
  // A piece freed while it flashes takes its flash with it.
  flashes.start(twin, {2, 2, 2, 1}, 0.06, {1, 1, 1, 1}, 0.3);
  layer->remove_child(twin);
  flashes.advance(1 / 60.0);
  EXPECT_TRUE(flashes.empty());
}
