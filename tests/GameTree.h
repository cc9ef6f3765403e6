// A fresh Game in a scene tree of its own, under a manual clock and a seeded generator; frames
// run at 1/60 s and move the clock with them. Fixtures of several test groups derive from it
// (open in SetUp, close in TearDown) and add their own screen.
#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "game/Game.h"

struct GameTree {
  std::unique_ptr<eng::SceneTree> tree;
  Game* game = nullptr;

  /// The clock stands at `unix_s`, the generator starts from `seed`, and the Game saves into
  /// `save_dir` ("" for none).
  void open(double unix_s, uint64_t seed, const std::string& save_dir = {}) {
    eng::clock().set_manual(unix_s);
    eng::global_rng().set_seed(seed);
    tree = std::make_unique<eng::SceneTree>();
    game = tree->root()->add<Game>(save_dir);
  }
  /// Frees the tree and its Game, and gives the clock back.
  void close() {
    game = nullptr;
    tree.reset();
    eng::clock().set_real();
  }
  /// Runs one 1/60 s frame.
  void frame() {
    eng::clock().advance(1.0 / 60.0);
    tree->iteration(1.0 / 60.0);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  /// Runs frames for at least `s` seconds.
  void seconds(double s) { frames(static_cast<int>(std::ceil(s * 60.0))); }
};
