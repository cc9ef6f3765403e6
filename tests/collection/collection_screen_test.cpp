// The Collection screen in the running game: tabs, chips, the guests list, the showcase and the
// once-ever bottom of the list.
#include <filesystem>

#include "CollectionFixture.h"
#include "engine/BoxContainer.h"
#include "engine/ScrollContainer.h"
#include "screens/GuestCard.h"
#include "ui/UILib.h"

namespace collection_test {
namespace {

// The number of cards that a tab value other than "dishes", "tables" or "guests" must list: one
// per dish plus one per table. Guests are not part of the sum.
size_t all_cards() {
  return Game::DISHES.size() + Game::TABLES.size();
}

// The tab buttons that wear their lit colour.
std::vector<std::string> lit_tabs(CollectionScreen* s) {
  // Keys are collected in the order of tabs(), so a test can compare the result with a plain list.
  std::vector<std::string> out;
  for (const auto& t : CollectionScreen::tabs()) {
    // The button is looked up by its text but reported by its key: the tab found as "TabTABLES"
    // comes back as "tables".
    eng::Button* b = ShelfTest::button(s, std::string("Tab") + t.text);
    // A button that is not found counts as unlit instead of failing here; a caller that expects
    // the tab to be lit sees the key missing from the list.
    if (b && b->get_meta("lit").truthy()) out.push_back(t.key);
  }
  return out;
}

TEST_F(ShelfTest, TheTabComesFromTheCodexAndAnyOtherValueListsEverythingUnlit) {
  struct Case {
    const char* tab;
    size_t cards;
    std::vector<std::string> lit;
    bool filters;
  } cases[] = {
      {"dishes", Game::DISHES.size(), {"dishes"}, true},
      {"tables", Game::TABLES.size(), {"tables"}, true},
      {"guests", Game::CUSTOMER_TYPES.size(), {"guests"}, false},
      // Left there by the Codex: dishes and tables together, no tab lit, every filter row.
      {"bosses", all_cards(), {}, true},
      {"customers", all_cards(), {}, true},
      {"", all_cards(), {}, true},
  };
  // Each pass builds the screen again, so s is good for one case only.
  for (const auto& c : cases) {
    CollectionScreen* s = collection(c.tab);
    ASSERT_NE(s, nullptr) << c.tab;
    EXPECT_EQ(s->grid()->count(), c.cards) << c.tab;
    EXPECT_EQ(s->shown_ids().size(), c.cards) << c.tab;
    EXPECT_EQ(lit_tabs(s), c.lit) << c.tab;
    // The three filter rows must appear or hide together. The casts give the braced list a single
    // element type, which the loop needs.
    for (eng::Control* row :
         {static_cast<eng::Control*>(s->chip_box()), static_cast<eng::Control*>(s->rarity_box()),
          static_cast<eng::Control*>(s->cls_box())})
      EXPECT_EQ(row->visible(), c.filters) << c.tab << " " << row->name();
    EXPECT_EQ(s->grid()->columns(), std::string(c.tab) == "guests" ? 2 : 3) << c.tab;
  }
}

TEST_F(ShelfTest, TheGridShowsTheShelfOrderAndUnownedCardsAsSilhouettes) {
  // The fixture's own cards are cleared first, so that "burgz" is the single owned card and the
  // rest must be dark.
  game->owned.clear();
  game->owned["burgz"] = 1;
  CollectionScreen* s = collection("bosses");
  EXPECT_EQ(s->shown_ids(), s->_sorted_ids());
  EXPECT_EQ(s->_sorted_ids(), UILib::sorted_ids(game));
  EXPECT_TRUE(cards_match_cells(s));
  // Owned cards are in colour, the others dark; nothing on the shelf idles.
  for (eng::Node* card : built_cards(s)) {
    auto* art = dynamic_cast<eng::Control*>(named(card, "Art"));
    ASSERT_NE(art, nullptr);
    const bool owned = card->get_meta("card_id").as_string() == "burgz";
    // Tests both directions at once: "burgz" must have its red channel at exactly 1, and each
    // other built card must differ from 1.
    EXPECT_EQ(art->modulate().r == 1.0f, owned) << card->get_meta("card_id").as_string();
  }
}

TEST_F(ShelfTest, AClassOnTheTablesTabEmptiesTheGridAndASecondPressRestoresIt) {
  CollectionScreen* s = collection("tables");
  eng::Button* sweet = button(s->cls_box(), "Classsweet");
  ASSERT_NE(sweet, nullptr);
  // No frame is stepped between the press and the checks, so the refill has to happen inside the
  // press itself.
  sweet->pressed.emit();
  EXPECT_EQ(s->grid()->count(), 0u);
  EXPECT_TRUE(live(s->grid()).empty());
  sweet->pressed.emit();
  EXPECT_EQ(s->grid()->count(), Game::TABLES.size());
  // A chip press refills the grid in place: the screen stays the one built.
  step(2);
  EXPECT_EQ(shell->current_screen(), s);
}

// UPGR! drops "donette", the class drops "burgz", and "cuppy" is left. ALL then removes OWNED and
// rarity E, yet the list still reads "cuppy", so the list alone cannot show what was cleared; the
// last four checks read the filter's fields for that.
TEST_F(ShelfTest, AllAfterUpgradeAndAClassKeepsBoth) {
  game->owned.clear();
  // Plenty of coins, so that the level cap and not the price decides which card can be upgraded.
  Game::debug_set(*game, &GameState::coins, 1'000'000);
  game->owned["cuppy"] = 5;    // sweet, upgradable
  game->owned["donette"] = 5;  // sweet, not upgradable (at the level cap)
  game->card_lvl["donette"] = Game::CARD_MAX_LEVEL;
  game->owned["burgz"] = 5;  // savoury, upgradable
  CollectionScreen* s = collection("dishes");
  // These two guard the setup: if both dishes were upgradable, the UPGR! chip would not tell them
  // apart.
  ASSERT_TRUE(game->can_upgrade("cuppy"));
  ASSERT_FALSE(game->can_upgrade("donette"));
  button(s->chip_box(), "ChipUPGR!")->pressed.emit();
  button(s->cls_box(), "Classsweet")->pressed.emit();
  button(s->chip_box(), "ChipOWNED")->pressed.emit();
  button(s->rarity_box(), "ChipE")->pressed.emit();
  EXPECT_EQ(s->shown_ids(), (std::vector<std::string>{"cuppy"}));
  button(s->chip_box(), "ChipALL")->pressed.emit();
  EXPECT_EQ(s->shown_ids(), (std::vector<std::string>{"cuppy"}));
  EXPECT_TRUE(s->filter().upgrade_only);
  EXPECT_EQ(s->filter().filter_cls, "sweet");
  EXPECT_TRUE(s->filter().filter_rarity.empty());
  EXPECT_FALSE(s->filter().owned_only);
}

TEST_F(ShelfTest, AnUpgradeShowsOnTheShelfOnceTheFrameIsDone) {
  game->owned.clear();
  game->owned["cuppy"] = 5;
  Game::debug_set(*game, &GameState::coins, 1'000'000);
  CollectionScreen* s = collection("dishes");
  button(s->chip_box(), "ChipOWNED")->pressed.emit();
  ASSERT_EQ(s->shown_ids(), (std::vector<std::string>{"cuppy"}));
  EXPECT_NE(label_with(s->grid(), "Lvl 1"), nullptr);
  ASSERT_TRUE(game->upgrade("cuppy"));
  game->state_changed.emit();  // a second report in the same frame refills once
  // The refill waits for the frame, so the new level can be looked for only after this step.
  step(1);
  EXPECT_NE(label_with(s->grid(), "Lvl 2"), nullptr);
  EXPECT_EQ(s->shown_ids(), (std::vector<std::string>{"cuppy"}));  // filters kept
  EXPECT_EQ(shell->current_screen(), s);
}

TEST_F(ShelfTest, ARarityChipChoosesAndASecondPressClears) {
  CollectionScreen* s = collection("dishes");
  button(s->rarity_box(), "ChipSS")->pressed.emit();
  for (const auto& id : s->shown_ids()) EXPECT_EQ(game->item_info(id).rarity, "SS") << id;
  // The loop above also passes on an empty list; this makes sure that it had cards to look at.
  EXPECT_GT(s->grid()->count(), 0u);
  // Pressed while SS is still chosen: the new rarity must replace the old one, not join it.
  button(s->rarity_box(), "ChipA")->pressed.emit();
  for (const auto& id : s->shown_ids()) EXPECT_EQ(game->item_info(id).rarity, "A") << id;
  button(s->rarity_box(), "ChipA")->pressed.emit();
  EXPECT_EQ(s->grid()->count(), Game::DISHES.size());
}

TEST_F(ShelfTest, ATabPressRebuildsTheScreenOnThatTabAndCountsAView) {
  CollectionScreen* s = collection("dishes");
  // Read after the first screen is up, so the one view added below belongs to the tab press.
  const int64_t views = game->stats["cardview"];
  // Gives the old screen a filter to lose; without it the check for fresh filters would prove
  // nothing.
  button(s->rarity_box(), "ChipE")->pressed.emit();
  button(s, "TabTABLES")->pressed.emit();
  // The tab is remembered during the press, while the new screen is looked for only after a frame.
  EXPECT_EQ(game->codex_tab, "tables");
  step(1);
  auto* again = dynamic_cast<CollectionScreen*>(shell->current_screen());
  ASSERT_NE(again, nullptr);
  // The old screen has been replaced, so s serves only as an address to compare and must not be
  // used to reach the screen.
  EXPECT_NE(again, s);
  EXPECT_EQ(again->tab(), "tables");
  EXPECT_EQ(game->stats["cardview"], views + 1);
  // The filters start afresh.
  EXPECT_TRUE(again->filter().filter_rarity.empty());
  EXPECT_EQ(again->grid()->count(), Game::TABLES.size());
}

TEST_F(ShelfTest, ATapOnACardOpensItsShowcaseAndADragDoesNot) {
  CollectionScreen* s = collection("dishes");
  eng::Node* first = s->grid()->card(0);
  ASSERT_NE(first, nullptr);
  const std::string id = first->get_meta("card_id").as_string();
  const eng::Vec2 at = centre(named(first, "Panel"));
  // A drag that starts on the card scrolls instead.
  eng::InputEvent down;
  down.type = eng::InputType::PointerDown;
  down.position = at;
  down.pressed = true;
  tree->deliver_input(down);
  // Each event is copied from the one before: the move keeps the pressed flag, and the release
  // keeps the position 60 px higher, so the finger lifts where the drag ended.
  eng::InputEvent move = down;
  move.type = eng::InputType::PointerMove;
  move.position = at - eng::Vec2{0, 60};
  tree->deliver_input(move);
  eng::InputEvent up = move;
  up.type = eng::InputType::PointerUp;
  up.pressed = false;
  tree->deliver_input(up);
  step(1);
  EXPECT_EQ(tree->root()->find_child("CardPopup"), nullptr);
  // The drag may have moved the list, so it goes back to the top before the same card is tapped.
  s->scroll()->set_v_scroll(0);
  step(1);
  game->owned[id] = 1;  // the showcase titles an owned card with its name
  tap(centre(named(first, "Panel")));
  step(1);
  eng::Node* pop = tree->root()->find_child("CardPopup");
  ASSERT_NE(pop, nullptr);
  EXPECT_NE(label_with(pop, UILib::upper(game->item_info(id).name)), nullptr);
}

TEST_F(ShelfTest, GuestsMetComeFirstAndOnlyTheirCardsReplayTheScan) {
  game->cust_seen = {"duchess", "chompa"};  // levels 15 and 1
  CollectionScreen* s = collection("guests");
  const auto ids = s->shown_ids();
  // Two guests are met, so they hold places 0 and 1 and the unmet start at 2. The level loop below
  // starts at 3 to make its first pair 2 and 3; from 2 it would compare "duchess", level 15, with
  // the first unmet guest.
  ASSERT_EQ(ids.size(), Game::CUSTOMER_TYPES.size());
  EXPECT_EQ(ids[0], "chompa");
  EXPECT_EQ(ids[1], "duchess");
  // Among the unmet, lower levels first.
  for (size_t i = 3; i < ids.size(); ++i)
    EXPECT_LE(Game::CUSTOMER_TYPES[ids[i - 1]].lvl, Game::CUSTOMER_TYPES[ids[i]].lvl);
  EXPECT_TRUE(cards_match_cells(s));
  // Cards 1 and 2 lie on either side of the border between met and unmet: 1 is "duchess", 2 the
  // first unmet guest.
  auto* met = dynamic_cast<GuestCard*>(s->grid()->card(1));
  auto* unmet = dynamic_cast<GuestCard*>(s->grid()->card(2));
  ASSERT_TRUE(met && unmet);
  EXPECT_NE(label_with(met, "Duchess"), nullptr);
  EXPECT_NE(label_with(met, "\u2665 Macaro"), nullptr);
  EXPECT_NE(label_with(met, "+1% satiation"), nullptr);
  EXPECT_NE(label_with(unmet, "???"), nullptr);
  EXPECT_EQ(label_with(unmet, "+1% satiation"), nullptr);
  // An unmet guest ignores the tap; a met one starts the shell's scan of that guest.
  tap(centre(unmet));
  step(1);
  // The unmet card is tapped first on purpose: a scan already running would make the check after
  // the second tap meaningless.
  EXPECT_FALSE(shell->vats_busy);
  tap(centre(met));
  step(1);
  EXPECT_TRUE(shell->vats_busy);
  ASSERT_NE(shell->vats_layer(), nullptr);
}

// The game is started twice on one save directory, so the mark has to survive in the save and not
// only in memory.
TEST_F(ShelfTest, TheBottomOfTheListIsMarkedOnceEver) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "glimmy_collection_scroll";
  // A save left by an earlier run could already hold the mark, so the directory starts empty.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  start(dir.string());
  CollectionScreen* s = collection("bosses");
  eng::ScrollContainer* sc = s->scroll();
  ASSERT_GT(sc->max_v_scroll(), 0);
  sc->set_v_scroll(sc->max_v_scroll() - 10);  // not yet
  EXPECT_FALSE(game->scrolled_bottom);
  // Counted after the scroll that must not set the mark, so the single extra request comes from
  // the scroll to 3 px before the end.
  const int64_t saves = game->save_requests();
  sc->set_v_scroll(sc->max_v_scroll() - 3);
  EXPECT_TRUE(game->scrolled_bottom);
  EXPECT_EQ(game->save_requests(), saves + 1);
  EXPECT_NE(label_with(s, CollectionScreen::BOTTOM_TEXT), nullptr);
  // Scrolling back and down again, and the next visit, never show it again.
  sc->set_v_scroll(0);
  sc->set_v_scroll(sc->max_v_scroll());
  EXPECT_EQ(game->save_requests(), saves + 1);
  // The second start reads the same directory; the screen is then fetched anew, as s still points
  // into the previous run.
  start(dir.string());
  EXPECT_TRUE(game->scrolled_bottom);
  s = collection("bosses");
  s->scroll()->set_v_scroll(s->scroll()->max_v_scroll());
  EXPECT_EQ(label_with(s, CollectionScreen::BOTTOM_TEXT), nullptr);
  // The tree goes before the directory, so that its nodes are gone when the save files are
  // deleted.
  tree.reset();
  std::filesystem::remove_all(dir);
}

TEST_F(ShelfTest, AListThatFitsNeverSetsTheMark) {
  CollectionScreen* s = collection("tables");
  // One table passes this rarity, which makes the list shorter than its view.
  button(s->rarity_box(), "ChipSS")->pressed.emit();
  step(1);
  // Layout is brought up to date first, so that the scroll range is that of the single card and
  // not of the full list.
  eng::Control::flush_layout();
  ASSERT_EQ(s->grid()->count(), 1u);
  EXPECT_EQ(s->scroll()->max_v_scroll(), 0);
  // With a range of 0, offset 0 is the top and the end at once. The handler is called directly to
  // show that this does not count as reaching the bottom; the next line tries an offset far
  // outside the range.
  s->_on_scroll(0);
  s->scroll()->set_v_scroll(500);
  EXPECT_FALSE(game->scrolled_bottom);
  EXPECT_EQ(label_with(s, CollectionScreen::BOTTOM_TEXT), nullptr);
}

}  // namespace
}  // namespace collection_test
