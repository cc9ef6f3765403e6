// The shell-side toolkit: momentum scroll, star rows, the reward panel, mode banners, effects,
// skip layers and the stat popup.
#include <gtest/gtest.h>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/Clock.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "ui/SmoothScroll.h"
#include "ui/UILib.h"

namespace {

// Builds a scene tree for each Fx test, calls one UILib helper on its host control, then checks
// the nodes, metas or callbacks the helper leaves. Nothing moves until step() runs, so a check
// before it sees the state set by the call itself, and one after it sees tweens, timers and queued
// frees at work. Many frame counts are picked to land just before or after a deadline, so changing
// a duration in the toolkit means recounting them here.
constexpr double FRAME = 1.0 / 60.0;

// A bare tree with a full-window host control (and a singleton where a test needs one).
struct Fx : testing::Test {
  std::unique_ptr<eng::SceneTree> tree;
  // Borrowed from the tree, which owns it, so it is valid only while `tree` lives.
  eng::Control* host = nullptr;
  void SetUp() override {
    eng::clock().set_manual(1'700'000'000.0);
    // Seeded before the tree exists, so effects that draw from the global generator repeat from
    // run to run.
    eng::global_rng().set_seed(3);
    tree = std::make_unique<eng::SceneTree>();
    host = tree->root()->add<eng::Control>("Host");
    host->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
    step(1);
  }
  // Time is counted in frames, 60 to the second. Only the delta is passed on; the manual clock set
  // in SetUp is not advanced here.
  void step(int frames) {
    for (int i = 0; i < frames; ++i) tree->iteration(FRAME);
  }
  // Counts matches at any depth below `root`, not `root` itself. A node queued for deletion is
  // skipped with its whole subtree, so it counts as gone even before it is freed.
  int named(eng::Node* root, const std::string& name) {
    int n = 0;
    for (auto& c : root->children()) {
      if (c->is_queued_for_deletion()) continue;
      n += c->name() == name;
      n += named(c.get(), name);
    }
    return n;
  }
  eng::InputEvent ev(eng::InputType t, double y) {
    eng::InputEvent e;
    e.type = t;
    e.position = {100, y};
    // A move counts as pressed too, since the finger is still down; only the release clears it.
    e.pressed = t != eng::InputType::PointerUp;
    return e;
  }
};

}  // namespace

TEST_F(Fx, SmoothScrollFlingsGlidesAndStops) {
  auto* list = host->add<eng::ScrollContainer>("List");
  list->set_size({400, 300});
  auto* tall = list->add<eng::Control>("Tall");
  tall->set_custom_minimum_size({400, 5000});
  UILib::style_scroll(list);
  EXPECT_EQ(list->scroll_deadzone(), 42);
  // style_scroll hangs the momentum helper on the list as a child. The test feeds its _input
  // directly, so no hit testing is involved.
  auto* fling = dynamic_cast<SmoothScroll*>(list->find_child("SmoothScroll"));
  ASSERT_NE(fling, nullptr);
  step(2);
  // One motion event 20 px upwards from rest: halfway to 1200.
  fling->_input(ev(eng::InputType::PointerDown, 500));
  fling->_input(ev(eng::InputType::PointerMove, 480));
  // 20 px in one frame of 1/60 s is 1200 px/s, and half of that from a start of 0 is 600. Moving
  // up the screen gives a positive speed.
  EXPECT_DOUBLE_EQ(fling->vel, 600);
  double at = list->scroll_vertical();
  step(1);
  EXPECT_EQ(list->scroll_vertical(), at);  // the finger holds it
  fling->_input(ev(eng::InputType::PointerUp, 480));
  step(1);
  EXPECT_EQ(list->scroll_vertical(), at + 10);  // trunc(600 / 60)
  EXPECT_LT(fling->vel, 600);
  double mid = list->scroll_vertical();
  step(5);
  EXPECT_GT(list->scroll_vertical(), mid);
  // A new press stops it at once.
  fling->_input(ev(eng::InputType::PointerDown, 480));
  EXPECT_EQ(fling->vel, 0);
  fling->_input(ev(eng::InputType::PointerUp, 480));
  double held = list->scroll_vertical();
  step(5);
  EXPECT_EQ(list->scroll_vertical(), held);
  // A slow end (under 8 px/s) stops at once.
  fling->_input(ev(eng::InputType::PointerDown, 480));
  // 0.1 px in a frame is 6 px/s, halved to 3, which is below the limit of 8.
  fling->_input(ev(eng::InputType::PointerMove, 479.9));
  EXPECT_LT(std::abs(fling->vel), SmoothScroll::MIN_VEL);
  fling->_input(ev(eng::InputType::PointerUp, 479.9));
  step(3);
  EXPECT_EQ(list->scroll_vertical(), held);
}

TEST(StarRow, TiersAndLitStars) {
  // Five stars fill a tier, and a multiple of five stays in the tier it fills: 10 is tier 1 with 5
  // lit, while 6 is tier 1 with 1 lit. Past 25 both values stay at their top, as 40 shows.
  struct Case {
    int stars, tier, lit;
  } cases[] = {{0, 0, 0}, {5, 0, 5}, {6, 1, 1}, {10, 1, 5}, {24, 4, 4}, {25, 4, 5}, {40, 4, 5}};
  for (auto c : cases) {
    EXPECT_EQ(UILib::star_tier(c.stars), c.tier) << c.stars;
    EXPECT_EQ(UILib::stars_lit(c.stars), c.lit) << c.stars;
  }
  EXPECT_STREQ(UILib::STAR_TIERS[4].name, "Legendary");
  auto row = UILib::star_row(nullptr, "anything", 44);
  ASSERT_EQ(row->child_count(), 5);
  auto* s0 = dynamic_cast<eng::TextureRect*>(row->child(0));
  EXPECT_EQ(s0->custom_minimum_size(), (eng::Vec2{44, 44}));
  EXPECT_EQ(s0->self_modulate(), (eng::Color{0.32f, 0.30f, 0.45f, 1}));  // no stars: all dim
}

TEST_F(Fx, RewardPanelShowsTitleLinesAndCollect) {
  UILib::show_rewards(host, "DONE", {});
  auto* dim = tree->root()->find_child("RewardPanel");
  ASSERT_NE(dim, nullptr);
  auto* col = dim->get_node("Center/Panel/Column");
  ASSERT_NE(col, nullptr);
  EXPECT_EQ(col->child_count(), 2);  // the title and COLLECT! only
  EXPECT_EQ(named(dim, "Confetti"), 14);
  // 200 frames are about 3.3 s, with no press in between.
  step(200);
  EXPECT_NE(tree->root()->find_child("RewardPanel"), nullptr);  // it never closes by itself
  dynamic_cast<eng::Button*>(col->find_child("CollectButton"))->pressed.emit();
  step(1);
  EXPECT_EQ(tree->root()->find_child("RewardPanel"), nullptr);
}

TEST_F(Fx, ModeBannerPickaxeArtIsEmbedded) {
  int pressed = 0;
  auto b = UILib::mode_banner("Tile-Fight", "Dig", eng::Color::hex("c88a4a"),
                              "assets/ui/ic_pick.svg", [&] { ++pressed; });
  auto* art = dynamic_cast<eng::TextureRect*>(b->find_child("Art", true));
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->texture(), UILib::pick_tex(false));
  EXPECT_GE(b->custom_minimum_size().y, 112);
  EXPECT_TRUE(b->has_meta("juiced"));
  b->pressed.emit();
  EXPECT_EQ(pressed, 1);
  auto deep =
      UILib::mode_banner("Deep", "", eng::Color::hex("6b5a9a"), "elsewhere/ic_pick_deep.svg", {});
  // The folder differs from the first banner's, yet embedded art is still used, here the deep
  // variant.
  EXPECT_EQ(dynamic_cast<eng::TextureRect*>(deep->find_child("Art", true))->texture(),
            UILib::pick_tex(true));
}

TEST_F(Fx, ShakeTakesAtLeastFiveStepsAndPutsTheNodeBack) {
  auto* box = host->add<eng::Control>("Box");
  box->set_position({100, 200});
  // 0.1 s would hold fewer than three steps of 0.035 s, so the minimum of five applies.
  UILib::shake(box, 30, 0.1);  // 5 steps of 0.035 s, then 0.07 s home: 0.245 s
  EXPECT_TRUE(box->get_meta("fx_shaking").truthy());
  // Had this call been accepted, the box would still be shaking for seconds after the checks
  // below.
  UILib::shake(box, 30, 5.0);  // dropped while one runs
  step(8);
  EXPECT_NE(box->position(), (eng::Vec2{100, 200}));
  step(8);  // 16 frames > 0.245 s
  EXPECT_EQ(box->position(), (eng::Vec2{100, 200}));
  // The meta may remain after the shake; what matters is that it no longer reads as true, or later
  // shakes would be dropped.
  EXPECT_FALSE(box->get_meta("fx_shaking").truthy());
  auto* plain = host->add<eng::Node>("Plain");
  UILib::shake(plain);  // neither a control nor a 2D node
  EXPECT_FALSE(plain->has_meta("fx_shaking"));
}

TEST_F(Fx, BubbleRestartsInsteadOfStacking) {
  auto* pill = host->add<eng::Control>("Pill");
  pill->set_size({200, 60});
  // Each call lands in the middle of the previous bounce. If the scales stacked, they would leave
  // the range 0.9 to 1.2 within these 30 frames.
  for (int i = 0; i < 30; ++i) {
    UILib::bubble(pill, 1.0, 0.20);
    step(1);
    EXPECT_LE(pill->scale().x, 1.2 + 1e-9);
    EXPECT_GE(pill->scale().y, 0.9 - 1e-9);
  }
  // Half of 200 x 60, so the pill swells around its centre.
  EXPECT_EQ(pill->pivot_offset(), (eng::Vec2{100, 30}));
  step(70);  // 3 beats of 0.34 s
  EXPECT_EQ(pill->scale(), (eng::Vec2{1, 1}));
}

TEST_F(Fx, FlyToWithoutAnImageFliesSquaresAndCallsBackPerToken) {
  int arrived = 0;
  UILib::fly_to(host, {100, 900}, {500, 80}, nullptr, eng::Color::hex("9be86d"), 4,
                [&] { ++arrived; });
  int squares = 0;
  for (auto& c : host->children())
    if (auto* r = dynamic_cast<eng::ColorRect*>(c.get()); r && r->name() == "Token") {
      ++squares;
      EXPECT_EQ(r->size(), (eng::Vec2{26, 26}));
    }
  EXPECT_EQ(squares, 4);
  // That sum is 0.915 s, just under 55 frames, so 60 leaves a small margin.
  step(60);  // the last lands by 0.045 x 3 + 0.20 + 0.58 s
  EXPECT_EQ(arrived, 4);
  EXPECT_EQ(named(host, "Token"), 0);
  UILib::fly_to(host, {0, 0}, {1, 1}, nullptr, UILib::GOLD, 0);
  EXPECT_EQ(named(host, "Token"), 0);
}

TEST_F(Fx, SpeedKeyCyclesAndLeavingResetsTheGame) {
  auto* game_screen = host->add<eng::Control>("Minigame");
  eng::Button* key = UILib::ff_button(game_screen);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->text(), "\xE2\x96\xB6\xE2\x96\xB6 x1");
  // Five presses wrap past 3 once and end on 3, so the reset to 1 after leaving can be told from a
  // speed that was already 1.
  const double expect[] = {2, 3, 1, 2, 3};
  for (double t : expect) {
    key->pressed.emit();
    EXPECT_EQ(tree->time_scale(), t);
  }
  EXPECT_EQ(key->text(), "\xE2\x96\xB6\xE2\x96\xB6 x3");
  // The time scale belongs to the whole tree, so it would outlast the screen if nothing put it
  // back.
  game_screen->queue_free();
  step(1);
  EXPECT_EQ(tree->time_scale(), 1.0);
}

TEST_F(Fx, ChargeUpCallsBackOnceUnlessItsHostGoesFirst) {
  int done = 0;
  UILib::charge_up(host, {300, 300}, UILib::GOLD, 0.5, [&] { ++done; });
  step(40);
  EXPECT_EQ(done, 1);
  auto* doomed = host->add<eng::Control>("Doomed");
  UILib::charge_up(doomed, {300, 300}, UILib::GOLD, 0.5, [&] { ++done; });
  // Freed before the 0.5 s have run, so the callback must not fire and `done` keeps the 1 from the
  // first call.
  doomed->queue_free();
  step(60);
  EXPECT_EQ(done, 1);
}

TEST_F(Fx, StatPopupSkipsBadRowsAndClosesOnceOnATap) {
  UILib::stat_popup(host, "T", "", {{"a", "1"}, {"lonely"}, {"b", "2", "extra"}});
  auto* layer = dynamic_cast<eng::CanvasLayer*>(host->find_child("SkipLayer"));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->layer(), 96);
  EXPECT_EQ(layer->child(0)->name(), "Catcher");
  // Three rows go in and two come out: a malformed row is dropped and the rest of the popup is
  // still built.
  EXPECT_EQ(named(layer, "Row"), 2);
  EXPECT_EQ(named(layer, "Sub"), 0);  // an empty subtitle shows no line
  // A NodeRef can be asked whether the layer still exists after it is freed; the raw pointer could
  // not be used then.
  eng::NodeRef lref(layer);
  auto* catcher = dynamic_cast<eng::Control*>(layer->child(0));
  eng::InputEvent tap;
  tap.type = eng::InputType::PointerDown;
  catcher->gui_input.emit(tap);
  catcher->gui_input.emit(tap);  // a second tap does nothing more
  step(5);
  EXPECT_TRUE(lref.valid());  // the 0.16 s shrink is running
  // 11 frames in total are 0.183 s, past the shrink.
  step(6);
  EXPECT_FALSE(lref.valid());
}

TEST_F(Fx, StatPopupClosesByItselfAfterItsWait) {
  UILib::stat_popup(host, "LEVEL UP!", "Account level 2 reached", {{"Gems", "+15"}});
  eng::NodeRef lref(host->find_child("SkipLayer"));
  step(60 * 3 + 40);  // 3.67 s
  EXPECT_TRUE(lref.valid());
  // 240 frames in total are 4.00 s, and the popup is due to be gone by 3.94 s.
  step(20);  // past 3.78 s + 0.16 s
  EXPECT_FALSE(lref.valid());
}

TEST_F(Fx, StarUpTappedAtOnceGoesAtOnceWithoutItsBurst) {
  UILib::star_up_fx(host, 6, UILib::STAR_TIERS[1].color);
  auto* layer = host->find_child("SkipLayer");
  ASSERT_NE(layer, nullptr);
  eng::NodeRef lref(layer);
  eng::InputEvent tap;
  tap.type = eng::InputType::PointerDown;
  dynamic_cast<eng::Control*>(layer->child(0))->gui_input.emit(tap);
  // Checked without a step: the layer goes during the tap itself, with no closing animation.
  EXPECT_FALSE(lref.valid());
  step(60);
  EXPECT_EQ(named(host, "Bit"), 0);  // the burst due at 0.60 s never came
  EXPECT_EQ(named(host, "Sparkle"), 0);
}

TEST_F(Fx, SkipLayerSafetyTimerOnlyForHostsInTheTree) {
  auto* l = UILib::_skip_layer(host, 95, {});
  eng::NodeRef lref(l);
  // Two frames past 12 s, with no tap to close the layer earlier.
  step(60 * 12 + 2);
  EXPECT_FALSE(lref.valid());
  auto outside = std::make_unique<eng::Control>("Outside");
  size_t timers = tree->timer_count();
  UILib::_skip_layer(outside.get(), 95, {});
  // A host outside the tree must still be accepted, but it adds no timer to this one.
  EXPECT_EQ(tree->timer_count(), timers);
}

TEST_F(Fx, HugeTextLivesOnePointFourFiveSeconds) {
  UILib::huge_text(host, "WAVE 3!");
  eng::NodeRef lref(host->find_child("SkipLayer"));
  step(84);  // 1.40 s
  EXPECT_TRUE(lref.valid());
  // 90 frames in total are 1.50 s, so the two checks bracket the 1.45 s life.
  step(6);
  EXPECT_FALSE(lref.valid());
}

TEST_F(Fx, LevelUpArrowsUseADefaultAreaOnAHostWithoutSize) {
  auto* tiny = host->add<eng::Control>("Tiny");
  UILib::lvlup_arrows(tiny);
  int arrows = 0;
  for (auto& c : tiny->children()) {
    auto* a = dynamic_cast<eng::Control*>(c.get());
    if (!a || a->name() != "Arrow") continue;
    ++arrows;
    // With no height to measure, the arrows spread over 1280 px: from 22 % (281.6) to 78 %
    // (998.4). The tiny tolerance absorbs rounding.
    EXPECT_GE(a->position().y, 0.22 * 1280 - 1e-6);
    EXPECT_LE(a->position().y, 0.78 * 1280 + 1e-6);
  }
  EXPECT_EQ(arrows, 14);
  step(120);
  EXPECT_EQ(named(tiny, "Arrow"), 0);
}

// Neither a null node nor one outside a tree has a window to measure, so both get the same fixed
// size.
TEST(VpSize, DefaultsWithoutATree) {
  EXPECT_EQ(UILib::vp_size(nullptr), (eng::Vec2{1080, 1920}));
  eng::Node loose("Loose");
  EXPECT_EQ(UILib::vp_size(&loose), (eng::Vec2{1080, 1920}));
}
