// A tree with a singleton that never touches the disk, a full-window screen control, a manual
// clock and a seeded generator; frames run at 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/Clock.h"
#include "engine/Control.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "game/Game.h"

struct CardsFixture : testing::Test {
  eng::SceneTree tree;
  Game* game = nullptr;
  eng::Control* screen = nullptr;

  void SetUp() override {
    eng::clock().set_manual(1'800'000'000.0);
    eng::global_rng().set_seed(7);
    tree.set_canvas_size({1080, 1920});
    game = tree.root()->add<Game>();
    game->owned.clear();
    screen = tree.root()->add<eng::Control>("Screen");
    screen->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  }
  void TearDown() override { eng::clock().set_real(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      eng::clock().advance(1.0 / 60.0);
      tree.iteration(1.0 / 60.0);
    }
  }
  void wait(double secs) { frames(static_cast<int>(secs * 60 + 0.5)); }

  /// A pointer event at a canvas point, delivered at once.
  void pointer(eng::InputType type, eng::Vec2 at, bool pressed) {
    eng::InputEvent ev;
    ev.type = type;
    ev.position = at;
    ev.pressed = pressed;
    tree.deliver_input(ev);
  }
  /// The first dish or table of a rarity in table order ("" when there is none).
  static std::string card_of_rarity(const std::string& r) {
    for (const auto& row : Game::DISHES)
      if (row.rec.rarity == r) return row.id;
    for (const auto& row : Game::TABLES)
      if (row.rec.rarity == r) return row.id;
    return {};
  }
  /// The last child of the window root named `name`, or nullptr.
  eng::Node* last_root_child(const std::string& name) const {
    for (int i = tree.root()->child_count() - 1; i >= 0; --i) {
      eng::Node* n = tree.root()->child(i);
      if (n->name() == name && !n->is_queued_for_deletion()) return n;
    }
    return nullptr;
  }
};
