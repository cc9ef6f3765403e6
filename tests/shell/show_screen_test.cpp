// Screen switching: the table, node names, refusals, the adventure abandon, fresh marks, the
// restyle schedule and screens freed from their own buttons.
#include <set>

#include "ShellFixture.h"
#include "engine/Button.h"
#include "engine/ScrollContainer.h"
#include "engine/StyleBoxFlat.h"
#include "screens/MinigameScreen.h"
#include "screens/Screen.h"
#include "ui/UILib.h"

using namespace shell_test;

// Lookup is checked by address: screen_entry must answer the element inside SCREENS, not an equal
// copy. A repeated key is caught at the insert, whose second is false when the set already holds
// it.
TEST(ScreenTable, ThirtySixUniqueKeysNamedAfterTheKey) {
  std::set<std::string> keys;
  for (const ScreenEntry& e : Main::SCREENS) {
    EXPECT_TRUE(keys.insert(e.key).second) << e.key;
    EXPECT_EQ(Main::screen_entry(e.key), &e);
  }
  EXPECT_EQ(keys.size(), 36u);
  EXPECT_EQ(Main::screen_entry("nowhere"), nullptr);
  EXPECT_EQ(Main::screen_entry(""), nullptr);
  struct Case {
    const char* key;
    const char* node;
  } cases[] = {{"cards", "CardsScreen"},
               {"home", "HomeScreen"},
               {"resto", "RestoScreen"},
               {"minikitchen", "MinikitchenScreen"},
               {"battle", "BattleScreen"}};
  // The key's first letter is raised and "Screen" is added, nothing more: "minikitchen" gives
  // "MinikitchenScreen" with a small k, although its class is MiniKitchenScreen. A node name
  // therefore can't stand in for the class name.
  for (auto c : cases) EXPECT_EQ(Main::screen_node_name(c.key), c.node);
}

TEST_F(ShellTest, StartsOnTheDinnerWithItsTabPushedAndNoWallpaper) {
  ASSERT_NE(shell->current_screen(), nullptr);
  EXPECT_EQ(shell->current_screen_name(), "battle");
  EXPECT_EQ(shell->current_screen()->name(), "BattleScreen");
  EXPECT_FALSE(shell->get<eng::Control>("WoodBackground")->visible());
  EXPECT_FALSE(shell->get<eng::Control>("Root/TimerBars")->visible());
  EXPECT_TRUE(shell->get<eng::Control>("Root")->visible());
  // After the reveal the shell paints nothing itself: the wallpaper (over the clear colour)
  // shows wherever no control covers it.
  shell->queue_redraw();
  shell->update_draw_commands();
  EXPECT_TRUE(shell->draw_commands().empty());
  auto* wood = shell->get<eng::Control>("WoodBackground");
  auto* clear = shell->get<eng::Control>("ClearColour");
  ASSERT_TRUE(wood && clear);
  // Both lie below z 0, the clear colour lowest, so the wallpaper covers the clear colour and both
  // stay behind controls left at z 0.
  EXPECT_LT(clear->z_index(), wood->z_index());
  EXPECT_LT(wood->z_index(), 0);
  // The pushed tab shows its pressed face at rest; the others are raised.
  auto* dinner = shell->nav_buttons["battle"].get();
  auto* home = shell->nav_buttons["home"].get();
  ASSERT_TRUE(dinner && home);
  // Equal normal and hover faces mean that pointing at the pushed tab does not raise it again.
  EXPECT_EQ(dinner->get_theme_stylebox("normal"), dinner->get_theme_stylebox("hover"));
  EXPECT_NE(home->get_theme_stylebox("normal"), home->get_theme_stylebox("hover"));
  EXPECT_EQ(shell->nav_buttons.size(), 6u);
  EXPECT_EQ(home->name(), "Tabhome");
  EXPECT_EQ(home->font_size(), 20);
  EXPECT_EQ(shell->nav_buttons["cards"].get()->font_size(), 15);
}

TEST_F(ShellTest, EveryKeyBuildsItsClassUnderTheKeyName) {
  // Without this show_screen would refuse the keys still locked by level, and the loop would look
  // at the screen shown before.
  unlock_all();
  for (const ScreenEntry& e : Main::SCREENS) {
    shell->show_screen(e.key);
    // Held as a plain Control because not every entry is a Screen: "pot" builds a class without
    // the Screen hooks.
    eng::Control* s = shell->current_screen();
    ASSERT_NE(s, nullptr) << e.key;
    EXPECT_EQ(s->name(), Main::screen_node_name(e.key));
    EXPECT_STREQ(s->kind(), e.class_name);
    EXPECT_EQ(shell->current_screen_name(), e.key);
    step(1);
    // Exactly one screen is live in the content area after the frame.
    int live = 0;
    // A replaced screen stays a child of Content until its frame ends, so children queued for
    // deletion are left out of the count.
    for (auto& ch : shell->content()->children()) live += ch->is_queued_for_deletion() ? 0 : 1;
    EXPECT_EQ(live, 1) << e.key;
    // The two boards, "battle" and "run", are the keys that hide the wallpaper; with any other key
    // it must come back.
    bool board = std::string(e.key) == "battle" || std::string(e.key) == "run";
    EXPECT_EQ(shell->get<eng::Control>("WoodBackground")->visible(), !board) << e.key;
  }
}

TEST_F(ShellTest, ChoosingTheShownScreenBuildsItAnew) {
  shell->show_screen("home");
  eng::NodeRef first(shell->current_screen());
  shell->show_screen("home");
  EXPECT_NE(shell->current_screen(), first.get());
  // The reference turns invalid as soon as the old screen is queued for deletion, before the step
  // below frees it.
  EXPECT_FALSE(first.valid());  // released, freed at the end of the frame
  step(1);
  EXPECT_EQ(shell->current_screen()->name(), "HomeScreen");
}

namespace {
// One refused request: arrange sets the game state that causes it, key is the screen asked for,
// and text is the message the player must see.
struct Refusal {
  const char* name;
  std::function<void(Game&)> arrange;
  const char* key;
  const char* text;
};
}  // namespace

TEST_F(ShellTest, RefusalsChangeNothing) {
  // The rows also fix which rule wins. With "sudoku" held and "gacha" still locked by level, both
  // refusals apply and the minigame message is the one shown.
  const Refusal cases[] = {
      {"lock held by another minigame", [](Game& g) { g.minigame_active = "sudoku"; }, "home",
       Main::MSG_MINIGAME},
      {"lock beats the level lock", [](Game& g) { g.minigame_active = "sudoku"; }, "gacha",
       Main::MSG_MINIGAME},
      {"level lock", [](Game&) {}, "gacha", "Unlocks at Lv 3!"},
      {"unknown key", [](Game&) {}, "nowhere", Main::MSG_UNKNOWN},
      {"empty key", [](Game&) {}, "", Main::MSG_UNKNOWN},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    shell->show_screen("home");
    step(2);
    game->minigame_active.clear();
    // Set after home is shown, because an accepted switch to home abandons the adventure level.
    // Set earlier, the flag could already be gone before the refusal under test.
    game->adv_active = true;
    game->fresh_modes = {"gacha"};
    c.arrange(*game);
    eng::NodeRef before(shell->current_screen());
    // The tab's face is kept to show that a refused request does not move the pushed tab either.
    auto faces = shell->nav_buttons["home"].get()->get_theme_stylebox("normal");
    shell->show_screen(c.key);
    EXPECT_EQ(shell->current_screen(), before.get());
    EXPECT_EQ(shell->current_screen_name(), "home");
    EXPECT_TRUE(before.valid());
    EXPECT_TRUE(game->adv_active);  // a refusal never abandons an adventure level
    EXPECT_EQ(game->fresh_modes, std::vector<std::string>{"gacha"});
    EXPECT_EQ(shell->nav_buttons["home"].get()->get_theme_stylebox("normal"), faces);
    EXPECT_NE(label_with(shell, c.text), nullptr) << c.text;
    step(100);  // the floater goes
    EXPECT_EQ(label_with(shell, c.text), nullptr);
    // Looked at again after 100 frames, so a switch that was merely put off would show up here.
    EXPECT_EQ(shell->current_screen(), before.get());
  }
  game->adv_active = false;
  game->minigame_active.clear();
}

TEST_F(ShellTest, TheLockLetsItsOwnKeyThroughAndRebuildsIt) {
  unlock_all();
  shell->show_screen("sudoku");
  eng::NodeRef first(shell->current_screen());
  // The lock is set by hand, with no try started. It refuses other keys but accepts the one it
  // names, so the same request builds a second Sudoku screen.
  game->minigame_active = "sudoku";
  shell->show_screen("sudoku");
  EXPECT_NE(shell->current_screen(), first.get());
  EXPECT_EQ(shell->current_screen()->name(), "SudokuScreen");
  game->minigame_active.clear();
}

TEST_F(ShellTest, WalkingAwayAbandonsTheAdventureLevel) {
  unlock_all();
  // "battle" keeps the level alive as well as "adventure", so going to the board does not count as
  // walking away.
  struct Case {
    const char* key;
    bool keeps;
  } cases[] = {{"adventure", true}, {"battle", true}, {"home", false}, {"cards", false}};
  for (auto c : cases) {
    game->adv_active = true;
    shell->show_screen(c.key);
    EXPECT_EQ(shell->current_screen_name(), c.key);
    EXPECT_EQ(game->adv_active, c.keeps) << c.key;
    EXPECT_EQ(label_with(shell, Main::MSG_ADV_ABANDON) != nullptr, !c.keeps) << c.key;
    // Two seconds let the abandon message go. Otherwise the "cards" row could find the one left by
    // "home" and pass without its own.
    step(120);
  }
}

TEST_F(ShellTest, FreshModesAreMarkedOnceAndClearedByTheFirstVisit) {
  unlock_all();
  game->fresh_modes.clear();
  game->mode_unlocked.emit("gacha");
  game->mode_unlocked.emit("gacha");
  game->mode_unlocked.emit("smith");  // disabled: never fresh
  EXPECT_EQ(game->fresh_modes, std::vector<std::string>{"gacha"});
  shell->show_screen("town");
  // Visiting another screen, even the plaza, leaves the mark; it goes when "gacha" itself is
  // shown.
  EXPECT_EQ(game->fresh_modes, std::vector<std::string>{"gacha"});
  shell->show_screen("gacha");
  EXPECT_TRUE(game->fresh_modes.empty());
}

TEST_F(ShellTest, BannersMarkFreshModesAndHideDisabledOnes) {
  unlock_all();
  // Assigned whole, so whatever marks were there before the test do not reach the banners.
  game->fresh_modes = {"kitchen", "ingredients"};
  shell->show_screen("home");
  step(1);
  eng::Node* home = shell->current_screen();
  eng::Node* kitchen = home->find_child("Bannerkitchen", true);
  ASSERT_NE(kitchen, nullptr);
  EXPECT_NE(kitchen->find_child("NewMark"), nullptr);
  EXPECT_EQ(home->find_child("Bannerboss", true)->find_child("NewMark"), nullptr);
  // The plaza leaves parked modes out and tags both Seasoning Bench banners.
  shell->show_screen("town");
  step(1);
  eng::Node* town = shell->current_screen();
  for (const char* parked : {"smith", "inventory", "daily"})
    EXPECT_EQ(town->find_child(std::string("Banner") + parked, true), nullptr);
  // Both banners bear the same name and a search by name would answer one node, so the whole tree
  // is walked and the tagged ones are counted.
  int tagged = count(town, [](eng::Node* n) {
    return n->name() == "Banneringredients" && n->find_child("NewMark");
  });
  EXPECT_EQ(tagged, 2);
}

TEST_F(ShellTest, LockedTabsShowThePadlockAndStayTappable) {
  auto* pot = shell->nav_buttons["pot"].get();
  ASSERT_NE(pot, nullptr);
  auto* ov = dynamic_cast<eng::Label*>(pot->find_child("LockOv"));
  ASSERT_NE(ov, nullptr);
  EXPECT_NE(ov->text().find("Lv 2"), std::string::npos);
  EXPECT_TRUE(pot->text().empty());
  EXPECT_FALSE(pot->disabled());
  pot->pressed.emit();  // refused by show_screen, not by the tab
  EXPECT_NE(label_with(shell, "Unlocks at Lv 2!"), nullptr);
  game->account_level = 2;
  game->state_changed.emit();
  step(1);
  // The same button pointer is used before and after the unlock: the tab is changed in place, not
  // rebuilt, so pointers to it held elsewhere stay good.
  EXPECT_EQ(pot->find_child("LockOv"), nullptr);
  EXPECT_EQ(pot->text(), "Pot");
  EXPECT_NE(pot->icon(), nullptr);
}

namespace {
// A screen with a plain button and label, plus one tagged "flat" and one already juiced.
std::unique_ptr<eng::Button> plain_button(const char* name) {
  auto b = std::make_unique<eng::Button>(name, "Go");
  // The button gets a face of its own, so a test can keep the handle and see whether a restyle
  // pass has replaced it.
  auto face = std::make_shared<eng::StyleBoxFlat>(eng::Color::hex("3a8dff"));
  face->set_corner_radius_all(3);
  b->add_theme_stylebox_override("normal", face);
  return b;
}
}  // namespace

// At 60 frames a second the passes fall on frame 5, then 42 frames later on 47, then 84 later on
// 131. The steps add up to frames 4 and 5, 46 and 48, 130 and 132, so each pass is checked shortly
// before and after it is due. Changing one step count shifts all the later checks.
TEST_F(ShellTest, RestylePassesRunAtFiveFramesThenPointSevenThenOnePointFourSeconds) {
  shell->show_screen("help");
  eng::Control* s = shell->current_screen();
  eng::Button* early = UILib::put(s, plain_button("Early"));
  eng::Button* flat = UILib::put(s, plain_button("Flat"));
  flat->set_meta("flat", true);
  eng::Button* juiced = UILib::put(s, plain_button("Juiced"));
  // Set by hand, the mark makes the button look already restyled, and the pass must leave its face
  // alone.
  juiced->set_meta("juiced", true);
  auto flat_face = flat->get_theme_stylebox("normal");
  auto juiced_face = juiced->get_theme_stylebox("normal");

  step(4);
  EXPECT_FALSE(early->has_meta("juiced"));
  step(1);  // the fifth frame after the build
  EXPECT_TRUE(early->has_meta("juiced"));
  EXPECT_EQ(flat->get_theme_stylebox("normal"), flat_face);
  EXPECT_EQ(juiced->get_theme_stylebox("normal"), juiced_face);
  // The flat button is passed over altogether: it keeps its face and does not get the mark either.
  EXPECT_FALSE(flat->has_meta("juiced"));

  // A button built late is caught by the second pass, 0.7 s later.
  eng::Button* late = UILib::put(s, plain_button("Late"));
  step(41);
  EXPECT_FALSE(late->has_meta("juiced"));
  step(2);
  EXPECT_TRUE(late->has_meta("juiced"));

  // A dark label added afterwards is whitened by the third pass, 1.4 s after the second.
  auto* dark = s->add<eng::Label>("Dark", "hello");
  dark->set_font_color(eng::Color::hex("2a2440"));
  // Added after the second pass, so the third is the first one that could reach it.
  eng::Button* last = UILib::put(s, plain_button("Last"));
  step(82);
  EXPECT_EQ(dark->get_theme_color("font_color"), eng::Color::hex("2a2440"));
  step(2);
  EXPECT_NE(dark->get_theme_color("font_color"), eng::Color::hex("2a2440"));
  EXPECT_FALSE(last->has_meta("juiced"));  // the third pass touches labels only
  // No pass reaches the shell's own layout.
  EXPECT_FALSE(shell->get<eng::Button>("Root/NavBar/Tabs/Tabhome")->has_meta("flat"));
}

TEST_F(ShellTest, RestylePassesOfAFreedScreenAreSkipped) {
  // Three screens are built with no frame between them, so the passes of the first two are still
  // pending when those screens are freed. The 300 frames reach well past the last pass, due at
  // frame 131.
  shell->show_screen("help");
  shell->show_screen("friends");
  shell->show_screen("settings");
  step(300);  // every pending pass looks for its screen first
  EXPECT_EQ(shell->current_screen()->name(), "SettingsScreen");
}

TEST_F(ShellTest, AScreenFreedFromItsOwnButtonGoesAtTheEndOfTheFrame) {
  shell->show_screen("home");
  step(1);
  eng::Node* home = shell->current_screen();
  // Both a reference and a raw pointer are kept. The reference goes invalid at the press, while
  // the raw pointer can still be read until the frame ends and must not be used after the step.
  eng::NodeRef home_ref(home);
  auto* plate = dynamic_cast<eng::Button*>(home->find_child("BannerThe Plate", true));
  ASSERT_NE(plate, nullptr);
  plate->pressed.emit();  // sets the hand-off flag, then asks for the Dinner
  EXPECT_TRUE(game->plate_menu_requested);
  EXPECT_EQ(shell->current_screen_name(), "battle");
  EXPECT_FALSE(home_ref.valid());
  EXPECT_EQ(home->parent()->name(), "Content");  // still in place during the frame
  step(1);
  // Searched by name, since the home pointer now leads to freed memory.
  EXPECT_EQ(named(shell->content(), "HomeScreen"), 0);
}

TEST_F(ShellTest, ScreensReachTheShellByName) {
  ShellApi* api = ShellApi::find();
  ASSERT_EQ(api, static_cast<ShellApi*>(shell));
  EXPECT_EQ(api->itut_step(), -1);
  EXPECT_EQ(api->nav_button("cards"), shell->nav_buttons["cards"].get());
  // "boss" has a banner but no tab, and the answer for a key without a tab is null.
  EXPECT_EQ(api->nav_button("boss"), nullptr);
}

// The game has no interactive tutorial: the hooks the screens call for one change nothing, not
// the screen, not the tree (no overlay, no focus frame), not the state to save.
TEST_F(ShellTest, TutorialHooksChangeNothing) {
  ShellApi* api = ShellApi::find();
  ASSERT_NE(api, nullptr);
  const std::string screen = shell->current_screen_name();
  // The predicate accepts every node, so this is the size of the whole tree and one added overlay
  // would change it.
  const int nodes = count(tree->root(), [](eng::Node*) { return true; });
  // Compared with its earlier value, not with false, because the state may already be waiting to
  // be saved.
  const bool dirty = game->is_dirty();
  for (const char* ev : {"seat", "table_dish", "plate_dish", "equip", "forge_do", "no-such"})
    api->tutorial_notify(ev);
  api->set_tut_rect("anvil", {10, 20, 300, 200});
  api->season_tut_start();
  step(2);
  EXPECT_EQ(api->itut_step(), -1);
  EXPECT_EQ(shell->current_screen_name(), screen);
  EXPECT_EQ(count(tree->root(), [](eng::Node*) { return true; }), nodes);
  EXPECT_EQ(game->is_dirty(), dirty);
}

// Every screen the player can reach has a control that opens it: the tabs, the banners of the
// home menu and the plaza, and the Story Road's LET'S GO!; only the three parked screens have
// none.
TEST_F(ShellTest, EveryReachableScreenHasAControlThatOpensIt) {
  unlock_all();
  std::set<std::string> opened;
  // A failed ASSERT leaves this lambda, not the test, so the remaining controls are still tried.
  // The set records the screen really shown, so a wrong target also spoils the final comparison.
  auto press_and_check = [&](eng::Button* b, const std::string& expect) {
    ASSERT_NE(b, nullptr) << expect;
    EXPECT_TRUE(b->is_visible_in_tree()) << expect;
    b->pressed.emit();
    EXPECT_EQ(shell->current_screen_name(), expect);
    opened.insert(shell->current_screen_name());
    step(1);
  };
  for (const NavTab& t : Main::NAV_TABS) press_and_check(shell->nav_buttons[t.key].get(), t.key);
  for (const char* menu : {"home", "town"}) {
    shell->show_screen(menu);
    step(1);
    // Names are gathered first because opening a banner's screen frees the menu, and button
    // pointers kept from it would dangle. The menu is built anew for each name.
    std::vector<std::string> keys;
    for (auto& c : shell->current_screen()->find_child("List", true)->children()) {
      auto* b = dynamic_cast<eng::Button*>(c.get());
      // rfind with position 0 tests for the prefix, and substr(6) cuts it off: "Bannerkitchen"
      // gives "kitchen".
      if (b && b->visible() && b->name().rfind("Banner", 0) == 0)
        keys.push_back(b->name().substr(6));
    }
    for (const std::string& k : keys) {
      shell->show_screen(menu);
      step(1);
      auto* b = dynamic_cast<eng::Button*>(shell->current_screen()->find_child("Banner" + k, true));
      // This banner is named after its title, not a screen key, and it leads to the Dinner.
      press_and_check(b, k == "The Plate" ? "battle" : k);
      // A lock left by the opened screen would make show_screen refuse the menu on the next round.
      game->minigame_active.clear();
    }
  }
  shell->show_screen("adventure");
  step(1);
  press_and_check(dynamic_cast<eng::Button*>(shell->current_screen()->find_child("Go", true)),
                  "run");
  // The quests and the guide are reached from the quick menu.
  for (int i = 0; i < static_cast<int>(Main::QUICK_ROWS.size()); ++i) {
    shell->show_screen("home");
    step(1);
    shell->_open_quick_menu();
    auto* row = dynamic_cast<eng::Button*>(
        shell->quick_menu()->find_child("Row" + std::to_string(i), true));
    ASSERT_NE(row, nullptr);
    row->pressed.emit();
    opened.insert(shell->current_screen_name());
    // A menu that is still open is freed, and the step lets it go before the next row opens a new
    // one.
    if (eng::Control* m = shell->quick_menu()) m->queue_free();
    step(1);
  }
  std::set<std::string> all;
  for (const ScreenEntry& e : Main::SCREENS) all.insert(e.key);
  for (const char* parked : {"smith", "inventory", "daily"}) {
    EXPECT_EQ(opened.count(parked), 0u) << parked;
    all.erase(parked);
  }
  // Equality works both ways: a screen with no control to open it fails, and so does a parked one
  // that was opened.
  EXPECT_EQ(opened, all);
}

TEST_F(ShellTest, EveryButtonThatEntersTheTreeClicksOnce) {
  auto* b = shell->add<eng::Button>("Probe", "x");
  EXPECT_TRUE(b->get_meta("_clicksfx").truthy());
  size_t hooked = b->pressed.connection_count();
  b->reparent(shell->content());  // leaves and enters again
  // Entering the tree a second time must not connect the click again; a second connection would
  // raise this count.
  EXPECT_EQ(b->pressed.connection_count(), hooked);
  auto* label = shell->add<eng::Label>("NotAButton", "x");
  EXPECT_FALSE(label->has_meta("_clicksfx"));
}

TEST_F(ShellTest, OptionalHooksAreFoundOnlyOnScreensThatHaveThem) {
  unlock_all();
  struct Case {
    const char* key;
    ScreenHook hook;
    bool has;
  } cases[] = {
      {"battle", ScreenHook::ToggleAutoplay, true}, {"battle", ScreenHook::VatsFreeze, true},
      {"battle", ScreenHook::SkipRun, false},       {"minikitchen", ScreenHook::SkipRun, true},
      {"sudoku", ScreenHook::SkipRun, false},       {"home", ScreenHook::ToggleAutoplay, false},
      {"pot", ScreenHook::SkipRun, false},  // not a Screen at all: no hooks
  };
  for (auto c : cases) {
    shell->show_screen(c.key);
    // Asking a node that is not a Screen is allowed and answers false, as null does below, so
    // callers need no check of their own. For "sudoku" a false SkipRun means that SKIP just lifts
    // the lock.
    EXPECT_EQ(Screen::node_has(shell->current_screen(), c.hook), c.has) << c.key;
  }
  EXPECT_FALSE(Screen::node_has(nullptr, ScreenHook::SkipRun));
}
