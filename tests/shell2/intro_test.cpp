// The start-up intro as a timeline: studio card, loading bars, logo, reveal - also when the logo
// image is missing and when a step never finishes.
#include <map>
#include <optional>

#include "shell2/Shell2Fixture.h"
#include "ui/UILib.h"

namespace shell2_test {
namespace {

using Stage = Main::IntroStage;

struct IntroTest : Shell2Test {
  /// The frame at which each stage was first seen, and the first frame with no intro layer
  /// after the reveal.
  std::map<Stage, int> first_seen;
  int gone_at = -1;

  bool revealed_game() const {
    auto* root = shell->get<eng::Control>("Root");
    return !shell->booting() && root && root->visible();
  }
  /// Runs `frames` frames, noting stages; `at_frame` may act on a given frame.
  void play(int frames, const std::function<void(int)>& at_frame = {}) {
    for (int f = 0; f < frames; ++f) {
      if (at_frame) at_frame(f);
      step(1);
      first_seen.emplace(shell->intro_stage(), f + 1);
      // Until the reveal the game stays hidden and boots.
      if (shell->intro_stage() != Stage::Revealed) {
        EXPECT_TRUE(shell->booting()) << "frame " << f;
        EXPECT_FALSE(shell->get<eng::Control>("Root")->visible()) << "frame " << f;
      }
      if (gone_at < 0 && shell->intro_stage() == Stage::Revealed && !shell->intro_layers_up())
        gone_at = f + 1;
    }
  }
  static int at(double drawn_seconds) { return frames_for(drawn_seconds * Main::INTRO_PACE); }
  eng::Node* layer(const char* name) { return shell->find_child(name); }
};

TEST_F(IntroTest, PlaysItsStepsInOrderOnTheDrawnTimeline) {
  EXPECT_EQ(shell->intro_stage(), Stage::Studio);
  ASSERT_NE(layer("StudioCard"), nullptr);
  EXPECT_NE(label_with(layer("StudioCard"), "Zudirure Dodizez"), nullptr);
  EXPECT_NE(label_with(layer("StudioCard"), "presents"), nullptr);
  play(480);
  ASSERT_EQ(first_seen.size(), 4u);  // Studio, Loading, Logo, Revealed
  EXPECT_LT(first_seen[Stage::Studio], first_seen[Stage::Loading]);
  EXPECT_LT(first_seen[Stage::Loading], first_seen[Stage::Logo]);
  EXPECT_LT(first_seen[Stage::Logo], first_seen[Stage::Revealed]);
  // The drawn timeline (1.8 s loading, 4.904 s logo, 6.594 s reveal, 6.994 s over) at its pace.
  EXPECT_NEAR(first_seen[Stage::Loading], at(1.8), 2);
  EXPECT_NEAR(first_seen[Stage::Logo], at(4.904), 3);
  EXPECT_NEAR(first_seen[Stage::Revealed], at(6.594), 3);
  EXPECT_NEAR(gone_at, at(6.994), 3);
  EXPECT_NEAR(first_seen[Stage::Revealed], 396, 3);  // 6.594 s at 60 frames a second
  EXPECT_LT(gone_at, 480);
  EXPECT_TRUE(revealed_game());
  // Nothing returns the shell to the boot state.
  play(120);
  EXPECT_TRUE(revealed_game());
  EXPECT_FALSE(shell->intro_layers_up());
}

struct NoLogoIntro : IntroTest {
  void SetUp() override {
    UILib::_set_asset_text_for_tests(UILib::Asset::LOGO, std::string());
    UILib::_reset_for_tests();
    IntroTest::SetUp();
  }
  void TearDown() override {
    IntroTest::TearDown();
    UILib::_set_asset_text_for_tests(UILib::Asset::LOGO, std::nullopt);
    UILib::_reset_for_tests();
  }
};

TEST_F(NoLogoIntro, RevealsTheGameWhenTheLoadingScreenIsGone) {
  ASSERT_EQ(UILib::logo_tex(), nullptr);
  bool logo_layer = false;
  play(300, [&](int) { logo_layer = logo_layer || layer("LogoIntro"); });
  EXPECT_FALSE(logo_layer);
  EXPECT_NEAR(first_seen[Stage::Revealed], at(4.904), 3);
  EXPECT_EQ(first_seen.count(Stage::Logo), 0u);  // reached and passed within one frame
  EXPECT_TRUE(revealed_game());
  EXPECT_FALSE(shell->intro_layers_up());
}

TEST_F(IntroTest, AStepThatNeverFinishesStillEndsOnTheRevealedGame) {
  struct Case {
    const char* layer;
    int frame;  // when something else takes the layer away, and its step with it
  };
  for (const Case& c :
       {Case{"StudioCard", 20}, Case{"LoadingScreen", at(3.0)}, Case{"LogoIntro", at(5.2)}}) {
    SCOPED_TRACE(c.layer);
    start("");
    first_seen.clear();
    gone_at = -1;
    play(frames_for(Main::INTRO_WATCHDOG_S) + 2, [&](int f) {
      if (f == c.frame)
        if (eng::Node* l = layer(c.layer)) l->queue_free();
    });
    EXPECT_TRUE(revealed_game());
    EXPECT_FALSE(shell->intro_layers_up());
    EXPECT_LE(gone_at, frames_for(Main::INTRO_WATCHDOG_S) + 1);
  }
}

TEST_F(IntroTest, TheRevealActsOnceWhoeverAsks) {
  shell->_reveal_game();
  shell->_reveal_game();
  EXPECT_TRUE(revealed_game());
  // The steps that follow no longer start: the revealed game stays as it is.
  play(300);
  EXPECT_FALSE(shell->intro_layers_up());
  EXPECT_EQ(first_seen.size(), 1u);
  EXPECT_EQ(layer("LogoIntro"), nullptr);
}

TEST_F(IntroTest, RewardsDuringTheIntroAreDroppedAfterwardsTheyPool) {
  play(10);
  game->reward.emit("gold", 50);
  EXPECT_EQ(shell->reward_pool().pending("gold"), 0);
  play(480);
  ASSERT_TRUE(revealed_game());
  game->reward.emit("gold", 7);
  EXPECT_EQ(shell->reward_pool().pending("gold"), 7);
}

TEST_F(IntroTest, TouchesAndBackPressesDoNotGetThroughTheIntro) {
  play(30);
  const eng::Vec2 key = centre(button(shell, "MenuBtn"));
  tap(key);
  EXPECT_EQ(shell->quick_menu(), nullptr);
  back();
  EXPECT_NE(layer("StudioCard"), nullptr);  // the back button never closes the shell's layers
  back();
  play(480);
  ASSERT_TRUE(revealed_game());
  EXPECT_EQ(shell->quit_dialog(), nullptr);  // nor queues a quit dialog under them
  tap(key);
  EXPECT_NE(shell->quick_menu(), nullptr);
}

}  // namespace
}  // namespace shell2_test
