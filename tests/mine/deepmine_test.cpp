// Deep mine: dealing by weight, chain rules, the break, gravity and refill, the pay and the
// pickaxes regrowing on the wall clock.
#include <map>

#include "MineFixture.h"
#include "screens/DeepMineGrid.h"
#include "screens/DeepMineScreen.h"

using mine_test::MineTest;
using G = DeepMineGrid;

namespace {
// A grid filled with one kind.
void fill(G& g, const std::string& kind) {
  // Overwrites every cell, so whatever the grid held before has no influence on the test.
  for (int r = 0; r < G::ROWS; ++r)
    for (int c = 0; c < G::COLS; ++c) g.set({c, r}, kind);
}
// Turns a cell into a point well away from its borders. With cells of 104 x 84, centre(0, 7) is
// (52, 630).
eng::Vec2 centre(int col, int row) {
  return {(col + 0.5) * G::CELL_W, (row + 0.5) * G::CELL_H};
}
}  // namespace

TEST(DeepMineGridTest, RollsDealTheKindsByWeight) {
  // Both ends of each band: dirt 0 to 43, stone 44 to 71, gold 72 to 89, crystal 90 to 97, gem 98
  // and 99. That makes 44, 28, 18, 8 and 2 rolls out of 100, the shares expected below.
  const std::pair<int, const char*> cases[] = {
      {0, "dirt"},  {43, "dirt"},    {44, "stone"},   {71, "stone"}, {72, "gold"},
      {89, "gold"}, {90, "crystal"}, {97, "crystal"}, {98, "gem"},   {99, "gem"}};
  for (const auto& [r, kind] : cases) EXPECT_EQ(G::kind_for_roll(r), kind) << r;
  eng::Rng rng(2);
  G g(rng);
  std::map<std::string, int> seen;
  // 500 deals of 48 cells give 24,000 samples, enough for these narrow tolerances; the fixed seed
  // makes the result repeatable.
  for (int k = 0; k < 500; ++k) {
    g.deal();
    for (int r = 0; r < G::ROWS; ++r)
      for (int c = 0; c < G::COLS; ++c) ++seen[g.at({c, r})];
  }
  const double n = 500.0 * G::ROWS * G::COLS;
  EXPECT_NEAR(seen["dirt"] / n, 0.44, 0.02);
  EXPECT_NEAR(seen["stone"] / n, 0.28, 0.02);
  EXPECT_NEAR(seen["gold"] / n, 0.18, 0.02);
  EXPECT_NEAR(seen["crystal"] / n, 0.08, 0.01);
  EXPECT_NEAR(seen["gem"] / n, 0.02, 0.005);
  // The lookups above would add a missing kind to the map themselves, so this catches the
  // opposite: a sixth key, such as an empty cell.
  EXPECT_EQ(seen.size(), 5u);
}

TEST(DeepMineGridTest, PointsOutsideTheGridAreOnNoCell) {
  // A cell owns its left and top edge but not its right and bottom one: x = 103.9 is column 0, 104
  // is column 1, and 624 = 6 x 104 is already outside. The values of -0.1 matter because cutting
  // the fraction off would turn them into column or row 0.
  const struct {
    eng::Vec2 p;
    bool on;
    int col, row;
  } cases[] = {{{0, 0}, true, 0, 0},         {{103.9, 83.9}, true, 0, 0}, {{104, 84}, true, 1, 1},
               {{623.9, 671.9}, true, 5, 7}, {{624, 10}, false, 0, 0},    {{10, 672}, false, 0, 0},
               {{-0.1, 10}, false, 0, 0},    {{10, -0.1}, false, 0, 0}};
  for (const auto& c : cases) {
    // The column and row of an "off" case are fillers, compared only when a cell was found.
    auto cell = G::locate(c.p);
    ASSERT_EQ(cell.has_value(), c.on) << c.p.x << "," << c.p.y;
    if (cell) {
      EXPECT_EQ(*cell, (G::Cell{c.col, c.row}));
    }
  }
}

TEST(DeepMineGridTest, ChainsKeepOneKindTouchingTheLastCellAndNeverRevisit) {
  eng::Rng rng(4);
  G g(rng);
  fill(g, "dirt");
  // Row 0 becomes gold, stone, gold, with one more gold at (1, 1) below the gap. The two golds in
  // row 0 can only be joined through that one.
  g.set({0, 0}, "gold");
  g.set({1, 0}, "stone");
  g.set({2, 0}, "gold");
  g.set({1, 1}, "gold");
  EXPECT_TRUE(g.offer({0, 0}));
  EXPECT_FALSE(g.offer({1, 0}));  // stone: another kind
  EXPECT_FALSE(g.offer({2, 0}));  // gold, but two columns from the last cell
  EXPECT_TRUE(g.offer({1, 1}));   // diagonal neighbour
  EXPECT_TRUE(g.offer({2, 0}));   // now it touches the last cell
  EXPECT_FALSE(g.offer({1, 1}));  // back over a chained cell: nothing changes
  // Column 9 does not exist; the offer has to be refused without reading the grid there.
  EXPECT_FALSE(g.offer({9, 0}));
  // The chain holds accepted cells in the order they were offered, and the refused ones leave no
  // trace.
  EXPECT_EQ(g.chain(), (std::vector<G::Cell>{{0, 0}, {1, 1}, {2, 0}}));
}

TEST(DeepMineGridTest, GravityKeepsSurvivorsInOrderAndRefillsEveryColumn) {
  eng::Rng rng(6);
  G g(rng);
  // Neighbouring blocks differ, so a swap or a wrong shift during the fall shows up in the
  // comparison.
  const char* column[G::ROWS] = {"dirt", "stone", "gold", "crystal",
                                 "gem",  "stone", "gold", "dirt"};
  for (int r = 0; r < G::ROWS; ++r) g.set({2, r}, column[r]);
  // Break rows 3, 5 and 7 of column 2 (crystal, stone, dirt) by hand.
  for (int r : {3, 5, 7}) g.set({2, r}, "");
  g.settle();
  // The survivors of rows 0, 1, 2, 4 and 6 drop to rows 3 to 7 in the same order, which leaves
  // rows 0 to 2 for three new blocks.
  const char* want[] = {"dirt", "stone", "gold", "gem", "gold"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(g.at({2, 3 + k}), want[k]) << k;
  // The new blocks are random, so the test asks only that no cell stays empty.
  for (int r = 0; r < G::ROWS; ++r)
    for (int c = 0; c < G::COLS; ++c) EXPECT_FALSE(g.at({c, r}).empty());
}

TEST(DeepMineGridTest, BreakTextsNameTheBlocksTheRewardTheDropAndTheBottom) {
  const struct {
    int n;
    const char *msg, *drop;
    bool bottom;
    const char* want;
  } cases[] = {
      {5, "+12 gold", "", false, "5 blocks! +12 gold"},
      {1, "", "", false, "1 blocks! "},
      {3, "+2 materials", "key", false, "3 blocks! +2 materials +1 key!"},
      {2, "+1 gem", "essence", true, "2 blocks! +1 gem +1 essence!  \xE2\x9B\x8F deeper!"},
  };
  for (const auto& c : cases) EXPECT_EQ(G::break_text(c.n, c.msg, c.drop, c.bottom), c.want);
}

TEST_F(MineTest, EachBlockKindPaysWhatTheCaptionPromises) {
  const struct {
    const char* kind;
    int64_t depth, coins, mats, gems;
    const char* msg;
  } cases[] = {
      {"dirt", 0, 0, 0, 0, ""},
      {"stone", 0, 2, 0, 0, "+2 gold"},
      {"gold", 0, 12, 0, 0, "+12 gold"},
      {"crystal", 0, 0, 2, 0, "+2 materials"},
      {"gem", 0, 0, 0, 1, "+1 gem"},
      {"gold", 500, 13, 0, 0, "+13 gold"},
      {"gem", 10'000, 0, 0, 3, "+3 gems"},
      {"gold", 1'000'000, 36, 0, 0, "+36 gold"},
      {"lava", 0, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    game->depth = c.depth;
    // Rewards add to running totals, so every case takes its own snapshot and compares
    // differences.
    const GameState b = game->state();
    EXPECT_EQ(game->mine_block_reward(c.kind), c.msg) << c.kind << c.depth;
    EXPECT_EQ(game->coins - b.coins, c.coins) << c.kind;
    EXPECT_EQ(game->materials - b.materials, c.mats) << c.kind;
    EXPECT_EQ(game->gems - b.gems, c.gems) << c.kind;
  }
  // The multiplier grows slowly: 1.02 at 120. In the table above, gold goes from 12 to 13 at 500
  // and reaches only 36, three times its base, at 1,000,000.
  game->depth = 120;
  EXPECT_DOUBLE_EQ(game->depth_mult(), 1.02);
}

TEST_F(MineTest, AChainOfFiveCostsOnePickaxeAndGoesFiveMetresDeeper) {
  game->pickaxes = 3;
  game->depth = 7;
  auto* s = open<DeepMineScreen>();
  // Filled after the screen opens, because opening deals a grid of its own.
  fill(s->grid_mut(), "dirt");
  // Five of the six cells in the bottom row; the dirt in column 5 stays out of the chain.
  for (int c = 0; c < 5; ++c) s->grid_mut().set({c, G::ROWS - 1}, "gold");
  const int64_t coins = game->coins;
  s->_press(centre(0, 7));
  for (int c = 1; c < 5; ++c) s->_move(centre(c, 7));
  s->_move({700, 600});  // past the right edge: no cell
  EXPECT_EQ(s->grid().chain().size(), 5u);
  s->_release();
  EXPECT_FALSE(s->dragging());
  // The price is one pickaxe per chain, whatever its length, while depth grows by one per block: 7
  // + 5 = 12.
  EXPECT_EQ(game->pickaxes, 2);
  EXPECT_EQ(game->depth, 12);
  EXPECT_EQ(game->coins - coins, 60);  // five gold blocks; a bonus drop never pays gold
  // rfind with position 0 tests how the text starts. A random bonus drop may follow the reward, so
  // the whole text cannot be compared.
  EXPECT_EQ(s->last_text().rfind("5 blocks! +12 gold", 0), 0u) << s->last_text();
  EXPECT_NE(s->last_text().find("  \xE2\x9B\x8F deeper!"), std::string::npos);
  // No frame has run since the release, so the save has to be written by the release itself.
  EXPECT_EQ(disk().depth, 12);
  EXPECT_EQ(disk().pickaxes, 2);
  for (int c = 0; c < G::COLS; ++c) EXPECT_EQ(s->grid().at({c, 0}).empty(), false);
  // The dirt that stood above the gold fell into the bottom row.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(s->grid().at({c, 7}), "dirt");
}

TEST_F(MineTest, TheLastPickaxeMakesOneChainThenThePressIsRefused) {
  game->pickaxes = 1;
  auto* s = open<DeepMineScreen>();
  // A press and release on one cell is already a full chain of one block, and it spends the last
  // pickaxe. The grid is left as dealt, so only the start of the text is known.
  s->_press(centre(2, 2));
  s->_release();
  EXPECT_EQ(game->pickaxes, 0);
  EXPECT_EQ(game->depth, 1);
  EXPECT_EQ(s->last_text().rfind("1 blocks! ", 0), 0u);
  s->_press(centre(2, 2));
  EXPECT_FALSE(s->dragging());
  EXPECT_EQ(s->last_text(), DeepMineScreen::NO_PICKS);
  // A release and a move after a refused press must do nothing: with no drag under way, depth
  // stays at 1 and pickaxes do not go below 0.
  s->_release();
  s->_move(centre(3, 3));
  EXPECT_EQ(game->depth, 1);
  EXPECT_EQ(game->pickaxes, 0);
}

TEST_F(MineTest, LeavingDealsANewGridAndKeepsDepthAndPickaxes) {
  game->pickaxes = 4;
  auto* s = open<DeepMineScreen>();
  s->_press(centre(0, 0));  // leaving mid-drag breaks nothing
  // The kinds are copied out now because leave() frees the screen, and `s` must not be used after
  // that.
  std::vector<std::string> first;
  for (int r = 0; r < G::ROWS; ++r)
    for (int c = 0; c < G::COLS; ++c) first.push_back(s->grid().at({c, r}));
  leave(s);
  EXPECT_EQ(game->pickaxes, 4);
  EXPECT_EQ(game->depth, 0);
  auto* again = open<DeepMineScreen>();
  std::vector<std::string> second;
  for (int r = 0; r < G::ROWS; ++r)
    for (int c = 0; c < G::COLS; ++c) second.push_back(again->grid().at({c, r}));
  // The comparison depends on the second deal drawing further random numbers; the fixture's fixed
  // seed makes the outcome the same on each run.
  EXPECT_NE(first, second);
  EXPECT_FALSE(again->dragging());
}

TEST_F(MineTest, PickaxesRegrowOnTheWallClockWithinTheCap) {
  game->pickaxes = 0;
  game->pick_progress = 0;
  // Lets the game take note of the current time before the screen opens, so that regrowth is
  // measured from here.
  game->tick();
  auto* s = open<DeepMineScreen>();
  EXPECT_NE(s->pick_line()->text().find("next pickaxe in 299s"), std::string::npos)
      << s->pick_line()->text();
  // Three full intervals give three pickaxes, and the 30 seconds left over stay as progress. The
  // tolerance below allows for the frame that step() adds.
  clock_to(now() + 3 * Game::PICK_INTERVAL + 30);
  step(1);
  EXPECT_EQ(game->pickaxes, 3);
  EXPECT_NEAR(game->pick_progress, 30.0, 0.1);
  EXPECT_NE(s->hud()->text().find("Pickaxes 3/10"), std::string::npos) << s->hud()->text();
  // A clock set back earns nothing, and going forward again does not pay those hours twice.
  const double ahead = now();
  // Going back an hour and forward again to the same moment must leave the count at 3. If the game
  // restarted its measure from the earlier time, that hour would be paid a second time.
  clock_to(ahead - 3600);
  step(2);
  clock_to(ahead);
  step(1);
  EXPECT_EQ(game->pickaxes, 3);
  // A long absence fills up to the cap and stops there.
  clock_to(now() + 100 * 3600.0);
  step(1);
  EXPECT_EQ(game->pickaxes, Game::PICK_MAX);
  // At the cap the leftover time is dropped, not stored, so the next pickaxe spent starts a full
  // wait.
  EXPECT_EQ(game->pick_progress, 0.0);
  EXPECT_EQ(s->pick_line()->text(), "pickaxes full!");
}

TEST_F(MineTest, DepthAndRegrowthAreSavedAndClampedOnLoad) {
  // Holds only the two fields under test, both out of range. Decoding still answers Ok: bad values
  // are pulled to the nearest limit, -40 to 0 and 99999 to one interval, and the save is not
  // rejected.
  const std::string bytes =
      R"({"version":1,"game":"glimmy-pot","state":{"depth":-40,"pick_progress":99999}})";
  GameState st;
  ASSERT_EQ(SaveCodec::decode(bytes, st), DecodeResult::Ok);
  EXPECT_EQ(st.depth, 0);
  EXPECT_DOUBLE_EQ(st.pick_progress, Game::PICK_INTERVAL);
}
