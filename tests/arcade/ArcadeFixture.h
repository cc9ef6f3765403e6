// Shared fixture of the arcade tests: a scene tree whose root holds the singleton ("Game", saving
// to a temporary folder) and, when asked, one minigame screen, on a fixed clock and seed.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "game/SaveCodec.h"

namespace arcade_test {

constexpr double FRAME = 1.0 / 60.0;

struct ArcadeTest : testing::Test {
  std::unique_ptr<eng::SceneTree> tree;
  Game* game = nullptr;
  std::filesystem::path dir;

  void SetUp() override {
    eng::clock().set_manual(1'700'000'000.0);
    eng::global_rng().set_seed(42);
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("glimmy_arcade_" + std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    tree = std::make_unique<eng::SceneTree>();
    game = tree->root()->add<Game>(dir.string());
  }
  void TearDown() override {
    tree.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  /// Adds a screen to the root and runs one frame so it is built and laid out.
  template <class S>
  S* open() {
    S* s = tree->root()->add<S>(*game);
    step(1);
    return s;
  }
  /// Runs whole frames of `dt` seconds.
  void step(int frames, double dt = FRAME) {
    for (int i = 0; i < frames; ++i) {
      eng::clock().advance(dt);
      tree->iteration(dt);
    }
  }
  /// What the save file holds once this frame ends: the saves its operations asked for are
  /// written, as the frame's end does before drawing (decoded straight from the file, without a
  /// second Game).
  GameState disk() const {
    if (game->save_pending()) game->end_frame();
    std::ifstream f(dir / Game::SAVE_FILE, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    GameState st;
    EXPECT_EQ(SaveCodec::decode(bytes, st), DecodeResult::Ok);
    return st;
  }
  /// Spends every try of a game.
  void spend_all(const std::string& key) {
    while (game->arcade_left(key) > 0) game->arcade_use(key);
  }
  static eng::Node* find(eng::Node* root, const std::function<bool(eng::Node*)>& pred) {
    if (!root) return nullptr;
    for (auto& c : root->children()) {
      if (c->is_queued_for_deletion()) continue;
      if (pred(c.get())) return c.get();
      if (eng::Node* f = find(c.get(), pred)) return f;
    }
    return nullptr;
  }
  /// A live label under the root whose text contains `part`.
  eng::Label* label_containing(const std::string& part) const {
    return dynamic_cast<eng::Label*>(find(tree->root(), [&](eng::Node* n) {
      auto* l = dynamic_cast<eng::Label*>(n);
      return l && l->text().find(part) != std::string::npos;
    }));
  }
  /// The title of the open rewards panel ("" when none is open).
  std::string panel_title() const {
    eng::Node* p = find(tree->root(), [](eng::Node* n) { return n->name() == "RewardPanel"; });
    if (!p) return "";
    auto* t = dynamic_cast<eng::Label*>(p->find_child("Title", true));
    return t ? t->text() : "";
  }
};

}  // namespace arcade_test
