// Friends, Settings and Help: the code field that keeps its text, the community link, the reset
// confirmation (Cancel, back and a real wipe with a save folder) and a guide that states the
// game's own rules.
#include <algorithm>
#include <filesystem>

#include "QuietFixture.h"
#include "engine/Label.h"
#include "engine/LineEdit.h"
#include "engine/Platform.h"
#include "screens/DinnerRules.h"
#include "screens/FriendsScreen.h"
#include "screens/HelpGuide.h"
#include "screens/HelpScreen.h"
#include "screens/SettingsScreen.h"

using quiet_test::QuietTest;

namespace {
// Records the addresses the screens ask to open, and answers `ok`.
struct UrlRecorder {
  // Every address handed to the opener lands here in call order, whatever `ok` answers, so a test
  // can tell a refused call from a failed one.
  std::vector<std::string> seen;
  bool ok = true;
  std::function<bool(const std::string&)> saved;
  // The opener is one shared function, so the old one is copied before the body replaces it. The
  // new lambda holds `this`: the recorder has to stay where it was built, and a copy of it would
  // still record into the first object.
  UrlRecorder() : saved(eng::url_opener()) {
    eng::url_opener() = [this](const std::string& u) {
      seen.push_back(u);
      return ok;
    };
  }
  // Without this the shared opener would keep calling into a destroyed recorder in later tests.
  ~UrlRecorder() { eng::url_opener() = saved; }
};
}  // namespace

TEST_F(QuietTest, FriendsKeepsTheTypedCodeAndOnlyShowsTheNotice) {
  auto* f = open<FriendsScreen>("friends");
  ASSERT_NE(f, nullptr);
  EXPECT_NE(label_with(f, "Your Friend Code\n" + game->friend_code_get()), nullptr);
  auto* field = dynamic_cast<eng::LineEdit*>(named(f, "CodeField"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->placeholder_text(), FriendsScreen::PLACEHOLDER);
  EXPECT_TRUE(field->text().empty());
  // Text events go through the tree, not straight to the field, so the field needs the focus first
  // to receive them.
  field->grab_focus();
  eng::InputEvent typed;
  typed.type = eng::InputType::Text;
  typed.text = "ZQ-AB12-CD34";
  tree->deliver_input(typed);
  ASSERT_EQ(field->text(), "ZQ-AB12-CD34");
  // Taken after the typing and just before the press, so the comparisons below cover only what
  // AddFriend does.
  const GameState before = game->state();
  press(button(f, "AddFriend"));
  EXPECT_EQ(field->text(), "ZQ-AB12-CD34");
  // texts() walks only the nodes under `f`, so the notice has to appear inside the screen itself.
  EXPECT_NE(texts(f).find(FriendsScreen::NOTICE), std::string::npos);
  EXPECT_EQ(game->friend_code, before.friend_code);
  EXPECT_EQ(game->coins, before.coins);
}

TEST_F(QuietTest, SettingsShowsTheSameCodeAndOpensTheCommunityLink) {
  UrlRecorder urls;
  auto* s = open<SettingsScreen>("settings");
  ASSERT_NE(s, nullptr);
  EXPECT_NE(label_with(s, "Friend Code: " + game->friend_code_get()), nullptr);
  press(button(s, "Community"));
  // Stops the test here if nothing was recorded, because the next line reads element 0.
  ASSERT_EQ(urls.seen.size(), 1u);
  EXPECT_EQ(urls.seen[0], Game::COMMUNITY_URL);
  // A failure is not reported: nothing shows and the screen stays.
  urls.ok = false;
  // The lambda reads `ok` at each call, so the flip above already applies to this press. The count
  // of 2 below shows that the address was still passed on, and only the answer was false.
  press(button(s, "Community"));
  EXPECT_EQ(urls.seen.size(), 2u);
  EXPECT_EQ(shell->current_screen(), s);
}

TEST(OpenUrl, OnlyWebAddressesReachTheOpener) {
  UrlRecorder urls;
  // The recorder would answer true to anything, so each false below comes from open_url itself.
  // The last address has the right scheme and is refused with a space in it. The single entry in
  // `seen` proves that the refused ones never got as far as the opener.
  EXPECT_TRUE(eng::open_url("https://example.org/x"));
  EXPECT_FALSE(eng::open_url("file:///etc/passwd"));
  EXPECT_FALSE(eng::open_url("javascript:alert(1)"));
  EXPECT_FALSE(eng::open_url("https://a b"));
  EXPECT_EQ(urls.seen, (std::vector<std::string>{"https://example.org/x"}));
}

TEST_F(QuietTest, CancelAndBackLeaveProgressUntouched) {
  Game::debug_set(*game, &GameState::coins, 12'345);
  game->utensil_add("ut_whisk_wood");
  // Coins and a utensil are set before this snapshot, so a reset that slipped through would show
  // up as a difference.
  const GameState before = game->state();
  auto* s = open<SettingsScreen>("settings");
  ASSERT_NE(s, nullptr);
  press(button(s, "Reset"));
  // Searched from the root rather than under `s`, so the lookup does not depend on which node
  // holds the popup.
  eng::Node* confirm = named(tree->root(), "ResetConfirm");
  ASSERT_NE(confirm, nullptr);
  EXPECT_NE(label_with(confirm, "Reset EVERYTHING?"), nullptr);
  press(button(confirm, "Cancel"));
  // press() has already run one frame; this one gives a deferred removal time to finish before the
  // search.
  step(1);
  EXPECT_EQ(named(tree->root(), "ResetConfirm"), nullptr);
  // The back button closes it the same way, and the screen stays.
  press(button(s, "Reset"));
  ASSERT_NE(named(tree->root(), "ResetConfirm"), nullptr);
  back();
  step(1);
  EXPECT_EQ(named(tree->root(), "ResetConfirm"), nullptr);
  // Compares pointers: the same screen object must still be current, not a newly built one.
  EXPECT_EQ(shell->current_screen(), s);
  EXPECT_EQ(game->coins, before.coins);
  EXPECT_EQ(game->utensils, before.utensils);
  EXPECT_EQ(game->owned, before.owned);
}

TEST_F(QuietTest, WipeResetsEverythingAndStartsAFreshShell) {
  const auto dir = std::filesystem::temp_directory_path() / "glimmy_quiet_wipe";
  // Clears what an interrupted earlier run may have left, so that start() finds an empty folder
  // and `fresh` really is a first launch.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  start(dir.string());
  skip_intro();
  // The baseline is read before unlock_all() and the edits below. The friend code is kept apart
  // because it is the one value expected to survive the wipe.
  const GameState fresh = game->state();
  const std::string code = game->friend_code;
  unlock_all();
  Game::debug_set(*game, &GameState::coins, 50'000);
  Game::debug_set(*game, &GameState::gems, 900);
  game->utensil_add("ut_whisk_wood");
  game->market_bought["1"] = {2};
  game->new_item_queue.push_back(Game::DISHES.row(0).id);
  game->fresh_modes.push_back("market");
  // Puts the old progress on disk as well. If the wipe cleared only memory, the second start()
  // further down would bring the 50,000 coins back.
  game->save_game();
  auto* s = open<SettingsScreen>("settings");
  ASSERT_NE(s, nullptr);
  press(button(s, "Reset"));
  game->minigame_active = "sudoku";  // even a held navigation lock goes
  press(button(named(tree->root(), "ResetConfirm"), "Yes"));
  step(2);
  // A new shell, nothing of the old one on the root.
  auto* fresh_shell = dynamic_cast<Main*>(tree->root()->find_child("Main"));
  // From the wipe on, `s` and the fixture's `shell` belong to the old shell; only pointers looked
  // up again from the root may be used.
  ASSERT_NE(fresh_shell, nullptr);
  EXPECT_EQ(named(tree->root(), "ResetConfirm"), nullptr);
  EXPECT_EQ(named(tree->root(), "SettingsScreen"), nullptr);
  int shells = 0;
  // find_child() answers with one node and would hide a second shell, so the root's children are
  // counted by type.
  for (auto& c : tree->root()->children()) shells += dynamic_cast<Main*>(c.get()) ? 1 : 0;
  EXPECT_EQ(shells, 1);
  // open() goes through this pointer, so it has to follow the new shell.
  shell = fresh_shell;
  EXPECT_EQ(game->coins, fresh.coins);
  EXPECT_EQ(game->gems, fresh.gems);
  EXPECT_EQ(game->account_level, fresh.account_level);
  EXPECT_TRUE(game->utensils.empty());
  EXPECT_TRUE(game->market_bought.empty());
  // The old reveal is gone (the Dinner of a fresh start queues its starter table, as at launch).
  EXPECT_EQ(
      std::count(game->new_item_queue.begin(), game->new_item_queue.end(), Game::DISHES.row(0).id),
      0);
  EXPECT_FALSE(game->new_fx_ready);
  EXPECT_EQ(game->fresh_modes, fresh.fresh_modes);
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(game->friend_code, code);
  // The fresh shell plays on; the next start loads the fresh game from the folder.
  step(60);
  // Reads the folder again as a new launch would, which checks what the wipe left on disk and not
  // just in memory.
  start(dir.string());
  EXPECT_EQ(game->coins, fresh.coins);
  EXPECT_TRUE(game->utensils.empty());
  EXPECT_EQ(game->friend_code, code);
  // The tree goes before the folder, so nothing living in it can still save there after the
  // removal.
  tree.reset();
  std::filesystem::remove_all(dir);
}

TEST_F(QuietTest, GuideStatesTheRulesTheGamePlaysBy) {
  game->account_level = 25;
  game->dinner_lvl = 3;
  // Read after both levels are set, because the guide and the game have to be compared in the same
  // state.
  const auto n = HelpGuide::numbers(game);
  EXPECT_EQ(n.bites_now, game->bars_capacity());
  EXPECT_EQ(n.holes, game->slot_values());
  EXPECT_EQ(n.wear, DinnerRules::TABLE_HP);
  // The guide speaks in whole hours and the game counts seconds; a cooldown that is not a whole
  // number of hours fails here.
  EXPECT_EQ(n.cooldown_h * 3600, Game::ARCADE_COOLDOWN);
  EXPECT_EQ(n.bars, 5);
  EXPECT_DOUBLE_EQ(n.pay_all, DinnerRules::bars_factor(5));
  // The guide states a base and an amount per dish separately; their sum has to match what the
  // rules give for 1.
  EXPECT_EQ(n.table_bites + n.per_dish, DinnerRules::bites_for("table", 1));
  EXPECT_EQ(n.long_full, DinnerRules::bites_for("long", 3));
  EXPECT_EQ(n.season_lv, Game::MODE_LOCKS["ingredients"].level);
  const auto secs = HelpGuide::sections(n);
  // The checks below index sections 1, 2, 5 and 7, so both the number and the order of the
  // sections matter. A section inserted in the middle shifts them.
  ASSERT_EQ(secs.size(), 8u);
  EXPECT_NE(secs[1].body.find("after " + std::to_string(game->bars_capacity()) + " bites"),
            std::string::npos);
  EXPECT_NE(secs[2].body.find(HelpGuide::mult_row(game->slot_values())), std::string::npos);
  EXPECT_EQ(secs[5].heading, "SEASONING (Lv " + std::to_string(n.season_lv) + ")");
  EXPECT_NE(secs[7].body.find(std::to_string(n.cooldown_h) + " hour"), std::string::npos);
  // Worded as the game plays: a dragged plate, cards from the capsules, one rule for dishes.
  std::string all;
  // Headings and bodies are joined so that one search covers the whole guide. The searches respect
  // case and also match inside longer words: "gears" would count as "gear".
  for (const auto& s : secs) all += s.heading + "\n" + s.body + "\n";
  EXPECT_EQ(all.find("flipper"), std::string::npos);
  EXPECT_EQ(all.find("gear"), std::string::npos);
  EXPECT_NE(all.find("drag the plate"), std::string::npos);
  EXPECT_NE(all.find("dish and table cards"), std::string::npos);
  EXPECT_EQ(all.find("+2 more for every dish"), std::string::npos);
}

TEST_F(QuietTest, HelpShowsSectionsMaterialsAndMakers) {
  auto* h = open<HelpScreen>("help");
  ASSERT_NE(h, nullptr);
  EXPECT_NE(label_with(h, "?  HELP"), nullptr);
  // Relies on every section node having exactly this name. The 8 is the same number the guide test
  // above asserts, so adding a section changes both.
  EXPECT_EQ(count(h, [](eng::Node* n) { return n->name() == "Section"; }), 8);
  EXPECT_EQ(count(h, [](eng::Node* n) { return n->name() == "Material"; }),
            static_cast<int>(Game::MATERIAL_GUIDE.size()));
  // The expected text reads makers 0 and 1; a third name stops the test here instead of going
  // unnoticed.
  ASSERT_EQ(Game::CREDITS_MAKERS.size(), 2u);
  EXPECT_NE(
      label_with(h, "Created by " + Game::CREDITS_MAKERS[0] + " & " + Game::CREDITS_MAKERS[1]),
      nullptr);
  EXPECT_NE(label_with(h, "— Where to get things —"), nullptr);
}
