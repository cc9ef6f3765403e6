// Mini kitchen: verdict boundaries, what a cook pays, SKIP, one judgement per tap, and the
// screen's persisted results, preselection, refusals and leaving.
#include "ArcadeFixture.h"
#include "engine/Button.h"
#include "screens/MiniKitchenCook.h"
#include "screens/MiniKitchenScreen.h"

namespace {
using C = MiniKitchenCook;
using V = C::Verdict;

TEST(MiniKitchenCookTest, VerdictBoundaries) {
  for (const C::Step& s : C::STEPS) {
    SCOPED_TRACE(s.key);
    const double z = s.zone;
    EXPECT_EQ(C::judge_off(0, z), V::Perfect);
    EXPECT_EQ(C::judge_off(z * 0.38, z), V::Perfect);
    EXPECT_EQ(C::judge_off(z * 0.38 + 1e-4, z), V::Good);
    EXPECT_EQ(C::judge_off(z, z), V::Good);
    EXPECT_EQ(C::judge_off(z + 1e-4, z), V::Miss);
    // The same limits through the marker itself, where the phase carries rounding.
    C cook;
    cook.begin();
    for (int k = 0; k < static_cast<int>(&s - C::STEPS.data()); ++k) {
      cook.tap();
      cook.advance(C::PAUSE_S);
    }
    cook._set_phase(0.5 + z);
    V v;
    ASSERT_TRUE(cook.tap(&v));
    EXPECT_EQ(v, V::Good);
  }
}

TEST(MiniKitchenCookTest, PayoutTable) {
  struct Row {
    int perfects, goods;
    int64_t pct, secs, gold;
    bool flawless;
  };
  const Row rows[] = {
      {5, 0, 40, 525, 260, true}, {0, 0, 0, 0, 0, false},      {1, 1, 8, 240, 100, false},
      {0, 1, 2, 195, 60, false},  {4, 1, 26, 375, 220, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.perfects << "P " << r.goods << "G");
    C::Payout p = C::payout(r.perfects, r.goods);
    EXPECT_EQ(p.pct, r.pct);
    EXPECT_EQ(p.secs, r.secs);
    EXPECT_EQ(p.gold, r.gold);
    EXPECT_EQ(p.flawless, r.flawless);
  }
}

TEST(MiniKitchenCookTest, MarkerSweepsAndPausesThenEnds) {
  C cook;
  cook.begin();
  cook.advance(1.0 / 0.85 * 0.5);  // half a sweep of the chop
  EXPECT_NEAR(cook.phase(), 0.5, 1e-9);
  cook.advance(1.0);  // stops at the end and turns back
  EXPECT_DOUBLE_EQ(cook.phase(), 1.0);
  cook.advance(0.1);
  EXPECT_NEAR(cook.phase(), 1.0 - 0.085, 1e-9);
  for (int k = 0; k < C::STEPS_N; ++k) {
    ASSERT_TRUE(cook.running());
    cook._set_phase(0.5);
    ASSERT_TRUE(cook.tap());
    EXPECT_FALSE(cook.tap());  // the second press of the same tap
    EXPECT_FALSE(cook.advance(C::PAUSE_S / 2));
    bool done = cook.advance(C::PAUSE_S);
    EXPECT_EQ(done, k == C::STEPS_N - 1);
  }
  EXPECT_EQ(cook.perfects(), 5);
  C::Payout p = cook.finish();
  EXPECT_EQ(p.pct, 40);
  EXPECT_FALSE(cook.cooking());
  EXPECT_FALSE(cook.advance(10));  // nothing after the end
}

// --- The screen -------------------------------------------------------------------------------
using arcade_test::ArcadeTest;
struct MiniKitchenScreenTest : ArcadeTest {
  std::string dish = Game::DISHES.keys().front();
  MiniKitchenScreen* open_with_dish() {
    game->_add_item(dish);
    auto* s = open<MiniKitchenScreen>();
    s->_choose(dish);
    return s;
  }
  // Judges the running step with the marker `off` from the middle, then waits out the pause.
  void judge(MiniKitchenScreen* s, double off, bool wait = true) {
    s->cook_mut()._set_phase(0.5 + off);
    s->_on_press();
    if (wait) step(55);
  }
};

TEST_F(MiniKitchenScreenTest, FivePerfectsEmpowerPayAndPersist) {
  auto* s = open_with_dish();
  const int64_t coins = game->coins;
  s->_start();
  ASSERT_EQ(game->minigame_active, "minikitchen");
  for (int k = 0; k < 5; ++k) judge(s, 0);
  EXPECT_FALSE(s->cook().cooking());
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(game->fresh_pct(dish), 40);
  EXPECT_EQ(game->fresh_left(dish), 525);
  EXPECT_EQ(game->coins, coins + 260);
  EXPECT_EQ(game->minigame_best_of("minikitchen"), 40);
  EXPECT_EQ(game->stats["cooked"], 1);
  // All of it is on disk at once, without waiting for an autosave.
  GameState d = disk();
  EXPECT_EQ(d.fresh_pct_of[dish], 40);
  EXPECT_EQ(d.coins, coins + 260);
  EXPECT_EQ(d.minigame_best["minikitchen"], 40);
  EXPECT_EQ(d.stats["cooked"], 1);
  EXPECT_EQ(d.mk_last_dish, dish);
  step(2);
  EXPECT_EQ(panel_title(), "SERVED!");
  EXPECT_NE(label_containing("FLAWLESS COOK! +10% bonus"), nullptr);
  EXPECT_NE(label_containing("Lasts 8 min 45 s"), nullptr);
}

TEST_F(MiniKitchenScreenTest, FiveMissesPayNothingAndKeepTheBest) {
  game->minigame_best["minikitchen"] = 12;
  auto* s = open_with_dish();
  const int64_t coins = game->coins;
  s->_start();
  for (int k = 0; k < 5; ++k) judge(s, 0.45);
  EXPECT_EQ(game->fresh_pct(dish), 0);
  EXPECT_EQ(game->coins, coins);
  EXPECT_EQ(game->stats["cooked"], 0);
  EXPECT_EQ(game->minigame_best_of("minikitchen"), 12);
  step(2);
  EXPECT_EQ(panel_title(), "OH NO...");
}

TEST_F(MiniKitchenScreenTest, SkipDuringThePausePaysTheJudgedSteps) {
  auto* s = open_with_dish();
  const int64_t coins = game->coins;
  s->_start();
  judge(s, 0);           // PERFECT
  judge(s, 0.1, false);  // GOOD, still in its pause
  s->_skip_run();
  EXPECT_FALSE(s->cook().cooking());
  EXPECT_EQ(game->fresh_pct(dish), 8);
  EXPECT_EQ(game->fresh_left(dish), 240);
  EXPECT_EQ(game->coins, coins + 100);
  step(120);  // no further step begins
  EXPECT_FALSE(s->cook().cooking());
  EXPECT_EQ(s->cook().step(), -1);
  s->_skip_run();  // idle: nothing
  EXPECT_EQ(game->coins, coins + 100);
}

TEST_F(MiniKitchenScreenTest, OneTapJudgesOnceEvenWithTouchAndMouse) {
  auto* s = open_with_dish();
  eng::Control::flush_layout();
  auto* stage = dynamic_cast<eng::Control*>(s->find_child("Stage", true));
  ASSERT_NE(stage, nullptr);
  const eng::Rect2 r = stage->get_global_rect();
  // A press on the stage while idle judges nothing and starts nothing.
  auto press = [&](bool touch) {
    eng::InputEvent down;
    down.type = eng::InputType::PointerDown;
    down.position = {r.position.x + r.size.x / 2, r.position.y + r.size.y / 2};
    down.pressed = true;
    down.touch = touch;
    tree->deliver_input(down);
  };
  press(true);
  EXPECT_FALSE(s->cook().cooking());
  s->_start();
  s->cook_mut()._set_phase(0.5);
  press(true);   // the finger
  press(false);  // the same tap once more, as the platform's emulated mouse
  EXPECT_EQ(s->cook().results().size(), 1u);
  EXPECT_EQ(s->cook().perfects(), 1);
  EXPECT_EQ(s->cook().step(), 0);
  step(20);  // presses during the pause judge nothing either
  press(true);
  EXPECT_EQ(s->cook().results().size(), 1u);
}

TEST_F(MiniKitchenScreenTest, RefusalsAndPreselection) {
  auto* s = open<MiniKitchenScreen>();
  s->_open_picker();
  EXPECT_EQ(s->picker(), nullptr);  // nothing owned
  s->_start();
  EXPECT_FALSE(s->cook().cooking());
  EXPECT_EQ(game->arcade_left("minikitchen"), 3);
  s->queue_free();
  step(1);

  game->mk_last_dish = dish;  // remembered, but no longer owned
  s = open<MiniKitchenScreen>();
  EXPECT_TRUE(s->dish().empty());
  s->queue_free();
  step(1);

  game->_add_item(dish);
  s = open<MiniKitchenScreen>();
  EXPECT_EQ(s->dish(), dish);
  spend_all("minikitchen");
  step(1);
  s->_start();
  step(1);
  EXPECT_FALSE(s->cook().cooking());
  EXPECT_EQ(s->button("StartButton")->text(), "COME BACK TOMORROW");
  EXPECT_TRUE(s->button("StartButton")->disabled());
  EXPECT_NE(label_containing("Cooks left today: 0/3"), nullptr);
}

TEST_F(MiniKitchenScreenTest, LeavingMidCookDropsItAndThePickerGoesWithTheScreen) {
  auto* s = open_with_dish();
  const int64_t coins = game->coins;
  s->_start();
  judge(s, 0);
  s->_open_picker();  // refused during a cook
  EXPECT_EQ(s->picker(), nullptr);
  s->queue_free();
  step(1);
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(game->coins, coins);
  EXPECT_EQ(game->fresh_pct(dish), 0);
  EXPECT_EQ(game->arcade_left("minikitchen"), 2);

  s = open<MiniKitchenScreen>();
  s->_open_picker();
  eng::NodeRef p(s->picker());
  ASSERT_TRUE(p.valid());
  s->queue_free();
  step(1);
  EXPECT_FALSE(p.valid());
}

TEST_F(ArcadeTest, EmpowermentSurvivesOldAndDamagedSaves) {
  const std::string dish = Game::DISHES.keys().front();
  const int plain = game->power_of(dish);
  game->fresh_set(dish, 30, 300);
  EXPECT_EQ(game->fresh_pct(dish), 30);
  EXPECT_GT(game->power_of(dish), plain);    // the empowerment is a power bonus
  EXPECT_EQ(disk().fresh_pct_of[dish], 30);  // and is on disk at once
  eng::clock().advance(301);
  EXPECT_EQ(game->fresh_pct(dish), 0);
  EXPECT_EQ(game->power_of(dish), plain);
  // A stamp far in the future (a clock set back, an edited save) lasts at most an hour.
  game->fresh_pct_of[dish] = 50;
  game->fresh_until[dish] = eng::clock().unix_time() + 10'000'000;
  EXPECT_EQ(game->fresh_left(dish), Game::FRESH_MAX_S);
  game->fresh_set("not-a-dish", 30, 300);
  EXPECT_EQ(game->fresh_pct_of.count("not-a-dish"), 0u);
  // An old save without the kitchen's fields, and one with bad values, both load.
  GameState st;
  EXPECT_EQ(SaveCodec::decode(R"({"game":"glimmy-pot","version":1,"state":{"coins":77}})", st),
            DecodeResult::Ok);
  EXPECT_EQ(st.coins, 77);
  EXPECT_TRUE(st.fresh_pct_of.empty());
  EXPECT_TRUE(st.mk_last_dish.empty());
  GameState bad;
  EXPECT_EQ(
      SaveCodec::decode(
          R"({"game":"glimmy-pot","version":1,"state":{"coins":5,"fresh_pct_of":{"x":900}}})", bad),
      DecodeResult::Ok);
  EXPECT_LE(bad.fresh_pct_of["x"], 100);
  EXPECT_EQ(bad.coins, 5);
}
}  // namespace
