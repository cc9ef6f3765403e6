// The shell's per-frame loop: tap rings, pooled fly-ins, the level-up popup, the minigame bar
// and its SKIP / QUIT, the lock's life, the pot strip and the level pill.
#include "ShellFixture.h"
#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/ColorRect.h"
#include "engine/ProgressBar.h"
#include "engine/TextureRect.h"
#include "screens/MemoryScreen.h"
#include "screens/MiniKitchenScreen.h"
#include "screens/SudokuScreen.h"
#include "ui/UILib.h"

using namespace shell_test;

namespace {

eng::InputEvent press(eng::Vec2 at) {
  eng::InputEvent ev;
  ev.type = eng::InputType::PointerDown;
  ev.position = at;
  ev.pressed = true;
  return ev;
}
eng::InputEvent release(eng::Vec2 at) {
  eng::InputEvent ev;
  ev.type = eng::InputType::PointerUp;
  ev.position = at;
  return ev;
}

int tokens(Main* shell) {
  return ShellTest::named(shell->fx_layer(), "Token");
}
int popups(Main* shell) {
  int n = 0;
  for (auto& c : shell->children())
    if (auto* l = dynamic_cast<eng::CanvasLayer*>(c.get());
        l && !l->is_queued_for_deletion() && l->layer() == UILib::LAYER_STAT_POPUP)
      ++n;
  return n;
}

}  // namespace

TEST_F(ShellTest, OneRingPerFrameAndTheTapIsTheFlyInOrigin) {
  EXPECT_EQ(shell->last_tap(), (eng::Vec2{540, 900}));
  int before = named(shell->fx_layer(), "Ring");
  // One touch reported twice in a frame (as a touch and as a mouse press) gives one ring.
  tree->push_input(press({300, 700}));
  tree->push_input(press({300, 700}));
  tree->push_input(release({300, 700}));
  step(1);
  EXPECT_EQ(named(shell->fx_layer(), "Ring"), before + 1);
  tree->push_input(press({200, 150}));
  tree->push_input(release({200, 150}));
  step(1);
  EXPECT_EQ(named(shell->fx_layer(), "Ring"), before + 2);
  EXPECT_EQ(shell->last_tap(), (eng::Vec2{200, 150}));
  // A tap under the top bar moves the origin down to y 320.
  shell->show_screen("cards");
  game->earn_coins(1);
  step(24);
  // The last of the three tokens still waits at the origin (each starts 0.045 s after the last).
  eng::Control* last = nullptr;
  for (auto& ch : shell->fx_layer()->children())
    if (ch->name() == "Token") last = dynamic_cast<eng::Control*>(ch.get());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(tokens(shell), 3);
  eng::Vec2 centre = last->position() + last->size() * 0.5;
  EXPECT_NEAR(centre.x, 200, 1e-6);
  EXPECT_NEAR(centre.y, 320, 1e-6);
  step(60);
}

TEST_F(ShellTest, RewardsWithinPointFourSecondsFlyAsOne) {
  shell->show_screen("cards");
  step(1);
  game->earn_coins(5);
  step(10);
  game->earn_coins(7);
  EXPECT_EQ(shell->reward_pool().pending("gold"), 12);
  step(13);
  EXPECT_EQ(tokens(shell), 0);  // 23 frames: still waiting
  step(1);
  EXPECT_EQ(tokens(shell), 5);  // 3 + 12 div 6
  EXPECT_TRUE(shell->reward_pool().empty());
  EXPECT_NE(label_with(shell->fx_layer(), "+12 gold"), nullptr);
  EXPECT_EQ(shell->get<eng::Label>("Root/TopBar/Pills/CoinPill/H/Value")->text(), "262");
  step(90);
  EXPECT_EQ(tokens(shell), 0);  // every token landed and freed itself
}

TEST_F(ShellTest, TheBoardsFlyGoldAndExperienceWithoutWords) {
  ASSERT_EQ(shell->current_screen_name(), "battle");
  game->earn_coins(40);
  game->reward.emit("rep", 3);
  step(24);
  EXPECT_EQ(tokens(shell), 9 + 3);
  EXPECT_EQ(label_with(shell->fx_layer(), "+40 gold"), nullptr);
  EXPECT_NE(label_with(shell->fx_layer(), "+3 REPUTATION"), nullptr);
}

TEST_F(ShellTest, GemsAndMaterialsFlyOnceWhicheverWayTheyAreReported) {
  shell->show_screen("cards");
  step(1);
  // A gain reported both by the reward signal and by the rise of the count.
  game->reward.emit("gem", 10);
  game->reward.emit("mat", 4);
  Game::debug_set(*game, &GameState::gems, game->gems + 10);
  Game::debug_set(*game, &GameState::materials, game->materials + 4);
  game->state_changed.emit();
  EXPECT_EQ(shell->reward_pool().pending("gem"), 10);
  EXPECT_EQ(shell->reward_pool().pending("mat"), 4);
  step(24);
  EXPECT_NE(label_with(shell->fx_layer(), "+10 gems"), nullptr);
  EXPECT_NE(label_with(shell->fx_layer(), "+4 materials"), nullptr);
  // A fall is recorded without a fly-in; the next rise counts from there.
  Game::debug_set(*game, &GameState::gems, game->gems - 30);
  game->state_changed.emit();
  Game::debug_set(*game, &GameState::gems, game->gems + 2);
  game->state_changed.emit();
  EXPECT_EQ(shell->reward_pool().pending("gem"), 2);
}

TEST_F(ShellTest, AnUnlistedKindFliesAsGoldIntoTheCoinPill) {
  shell->show_screen("cards");
  step(1);
  game->reward.emit("keys", 2);
  step(24);
  EXPECT_NE(label_with(shell->fx_layer(), "+2 gold"), nullptr);
}

TEST_F(ShellTest, OneLevelUpPopupPerRise) {
  EXPECT_EQ(popups(shell), 0);  // the level found at the first look is never announced
  game->account_level = 4;
  step(1);
  EXPECT_EQ(popups(shell), 1);
  EXPECT_NE(label_with(shell, "3 \xE2\x86\x92 4"), nullptr);
  step(300);  // it closes by itself
  EXPECT_EQ(popups(shell), 0);
  game->account_level = 6;  // two levels in one frame: one popup, for the new level
  step(1);
  EXPECT_EQ(popups(shell), 1);
  EXPECT_NE(label_with(shell, "5 \xE2\x86\x92 6"), nullptr);
  EXPECT_NE(label_with(shell, "Account level 6 reached"), nullptr);
  step(2);
  EXPECT_EQ(popups(shell), 1);
  game->account_level = 5;  // a fall changes nothing
  step(1);
  game->account_level = 6;
  step(1);
  EXPECT_EQ(popups(shell), 1);
}

TEST_F(ShellTest, TheMinigameBarFollowsTheLock) {
  EXPECT_EQ(shell->mg_bar(), nullptr);
  game->minigame_active = "sudoku";
  step(1);
  ASSERT_NE(shell->mg_bar(), nullptr);
  EXPECT_EQ(shell->mg_bar()->layer(), 92);
  EXPECT_NE(shell->mg_bar()->find_child("SkipButton", true), nullptr);
  EXPECT_NE(shell->mg_bar()->find_child("QuitButton", true), nullptr);
  game->minigame_active.clear();
  step(1);
  EXPECT_EQ(shell->mg_bar(), nullptr);
  EXPECT_EQ(named(shell, "MinigameBar"), 0);
}

TEST_F(ShellTest, SkipCallsTheScreensSkipRunWhenItHasOne) {
  unlock_all();
  shell->show_screen("minikitchen");
  step(1);
  auto* mk = dynamic_cast<MiniKitchenScreen*>(shell->current_screen());
  ASSERT_NE(mk, nullptr);
  const std::string dish = Game::DISHES.keys().front();
  game->_add_item(dish);
  mk->_choose(dish);
  dynamic_cast<eng::Button*>(mk->find_child("StartButton", true))->pressed.emit();
  mk->cook_mut()._set_phase(0.5);
  mk->_on_press();  // PERFECT
  step(60);         // the pause, then the second step
  mk->cook_mut()._set_phase(0.6);
  mk->_on_press();  // GOOD
  EXPECT_EQ(game->minigame_active, "minikitchen");
  step(1);
  ASSERT_NE(shell->mg_bar(), nullptr);
  dynamic_cast<eng::Button*>(shell->mg_bar()->find_child("SkipButton", true))->pressed.emit();
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(shell->mg_bar(), nullptr);
  EXPECT_NE(label_with(tree->root(), "1 perfect \xC2\xB7 1 good"), nullptr);  // settled at its end
  EXPECT_EQ(shell->current_screen(), mk);  // SKIP never leaves the screen
}

TEST_F(ShellTest, SkipWithoutSkipRunOnlyLiftsTheLock) {
  unlock_all();
  shell->show_screen("sudoku");
  step(1);
  auto* s = dynamic_cast<SudokuScreen*>(shell->current_screen());
  ASSERT_NE(s, nullptr);
  int open = 0;
  while (s->board().locked(open)) ++open;
  s->_tap(open);  // the first tap on an open cell starts the try
  ASSERT_EQ(game->minigame_active, "sudoku");
  step(1);
  dynamic_cast<eng::Button*>(shell->mg_bar()->find_child("SkipButton", true))->pressed.emit();
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(shell->current_screen(), s);
  EXPECT_EQ(named(tree->root(), "RewardPanel"), 0);
  // The try plays on, unlocked, with its clock, and still pays at its end.
  EXPECT_TRUE(s->frame().running());
  const double left = s->frame().time_left();
  step(30);
  EXPECT_LT(s->frame().time_left(), left);
  const int64_t coins = game->coins;
  s->board_mut().set(SudokuBoard::BASE);
  s->_check();
  EXPECT_EQ(game->coins, coins + SudokuScreen::WIN_GOLD);
  EXPECT_EQ(named(tree->root(), "RewardPanel"), 1);
  EXPECT_TRUE(game->minigame_active.empty());
}

TEST_F(ShellTest, QuitLiftsTheLockAndGoesHome) {
  unlock_all();
  shell->show_screen("memory");
  step(1);
  auto* m = dynamic_cast<MemoryScreen*>(shell->current_screen());
  ASSERT_NE(m, nullptr);
  m->_flip(0);  // the first card turned starts the try
  ASSERT_EQ(game->minigame_active, "memory");
  step(1);
  dynamic_cast<eng::Button*>(shell->mg_bar()->find_child("QuitButton", true))->pressed.emit();
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(shell->current_screen_name(), "home");
  step(1);
  EXPECT_EQ(shell->mg_bar(), nullptr);
}

TEST_F(ShellTest, TheLockNeverOutlivesItsGame) {
  unlock_all();
  shell->show_screen("breaker");
  step(1);
  auto start = [&] {
    dynamic_cast<eng::Button*>(shell->current_screen()->find_child("StartButton", true))
        ->pressed.emit();
  };
  start();
  EXPECT_EQ(game->minigame_active, "breaker");
  // Its own key rebuilds it: the old screen leaves the tree and takes its lock with it.
  shell->show_screen("breaker");
  step(1);
  EXPECT_TRUE(game->minigame_active.empty());
  step(1);
  EXPECT_EQ(shell->mg_bar(), nullptr);
  // A new try of the new screen is not cleared by the old one's departure.
  start();
  shell->show_screen("breaker");  // old (holding) screen released at the end of the frame...
  start();                        // ...after the new one took the lock for its own try
  step(1);
  EXPECT_EQ(game->minigame_active, "breaker");
  shell->show_screen("home");  // refused while the lock is held
  EXPECT_EQ(shell->current_screen_name(), "breaker");
}

TEST_F(ShellTest, PotStripAndLevelPill) {
  shell->show_screen("cards");
  game->pot_stock = game->pot_capacity();
  step(1);
  EXPECT_EQ(shell->pot_time()->text(), "full");
  EXPECT_DOUBLE_EQ(shell->pot_bar()->value(), shell->pot_bar()->max_value());
  game->pot_stock = 0;
  game->pot_progress = 100.5;
  step(1);
  auto left = static_cast<int64_t>(game->pot_interval_eff() - game->pot_progress);
  EXPECT_EQ(shell->pot_time()->text(), std::to_string(left) + "s");

  game->account_xp = 1;
  auto need = game->xp_need();
  step(1);
  auto* txt = shell->lvl_pill()->get<eng::Label>("Row/Cap/Stack/Txt");
  ASSERT_NE(txt, nullptr);
  EXPECT_EQ(txt->text(), UILib::pct_txt(1, static_cast<double>(need)));
  // A press on the capsule shows the exact numbers for 4 s.
  auto* stack = shell->lvl_pill()->get<eng::Control>("Row/Cap/Stack");
  stack->gui_input.emit(press({5, 5}));
  step(1);
  EXPECT_EQ(txt->text(), "1 / " + UILib::num_txt(need));
  step(239);
  EXPECT_EQ(txt->text(), UILib::pct_txt(1, static_cast<double>(need)));
  EXPECT_EQ(shell->lvl_pill()->get<eng::Label>("Row/Hex/Value")->text(), "1");
}

TEST_F(ShellTest, ARefreshedDishIsAnnouncedOnce) {
  shell->show_screen("cards");
  game->last_wake_dish = "no_such_dish";
  step(1);
  EXPECT_TRUE(game->last_wake_dish.empty());
  EXPECT_NE(label_with(shell, "no_such_dish REFRESHED! the new copy replaces the exhausted one"),
            nullptr);
}
