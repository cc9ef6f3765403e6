// The back request, the close request and the quit dialog.
#include <filesystem>

#include "engine/CanvasItem.h"
#include "shell2/Shell2Fixture.h"

namespace shell2_test {
namespace {

namespace fs = std::filesystem;

struct BackTest : Shell2Test {
  void SetUp() override {
    Shell2Test::SetUp();
    skip_intro();
  }
  eng::Control* popup(const std::string& name) {
    auto* c = tree->root()->add<eng::Control>(name);
    c->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
    return c;
  }
};

TEST_F(BackTest, ClosesTheNewestRootPopupFirstAndNeverMainOrGame) {
  // A toast layer, a plain node and a picker on the root, newest last.
  tree->root()->add<eng::CanvasLayer>(97, "Toast");
  tree->root()->add<eng::Node>("Plain");  // neither a control nor a layer: never closed
  popup("Picker");
  back();
  EXPECT_EQ(root_names(), (std::vector<std::string>{"Game", "Main", "Toast", "Plain"}));
  back();
  EXPECT_EQ(root_names(), (std::vector<std::string>{"Game", "Main", "Plain"}));
  // Nothing left to close on the Dinner: the quit dialog, which the next press closes.
  back();
  ASSERT_NE(shell->quit_dialog(), nullptr);
  EXPECT_NE(label_with(shell->quit_dialog(), "Leave Glimmy Pot?"), nullptr);
  back();
  EXPECT_EQ(shell->quit_dialog(), nullptr);
  EXPECT_EQ(root_names(), (std::vector<std::string>{"Game", "Main", "Plain"}));
  EXPECT_FALSE(tree->quit_requested());
}

TEST_F(BackTest, LeavesTheShellsOwnLayersAlone) {
  // A scan and a new-card reveal hang on Main itself, as do the minigame bar and the intro.
  auto* screen = fake_screen(hooks(ScreenHook::VatsFreeze, ScreenHook::ToggleAutoplay));
  shell->vats_run("cust", "blobby", {400, 800, 140, 140});
  game->new_fx_ready = true;
  game->new_item_queue.push_back("cuppy");
  step(1);
  ASSERT_NE(shell->vats_layer(), nullptr);
  ASSERT_NE(shell->new_fx(), nullptr);
  shell->_open_quick_menu();
  back();  // the menu
  EXPECT_EQ(shell->quick_menu(), nullptr);
  back();  // the scan is running: swallowed, no quit dialog hidden under it
  EXPECT_EQ(shell->quit_dialog(), nullptr);
  EXPECT_NE(shell->vats_layer(), nullptr);
  EXPECT_NE(shell->new_fx(), nullptr);
  EXPECT_TRUE(shell->vats_busy);
  EXPECT_EQ(screen->freezes, std::vector<bool>{true});
}

TEST_F(BackTest, AnOpenDossierClosesAndNothingIsQueuedBehindIt) {
  fake_screen(hooks(ScreenHook::VatsFreeze, ScreenHook::ToggleAutoplay));
  shell->vats_run("cust", "blobby", {400, 800, 140, 140});
  step(1);
  eng::CanvasLayer* vats = shell->vats_layer();
  ASSERT_NE(vats, nullptr);
  shell->_vats_dossier(vats, "cust", "blobby", shell->vats_info("cust", "blobby"),
                       {400, 800, 140, 140});
  back();
  step(1);
  EXPECT_EQ(shell->vats_layer(), nullptr);
  EXPECT_FALSE(shell->vats_busy);
  EXPECT_EQ(shell->quit_dialog(), nullptr);
  back();  // now on the bare Dinner: the quit dialog
  EXPECT_NE(shell->quit_dialog(), nullptr);
}

// A load that turned saving off is told once, after the intro; a new problem is told again.
TEST_F(BackTest, SaveProblemNoticeShowsOncePerProblem) {
  EXPECT_EQ(shell->save_notice(), nullptr);  // no folder in tests: nothing is wrong
  game->_set_save_problem("The disk is full.");
  step(1);
  ASSERT_NE(shell->save_notice(), nullptr);
  EXPECT_NE(label_with(shell->save_notice(), "The disk is full."), nullptr);
  back();  // dismissable like any popup
  step(1);
  EXPECT_EQ(shell->save_notice(), nullptr);
  shell->_show_save_notice();  // the same problem again: not shown twice
  EXPECT_EQ(shell->save_notice(), nullptr);
  game->_set_save_problem("");
  game->_set_save_problem("Another copy is running.");
  EXPECT_NE(shell->save_notice(), nullptr);
}

TEST_F(BackTest, AScreenThatHandlesBackKeepsIt) {
  auto* screen = fake_screen(hooks(ScreenHook::OnBack), "home");
  screen->back_answer = true;
  back();
  EXPECT_EQ(screen->calls, std::vector<std::string>{"on_back"});
  EXPECT_EQ(shell->current_screen_name(), "home");
  // Answering false lets the request go on: back to the Dinner.
  screen->back_answer = false;
  back();
  EXPECT_EQ(shell->current_screen_name(), "battle");
  EXPECT_EQ(shell->quit_dialog(), nullptr);
}

TEST_F(BackTest, ElsewhereReturnsToTheDinnerUnlessAMinigameHoldsTheLock) {
  unlock_all();
  shell->show_screen("home");
  ASSERT_EQ(shell->current_screen_name(), "home");
  back();
  EXPECT_EQ(shell->current_screen_name(), "battle");
  EXPECT_EQ(shell->quit_dialog(), nullptr);

  shell->show_screen("memory");
  game->minigame_active = "memory";
  back();
  EXPECT_EQ(shell->current_screen_name(), "memory");
  EXPECT_EQ(shell->quit_dialog(), nullptr);
  EXPECT_NE(label_with(shell, Main::MSG_MINIGAME), nullptr);
}

TEST_F(BackTest, KeepPlayingClosesTheDialog) {
  back();
  ASSERT_NE(shell->quit_dialog(), nullptr);
  button(shell->quit_dialog(), "KeepButton")->pressed.emit();
  EXPECT_EQ(shell->quit_dialog(), nullptr);
  EXPECT_FALSE(tree->quit_requested());
  // A tap on the shade outside the box does nothing.
  back();
  tap({20, 20});
  EXPECT_NE(shell->quit_dialog(), nullptr);
}

// Both ways out end the runner's loop; what the player earned since the last save is written on
// the way (Game saves on the close request and on the runner's about_to_quit).
struct QuitSaves : BackTest {
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("glimmy_shell2_" +
           std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    start(dir.string());
    skip_intro();
  }
  void TearDown() override {
    tree.reset();
    fs::remove_all(dir);
  }
  int64_t saved_coins() {
    tree.reset();
    Game reload(dir.string());
    return reload.coins;
  }
};

TEST_F(QuitSaves, TheDialogsQuitEndsTheGameAndTheGameIsSaved) {
  const int64_t before = game->coins;
  game->earn_coins(40);  // a payout: marked dirty, not saved yet
  back();
  button(shell->quit_dialog(), "QuitButton")->pressed.emit();
  EXPECT_TRUE(tree->quit_requested());
  tree->about_to_quit.emit();  // what the runner does when its loop ends
  EXPECT_EQ(saved_coins(), before + 40);
}

TEST_F(QuitSaves, ACloseRequestQuitsAtOnceFromAnyScreenAndSaves) {
  unlock_all();
  shell->show_screen("home");
  const int64_t before = game->coins;
  game->earn_coins(25);
  eng::InputEvent close;
  close.type = eng::InputType::Close;
  tree->deliver_input(close);
  EXPECT_TRUE(tree->quit_requested());
  EXPECT_EQ(shell->quit_dialog(), nullptr);
  EXPECT_EQ(saved_coins(), before + 25);
}

}  // namespace
}  // namespace shell2_test
