// A Dinner board with a real singleton that saves into a temporary folder, a manual clock and a
// seeded generator; frames run at 1/60 s.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GameTree.h"
#include "engine/Control.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"

struct Diner2Board : testing::Test, GameTree {
  std::filesystem::path dir;
  BattleScreen* screen = nullptr;

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("diner2_board_" + std::to_string(::getpid()) + "_" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    open(1'800'000'000.0, 11, dir.string());
  }
  void TearDown() override {
    screen = nullptr;
    close();
    std::filesystem::remove_all(dir);
  }
  /// Builds the Dinner on a 1080 x 1920 canvas and runs frames until the board is laid.
  BattleScreen* build() {
    tree->set_canvas_size({1080, 1920});
    screen = tree->root()->add<BattleScreen>(*game);
    for (int i = 0; i < 30 && !screen->built; ++i) frame();
    EXPECT_TRUE(screen->built);
    return screen;
  }
  /// A tap on the board at a board point, delivered as real pointer input on the window.
  void tap_board(eng::Vec2 p) {
    eng::Control* area = screen->play_area.get();
    ASSERT_NE(area, nullptr);
    const eng::Vec2 at = area->get_global_rect().position + p;
    eng::InputEvent down;
    down.type = eng::InputType::PointerDown;
    down.position = at;
    down.pressed = true;
    tree->push_input(down);
    eng::InputEvent up = down;
    up.type = eng::InputType::PointerUp;
    up.pressed = false;
    tree->push_input(up);
    frame();
  }
  /// Customer balls on the board now.
  int guests_on_board() const { return static_cast<int>(screen->_balls().size()); }
};
