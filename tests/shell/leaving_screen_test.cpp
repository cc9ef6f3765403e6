// A screen that leaves is out of reach at once, though its nodes are deleted over the next
// frames: its tweens stop, its signals and its timers' handles find nothing, and the frames after
// never touch it.
#include <memory>

#include "ShellFixture.h"
#include "engine/Label.h"
#include "engine/Tween.h"

namespace shell_test {
namespace {

TEST_F(ShellTest, ALeavingScreensTweensTimersAndSignalsNeverReachItAgain) {
  for (const char* key : {"home", "cards", "town"}) {
    SCOPED_TRACE(key);
    shell->show_screen(key);
    step(2);
    eng::Control* screen = shell->current_screen();
    ASSERT_NE(screen, nullptr);
    // A label of the screen, moving under a tween, a timer that looks for it later and a
    // signal bound to it.
    auto* mark = screen->add<eng::Label>("Mark");
    tree->create_tween(mark)->tween_property(mark, "position:y", 500.0, 1.0);
    eng::NodeRef ref(mark);
    int timer_found = 0, signalled = 0;
    tree->create_timer(0.05, [&timer_found, ref] { timer_found += ref.valid(); });
    game->state_changed.connect([&signalled] { ++signalled; }, mark);
    const size_t tweens = tree->tween_count();
    step(1);

    shell->show_screen(key == std::string("town") ? "home" : "town");
    EXPECT_FALSE(ref.valid());
    game->state_changed.emit();
    step(1);
    EXPECT_LT(tree->tween_count(), tweens);
    for (int i = 0; i < 120 && tree->nodes_to_bury() > 0; ++i) {
      game->state_changed.emit();
      step(1);
    }
    EXPECT_EQ(tree->nodes_to_bury(), 0u);
    step(10);
    EXPECT_EQ(timer_found, 0);
    EXPECT_EQ(signalled, 0);
  }
}

TEST_F(ShellTest, SwitchingScreensEveryFrameLeavesNothingBehind) {
  const size_t nodes = tree->node_count();
  for (int i = 0; i < 12; ++i) {
    shell->show_screen(i % 2 ? "town" : "cards");
    step(1);
  }
  shell->show_screen("battle");
  step(200);
  EXPECT_EQ(tree->nodes_to_bury(), 0u);
  EXPECT_EQ(shell->current_screen_name(), "battle");
  EXPECT_GT(tree->node_count(), nodes / 2);
}

}  // namespace
}  // namespace shell_test
