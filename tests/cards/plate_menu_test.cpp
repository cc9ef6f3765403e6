// The Dinner's plate menu: the hand-off from the Home banner, the track keys and purchases, the
// skill-tree key, the plate's dish and the skill-tree panel.
#include "CardsFixture.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "screens/BattleScreen.h"
#include "ui/UILib.h"

namespace {

// Runs the Dinner screen in a scene tree and works its plate menu through the keys' pressed
// signals. The board is added under the root, and the menu, the dish picker and the skill-tree
// panel are looked up as root children too, so freeing the board does not stand for freeing them.
// A purchase or a pick can replace the menu, so keys are fetched again by name after each step.
// Prices, levels and the chosen dish are read back from the singleton.
struct PlateMenu : CardsFixture {
  // Not owned: the tree holds the screen. After a test frees it the pointer is stale until build()
  // sets it again.
  BattleScreen* board = nullptr;

  // The board needs some frames before it is ready, so this steps until it reports built and gives
  // up after 30.
  BattleScreen* build() {
    board = tree.root()->add<BattleScreen>(*game);
    for (int i = 0; i < 30 && !board->built; ++i) frames(1);
    EXPECT_TRUE(board->built);
    return board;
  }
  eng::Node* menu() const { return last_root_child("PlateMenu"); }
  // Null when no menu is up or no button has that name. The search starts from the menu of the
  // moment, so a key found earlier may belong to a menu already replaced.
  eng::Button* key(const char* name) const {
    eng::Node* m = menu();
    return m ? dynamic_cast<eng::Button*>(m->find_child(name, true)) : nullptr;
  }
  /// A full menu, opened directly.
  void open() {
    // Goes straight to the plate, without the hand-off flag and its delay.
    board->plate.open();
    frames(1);
  }
};

}  // namespace

TEST(PlateText, PipsAndTrackCaptions) {
  // The first number gives the stars and the rest up to the second are dots: 2 of 5 is two stars
  // and three dots.
  EXPECT_EQ(DinnerPlate::pips(2, 5), "\u2605\u2605\u00b7\u00b7\u00b7");
  EXPECT_EQ(DinnerPlate::pips(0, 3), "\u00b7\u00b7\u00b7");
  EXPECT_EQ(DinnerPlate::pips(4, 4), "\u2605\u2605\u2605\u2605");
  const auto& t = DinnerPlate::TRACKS[0];
  EXPECT_EQ(DinnerPlate::track_text(t, 1, 3, 600, 4),
            "STURDIER  \u2605\u00b7\u00b7\n600 gold + 4 mats");
  // At the top level the price line is left out altogether.
  EXPECT_EQ(DinnerPlate::track_text(t, 3, 3, 0, 0), "STURDIER  \u2605\u2605\u2605");
  const char* kinds[] = {"sturdy", "kiln", "style"};
  // Callers pick tracks by position, as TRACKS[0] for sturdy above, so the order is fixed here.
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(DinnerPlate::TRACKS[i].kind, kinds[i]);
}

TEST_F(PlateMenu, TheHandOffFlagOpensTheMenuOnceAndIsCleared) {
  // Set before the board is built, because building is what reads and clears it.
  game->plate_menu_requested = true;
  build();
  EXPECT_FALSE(game->plate_menu_requested);
  EXPECT_EQ(menu(), nullptr);  // not yet: 0.35 s after the build
  wait(0.4);
  ASSERT_NE(menu(), nullptr);
  // The menu does not go with the board. Left alive, it would be found by the last check and taken
  // for a new one.
  menu()->free_now();
  board->free_now();

  // Opened by its tab, the Dinner opens no menu.
  build();
  // Well past the 0.35 s delay, so a menu that is still absent was never scheduled.
  wait(1.0);
  EXPECT_EQ(menu(), nullptr);
}

TEST_F(PlateMenu, NoMenuWhenTheScreenIsGoneBeforeTheDelay) {
  game->plate_menu_requested = true;
  build();
  // The screen goes while the delay is still running, so the pending opening must cope with its
  // absence.
  board->queue_free();
  wait(0.5);
  EXPECT_FALSE(game->plate_menu_requested);
  EXPECT_EQ(menu(), nullptr);
}

TEST_F(PlateMenu, TrackKeysShowLevelsAndPrices) {
  build();
  // Levels are written directly, without paying, and before opening so that the menu is built from
  // them.
  game->plate.tracks["sturdy"] = 2;
  game->plate.tracks["kiln"] = game->plate_track_max("kiln");
  open();
  auto* sturdy = key("Track_sturdy");
  ASSERT_NE(sturdy, nullptr);
  const PlateCost c = game->plate_cost("sturdy");
  EXPECT_EQ(sturdy->text(),
            DinnerPlate::track_text(DinnerPlate::TRACKS[0], 2, game->plate_track_max("sturdy"),
                                    c.coins, c.materials));
  EXPECT_EQ(sturdy->tooltip_text(), "+2 hits before it shatters");
  EXPECT_FALSE(sturdy->disabled());
  auto* kiln = key("Track_kiln");
  EXPECT_TRUE(kiln->disabled());
  // A full track shows no price, so the word gold must be absent.
  EXPECT_EQ(kiln->text().find("gold"), std::string::npos);
  // The style track is still at zero, which is enough to keep the tree locked.
  EXPECT_TRUE(key("SkillTreeKey")->disabled());
  EXPECT_EQ(key("SkillTreeKey")->text(), "SKILL TREE \u00b7 max all 3 first");
}

TEST_F(PlateMenu, PurchaseChargesAndReopensRefusalStays) {
  build();
  Game::debug_set(*game, &GameState::coins, 0);
  Game::debug_set(*game, &GameState::materials, 0);
  open();
  eng::Node* first = menu();
  // A copy of the state, so the comparison after the refused press covers all that the state
  // compares and not just the coins.
  const GameState before = game->state();
  key("Track_style")->pressed.emit();
  EXPECT_TRUE(game->state() == before);
  EXPECT_EQ(menu(), first) << "a refused purchase keeps the menu";
  EXPECT_NE(first->find_child("Floater"), nullptr) << "and says it cannot be afforded";

  const PlateCost c = game->plate_cost("style");
  // Exactly the price, so both purses must end at zero.
  Game::debug_set(*game, &GameState::coins, c.coins);
  Game::debug_set(*game, &GameState::materials, c.materials);
  key("Track_style")->pressed.emit();
  EXPECT_EQ(game->plate_lvl("style"), 1);
  EXPECT_EQ(game->coins, 0);
  EXPECT_EQ(game->materials, 0);
  frames(1);
  ASSERT_NE(menu(), nullptr);
  // Only the address of the first menu is compared; the node may be gone by now and must not be
  // read.
  EXPECT_NE(menu(), first) << "a fresh menu shows the new level";
  // An rfind at position 0 tests the beginning only: one star, then a dot. The price that follows
  // is left open.
  EXPECT_EQ(key("Track_style")->text().rfind("FANCIER STYLE  \u2605\u00b7", 0), 0u);
}

TEST_F(PlateMenu, FillingTheLastTrackOpensTheSkillTree) {
  build();
  for (const auto& k : Game::PLATE_TRACKS) game->plate.tracks[k] = game->plate_track_max(k);
  // One step short on a single track, so one purchase completes the plate.
  game->plate.tracks["kiln"] -= 1;
  Game::debug_set(*game, &GameState::coins, 1'000'000'000);
  Game::debug_set(*game, &GameState::materials, 1'000'000);
  open();
  key("Track_kiln")->pressed.emit();
  frames(1);
  EXPECT_TRUE(game->plate_maxed());
  auto* tree_key = key("SkillTreeKey");
  ASSERT_NE(tree_key, nullptr);
  EXPECT_FALSE(tree_key->disabled());
  EXPECT_EQ(tree_key->text(), "PLATE SKILL TREE  >");
  tree_key->pressed.emit();
  frames(1);
  EXPECT_EQ(menu(), nullptr);
  eng::Node* panel = last_root_child("PlateTree");
  ASSERT_NE(panel, nullptr);
  int tiles = 0;
  // Each comparison adds 0 or 1, so children with other names do not count.
  for (const auto& c : panel->find_child("Grid", true)->children()) tiles += c->name() == "Tile";
  EXPECT_EQ(tiles, 6);
}

TEST_F(PlateMenu, PlateDishIsPickedAndCleared) {
  // Gives the picker a dish to offer; the first tile found must turn out to be this one.
  game->owned["cuppy"] = 1;
  build();
  open();
  EXPECT_EQ(key("DishKey")->text(), "Plate dish: None  \u25b8 pick");
  key("DishKey")->pressed.emit();
  frames(1);
  EXPECT_EQ(menu(), nullptr) << "the picker replaces the menu";
  eng::Node* picker = last_root_child("ItemPicker");
  ASSERT_NE(picker, nullptr);
  eng::Button* tile = dynamic_cast<eng::Button*>(picker->find_child("Tile", true));
  ASSERT_NE(tile, nullptr);
  tile->pressed.emit();
  frames(1);
  EXPECT_EQ(game->plate.dish, "cuppy");
  EXPECT_EQ(last_root_child("PlateMenu"), nullptr) << "the menu does not open again";

  open();
  EXPECT_EQ(key("DishKey")->text(), "Plate dish: Cuppy  \u25b8 pick");
  key("DishKey")->pressed.emit();
  frames(1);
  picker = last_root_child("ItemPicker");
  ASSERT_NE(picker, nullptr);
  // "— None —" is the picker's first key after the title.
  eng::Button* none = nullptr;
  // Runs at most once because of the break: it looks through the column's direct children and is
  // skipped when there is no column.
  for (eng::Node* n = picker->find_child("Column", true); n && !none;) {
    for (const auto& c : n->children())
      if (auto* b = dynamic_cast<eng::Button*>(c.get()); b && b->text() == "\u2014 None \u2014")
        none = b;
    break;
  }
  ASSERT_NE(none, nullptr);
  none->pressed.emit();
  frames(1);
  // Choosing none is stored as an empty id.
  EXPECT_EQ(game->plate.dish, "");
}

TEST_F(PlateMenu, DishKeyIsLockedWhileGuestsDine) {
  build();
  // A guest on the board is what makes it busy, and the assertion on _balls_active below confirms
  // it before the menu opens.
  ASSERT_NE(board->service().spawn(""), nullptr);
  frames(1);
  ASSERT_TRUE(board->_balls_active());
  open();
  auto* k = key("DishKey");
  EXPECT_TRUE(k->disabled());
  EXPECT_EQ(k->text(), "Plate dish locked while customers dine!");
  k->pressed.emit();  // pressed anyway: the busy test is made again
  frames(1);
  EXPECT_EQ(last_root_child("ItemPicker"), nullptr);
  EXPECT_NE(menu(), nullptr);
}
