// The Pot screen and the timer strip tell one time in one format, and the SERVE key reads as
// working exactly when a serving waits.
#include "ShellFixture.h"
#include "engine/Button.h"

namespace shell_test {
namespace {

using PotScreenTest = ShellTest;

TEST_F(PotScreenTest, StripAndScreenShowOneClockAndTheKeyFollowsTheStock) {
  unlock_all();
  game->pot_stock = 1;
  game->pot_progress = 6.6;
  shell->show_screen("pot");
  step(2);
  const std::string secs = std::to_string(game->pot_seconds_left()) + "s";
  ASSERT_NE(shell->pot_time(), nullptr);
  EXPECT_EQ(shell->pot_time()->text(), secs);
  EXPECT_NE(label_with(shell->current_screen(), "Next serving in " + secs), nullptr);
  auto* key = dynamic_cast<eng::Button*>(shell->current_screen()->find_child("ServeButton", true));
  ASSERT_NE(key, nullptr);
  EXPECT_FALSE(key->disabled());
  EXPECT_EQ(key->text(), "SERVE");
  // Served out: the key dims and says so; a new serving lights it again.
  game->pot_stock = 0;
  step(1);
  EXPECT_TRUE(key->disabled());
  EXPECT_EQ(key->text(), "EMPTY");
  game->pot_stock = 1;
  step(1);
  EXPECT_FALSE(key->disabled());
  EXPECT_EQ(key->text(), "SERVE");
}

}  // namespace
}  // namespace shell_test
