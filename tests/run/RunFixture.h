// The run screen in a tree of its own: a fresh singleton (no save folder), a manual clock, a
// seeded generator, and a canvas whose board is 500 x 1000. Suites derive from it and set their
// own seed.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "GameTree.h"
#include "screens/RunScreen.h"

struct RunFixture : testing::Test, GameTree {
  RunScreen* screen = nullptr;
  uint64_t seed = 11;  ///< the generator's seed for the suite

  void SetUp() override { open(1'750'000'000.0, seed); }
  void TearDown() override {
    screen = nullptr;
    close();
  }
  /// Builds the screen on a canvas whose board is 500 x 1000 at the default size.
  RunScreen* build(double w = 544, double h = 1122) {
    tree->set_canvas_size({w, h});
    screen = tree->root()->add<RunScreen>(*game);
    for (int i = 0; i < 30 && !screen->built; ++i) frame();
    EXPECT_TRUE(screen->built);
    return screen;
  }
};
