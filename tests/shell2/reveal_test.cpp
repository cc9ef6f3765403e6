// The new-card reveal: armed 3.2 s after start, then one reveal at a time in queue order.
#include "shell2/Shell2Fixture.h"

namespace shell2_test {
namespace {

struct RevealTest : Shell2Test {
  /// The name shown by the reveal now up ("" when none is showing).
  std::string showing() {
    eng::CanvasLayer* l = shell->new_fx();
    if (!l) return "";
    auto* name = dynamic_cast<eng::Label*>(named(l, "Name"));
    return name ? name->text() : "?";
  }
  /// Runs until the reveal now up has closed (at most `limit` frames); answers the frames run.
  int until_closed(int limit = 400) {
    int n = 0;
    while (shell->new_fx() && n < limit) {
      step(1);
      ++n;
    }
    return n;
  }
};

TEST_F(RevealTest, TimingGrowsWithTheRarity) {
  struct Case {
    const char* rarity;
    int bands;
    double hold, total, glow;
  };
  for (const Case& c : {Case{"E", 3, 1.28 - 0.86, 1.56, 7.0}, Case{"B", 6, 1.88 - 0.86, 2.16, 9.7},
                        Case{"SS", 9, 2.48 - 0.86, 2.76, 12.4}, Case{"R", 3, 0.42, 1.56, 7.0},
                        Case{"", 3, 0.42, 1.56, 7.0}}) {
    SCOPED_TRACE(c.rarity);
    const Main::NewFxTiming t = Main::new_fx_timing(Main::rarity_rank(c.rarity));
    EXPECT_EQ(t.bands, c.bands);
    EXPECT_NEAR(t.hold, c.hold, 1e-9);
    EXPECT_NEAR(t.fade_at, 0.86 + c.hold, 1e-9);
    EXPECT_NEAR(t.total, c.total, 1e-9);
    EXPECT_NEAR(t.glow_scale, c.glow, 1e-9);
  }
}

TEST_F(RevealTest, CardsRestoredAtStartUpAreNeverRevealedLaterOnesAreInOrder) {
  game->new_item_queue = {"cuppy", "donette"};  // what the save brought back
  step(frames_for(Main::NEW_FX_ARM_S) - 2);
  EXPECT_FALSE(game->new_fx_ready);
  EXPECT_EQ(shell->new_fx(), nullptr);
  step(3);
  ASSERT_TRUE(game->new_fx_ready);
  EXPECT_TRUE(game->new_item_queue.empty());
  EXPECT_EQ(shell->new_fx(), nullptr);

  // Three cards in one frame: one after another, each as soon as the one before has closed.
  game->new_item_queue = {"cuppy", "nosuchcard", "donette"};
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    step(1);
    seen.push_back(showing());
    EXPECT_EQ(game->new_item_queue.size(), 2u - i);
    const int frames = until_closed();
    EXPECT_LT(frames, frames_for(2.76) + 2);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"CUPPY", "NOSUCHCARD", "DONETTE"}));
  step(1);
  EXPECT_EQ(shell->new_fx(), nullptr);
}

TEST_F(RevealTest, ACardStaysByItsRarityAndATapEndsItAtOnce) {
  skip_intro();
  game->new_fx_ready = true;
  // An unknown id is shown as an E card: the shortest stay.
  game->new_item_queue = {"nosuchcard"};
  step(1);
  ASSERT_NE(shell->new_fx(), nullptr);
  EXPECT_NE(label_with(shell->new_fx(), "RARITY  E"), nullptr);
  EXPECT_NEAR(until_closed(), frames_for(1.56), 2);

  game->new_item_queue = {"cuppy", "donette", "nosuchcard"};
  step(1);
  ASSERT_EQ(showing(), "CUPPY");
  step(10);
  tap({40, 40});  // on the darkened screen, away from the card
  EXPECT_EQ(shell->new_fx(), nullptr);
  step(1);
  EXPECT_EQ(showing(), "DONETTE");
  // Before the card fades in nothing is drawn there: a press on its spot lands on the screen.
  const eng::Vec2 card_spot{540, 0.52 * 1920};
  tap(card_spot);
  EXPECT_EQ(shell->new_fx(), nullptr);
  step(1);
  EXPECT_EQ(showing(), "NOSUCHCARD");
  // A press on the card itself, once it shows, does not close it.
  step(frames_for(0.2));
  tap(card_spot);
  EXPECT_EQ(showing(), "NOSUCHCARD");
}

TEST_F(RevealTest, ARevealFreedByOtherMeansCountsAsEnded) {
  skip_intro();
  game->new_fx_ready = true;
  game->new_item_queue = {"cuppy", "donette"};
  step(1);
  ASSERT_EQ(showing(), "CUPPY");
  shell->new_fx()->queue_free();
  step(1);
  EXPECT_EQ(showing(), "DONETTE");
}

}  // namespace
}  // namespace shell2_test
