// The board sprites' resting scales: the watchdog puts a drifted sprite on the board back to
// rest, leaves running wobbles and sprites off the board alone, and forgets freed sprites.
#include <gtest/gtest.h>

#include "engine/CanvasItem.h"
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
