// The Dinner's polish rules: every gold change reaches the top bar at once, a paid spot is never
// lost, auto-play buys only what it fills, and the adventure board keeps its dressing.
#include <gtest/gtest.h>

#include "diner3/board3.h"
#include "screens/DinnerRules.h"

// ===== Every currency change reports ============================================================

struct Emits {
  int n = 0;
  explicit Emits(Game* g) {
    g->state_changed.connect([this] { ++n; });
  }
};

TEST_F(Board3, TableRepairAndDinnerUpgradeReportTheNewGoldAtOnce) {
  game->layout = {entry(0.5, 0.5, "roundy")};
  game->layout[0].broken = true;
  game->layout[0].wear = DinnerRules::TABLE_HP;
  build();
  Emits e(game);
  Game::debug_set(*game, &GameState::coins, 1000);
  screen->editor().menu().open(0);
  EXPECT_FALSE(game->layout[0].broken);
  EXPECT_EQ(game->coins, 1000 - BattleScreen::TABLE_FIX_COST);
  EXPECT_EQ(e.n, 1);
  EXPECT_FALSE(saved().layout[0].broken);  // the repair and the price in one save
  EXPECT_EQ(saved().coins, 1000 - BattleScreen::TABLE_FIX_COST);

  const int64_t cost = game->dinner_up_cost();
  Game::debug_set(*game, &GameState::coins, cost + 5);
  e.n = 0;
  screen->_upgrade_dinner();
  EXPECT_EQ(game->coins, 5);
  EXPECT_EQ(e.n, 1);
  EXPECT_EQ(saved().dinner_lvl, 2);
  EXPECT_EQ(saved().coins, 5);
  // A refused upgrade changes nothing and reports nothing.
  e.n = 0;
  screen->_upgrade_dinner();
  EXPECT_EQ(game->dinner_lvl, 2);
  EXPECT_EQ(e.n, 0);
}

TEST_F(Board3, BuyingASpotReportsOnceAndIsAllOrNothing) {
  game->account_level = 60;
  game->spaces_owned = 4;  // the next spot takes gold and materials
  const SpaceCost c = game->space_cost();
  ASSERT_GT(c.materials, 0);
  Emits e(game);
  Game::debug_set(*game, &GameState::coins, c.coins);
  Game::debug_set(*game, &GameState::materials, c.materials - 1);
  EXPECT_FALSE(game->buy_space());
  EXPECT_EQ(game->coins, c.coins);
  EXPECT_EQ(game->spaces_owned, 4);
  EXPECT_EQ(e.n, 0);
  Game::debug_set(*game, &GameState::materials, c.materials);
  EXPECT_TRUE(game->buy_space());
  EXPECT_EQ(game->coins, 0);
  EXPECT_EQ(game->materials, 0);
  EXPECT_EQ(game->spaces_owned, 5);
  EXPECT_EQ(e.n, 1);
  EXPECT_EQ(saved().spaces_owned, 5);
}

// ===== A paid spot stays ========================================================================

TEST_F(Board3, APieceDroppedOnAnotherSwapsPlacesAndNoSpotIsLost) {
  game->layout = {entry(0.3, 0.5, "roundy", "sushio"), entry(0.7, 0.5, "picnic")};
  build();
  const int n = static_cast<int>(game->layout.size());
  const eng::Vec2 home = screen->_entry_pos(game->layout[1]);
  auto* node = screen->pegs.node(game->layout[1].id);
  ASSERT_NE(node, nullptr);
  node->set_position(screen->_entry_pos(game->layout[0]));
  screen->editor().drop_piece(1);
  ASSERT_EQ(static_cast<int>(game->layout.size()), n);
  // The table it landed on keeps its dish and takes the dragged piece's old place.
  EXPECT_EQ(game->layout[0].table, "roundy");
  EXPECT_EQ(game->layout[0].dish, "sushio");
  const eng::Vec2 moved = screen->_entry_pos(game->layout[0]);
  EXPECT_EQ(moved, screen->dots().snap(home));
  EXPECT_EQ(saved().layout.size(), game->layout.size());
}

// ===== Auto-play buys only what it fills ========================================================

TEST_F(Board3, AutoPlayKeepsItsGoldWhenNoTableIsLeftForANewSpot) {
  game->account_level = 2;  // below every power-up, which would also furnish a pad
  Game::debug_set(*game, &GameState::coins, 100'000);
  Game::debug_set(*game, &GameState::materials, 100);
  game->spaces_owned = 1;
  game->layout = {entry(0.5, 0.45, "roundy")};
  game->_add_item("roundy");  // the one table owned already stands
  build();
  screen->editor().shop().autoplay_build();
  EXPECT_EQ(game->layout.size(), 1u);
  EXPECT_EQ(game->coins, 100'000);
  EXPECT_EQ(game->spaces_owned, 1);
  // An empty spot on the floor: it waits for a table rather than buying another.
  game->layout.push_back(entry(0.3, 0.7));
  game->_add_item("picnic");
  game->_add_item("bistro");
  screen->editor().shop().autoplay_build();  // furnishes the pad
  EXPECT_FALSE(game->layout[1].table.empty());
  // Now a table is left and every spot is furnished: after any dishes it buys.
  for (int i = 0; i < 8 && game->layout.size() < 3u; ++i) screen->editor().shop().autoplay_build();
  EXPECT_EQ(game->layout.size(), 3u);
  EXPECT_LT(game->coins, 100'000);
}

TEST_F(Board3, AContactPassChangesOnlyThePegsItNamesAndPaysOnce) {
  game->layout = {entry(0.3, 0.4, "roundy"), entry(0.7, 0.4, "picnic"), entry(0.5, 0.6, "bistro")};
  build();
  std::vector<eng::StaticBody*> before;
  for (int i = 0; i < 3; ++i) before.push_back(peg(i));
  Emits e(game);
  const int64_t coins = game->coins;
  using O = ContactOutcomes;
  screen->bounce().record(O::Pay{5});
  screen->bounce().record(O::KindBroken{id(1), screen->_entry_pos(game->layout[1])});
  screen->bounce().record(O::Pay{7});
  screen->bounce().record(O::DishRested{999});  // an entry that is gone: nothing
  EXPECT_EQ(game->coins, coins);                // nothing shows before the pass is over
  EXPECT_EQ(screen->bounce().outcomes().pending().size(), 4u);
  frame();
  EXPECT_TRUE(screen->bounce().outcomes().empty());
  EXPECT_EQ(game->coins, coins + 12);  // one payment for the pass
  EXPECT_EQ(e.n, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(peg(i), before[i]) << "no peg rebuilt: " << i;
  EXPECT_NE(peg(1)->find_child("BrokenTag"), nullptr);
  EXPECT_EQ(peg(0)->find_child("BrokenTag"), nullptr);
  EXPECT_EQ(peg(2)->find_child("BrokenTag"), nullptr);
  EXPECT_TRUE(screen->pegs.find(id(1))->broken);
}
