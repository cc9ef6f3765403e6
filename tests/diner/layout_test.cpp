// Placement rules of the floor: spacing of two radii plus GAP under the table scale and the
// restaurant size, the keep-outs, the placeable lists and buying a spot.
#include <gtest/gtest.h>

#include "diner_fixture.h"
#include "game/LayoutIds.h"

using eng::Vec2;

// The wanted values follow (ra + rb + 14) x 1.21875 x 0.95^size. Two roundies give 114 x 1.21875 =
// 138.9375, and size level 2 multiplies that by 0.9025 to give 125.39109375. The last case spells
// the product out for two different radii.
TEST(DinerPlacement, SpacingIsTwoRadiiPlusGapTightenedBySize) {
  struct Case {
    double ra, rb;
    int size;
    double want;
  };
  const Case cases[] = {
      {50, 50, 0, 138.9375},      // two "roundy" tables
      {50, 50, 2, 125.39109375},  // at restaurant-size level 2
      {34, 34, 0, 99.9375},       // two empty pads
      {82, 38, 1, (82 + 38 + 14) * 1.21875 * 0.95},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PlacementRules::excl_radius_for(c.ra, c.rb, c.size, BattleScreen::GAP), c.want,
                1e-9);
}

// The rules are asked about entry 1 at trial positions passed in by the test, so the piece itself
// stays where it is in the layout between cases.
TEST_F(DinerBoard, PlacementRulesTable) {
  game->tut_seen.push_back("free_table_v79");
  LayoutEntry a;  // entry 0: a roundy at the middle
  a.x = 0.5;
  a.y = 0.5;
  a.table = "roundy";
  LayoutEntry b;  // entry 1: the piece being placed
  b.table = "roundy";
  game->layout = {a, b};
  build(600, 1000);
  const double w = screen->bw(), h = screen->bh();
  const Vec2 mid{0.5 * w, 0.5 * h};
  // The top keep-out is a fifth of the board but at least 200 px: a height of 900 would give 180,
  // so 200 applies.
  const double top = std::max(200.0, 0.2 * h);
  // Two roundies at size level 0 and full table scale: (50 + 50 + 14) x 1.21875. The first two
  // cases below hold only while the fresh game has both.
  const double excl = 138.9375;
  struct Case {
    const char* what;
    Vec2 pos;
    bool in_bounds;
    bool valid;
  };
  // Limits are probed from both sides, 0.01 or 0.1 px apart, and the limit itself is still
  // allowed. The second case is in bounds yet not valid, which separates the spacing check from
  // the edge checks.
  const Case cases[] = {
      {"exactly the spacing away", mid + Vec2{excl, 0}, true, true},
      {"just inside the spacing", mid + Vec2{excl - 0.01, 0}, true, false},
      {"left side bound (56)", {56, 0.75 * h}, true, true},
      {"left of it", {55.9, 0.75 * h}, false, false},
      {"right side bound (w - 56), lane not subtracted", {w - 56, 0.75 * h}, true, true},
      {"top keep-out plus radius", {150, top + 50}, true, true},
      {"above it", {150, top + 49.9}, false, false},
      {"bottom keep-out minus radius", {150, h - 160 - 50}, true, true},
      {"below it", {150, h - 160 - 49.9}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(screen->editor().rules().in_bounds(1, c.pos), c.in_bounds);
    EXPECT_EQ(screen->editor().rules().valid(1, c.pos), c.valid);
  }
  // Only the other roundy is reported; the piece being placed does not count as overlapping
  // itself.
  EXPECT_EQ(screen->editor().rules().overlaps(1, mid), std::vector<int>{0});

  // More table spots shrink every placement radius with the table scale.
  game->spaces_owned = 6;
  // There is no rebuild after spaces_owned changes, so the rules have to read the new scale from
  // the game when asked.
  const double s = game->table_scale();
  // With a scale of 1 the checks below would also pass for radii that ignore it.
  ASSERT_LT(s, 1.0);
  EXPECT_NEAR(screen->editor().rules().entry_r(game->layout[0]), 50 * s, 1e-9);
  // The scale shrinks the two radii but not the 14 px gap: at s = 0.9 this would be (90 + 14) x
  // 1.21875 = 126.75.
  EXPECT_NEAR(screen->editor().rules().excl_radius(game->layout[0], game->layout[1]),
              (100 * s + 14) * 1.21875, 1e-9);
  // At full scale this point would be too high, as top + 49.9 was above; the smaller radius lets
  // the piece in.
  EXPECT_TRUE(screen->editor().rules().in_bounds(1, {150, top + 50 * s}));
  LayoutEntry pad;
  EXPECT_NEAR(screen->editor().rules().entry_r(pad), 34 * s, 1e-9);
}

// The first argument of the two list calls is the current choice, which stays on offer; the second
// argument of unplaced_dishes is the layout index being served, or -1 for the plate.
TEST_F(DinerBoard, PlaceableListsCountCopiesAndServeEachDishOnce) {
  game->tut_seen.push_back("free_table_v79");
  game->owned = {{"roundy", 2}, {"picnic", 1}};
  const std::string dish_a = Game::DISHES.row(0).id, dish_b = Game::DISHES.row(1).id,
                    dish_c = Game::DISHES.row(2).id;
  game->owned[dish_a] = 1;
  game->owned[dish_b] = 3;
  game->owned[dish_c] = 1;
  // A dish on the plate counts as in use, just like one on a table, so dish_c is missing from the
  // pad's menu although it is owned.
  game->plate.dish = dish_c;
  LayoutEntry e;
  e.table = "roundy";
  e.dish = dish_a;
  LayoutEntry pad;
  pad.x = 0.3;
  game->layout = {e, pad};
  build(600, 960);
  auto count = [](const std::vector<std::string>& v, const std::string& id) {
    return std::count(v.begin(), v.end(), id);
  };
  const auto tables = screen->editor().rules().unplaced_tables("");
  EXPECT_EQ(count(tables, "roundy"), 1);  // two copies, one placed
  EXPECT_EQ(count(tables, "picnic"), 1);
  EXPECT_EQ(count(tables, "grandy"), 0);                                // not owned
  const auto dishes = screen->editor().rules().unplaced_dishes("", 1);  // the menu of the pad
  EXPECT_EQ(count(dishes, dish_a), 0);                                  // already on the floor
  EXPECT_EQ(count(dishes, dish_b), 1);                                  // once, whatever the copies
  EXPECT_EQ(count(dishes, dish_c), 0);                                  // rides the plate
  const auto plate_list = screen->editor().rules().unplaced_dishes(dish_c, -1);
  EXPECT_EQ(count(plate_list, dish_c), 1);
  EXPECT_EQ(count(screen->editor().rules().unplaced_dishes(dish_a, 1), dish_a),
            1);  // current is always kept
  // Nothing is passed as current here, so dish_a is listed only because entry 0's own dish is left
  // out of the dishes in use.
  EXPECT_EQ(count(screen->editor().rules().unplaced_dishes("", 0), dish_a),
            1);  // its own entry may re-pick it
}

TEST_F(DinerBoard, TheFirstSpotIsFreeAndLaterOnesAreBoughtAndPlaced) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 960);
  ASSERT_TRUE(game->layout.empty());
  const int64_t coins = game->coins, spots = game->spaces_owned;
  // With an empty floor this takes the free path; the same call at the end of the test has to pay
  // and is refused.
  screen->_buy_space();
  ASSERT_EQ(game->layout.size(), 1u);
  EXPECT_EQ(game->coins, coins);  // free: nothing charged, no purchase counted
  EXPECT_EQ(game->spaces_owned, spots);
  EXPECT_TRUE(game->layout[0].table.empty());
  // Snapped onto the grid and valid where it stands.
  const Vec2 p = screen->editor().rules().entry_pos(game->layout[0]);
  // A grid point snaps to itself, so an unchanged position is what a snapped spot must show.
  EXPECT_EQ(screen->dots().snap(p), p);
  EXPECT_TRUE(screen->editor().rules().valid(0, p));

  Game::debug_set(*game, &GameState::coins, 100000);
  game->account_level = 30;
  // Passing true brings the spot with a "solo" already on it, where _buy_space() above left an
  // empty pad.
  screen->editor().shop().buy(true);
  ASSERT_EQ(game->layout.size(), 2u);
  EXPECT_EQ(game->spaces_owned, spots + 1);
  EXPECT_EQ(game->layout[1].table, "solo");
  EXPECT_TRUE(screen->editor()
                  .rules()
                  .overlaps(1, screen->editor().rules().entry_pos(game->layout[1]))
                  .empty());

  // Refused: nothing changes.
  Game::debug_set(*game, &GameState::coins, 0);
  screen->_buy_space();
  EXPECT_EQ(game->layout.size(), 2u);
  EXPECT_EQ(game->spaces_owned, spots + 1);
}

// Evicting takes the whole entry, table and both dishes together, and later entries move down one
// index. The pad is recognised afterwards by its x of 0.3.
TEST_F(DinerBoard, EvictionRemovesTheEntry) {
  game->tut_seen.push_back("free_table_v79");
  LayoutEntry e;
  e.table = "longboi";
  e.dish = Game::DISHES.row(0).id;
  e.dish3 = Game::DISHES.row(1).id;
  LayoutEntry pad;
  pad.x = 0.3;
  game->layout = {e, pad};
  build(600, 960);
  screen->editor().evict(5);  // outside: nothing
  EXPECT_EQ(game->layout.size(), 2u);
  screen->editor().evict(0);
  ASSERT_EQ(game->layout.size(), 1u);
  EXPECT_DOUBLE_EQ(game->layout[0].x, 0.3);
}

// Erasing an entry shifts the indices behind it, so a drag that remembered index 2 would point
// past the end of the list here. The drag has to find its piece by id.
TEST_F(DinerBoard, ADragFollowsItsEntryWhenTheListChangesUnderIt) {
  game->tut_seen.push_back("free_table_v79");
  LayoutEntry a, b, c;
  a.x = 0.25, a.y = 0.35, a.table = "roundy";
  b.x = 0.75, b.y = 0.35, b.table = "roundy";
  c.x = 0.5, c.y = 0.62;  // an empty pad, the one dragged
  game->layout = {a, b, c};
  build(600, 1000);
  ASSERT_EQ(game->layout.size(), 3u);
  // Read after build(), since the entries above are made without setting an id.
  const int64_t dragged = game->layout[2].id;
  const Vec2 from = screen->editor().rules().entry_pos(game->layout[2]);
  const Vec2 to = from + Vec2{-60, 0};
  auto send = [&](eng::InputType type, Vec2 at, bool pressed) {
    eng::InputEvent ev;
    ev.type = type;
    // Layout positions are relative to the world node, while _area_input() takes them with the
    // world's offset included.
    ev.position = at + screen->world->position();
    ev.pressed = pressed;
    screen->_area_input(ev);
  };
  // No frame runs between the three events, so the outcome rests on the input handling alone.
  send(eng::InputType::PointerDown, from, true);
  send(eng::InputType::PointerMove, to, true);
  // The first entry leaves the list mid-drag: the dragged one now sits at index 1.
  game->layout.erase(game->layout.begin());
  send(eng::InputType::PointerUp, to, false);
  const LayoutEntry* e = LayoutIds::find(game->layout, dragged);
  ASSERT_NE(e, nullptr);
  // The pointer moved 60 px left; asking for just over 20 leaves room for the piece to settle a
  // little away from the drop point.
  EXPECT_LT(e->x * screen->bw(), from.x - 20);  // it moved where it was dropped
  EXPECT_DOUBLE_EQ(game->layout[0].x, 0.75);    // the other table stayed put
}

// One press can open a piece's menu, seat a guest or do nothing, depending on what lies under it
// and on edit mode. The cases cover the four combinations.
TEST_F(DinerBoard, TheEditorTakesPressesOnPiecesAndLeavesTheEmptyBoardToSeating) {
  game->tut_seen.push_back("free_table_v79");
  LayoutEntry pad;
  pad.x = 0.5;
  pad.y = 0.5;
  game->layout = {pad};
  // Seating needs waiting customers; without them the empty-board case could not add a guest.
  game->customers = 10;
  build(600, 1000);
  // Down and up arrive at the same point, so the press reads as a tap and not as a drag.
  auto tap = [&](Vec2 at) {
    for (auto type : {eng::InputType::PointerDown, eng::InputType::PointerUp}) {
      eng::InputEvent ev;
      ev.type = type;
      ev.position = at + screen->world->position();
      ev.pressed = type == eng::InputType::PointerDown;
      screen->_area_input(ev);
    }
  };
  auto picker = [&] { return tree->root()->find_child("ItemPicker", true); };
  struct Case {
    const char* what;
    bool editing;
    Vec2 at;
    bool menu;
    size_t guests;
  };
  const Vec2 piece = screen->editor().rules().entry_pos(game->layout[0]);
  const Vec2 empty{300, 300};
  const Case cases[] = {
      {"a piece: its menu, nobody seated", false, piece, true, 0},
      {"the empty board: a guest seated", false, empty, false, 1},
      {"the empty board in edit mode: nothing", true, empty, false, 0},
      {"a piece in edit mode: its menu", true, piece, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // toggle_edit() flips the mode, so it is called only when the mode differs: once in this
    // table, before the third case.
    if (screen->editor().editing() != c.editing) screen->editor().toggle_edit();
    // Guests seated by an earlier case may still be on the board, so the check compares the growth
    // and not the total.
    const size_t before = screen->_balls().size();
    tap(c.at);
    EXPECT_EQ(picker() != nullptr, c.menu);
    EXPECT_EQ(screen->_balls().size() - before, c.guests);
    // queue_free() takes effect during a frame, so the loop runs frames until the picker is gone.
    // One left open would spoil the next case's check for a menu.
    while (auto* p = picker()) {
      p->queue_free();
      frame();
    }
  }
}
