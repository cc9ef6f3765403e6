// Fixture of the mining games' tests: the arcade fixture (a tree with the singleton saving to a
// temporary folder, a manual clock, seed 42) plus a screen that can be left and opened again.
#pragma once
#include "arcade/ArcadeFixture.h"
#include "engine/Button.h"

namespace mine_test {

struct MineTest : arcade_test::ArcadeTest {
  /// Frees a screen (as the shell does when the player leaves) and runs one frame.
  void leave(eng::Node* screen) {
    screen->queue_free();
    step(1);
  }
  /// Moves the wall clock to `unix` (the frame counter stays).
  static void clock_to(double unix) { eng::clock().set_unix(unix); }
  static double now() { return eng::clock().unix_seconds(); }
  bool has_node(const std::string& name) const {
    return find(tree->root(), [&](eng::Node* n) { return n->name() == name; }) != nullptr;
  }
};

}  // namespace mine_test
