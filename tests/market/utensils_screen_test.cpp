// The Utensil Collection screen: order, count line, owned faces and ghosts, the detail popup and
// how it closes.
#include "QuietFixture.h"
#include "engine/Label.h"
#include "game/ItemDB.h"
#include "screens/UtensilsScreen.h"
#include "ui/UILib.h"

using quiet_test::QuietTest;

// Plain text order, not numeric: "u10" comes before "u2" because '1' sorts before '2'.
TEST(UtensilsOrder, IdsSortAsText) {
  EXPECT_EQ(UtensilsScreen::sort_ids({"u2", "u10", "u1", "b"}),
            (std::vector<std::string>{"b", "u1", "u10", "u2"}));
  const auto ids = UtensilsScreen::sorted_ids();
  EXPECT_EQ(ids.size(), ItemDB::KITCHEN.size());
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

TEST_F(QuietTest, UtensilsWithNothingOwnedAreAllGhosts) {
  auto* s = open<UtensilsScreen>("utensils");
  ASSERT_NE(s, nullptr);
  // This local hides the fixture's count() for the rest of the test.
  auto* count = dynamic_cast<eng::Label*>(named(s, "Count"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->text(), "0/180 collected · +0.00% gold bonus · found in chests!");
  int cells = 0;
  // Looking up a cell for every id finds a missing one by name, which the total alone could not.
  for (const std::string& id : UtensilsScreen::sorted_ids()) {
    eng::Node* c = named(s, "Cell_" + id);
    ASSERT_NE(c, nullptr) << id;
    ++cells;
    EXPECT_EQ(c->get_meta("face").as_string(), UILib::hex6(UILib::INK)) << id;
    EXPECT_EQ(dynamic_cast<eng::Control*>(c)->modulate(), UtensilsScreen::GHOST) << id;
  }
  EXPECT_EQ(cells, 180);
}

TEST_F(QuietTest, OwnedUtensilShowsItsRarityAndCount) {
  const std::string s_id = "ut_whisk_crystal";  // the Crystal material is of rarity "S"
  // The face colour expected below is that of "S", so a change in the item data fails here with a
  // clear cause.
  ASSERT_EQ(ItemDB::utensil(s_id).rarity, "S");
  game->utensil_add(s_id, 3);
  game->utensil_add("ut_ladle_wood");
  game->utensils["ut_not_a_utensil"] = 4;  // a hand-edited stray entry does not count
  auto* s = open<UtensilsScreen>("utensils");
  ASSERT_NE(s, nullptr);
  // Kinds are counted, not copies: three whisks and one ladle make 2, and the stray entry adds
  // nothing. Each kind brings 0.25, so 2 x 0.25 = 0.50.
  EXPECT_EQ(dynamic_cast<eng::Label*>(named(s, "Count"))->text(),
            "2/180 collected · +0.50% gold bonus · found in chests!");
  eng::Button* cell = button(s, "Cell_" + s_id);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->get_meta("face").as_string(),
            UILib::hex6(UILib::darkened(Game::RARITIES["S"].color, 0.25)));
  // Plain white leaves the cell's own colours as they are, in contrast to the GHOST tint of an
  // unowned one.
  EXPECT_EQ(cell->modulate(), (eng::Color{1, 1, 1, 1}));
  press(cell);
  eng::Node* popup = named(tree->root(), "UtensilPopup");
  ASSERT_NE(popup, nullptr);
  auto* detail = dynamic_cast<eng::Label*>(named(popup, "Detail"));
  ASSERT_NE(detail, nullptr);
  EXPECT_NE(detail->text().find("Owned x3"), std::string::npos);
  // Still 0.25 with three copies owned, in line with the count line above.
  EXPECT_NE(detail->text().find("Contributes +0.25% gold when collected"), std::string::npos);
  EXPECT_NE(label_with(popup, ItemDB::utensil(s_id).name), nullptr);
  // Close removes it.
  press(button(popup, "Close"));
  step(1);
  EXPECT_EQ(named(tree->root(), "UtensilPopup"), nullptr);
}

TEST_F(QuietTest, UtensilPopupClosesOnBackAndWithItsScreen) {
  auto* s = open<UtensilsScreen>("utensils");
  ASSERT_NE(s, nullptr);
  // Nothing is owned in this test, so any id would lead to the "Not found yet" text; the first is
  // simply at hand.
  const std::string id = UtensilsScreen::sorted_ids().front();
  press(button(s, "Cell_" + id));
  eng::Node* popup = named(tree->root(), "UtensilPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(dynamic_cast<eng::Label*>(named(popup, "Detail"))->text().find("Not found yet"),
            std::string::npos);
  // The back button closes the popup before anything else: the screen stays.
  back();
  step(1);
  EXPECT_EQ(named(tree->root(), "UtensilPopup"), nullptr);
  // One back press may close only one layer. If it also reached the shell, the current screen
  // would have changed.
  EXPECT_EQ(shell->current_screen(), s);
  // A popup left open when its screen goes is freed with it.
  press(button(s, "Cell_" + id));
  // Without this check the last expectation would also pass if the popup had never opened.
  ASSERT_NE(named(tree->root(), "UtensilPopup"), nullptr);
  // Leaves by switching screens, with the popup still open and neither Close nor back pressed, so
  // its removal has to follow from the screen's own end.
  shell->show_screen("market");
  step(2);
  EXPECT_EQ(named(tree->root(), "UtensilPopup"), nullptr);
}
