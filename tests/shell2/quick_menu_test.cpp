// The quick menu: rows gated by the account level, Dinner rows only on the Dinner.
#include <set>

#include "shell2/Shell2Fixture.h"
#include "ui/UILib.h"

namespace shell2_test {
namespace {

// The tests mostly open the menu with _open_quick_menu() and press rows by emitting their signal;
// real taps are used where the touch position matters. The intro is skipped first, since it lets
// no touch through.
struct QuickMenuTest : Shell2Test {
  void SetUp() override {
    Shell2Test::SetUp();
    skip_intro();
  }
  // Looks in the menu now open, so a row must be fetched again after each reopening. The index is
  // the one used in Main::QUICK_ROWS.
  eng::Button* row(int i) { return button(shell->quick_menu(), "Row" + std::to_string(i)); }
  /// The labels of the rows that can be pressed.
  std::set<std::string> open_rows() {
    std::set<std::string> out;
    // The label comes from the table and not from the button, whose text may carry a lock or a
    // price. A missing row is left out like a disabled one, so the comparison with the expected
    // set reports it.
    for (int i = 0; i < 10; ++i)
      if (eng::Button* b = row(i); b && !b->disabled()) out.insert(Main::QUICK_ROWS[i].label);
    return out;
  }
};

TEST_F(QuickMenuTest, RowsOpenWithTheAccountLevel) {
  struct Case {
    int level;
    std::set<std::string> open;
  };
  const std::set<std::string> l1 = {"Quests", "Settings & Support", "?  Help · How to play"};
  // Only l2 starts as a copy; the others stay empty until assigned. The sets grow to 3, 5, 8, 9
  // and 10 labels, so level 5 opens the ten rows that open_rows() looks at.
  std::set<std::string> l2 = l1, l3, l4, l5;
  l2.insert({"+ Table", "Awards"});
  l3 = l2;
  l3.insert({"Auto-Play (AI plays)", "Idle service ON/OFF", "Daily"});
  l4 = l3;
  l4.insert("Upgrade Dinner");
  l5 = l4;
  l5.insert("Adventure Run");
  for (const Case& c : {Case{1, l1}, Case{2, l2}, Case{3, l3}, Case{4, l4}, Case{5, l5}}) {
    SCOPED_TRACE(c.level);
    game->account_level = c.level;
    shell->_open_quick_menu();
    ASSERT_NE(shell->quick_menu(), nullptr);
    EXPECT_EQ(open_rows(), c.open);
    // Each pass frees its menu, so the next one reads rows built at the new level.
    shell->quick_menu()->queue_free();
  }
}

TEST_F(QuickMenuTest, ALockedRowNamesItsLevelAndCannotBePressed) {
  game->account_level = 1;
  shell->_open_quick_menu();
  EXPECT_EQ(row(0)->text(), "🔒 Lv 2  ·  + Table");
  EXPECT_EQ(row(7)->text(), "🔒 Lv 5  ·  Adventure Run");
  EXPECT_TRUE(row(7)->disabled());
  EXPECT_EQ(row(4)->text(), "Quests");
  EXPECT_NE(label_with(shell->quick_menu(), "Menu"), nullptr);
  EXPECT_NE(button(shell->quick_menu(), "CloseButton"), nullptr);
}

TEST_F(QuickMenuTest, DinnerRowsCallTheScreenOnlyWhenItHasToggleAutoplay) {
  unlock_all();
  // Listed in the order of rows 0 to 3, so the comparison also fails when two rows call each
  // other's method.
  const std::vector<std::string> all = {"_buy_space", "_toggle_autoplay", "_upgrade_dinner",
                                        "_toggle_auto"};
  struct Case {
    unsigned bits;
    std::vector<std::string> expected;
  };
  const unsigned dinner = hooks(ScreenHook::BuySpace, ScreenHook::ToggleAutoplay,
                                ScreenHook::UpgradeDinner, ScreenHook::ToggleAuto);
  // The same four methods, but without `_toggle_autoplay` the screen is not the Dinner.
  const unsigned other =
      hooks(ScreenHook::BuySpace, ScreenHook::UpgradeDinner, ScreenHook::ToggleAuto);
  for (const Case& c : {Case{dinner, all}, Case{other, {}}}) {
    auto* screen = fake_screen(c.bits);
    for (int i = 0; i < 4; ++i) {
      shell->_open_quick_menu();
      row(i)->pressed.emit();
      // The row closes the menu first, whatever it does then.
      EXPECT_EQ(shell->quick_menu(), nullptr);
    }
    EXPECT_EQ(screen->calls, c.expected);
    EXPECT_EQ(shell->current_screen(), screen);  // no row changed the screen
  }
}

TEST_F(QuickMenuTest, TheDinnerTargetIsTheScreenShownWhenTheMenuOpened) {
  unlock_all();
  auto* dinner = fake_screen(hooks(ScreenHook::ToggleAutoplay));
  shell->_open_quick_menu();
  auto* later = fake_screen(hooks(ScreenHook::ToggleAutoplay));
  // The press comes after the switch, so a row that looked up the current screen at this point
  // would call later instead of dinner.
  row(1)->pressed.emit();
  EXPECT_EQ(dinner->calls, std::vector<std::string>{"_toggle_autoplay"});
  EXPECT_TRUE(later->calls.empty());
  // A target freed meanwhile is simply not called.
  shell->_open_quick_menu();
  later->queue_free();
  // The step lets the queued free finish before the press, so the row meets a target that is gone.
  step(1);
  row(1)->pressed.emit();
  EXPECT_EQ(shell->quick_menu(), nullptr);
}

TEST_F(QuickMenuTest, BoardTabsAreSetEvenWhenTheSwitchIsRefused) {
  unlock_all();
  game->minigame_active = "memory";  // show_screen refuses everything but "memory"
  struct Case {
    int row;
    const char* tab;
  };
  for (const Case& c : {Case{4, "quests"}, Case{5, "achievements"}, Case{6, "daily"}}) {
    // Cleared so that the tab set by the previous pass cannot satisfy this one's check.
    game->board_tab = "";
    shell->_open_quick_menu();
    row(c.row)->pressed.emit();
    EXPECT_EQ(game->board_tab, c.tab);
    EXPECT_EQ(shell->current_screen_name(), "battle");
  }
  game->minigame_active.clear();
  shell->_open_quick_menu();
  row(8)->pressed.emit();
  EXPECT_EQ(shell->current_screen_name(), "settings");
}

TEST_F(QuickMenuTest, APressOnTheDimClosesAPressInsideThePanelDoesNot) {
  shell->_open_quick_menu();
  eng::Node* panel = named(shell->quick_menu(), "Panel");
  ASSERT_NE(panel, nullptr);
  // No frame has run since the menu opened, so the layout is settled by hand before the rectangle
  // is read.
  eng::Control::flush_layout();
  const eng::Rect2 r = dynamic_cast<eng::Control*>(panel)->get_global_rect();
  // Between the title and the first key, inside the panel.
  tap({r.position.x + 8, r.position.y + 8});
  EXPECT_NE(shell->quick_menu(), nullptr);
  tap({r.position.x + r.size.x / 2, r.end().y + 40});
  EXPECT_EQ(shell->quick_menu(), nullptr);
}

TEST_F(QuickMenuTest, TheThreeBarKeyOpensTheMenu) {
  auto* key = button(shell, "MenuBtn");
  ASSERT_NE(key, nullptr);
  key->pressed.emit();
  EXPECT_NE(shell->quick_menu(), nullptr);
}

TEST_F(QuickMenuTest, TheUpgradeRowShowsTheNextPriceOrMaxWhenTheMenuOpens) {
  unlock_all();
  game->dinner_lvl = 1;
  shell->_open_quick_menu();
  EXPECT_EQ(row(2)->text(), "Upgrade Dinner (" + UILib::amt_txt(game->dinner_up_cost()) + " g)");
  // The text is fixed when the menu opens.
  game->dinner_lvl = 2;
  // The literal 500 is the price at level 1; dinner_up_cost() is not used here because the level
  // has changed.
  EXPECT_EQ(row(2)->text(), "Upgrade Dinner (" + UILib::amt_txt(500) + " g)");
  shell->quick_menu()->queue_free();
  game->dinner_lvl = Game::DINNER_MAX_LVL;
  shell->_open_quick_menu();
  EXPECT_EQ(row(2)->text(), "Upgrade Dinner (MAX - more holes at higher levels)");
}

}  // namespace
}  // namespace shell2_test
