// A running game without a window: a scene tree whose root holds the singleton ("Game", saving
// nowhere) and the shell ("Main"), on the injected clock and a seeded generator.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "shell/Main.h"

namespace shell_test {

constexpr double FRAME = 1.0 / 60.0;

struct ShellTest : testing::Test {
  std::unique_ptr<eng::SceneTree> tree;
  Game* game = nullptr;
  Main* shell = nullptr;

  void SetUp() override {
    eng::clock().set_manual(1'700'000'000.0);
    eng::global_rng().set_seed(7);
    tree = std::make_unique<eng::SceneTree>();
    game = tree->root()->add<Game>("");
    shell = tree->root()->add<Main>();
    shell->_end_intro();  // start on the revealed game (the intro has tests of its own)
    step(2);
  }
  void TearDown() override { tree.reset(); }
  /// Runs whole frames of 1/60 s.
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      eng::clock().advance(FRAME);
      tree->iteration(FRAME);
    }
  }
  /// Opens every mode (the level locks hold nothing from level 60).
  void unlock_all() {
    game->account_level = Game::MAX_LEVEL;
    game->state_changed.emit();
  }
  /// A live node under `root` (depth first) that `pred` accepts.
  static eng::Node* find(eng::Node* root, const std::function<bool(eng::Node*)>& pred) {
    if (!root) return nullptr;
    for (auto& c : root->children()) {
      if (c->is_queued_for_deletion()) continue;
      if (pred(c.get())) return c.get();
      if (eng::Node* f = find(c.get(), pred)) return f;
    }
    return nullptr;
  }
  /// Live nodes under `root` that `pred` accepts.
  static int count(eng::Node* root, const std::function<bool(eng::Node*)>& pred) {
    int n = 0;
    if (!root) return 0;
    for (auto& c : root->children()) {
      if (c->is_queued_for_deletion()) continue;
      if (pred(c.get())) ++n;
      n += count(c.get(), pred);
    }
    return n;
  }
  /// A live label under `root` whose text is exactly `text`.
  static eng::Label* label_with(eng::Node* root, const std::string& text) {
    return dynamic_cast<eng::Label*>(find(root, [&](eng::Node* n) {
      auto* l = dynamic_cast<eng::Label*>(n);
      return l && l->text() == text;
    }));
  }
  static int named(eng::Node* root, const std::string& name) {
    return count(root, [&](eng::Node* n) { return n->name() == name; });
  }
};

}  // namespace shell_test
