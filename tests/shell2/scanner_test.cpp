// The first-sighting scanner: one scan per kind and id, one at a time, the board frozen from the
// start of a scan until its dossier is tapped away.
#include "engine/CanvasItem.h"
#include "shell2/Shell2Fixture.h"

namespace shell2_test {
namespace {

constexpr eng::Rect2 FOCUS{470, 830, 140, 140};
// A scan that is not skipped opens its dossier 2.02 s after it starts.
constexpr double DOSSIER_S = 2.02;

struct ScannerTest : Shell2Test {
  FakeScreen* board = nullptr;
  void SetUp() override {
    Shell2Test::SetUp();
    skip_intro();
    board = fake_screen(hooks(ScreenHook::VatsFreeze, ScreenHook::ToggleAutoplay));
  }
  bool dossier_up() {
    eng::CanvasLayer* l = shell->vats_layer();
    return l && l->has_meta("dossier_up");
  }
  void tap_sheet() { tap({30, 30}); }
};

TEST_F(ScannerTest, RequestsQueueOncePerKindAndId) {
  shell->vats_request("cust", "blobby", FOCUS);
  shell->vats_request("cust", "blobby", FOCUS);
  shell->vats_request("boss", "blobby", FOCUS);  // another kind: its own scan
  shell->vats_request("cust", "chompa", FOCUS);
  ASSERT_EQ(shell->vats_queue.size(), 3u);
  EXPECT_EQ(shell->vats_queue[0].kind, "cust");
  EXPECT_EQ(shell->vats_queue[1].kind, "boss");
  EXPECT_EQ(shell->vats_queue[2].id, "chompa");
  // The scan now running is not in the queue, so a request for it waits again.
  step(1);
  EXPECT_TRUE(shell->vats_busy);
  shell->vats_request("cust", "blobby", FOCUS);
  EXPECT_EQ(shell->vats_queue.size(), 3u);
}

TEST_F(ScannerTest, ScansRunOneAtATimeWithTheBoardFrozenUntilTheDossierIsTappedAway) {
  shell->vats_request("cust", "blobby", FOCUS);
  shell->vats_request("boss", "kid", FOCUS);
  step(1);
  ASSERT_NE(shell->vats_layer(), nullptr);
  EXPECT_EQ(shell->vats_layer()->layer(), 97);
  EXPECT_EQ(board->freezes, std::vector<bool>{true});
  EXPECT_EQ(shell->vats_queue.size(), 1u);

  // Beeps, lock, favourite food, then the dossier; the second scan waits all along.
  step(frames_for(1.2));
  EXPECT_NE(named(shell->vats_layer(), "Lock"), nullptr);
  EXPECT_NE(label_with(shell->vats_layer(), "LOVES: CUPPY"), nullptr);
  step(frames_for(DOSSIER_S - 1.2) + 1);
  ASSERT_TRUE(dossier_up());
  EXPECT_NE(label_with(shell->vats_layer(), "NEW GUEST IDENTIFIED"), nullptr);
  step(frames_for(5.0));  // the dossier stays until the player taps it
  EXPECT_TRUE(dossier_up());
  EXPECT_EQ(board->freezes, std::vector<bool>{true});
  EXPECT_EQ(shell->vats_queue.size(), 1u);

  tap_sheet();
  EXPECT_EQ(shell->vats_layer(), nullptr);
  EXPECT_FALSE(shell->vats_busy);
  EXPECT_EQ(board->freezes, (std::vector<bool>{true, false}));
  // The boss's scan starts on the next frame and freezes the board again.
  step(1);
  EXPECT_TRUE(shell->vats_busy);
  EXPECT_EQ(board->freezes, (std::vector<bool>{true, false, true}));
  step(frames_for(DOSSIER_S) + 1);
  EXPECT_NE(label_with(shell->vats_layer(), "BOSS IDENTIFIED"), nullptr);
  button(shell->vats_layer(), "LoggedButton")->pressed.emit();
  EXPECT_FALSE(shell->vats_busy);
  EXPECT_EQ(board->freezes.back(), false);
}

TEST_F(ScannerTest, ATapOnTheVisorSkipsToTheDossierAndTheOvertakenScanChangesNothing) {
  shell->vats_run("cust", "blobby", FOCUS);
  step(frames_for(0.4));
  tap({30, 30});  // on the visor, during the beeps
  ASSERT_TRUE(dossier_up());
  step(frames_for(0.5));
  tap_sheet();  // closed before the beeps would have ended
  EXPECT_FALSE(shell->vats_busy);
  EXPECT_EQ(board->freezes, (std::vector<bool>{true, false}));
  // The late steps of the overtaken scan: no lock, no second dossier, no second release.
  shell->vats_request("cust", "chompa", FOCUS);
  step(1);
  ASSERT_TRUE(shell->vats_busy);
  step(frames_for(DOSSIER_S) - 10);
  EXPECT_EQ(board->freezes, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(shell->vats_busy);
  EXPECT_NE(label_with(shell->vats_layer(), "LOVES: BURGZ"), nullptr);
}

TEST_F(ScannerTest, ADirectRunDuringAScanIsIgnored) {
  shell->vats_run("cust", "blobby", FOCUS);
  eng::CanvasLayer* first = shell->vats_layer();
  shell->vats_run("boss", "kid", FOCUS);
  EXPECT_EQ(shell->vats_layer(), first);
  EXPECT_EQ(board->freezes, std::vector<bool>{true});
  EXPECT_TRUE(shell->vats_queue.empty());
}

TEST_F(ScannerTest, AScanWhoseLayerIsLostLetsGoOfTheBoard) {
  shell->vats_request("cust", "blobby", FOCUS);
  shell->vats_request("cust", "chompa", FOCUS);
  step(frames_for(0.5));
  ASSERT_NE(shell->vats_layer(), nullptr);
  shell->vats_layer()->queue_free();  // taken away mid-scan, not by its dossier
  step(1);
  // Released, and the next scan is free to start (on this frame or the next).
  EXPECT_EQ(board->freezes.size() >= 2 ? board->freezes[1] : true, false);
  step(1);
  EXPECT_TRUE(shell->vats_busy);
  EXPECT_NE(shell->vats_layer(), nullptr);
  EXPECT_TRUE(shell->vats_queue.empty());
}

TEST_F(ScannerTest, AScreenWithoutFreezeIsScannedAllTheSame) {
  auto* codex = fake_screen(0, "codex");
  shell->vats_run("cust", "sprout", FOCUS);
  step(frames_for(DOSSIER_S) + 1);
  EXPECT_TRUE(dossier_up());
  tap_sheet();
  EXPECT_FALSE(shell->vats_busy);
  EXPECT_TRUE(codex->freezes.empty());
}

TEST_F(ScannerTest, TheLockPointIsFixedPerIdAndKeepsInsideTheFocus) {
  const eng::Rect2 f{100, 200, 300, 400};
  for (const char* id : {"blobby", "chompa", "kid", "dragon", "", "a-very-long-guest-id-42"}) {
    SCOPED_TRACE(id);
    const eng::Vec2 p = Main::vats_lock_point(id, f);
    EXPECT_EQ(p, Main::vats_lock_point(id, f));
    EXPECT_GE(p.x, 100 + 0.24 * 300 - 1e-9);
    EXPECT_LE(p.x, 100 + 0.76 * 300 + 1e-9);
    EXPECT_GE(p.y, 200 + 0.20 * 400 - 1e-9);
    EXPECT_LE(p.y, 200 + 0.65 * 400 + 1e-9);
  }
  EXPECT_NE(Main::vats_lock_point("blobby", f), Main::vats_lock_point("chompa", f));
}

TEST_F(ScannerTest, AFocusThatCannotBeRightIsReplacedByTheCentredSquare) {
  const eng::Vec2 w{1080, 1920};
  const eng::Rect2 centred{450, 0.42 * 1920 - 90, 180, 180};
  struct Case {
    eng::Rect2 in;
    bool kept;
  };
  for (const Case& c : {Case{{100, 100, 140, 140}, true}, Case{{100, 100, 19, 140}, false},
                        Case{{100, 100, 140, 19}, false}, Case{{-201, 100, 140, 140}, false},
                        Case{{-200, 100, 140, 140}, true}, Case{{1281, 100, 140, 140}, false},
                        Case{{1280, 3000, 140, 140}, true}}) {
    EXPECT_EQ(Main::vats_sane_focus(c.in, w), c.kept ? c.in : centred);
  }
}

}  // namespace
}  // namespace shell2_test
