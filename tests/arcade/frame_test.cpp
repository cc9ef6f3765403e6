// The minigame frame: time limits from the best, the start and its refusal, the countdown's
// blink, the time-out consolation, bests on disk, and a try abandoned by leaving.
#include <limits>

#include "ArcadeFixture.h"
#include "engine/Button.h"
#include "screens/MinigameFrame.h"
#include "screens/SudokuScreen.h"

using arcade_test::ArcadeTest;

namespace {
int first_open(const SudokuScreen* s) {
  int i = 0;
  while (s->board().locked(i)) ++i;
  return i;
}
}  // namespace

TEST_F(ArcadeTest, TimeLimitFollowsTheBestWithAFloor) {
  constexpr int64_t HUGE = std::numeric_limits<int64_t>::max();
  const struct {
    double base;
    int64_t best;
    double limit;
  } cases[] = {
      {180, 0, 180},   {180, 10, 140},   {180, 18, 108}, {180, 500, 108},  // Fooddoku, Blockfall
      {120, 12, 72},   {150, 15, 90},    {150, 14, 94},                    // Memory, Breaker
      {180, -40, 180}, {180, HUGE, 108},  // a damaged best never gives more than T, nor wraps
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(Game::arcade_time_limit(c.base, c.best), c.limit) << c.base << " " << c.best;
}

TEST_F(ArcadeTest, BestReachesTheDiskWithTheTryAndDamagedBestsAreClamped) {
  game->record_score("sudoku", 3);
  EXPECT_EQ(disk().minigame_best["sudoku"], 3);
  game->record_score("sudoku", 1);  // a worse try keeps the best
  EXPECT_EQ(game->minigame_best_of("sudoku"), 3);
  // A hand-edited negative best counts as 0 and gives the full clock.
  game->minigame_best["breaker"] = -99;
  EXPECT_EQ(game->minigame_best_of("breaker"), 0);
  EXPECT_DOUBLE_EQ(game->arcade_time_limit_of("breaker", 150), 150);
  game->save_game();
  GameState again = disk();
  EXPECT_EQ(again.minigame_best["breaker"], 0);
  EXPECT_EQ(again.minigame_best["sudoku"], 3);
}

TEST_F(ArcadeTest, StartWithoutTriesLeavesTheBoardUntouched) {
  auto* s = open<SudokuScreen>();
  spend_all("sudoku");
  const SudokuBoard::Grid before = s->board().cells();
  const int64_t coins = game->coins;
  s->_tap(first_open(s));
  EXPECT_EQ(s->board().cells(), before);
  EXPECT_FALSE(s->frame().busy());
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(game->coins, coins);
  EXPECT_NE(label_containing("No tries left today! ("), nullptr);
}

TEST_F(ArcadeTest, FirstTapSpendsATryTakesTheLockAndSetsTheClock) {
  game->minigame_best["sudoku"] = 10;
  auto* s = open<SudokuScreen>();
  int i = first_open(s);
  s->_tap(i);
  EXPECT_EQ(s->board().value(i), 1);  // the starting tap already fills the cell
  EXPECT_EQ(game->minigame_active, "sudoku");
  EXPECT_EQ(game->arcade_left("sudoku"), 2);
  EXPECT_DOUBLE_EQ(s->frame().time_left(), 140);
  EXPECT_EQ(disk().arcade_used["sudoku"], 1);  // the spent try is on disk at once
}

TEST_F(ArcadeTest, TimerBlinksEveryQuarterSecondBelowTenSeconds) {
  auto* s = open<SudokuScreen>();
  s->_tap(first_open(s));
  eng::Label* l = s->frame().timer_label();
  ASSERT_NE(l, nullptr);
  s->frame_mut().tick(180 - 10.5);  // 10.5 s left: untinted
  EXPECT_EQ(l->text(), "\xE2\x8F\xB1 10s");
  EXPECT_FLOAT_EQ(l->modulate().g, 1.0f);
  s->frame_mut().tick(0.6);  // 9.9 s: int(39.6) = 39, odd: untinted
  EXPECT_FLOAT_EQ(l->modulate().g, 1.0f);
  s->frame_mut().tick(0.25);  // 9.65 s: int(38.6) = 38, even: light red
  EXPECT_FLOAT_EQ(l->modulate().g, 0.5f);
  EXPECT_EQ(l->text(), "\xE2\x8F\xB1 9s");
}

TEST_F(ArcadeTest, TimeOutPaysTheConsolationUnsavedAndRecordsNothing) {
  auto* s = open<SudokuScreen>();
  s->_tap(first_open(s));
  const int64_t coins = game->coins;
  const int64_t on_disk = disk().coins;
  s->_process(200.0);  // a frame whose game time runs the clock out
  EXPECT_FALSE(s->frame().busy());
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(game->coins, coins + SudokuScreen::TIMEOUT_GOLD);
  EXPECT_EQ(disk().coins, on_disk);  // the next save persists it
  EXPECT_EQ(game->minigame_best_of("sudoku"), 0);
  EXPECT_EQ(panel_title(), "TIME'S UP!");
  EXPECT_NE(label_containing("Consolation: +15 gold"), nullptr);
}

TEST_F(ArcadeTest, LeavingMidTryKeepsItSpentAndPaysNothing) {
  auto* s = open<SudokuScreen>();
  s->_tap(first_open(s));
  const int64_t coins = game->coins;
  s->queue_free();
  step(2);
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(game->arcade_left("sudoku"), 2);
  EXPECT_EQ(game->coins, coins);
  EXPECT_EQ(panel_title(), "");
}

TEST_F(ArcadeTest, TriesLabelShowsTheBaseTimeAndTheCountFromTheBuild) {
  game->minigame_best["sudoku"] = 18;
  game->arcade_use("sudoku");
  auto* s = open<SudokuScreen>();
  EXPECT_EQ(s->frame().timer_label()->text(), "\xE2\x8F\xB1 180s \xC2\xB7 tries today: 2/3");
}

TEST_F(ArcadeTest, SettlingATryPaysRecordsRollsAndSavesInOneStep) {
  int drops = 0;
  for (int i = 1; i <= 120; ++i) {
    const int64_t mats = game->materials, ess = game->essence, keys = game->keys;
    const int64_t coins = game->coins;
    const std::string bonus = game->arcade_settle("blockfall", Bundle::of_coins(7), i);
    EXPECT_EQ(game->coins, coins + 7);
    const std::pair<const char*, int64_t> rises[] = {{"materials", game->materials - mats},
                                                     {"essence", game->essence - ess},
                                                     {"key", game->keys - keys}};
    for (const auto& [name, rise] : rises)
      EXPECT_EQ(rise, bonus == name ? (name[0] == 'm' ? 3 : 1) : 0) << i << name;
    drops += !bonus.empty();
    // Everything of the try is on disk when the call returns.
    GameState saved = disk();
    ASSERT_EQ(saved.coins, game->coins) << i;
    ASSERT_EQ(saved.materials, game->materials) << i;
    ASSERT_EQ(saved.essence, game->essence) << i;
    ASSERT_EQ(saved.keys, game->keys) << i;
    ASSERT_EQ(saved.minigame_best["blockfall"], i) << i;
  }
  EXPECT_GT(drops, 0);  // the seed rolls some drops
  // Without the roll nothing extra comes.
  const int64_t keys = game->keys, mats = game->materials, ess = game->essence;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(game->arcade_settle("scribble", {}, 1, false), "");
  EXPECT_EQ(game->keys + game->materials + game->essence, keys + mats + ess);
}
