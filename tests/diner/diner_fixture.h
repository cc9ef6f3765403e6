// A Dinner board in a tree of its own: a fresh singleton (no save folder), a manual clock, a
// seeded generator and the screen built at a chosen canvas size.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTree.h"
#include "engine/Control.h"
#include "engine/PhysicsBody.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/Shape2D.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"

struct DinerBoard : testing::Test, GameTree {
  BattleScreen* screen = nullptr;

  void SetUp() override { open(1'750'000'000.0, 7); }
  void TearDown() override {
    screen = nullptr;
    close();
  }

  /// Builds the Dinner on a canvas of w x h and runs frames until its board is laid.
  BattleScreen* build(double w, double h) {
    tree->set_canvas_size({w, h});
    screen = tree->root()->add<BattleScreen>(*game);
    for (int i = 0; i < 30 && !screen->built; ++i) frame();
    EXPECT_TRUE(screen->built);
    return screen;
  }
  /// Resizes the canvas and lets the layout and the relayout run.
  void resize(double w, double h) {
    tree->set_canvas_size({w, h});
    frames(3);
  }
  /// A guest-sized rigid body on the board layer at pos with velocity v.
  eng::RigidBody* ball(eng::Vec2 pos, eng::Vec2 v = {}) {
    auto* b = screen->world->add<eng::RigidBody>("Guest");
    b->set_position(pos);
    b->add_shape(eng::Shape2D::circle(13.0));
    b->set_bounce_friction(0.6, 0.85);
    b->set_bullet(true);
    b->set_can_sleep(false);
    b->set_velocity(v);
    return b;
  }
  /// Every direct child of the board layer with this name.
  std::vector<eng::Node*> named(const std::string& name) const {
    std::vector<eng::Node*> out;
    for (const auto& c : screen->world->children())
      if (c->name() == name && !c->is_queued_for_deletion()) out.push_back(c.get());
    return out;
  }
  template <class T>
  T* first(const std::string& name) const {
    auto v = named(name);
    return v.empty() ? nullptr : dynamic_cast<T*>(v.front());
  }
};
