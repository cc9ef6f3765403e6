// Fooddoku: the deal, the three rules (not the dealt solution) and the screen's win.
#include "ArcadeFixture.h"
#include "screens/SudokuBoard.h"
#include "screens/SudokuScreen.h"

using arcade_test::ArcadeTest;
using Grid = SudokuBoard::Grid;

// A grid lists its 16 cells row by row, so cell i is in row i / 4 and column i % 4. The last two
// cases each break a different rule: 1 2 over 2 1 repeats symbols inside a box, and two equal rows
// repeat them down the columns.
TEST(SudokuBoardTest, JudgesByTheRulesAlone) {
  const struct {
    const char* what;
    Grid g;
    bool valid;
  } cases[] = {
      {"the base grid", SudokuBoard::BASE, true},
      {"rows 0 and 1 swapped", {3, 4, 1, 2, 1, 2, 3, 4, 2, 1, 4, 3, 4, 3, 2, 1}, true},
      {"another shape", {1, 2, 3, 4, 3, 4, 1, 2, 4, 3, 2, 1, 2, 1, 4, 3}, true},
      {"one empty cell", {1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 0}, false},
      {"rows and columns fine, box not", {1, 2, 3, 4, 2, 1, 4, 3, 3, 4, 1, 2, 4, 3, 2, 1}, false},
      {"a repeated row", {1, 2, 3, 4, 1, 2, 3, 4, 3, 4, 1, 2, 3, 4, 1, 2}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(SudokuBoard::valid(c.g), c.valid) << c.what;
}

TEST(SudokuBoardTest, DealOpensNineCellsOfAValidRelabelling) {
  // The fixed seed makes the deals repeatable. One board serves all 20 rounds, so each deal must
  // also clear what the last one left.
  eng::Rng rng(5);
  SudokuBoard b;
  for (int round = 0; round < 20; ++round) {
    b.deal(rng);
    EXPECT_TRUE(SudokuBoard::valid(b.solution()));
    int open = 0;
    for (int i = 0; i < SudokuBoard::CELLS; ++i) {
      if (b.locked(i)) {
        // A locked cell shows its solution value, while an open one starts at 0.
        EXPECT_EQ(b.value(i), b.solution()[i]);
      } else {
        EXPECT_EQ(b.value(i), 0);
        ++open;
      }
      // Only symbols are relabelled: equal base symbols stay equal.
      for (int j = 0; j < SudokuBoard::CELLS; ++j)
        EXPECT_EQ(SudokuBoard::BASE[i] == SudokuBoard::BASE[j], b.solution()[i] == b.solution()[j]);
    }
    EXPECT_EQ(open, SudokuBoard::OPEN);
  }
}

TEST(SudokuBoardTest, OpenCellsCycleAndGivensIgnorePresses) {
  eng::Rng rng(9);
  SudokuBoard b;
  b.deal(rng);
  // The two searches have no upper bound. They end because a deal leaves both open and given
  // cells.
  int open = 0, given = 0;
  while (b.locked(open)) ++open;
  while (!b.locked(given)) ++given;
  // An open cell starts at 0, so five presses go through the four symbols and back to empty.
  const int seq[] = {1, 2, 3, 4, 0};
  for (int v : seq) {
    EXPECT_TRUE(b.cycle(open));
    EXPECT_EQ(b.value(open), v);
  }
  const int g = b.value(given);
  EXPECT_FALSE(b.cycle(given));
  EXPECT_EQ(b.value(given), g);
  // -1 and 16 are the nearest indices outside 0 to 15.
  EXPECT_FALSE(b.cycle(-1));
  EXPECT_FALSE(b.cycle(16));
}

TEST_F(ArcadeTest, SudokuAnyValidGridWinsAndTheBestIsSaved) {
  auto* s = open<SudokuScreen>();
  int open = 0;
  while (s->board().locked(open)) ++open;
  // The tap on an open cell starts the try.
  s->_tap(open);
  ASSERT_TRUE(s->frame().running());
  // A valid grid that is not the dealt one (no relabelling of BASE has this row order).
  const Grid other = {3, 4, 1, 2, 1, 2, 3, 4, 2, 1, 4, 3, 4, 3, 2, 1};
  // If the two grids were equal, a check against the dealt solution would pass too and the test
  // would prove nothing.
  ASSERT_NE(other, s->board().solution());
  s->board_mut().set(other);
  step(90);  // 1.5 s of play
  // Read just before the check, so the differences are the prize alone.
  const int64_t coins = game->coins, essence = game->essence;
  s->_check();
  EXPECT_FALSE(s->frame().busy());
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(game->coins, coins + 80);
  EXPECT_EQ(game->essence, essence + 2);
  EXPECT_EQ(panel_title(), "SUDOKU SOLVED!");
  // This number depends on the 90 steps above; a longer play leaves fewer seconds.
  EXPECT_NE(label_containing("Time left: 178s"), nullptr);
  GameState saved = disk();
  // A missing entry fails as well, since operator[] would create it with 0.
  EXPECT_EQ(saved.minigame_best["sudoku"], 1);
  EXPECT_EQ(saved.coins, coins + 80);
  // A new puzzle is dealt under the panel.
  int empty = 0;
  for (int i = 0; i < SudokuBoard::CELLS; ++i) empty += s->board().value(i) == 0;
  EXPECT_EQ(empty, SudokuBoard::OPEN);
}

TEST_F(ArcadeTest, SudokuOneEmptyCellIsNotQuiteAndTheTryGoesOn) {
  auto* s = open<SudokuScreen>();
  int open = 0;
  while (s->board().locked(open)) ++open;
  s->_tap(open);
  Grid almost = SudokuBoard::BASE;
  // Cell 15 is the last one, at the bottom right. The rest of the grid stays filled, so this
  // single gap must prevent the win.
  almost[15] = 0;
  s->board_mut().set(almost);
  s->_check();
  EXPECT_TRUE(s->frame().running());
  EXPECT_EQ(game->minigame_active, "sudoku");
  EXPECT_EQ(s->hud()->text(), SudokuScreen::NOT_QUITE);
  // An empty title means that no result panel came up.
  EXPECT_EQ(panel_title(), "");
}

TEST_F(ArcadeTest, SudokuNewPuzzleIsRefusedDuringATryAndFreeBetweenTries) {
  auto* s = open<SudokuScreen>();
  Grid dealt = s->board().cells();
  s->_new_puzzle_button();  // between tries: a fresh deal, no try spent
  EXPECT_EQ(game->arcade_left("sudoku"), 3);
  EXPECT_FALSE(s->frame().busy());
  int open = 0;
  while (s->board().locked(open)) ++open;
  s->_tap(open);
  // The cells are copied again because both the fresh deal and the tap have changed them since the
  // first copy.
  dealt = s->board().cells();
  s->_new_puzzle_button();
  EXPECT_EQ(s->board().cells(), dealt);
  EXPECT_NE(label_containing("Finish this puzzle first!"), nullptr);
}
