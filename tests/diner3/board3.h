// A Dinner board in a tree of its own for the service, boss, hazard and adventure tests: a fresh
// singleton (saving into a temporary folder of its own), a manual clock, a seeded generator and
// the screen built on a 1080 x 1700 canvas. No shell: the board's calls to it are skipped.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/PhysicsBody.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "game/Game.h"
#include "game/SaveCodec.h"
#include "game/SaveStore.h"
#include "screens/BattleScreen.h"

struct Board3 : testing::Test {
  std::unique_ptr<eng::SceneTree> tree;
  std::filesystem::path dir;
  Game* game = nullptr;
  BattleScreen* screen = nullptr;

  void SetUp() override {
    eng::clock().set_manual(1'760'000'000.0);
    eng::global_rng().set_seed(11);
    dir = std::filesystem::temp_directory_path() /
          ("diner3_" + std::to_string(::getpid()) + "_" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    tree = std::make_unique<eng::SceneTree>();
    tree->set_canvas_size({1080, 1700});
    game = tree->root()->add<Game>(dir.string());
    game->tut_seen = {"free_table_v79", "bars_v75", "edit_v81"};  // no first-visit tips
  }
  void TearDown() override {
    screen = nullptr;
    game = nullptr;
    tree.reset();
    eng::clock().set_real();
    std::filesystem::remove_all(dir);
  }

  /// One 1/60 s frame (the manual clock moves with it).
  void frame() {
    eng::clock().advance(1.0 / 60.0);
    tree->iteration(1.0 / 60.0);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  /// A layout entry at board fractions (x, y).
  static LayoutEntry entry(double x, double y, std::string table = {}, std::string dish = {}) {
    LayoutEntry e;
    e.x = x;
    e.y = y;
    e.table = std::move(table);
    e.dish = std::move(dish);
    return e;
  }
  /// Builds the Dinner and runs frames until its board is laid.
  BattleScreen* build() {
    screen = tree->root()->add<BattleScreen>(*game);
    for (int i = 0; i < 30 && !screen->built; ++i) frame();
    EXPECT_TRUE(screen->built);
    return screen;
  }
  /// The stable id of the floor entry at layout index i.
  int64_t id(int i) const { return game->layout.at(static_cast<size_t>(i)).id; }
  /// The ids of the entries at these layout indices, in order.
  std::vector<int64_t> ids(std::initializer_list<int> at) const {
    std::vector<int64_t> out;
    for (int i : at) out.push_back(id(i));
    return out;
  }
  /// The peg of layout index i (nullptr for a pad, an empty slot or a freed peg).
  eng::StaticBody* peg(int i) const {
    if (i < 0 || i >= static_cast<int>(game->layout.size())) return nullptr;
    return screen->pegs.body(game->layout[i].id);
  }
  /// Customer balls with a guest record on the board.
  std::vector<eng::RigidBody*> guests() const {
    std::vector<eng::RigidBody*> out;
    for (eng::RigidBody* b : screen->_balls())
      if (screen->service().guest(b)) out.push_back(b);
    return out;
  }
  /// Direct children of the board layer with this name (not queued for freeing).
  std::vector<eng::Node*> named(const std::string& name) const {
    std::vector<eng::Node*> out;
    for (const auto& c : screen->world->children())
      if (c->name() == name && !c->is_queued_for_deletion()) out.push_back(c.get());
    return out;
  }
  /// The state as saved on disk once this frame ends (the saves asked for are written, as the
  /// frame's end does before drawing).
  GameState saved() const {
    if (game->save_pending()) game->end_frame();
    GameState s;
    std::string text;
    EXPECT_TRUE(SaveStore::read(game->save_path(), text));
    EXPECT_EQ(SaveCodec::decode(text, s), DecodeResult::Ok);
    return s;
  }
};
