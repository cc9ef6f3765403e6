// The workshop: its lines follow the forge every frame (countdown, "forge full!", FORGE's state),
// a forge shows what it made and rebuilds the grid, and SELL rebuilds the grid from the
// deferred queue without the marketplace condition.
#include "InventoryFixture.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"

namespace inventory_test {
namespace {

using SmithTest = GearScreens;

eng::Label* named_label(eng::Node* root, const std::string& name) {
  return dynamic_cast<eng::Label*>(root ? root->find_child(name, true) : nullptr);
}

TEST_F(SmithTest, TheLinesAndFORGEFollowTheForgeEveryFrame) {
  game->forge_stock = 0;
  game->forge_progress = game->forge_interval_eff() - 0.4;  // under a second to go
  open("smith");
  eng::Button* forge = button(screen(), "ForgeButton");
  ASSERT_NE(forge, nullptr);
  EXPECT_EQ(named_label(screen(), "Time")->text(), "next forge in 0s");
  EXPECT_TRUE(forge->disabled());
  EXPECT_EQ(named_label(screen(), "Stock")->text(), "Crafts ready: 0 / 3  \xC2\xB7  Workshop Lv 1");
  // The craft arrives: FORGE works in that frame.
  step(40);
  EXPECT_EQ(game->forge_stock, 1);
  EXPECT_FALSE(forge->disabled());
  // At capacity the bar is full and the countdown gives way.
  game->forge_stock = game->forge_capacity();
  step(1);
  EXPECT_EQ(named_label(screen(), "Time")->text(), "forge full!");
  auto* bar = dynamic_cast<eng::ProgressBar*>(screen()->find_child("ForgeBar", true));
  ASSERT_NE(bar, nullptr);
  EXPECT_DOUBLE_EQ(bar->value(), bar->max_value());
  EXPECT_EQ(named_label(screen(), "Level")->text(), "Workshop Lv 1  \xC2\xB7  0% to Lv 2");
  game->smith_forges = Game::CURRENCY_CAP;  // the top level: a need of 0 reads 100%
  step(1);
  EXPECT_EQ(named_label(screen(), "Level")->text(), "Workshop Lv 20  \xC2\xB7  100% to Lv 21");
}

TEST_F(SmithTest, AForgeShowsWhatItMadeAndAnEmptyForgeChangesNothing) {
  game->forge_stock = 60;
  open("smith");
  SmithScreen* s = dynamic_cast<SmithScreen*>(screen());
  ASSERT_NE(s, nullptr);
  bool saw_gear = false, saw_table = false;
  for (int i = 0; i < 60 && !(saw_gear && saw_table); ++i) {
    const auto before = game->gear;
    const int64_t cards = game->owned.size();
    s->_forge();
    eng::Node* box = screen()->find_child("Result", true);
    eng::Label* made = named_label(box, "Made");
    ASSERT_NE(made, nullptr);
    if (game->owned.size() != static_cast<size_t>(cards) || game->gear == before) {
      // A table (new, or a copy of one owned): no rarity, no growth.
      saw_table = made->text().find("! Fresh from the workshop!") != std::string::npos;
      EXPECT_TRUE(saw_table) << made->text();
      EXPECT_EQ(named_label(box, "Effect"), nullptr);
    } else {
      saw_gear = true;
      EXPECT_NE(made->text().find("!  (Lv "), std::string::npos) << made->text();
      auto* art = dynamic_cast<eng::Control*>(box->find_child("Art"));
      ASSERT_NE(art, nullptr);
      EXPECT_LT(art->scale().x, 1.0);  // it grows in
    }
    step(1);
  }
  EXPECT_TRUE(saw_gear);
  EXPECT_TRUE(saw_table);
  step(40);
  // Out of crafts: a press changes nothing and the last result stays.
  game->forge_stock = 0;
  game->forge_progress = 0;
  const std::string last = named_label(screen()->find_child("Result", true), "Made")->text();
  const int64_t forges = game->smith_forges;
  s->_forge();
  step(1);
  EXPECT_EQ(game->smith_forges, forges);
  EXPECT_EQ(named_label(screen()->find_child("Result", true), "Made")->text(), last);
}

TEST_F(SmithTest, SellRebuildsTheGridAndSkipsTheOnlyEquippedCopy) {
  game->equip(0, "whisk");  // its only copy: no SELL here
  open("smith");
  eng::Node* whisk = screen()->find_child("Gear_whisk", true);
  eng::Node* ladle = screen()->find_child("Gear_ladle", true);
  ASSERT_NE(whisk, nullptr);
  ASSERT_NE(ladle, nullptr);
  EXPECT_EQ(button(whisk, "SellButton"), nullptr);
  eng::Button* sell = button(ladle, "SellButton");
  ASSERT_NE(sell, nullptr);
  EXPECT_EQ(sell->text(), "SELL\n50 gold");
  const int64_t coins = game->coins;
  sell->pressed.emit();
  EXPECT_EQ(game->coins, coins + 50);
  EXPECT_NE(label_with(screen(), "Sold!  +50 gold"), nullptr);
  step(1);  // the grid is rebuilt after the press
  ladle = screen()->find_child("Gear_ladle", true);
  ASSERT_NE(ladle, nullptr);
  EXPECT_NE(label_with(ladle, "D Lucky Ladle Lv1"), nullptr);  // two copies: level 1 now
  // With no gear the grid says so.
  game->gear.clear();
  game->equipped.assign(4, "");
  dynamic_cast<SmithScreen*>(screen())->_refresh_inv();
  step(1);
  EXPECT_NE(label_with(screen(), "No gear yet \xE2\x80\x94 forge something!"), nullptr);
}

}  // namespace
}  // namespace inventory_test
