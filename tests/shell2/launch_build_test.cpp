// The Dinner opened at launch builds behind the intro once the launch workers have settled (or
// the gate's time bound is up), at once when the intro ends early, and never once it has left.
#include <algorithm>

#include "screens/BattleScreen.h"
#include "shell/LaunchGate.h"
#include "shell2/Shell2Fixture.h"

namespace shell2_test {
namespace {

struct LaunchBuildTest : Shell2Test {
  bool settled = false;

  void SetUp() override {
    Shell2Test::SetUp();
    shell->launch_gate().set_probe([this] { return settled; });
  }
  BattleScreen* dinner() const { return dynamic_cast<BattleScreen*>(shell->current_screen()); }
  /// True once the board's first build step has laid its column.
  bool started(BattleScreen* d) const { return d && d->find_child("Column"); }
  /// Frames run until the Dinner is built (`limit` when it never is).
  int frames_until_built(int limit) {
    for (int f = 1; f <= limit; ++f) {
      step(1);
      if (dinner() && dinner()->built) return f;
    }
    return limit;
  }
  bool free_table_laid() const {
    return std::find(game->tut_seen.begin(), game->tut_seen.end(), "free_table_v79") !=
           game->tut_seen.end();
  }
};

TEST_F(LaunchBuildTest, TheDinnerBuildsOnceTheWorkersHaveSettled) {
  ASSERT_NE(dinner(), nullptr);
  step(40);
  EXPECT_FALSE(started(dinner())) << "held while the workers run";
  EXPECT_FALSE(free_table_laid());
  settled = true;
  EXPECT_LE(frames_until_built(10), 3);
  EXPECT_TRUE(shell->booting());  // still under the intro
  EXPECT_TRUE(free_table_laid());
}

TEST_F(LaunchBuildTest, TheDinnerIsBuiltWellBeforeTheIntroEndsWhenTheWorkersNeverSettle) {
  const int bound = frames_for(LaunchGate::MAX_HOLD_S);
  step(bound - 2);
  EXPECT_FALSE(started(dinner()));
  const int built_at = bound - 2 + frames_until_built(200);
  EXPECT_NEAR(built_at, bound + 1, 2);
  EXPECT_LT(built_at, frames_for(6.594 * Main::INTRO_PACE) - 60) << "a second before the reveal";
  EXPECT_TRUE(shell->booting());
}

TEST_F(Shell2Test, UnderTheManualClockTheDinnerBuildsOnTheSameFrameEveryRun) {
  // No probe of the test's own: the shell's choice for a run on a manual clock.
  int built_at[2] = {0, 0};
  for (int& at : built_at) {
    start("");
    for (int f = 1; f <= 400 && !at; ++f) {
      step(1);
      auto* d = dynamic_cast<BattleScreen*>(shell->current_screen());
      if (d && d->built) at = f;
    }
  }
  EXPECT_EQ(built_at[0], built_at[1]);
  EXPECT_NEAR(built_at[0], frames_for(LaunchGate::MAX_HOLD_S) + 1, 2);
}

TEST_F(LaunchBuildTest, EndingTheIntroEarlyStartsTheBuildAtOnce) {
  step(5);
  ASSERT_FALSE(started(dinner()));
  shell->_end_intro();
  EXPECT_TRUE(started(dinner()));
  EXPECT_LE(frames_until_built(10), 2);
  EXPECT_TRUE(shell->launch_gate().is_open());
}

TEST_F(LaunchBuildTest, ADinnerThatLeftBeforeItsBuildIsNeverBuilt) {
  step(5);
  eng::NodeRef left(dinner());
  shell->show_screen("home");
  EXPECT_FALSE(left.valid());
  EXPECT_TRUE(shell->launch_gate().is_open());
  settled = true;
  step(frames_for(LaunchGate::MAX_HOLD_S) + 10);
  EXPECT_EQ(shell->current_screen_name(), "home");
  EXPECT_EQ(named(tree->root(), "BattleScreen"), nullptr);
  EXPECT_FALSE(free_table_laid()) << "the left Dinner's first build ran";
}

}  // namespace
}  // namespace shell2_test
