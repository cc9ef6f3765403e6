// Food Blockfall: line scores, the speed floor, the pay, turns, clears and the stack-out end.
#include "ArcadeFixture.h"
#include "screens/BlockfallScreen.h"
#include "screens/BlockfallWell.h"

using arcade_test::ArcadeTest;
using W = BlockfallWell;

namespace {
// Fills row r except the listed columns.
void fill_row_but(W& w, int r, std::initializer_list<int> gaps) {
  for (int c = 0; c < W::COLS; ++c)
    if (std::find(gaps.begin(), gaps.end(), c) == gaps.end()) w.set_cell(c, r, 1);
}
}  // namespace

TEST(BlockfallWellTest, OneUprightBarScoresItsRowsAndTen) {
  const std::pair<int, int64_t> cases[] = {{1, 110}, {2, 310}, {3, 610}, {4, 1010}};
  for (const auto& [rows, score] : cases) {
    eng::Rng rng(1);
    W w(rng);
    w.reset();
    for (int r = W::ROWS - rows; r < W::ROWS; ++r) fill_row_but(w, r, {4});
    ASSERT_TRUE(w.spawn_kind(1));
    w.step(W::START_SPEED);  // one row down, so the upright bar fits
    ASSERT_TRUE(w.rotate());
    w.hard_drop();
    EXPECT_EQ(w.score(), score) << rows;
    EXPECT_EQ(w.take_cleared(), rows);
  }
}

TEST(BlockfallWellTest, DropIntervalShrinksPerRowDownToItsFloor) {
  eng::Rng rng(2);
  W w(rng);
  w.reset();
  // Nine squares, each closing two rows: 18 rows.
  for (int k = 0; k < 9; ++k) {
    fill_row_but(w, W::ROWS - 2, {4, 5});
    fill_row_but(w, W::ROWS - 1, {4, 5});
    w.spawn_kind(0);
    w.hard_drop();
  }
  EXPECT_NEAR(w.speed(), 0.19, 1e-9);
  fill_row_but(w, W::ROWS - 1, {4, 5});
  w.spawn_kind(0);
  w.hard_drop();  // the 19th row
  EXPECT_NEAR(w.speed(), W::MIN_SPEED, 1e-9);
}

TEST(BlockfallWellTest, ClearsEveryFullRowInOneLockAndDropsTheRest) {
  eng::Rng rng(3);
  W w(rng);
  w.reset();
  fill_row_but(w, 11, {});
  w.set_cell(2, 12, 3);  // a row that is not full, between two that are
  fill_row_but(w, 13, {});
  ASSERT_TRUE(w.spawn_kind(0));  // the square at the top, locked where it is
  EXPECT_EQ(w.lock_piece(), 2);
  EXPECT_EQ(w.score(), 310);
  EXPECT_EQ(w.at(2, 13), 3);
  for (int c = 0; c < W::COLS; ++c) EXPECT_EQ(w.at(c, 11), 0) << c;
  EXPECT_EQ(w.at(4, 2), 1);  // the square moved down two rows
  EXPECT_EQ(w.at(5, 3), 1);
  EXPECT_EQ(w.at(4, 0), 0);
}

TEST(BlockfallWellTest, TurnsAreRefusedRatherThanNudged) {
  eng::Rng rng(4);
  W w(rng);
  w.reset();
  // A freshly spawned bar cannot turn in row 0: its turned cell would leave the well.
  ASSERT_TRUE(w.spawn_kind(1));
  const W::Shape flat = w.piece();
  EXPECT_FALSE(w.rotate());
  EXPECT_EQ(w.piece(), flat);
  w.step(W::START_SPEED);
  ASSERT_TRUE(w.rotate());
  while (w.move(-1)) {
  }
  EXPECT_EQ(w.origin().x, 0);
  const W::Shape upright = w.piece();
  EXPECT_FALSE(w.rotate());  // against the left wall
  EXPECT_EQ(w.piece(), upright);
  EXPECT_EQ(w.origin().x, 0);
  // The square turns about its origin cell: the first turn shifts it one column left.
  w.reset();
  ASSERT_TRUE(w.spawn_kind(0));
  ASSERT_TRUE(w.rotate());
  for (int c : {3, 4})
    for (int r : {0, 1}) {
      bool found = false;
      for (const auto& cell : w.piece())
        found |= w.origin().x + cell.x == c && w.origin().y + cell.y == r;
      EXPECT_TRUE(found) << c << "," << r;
    }
  // Next to another block the turn is refused too.
  w.reset();
  ASSERT_TRUE(w.spawn_kind(6));  // the tee: (-1,0) (0,0) (1,0) (0,1)
  w.step(W::START_SPEED);
  w.set_cell(4, 0, 2);  // where its left cell would turn to
  EXPECT_FALSE(w.rotate());
}

TEST(BlockfallWellTest, PaysAFifthOfTheScoreUpTo300) {
  const std::pair<int64_t, int64_t> cases[] = {{0, 0},      {10, 2},      {14, 2}, {1499, 299},
                                               {1500, 300}, {99999, 300}, {-5, 0}};
  for (const auto& [score, gold] : cases)
    EXPECT_EQ(BlockfallScreen::reward_for(score), gold) << score;
}

TEST_F(ArcadeTest, BlockfallStackOutPaysByTheScoreAndRecordsTheGold) {
  auto* s = open<BlockfallScreen>();
  s->_move(1);  // nothing before START
  EXPECT_FALSE(s->well().has_piece());
  s->_start();
  ASSERT_TRUE(s->running());
  EXPECT_EQ(game->minigame_active, "blockfall");
  EXPECT_DOUBLE_EQ(s->frame().time_left(), 180);
  for (int r = 1; r < W::ROWS; ++r) s->well_mut().set_cell(4, r, 2);
  const int64_t coins = game->coins;
  s->_hard_drop();  // locks in row 0; the next piece cannot enter
  EXPECT_FALSE(s->running());
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(panel_title(), "STACKED OUT!");
  EXPECT_EQ(game->coins, coins + 2);  // score 10
  EXPECT_EQ(disk().minigame_best["blockfall"], 2);
  // The keys do nothing after the end either.
  const W::Cell at = s->well().origin();
  s->_move(-1);
  s->_rotate();
  EXPECT_EQ(s->well().origin(), at);
}

TEST_F(ArcadeTest, BlockfallClockRunningOutIsAnOrdinaryEnd) {
  auto* s = open<BlockfallScreen>();
  s->_start();
  s->_start();  // refused: the game goes on
  EXPECT_NE(label_containing("Finish this game first!"), nullptr);
  EXPECT_EQ(game->arcade_left("blockfall"), 2);
  s->_process(181.0);  // a frame whose game time runs the clock out
  EXPECT_FALSE(s->running());
  EXPECT_EQ(panel_title(), "TIME'S UP!");
}
