// The inventory: drags onto the slots equip (and replace, and move a piece), a tap opens the
// gear popup while a drag never does, the popup's keys act and rebuild through the deferred
// queue, and its texts follow the rules.
#include "InventoryFixture.h"
#include "engine/Label.h"

namespace inventory_test {
namespace {

using InventoryTest = GearScreens;

TEST_F(InventoryTest, ADragOntoASlotEquipsAndOntoAFilledSlotReplaces) {
  open("inventory");
  ASSERT_NE(card("ladle"), nullptr);
  ASSERT_NE(slot(1), nullptr);
  drag(centre(card("ladle")), centre(slot(1)));
  EXPECT_EQ(game->equipped_at(1), "ladle");
  EXPECT_EQ(popup(), nullptr);  // a drag is no tap
  step(1);                      // the rebuild runs from the deferred queue
  ASSERT_NE(slot(1), nullptr);
  EXPECT_NE(slot(1)->find_child("Art"), nullptr);
  EXPECT_EQ(slot(1)->find_child("Plus"), nullptr);
  // The whisk onto the filled slot replaces the ladle.
  drag(centre(card("whisk")), centre(slot(1)));
  step(1);
  EXPECT_EQ(game->equipped_at(1), "whisk");
  EXPECT_FALSE(game->gear_equipped("ladle"));
  // The same piece dropped on another slot moves there: one piece, one slot.
  drag(centre(card("whisk")), centre(slot(3)));
  step(1);
  EXPECT_EQ(game->equipped, (std::vector<std::string>{"", "", "", "whisk"}));
  // A press on a filled slot empties it; a press on an empty one does nothing.
  tap(centre(slot(3)));
  step(1);
  EXPECT_EQ(game->equipped_at(3), "");
  const int64_t saves = game->saves_written();
  tap(centre(slot(0)));
  step(1);
  EXPECT_EQ(game->saves_written(), saves);
}

TEST_F(InventoryTest, ADropThatIsNoGearIsRefusedAndADragEndingElsewhereChangesNothing) {
  open("inventory");
  DropSlot* s = slot(0);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->_can_drop_data({}, std::any(GearPayload{{"other", "ladle"}})));
  EXPECT_FALSE(s->_can_drop_data({}, std::any(std::string("ladle"))));
  EXPECT_FALSE(s->_can_drop_data({}, std::any()));
  EXPECT_TRUE(s->_can_drop_data({}, std::any(GearPayload{{"gear_key", "ladle"}})));
  // Let go over the title: nothing equips and nothing opens.
  drag(centre(card("ladle")), {540, 230});
  step(1);
  EXPECT_EQ(game->equipped, (std::vector<std::string>(4, "")));
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(InventoryTest, ATapOpensThePopupWhichTheScreenTakesAlongWhenItLeaves) {
  open("inventory");
  tap(centre(card("cleaver")));
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->key(), "cleaver");
  EXPECT_EQ(popup()->parent(), tree->root());  // the back button closes it
  EXPECT_NE(label_with(popup(), "B Keen Cleaver"), nullptr);
  shell->show_screen("battle");
  step(1);
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(InventoryTest, MidDragTheCardFollowsAt80PercentAndTheSlotUnderItGlows) {
  open("inventory");
  const eng::Vec2 from = centre(card("cleaver")), to = centre(slot(2));
  pointer(eng::InputType::PointerDown, from);
  for (int i = 1; i <= 6; ++i) pointer(eng::InputType::PointerMove, from + (to - from) * (i / 6.0));
  step(1);
  auto* preview = dynamic_cast<eng::Control*>(
      find(tree->root(), [](eng::Node* n) { return n->name() == "DragPreview"; }));
  ASSERT_NE(preview, nullptr);
  EXPECT_FLOAT_EQ(preview->modulate().a, DragCard::PREVIEW_ALPHA);
  EXPECT_TRUE(slot(2)->glowing());
  EXPECT_FALSE(slot(1)->glowing());
  pointer(eng::InputType::PointerUp, to);
  EXPECT_EQ(game->equipped_at(2), "cleaver");
  step(1);
  EXPECT_FALSE(slot(2)->glowing());
}

TEST_F(InventoryTest, TheBackButtonClosesThePopupAndKeepsTheScreen) {
  open("inventory");
  tap(centre(card("ladle")));
  ASSERT_NE(popup(), nullptr);
  eng::InputEvent ev;
  ev.type = eng::InputType::Back;
  tree->deliver_input(ev);
  step(1);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_NE(dynamic_cast<InventoryScreen*>(screen()), nullptr);
}

TEST_F(InventoryTest, EquipToFreeSlotFillsTheFirstEmptySlotElseTheFourth) {
  struct Case {
    std::vector<std::string> before;
    int slot;
  };
  for (const Case& c : {Case{{"", "", "", ""}, 0}, Case{{"whisk", "", "ladle", ""}, 1},
                        Case{{"whisk", "ladle", "chefknife", ""}, 3},
                        Case{{"whisk", "ladle", "chefknife", "cleaver"}, 3}}) {
    game->equipped = c.before;
    open("inventory");
    // The piece to equip: one the slots do not hold yet.
    game->gear["spatula"] = 1;
    open("inventory");
    tap(centre(card("spatula")));
    ASSERT_NE(popup(), nullptr);
    eng::Button* equip = button(popup(), "EquipButton");
    ASSERT_NE(equip, nullptr);
    equip->pressed.emit();
    EXPECT_EQ(game->equipped_at(c.slot), "spatula") << c.slot;
    step(1);
    EXPECT_EQ(popup(), nullptr);
    ASSERT_NE(slot(c.slot), nullptr);
    EXPECT_NE(slot(c.slot)->find_child("Art"), nullptr);  // the screen was built anew
    game->gear.erase("spatula");
  }
}

TEST_F(InventoryTest, ThePopupRefusesToSellTheOnlyEquippedCopyAndSellsASpare) {
  game->equip(0, "whisk");  // one copy, equipped
  game->equip(1, "ladle");  // three copies, equipped
  open("inventory");
  tap(centre(card("whisk")));
  ASSERT_NE(popup(), nullptr);
  eng::Button* sell = button(popup(), "SellButton");
  ASSERT_NE(sell, nullptr);
  EXPECT_TRUE(sell->disabled());
  EXPECT_EQ(sell->text(), "Can't sell your only equipped piece");
  popup()->close();
  step(1);
  tap(centre(card("ladle")));
  sell = button(popup(), "SellButton");
  ASSERT_NE(sell, nullptr);
  EXPECT_FALSE(sell->disabled());
  EXPECT_EQ(sell->text(), "SELL for 50 gold");
  const int64_t coins = game->coins;
  sell->pressed.emit();
  EXPECT_EQ(game->coins, coins + 50);
  EXPECT_EQ(game->gear_count("ladle"), 2);
  EXPECT_EQ(game->equipped_at(1), "ladle");
  step(1);
  EXPECT_EQ(popup(), nullptr);
  // The floating text rises over the shell, not the rebuilt screen.
  EXPECT_NE(label_with(shell, "Sold!  +50 gold"), nullptr);
}

TEST_F(InventoryTest, PopupTexts) {
  // Copies at or above every step read MAX.
  EXPECT_EQ(
      GearPopup::stats_text(*game, "chefknife"),
      "Level 5 / 5\nEffect: +20% gold from guests at the exits\nOwned x15 \xC2\xB7 next level "
      "at xMAX");
  EXPECT_EQ(GearPopup::stats_text(*game, "ladle"),
            "Level 2 / 5\nEffect: +4% pot cooking speed\nOwned x3 \xC2\xB7 next level at x6");
  EXPECT_EQ(GearPopup::market_hint(), "Selling gear unlocks with the Marketplace (Lv 1).");
  EXPECT_EQ(GearPopup::free_slot(*game), 0);
}

TEST_F(InventoryTest, WithoutGearTheSectionSaysSoAndTheSlotsStillShow) {
  game->gear.clear();
  open("inventory");
  EXPECT_NE(label_with(screen(), "No gear yet \xE2\x80\x94 visit The Workshop!"), nullptr);
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(slot(i), nullptr) << i;
    EXPECT_NE(slot(i)->find_child("Plus"), nullptr);
  }
}

TEST_F(InventoryTest, ResourceCellsAndFoodTotals) {
  for (size_t i = 0; i < 3; ++i) game->ach_claimed.insert(Game::ACHIEVEMENTS.row(i).id);
  game->ach_claimed.insert("not-an-award");  // only real awards are badges
  game->utensils = {{"u1", 1}, {"u2", 4}};
  game->pickaxes = 7;
  const auto cells = InventoryScreen::resource_cells(*game);
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells[6].text, " 7 pickaxes");
  EXPECT_EQ(cells[7].text, " 3 badges (+3% ATK)");  // the count twice
  EXPECT_EQ(cells[8].text, " 2/180 utensils");      // distinct utensils of a fixed 180
  for (const auto& c : cells) EXPECT_EQ(c.text.substr(0, 1), " ");
  game->owned.clear();
  const std::string dish = Game::DISHES.row(0).id;
  game->owned[dish] = 4;
  game->owned[Game::TABLES.row(0).id] = 9;  // tables are not food cards
  EXPECT_EQ(InventoryScreen::food_text(*game),
            "1/" + std::to_string(Game::DISHES.size()) +
                " dishes discovered \xC2\xB7 4 total copies\n(full details in the Cards tab)");
}

}  // namespace
}  // namespace inventory_test
