// The run screen in a tree of its own: a fresh singleton (no save folder), a manual clock, a
// seeded generator, and a canvas whose board is 500 x 1000. Suites derive from it and set their
// own seed.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/RunScreen.h"

struct RunFixture : testing::Test {
  std::unique_ptr<eng::SceneTree> tree;
  Game* game = nullptr;
  RunScreen* screen = nullptr;
  uint64_t seed = 11;  ///< the generator's seed for the suite

  void SetUp() override {
    eng::clock().set_manual(1'750'000'000.0);
    eng::global_rng().set_seed(seed);
    tree = std::make_unique<eng::SceneTree>();
    game = tree->root()->add<Game>(std::string{});
  }
  void TearDown() override {
    screen = nullptr;
    game = nullptr;
    tree.reset();
    eng::clock().set_real();
  }
  void frame() {
    eng::clock().advance(1.0 / 60.0);
    tree->iteration(1.0 / 60.0);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void seconds(double s) { frames(static_cast<int>(std::ceil(s * 60.0))); }
  /// Builds the screen on a canvas whose board is 500 x 1000 at the default size.
  RunScreen* build(double w = 544, double h = 1122) {
    tree->set_canvas_size({w, h});
    screen = tree->root()->add<RunScreen>(*game);
    for (int i = 0; i < 30 && !screen->built; ++i) frame();
    EXPECT_TRUE(screen->built);
    return screen;
  }
};
