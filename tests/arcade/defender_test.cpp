// Dish defender: wave figures, fed and end pay, pellet power with craving and crit, targeting,
// empty content tables, and the screen's run, picker and leaving.
#include "ArcadeFixture.h"
#include "engine/Button.h"
#include "screens/DefenderField.h"
#include "screens/DefenderScreen.h"

namespace {
using F = DefenderField;
using K = F::EventKind;

// Runs the field without a screen, on a fixed seed and a small dish table that a test may change.
// The members' order matters: field is built from rng and the lookup reads dishes, so both are
// declared before it. With "bread" as the only class, the guests' craving is known in advance.
struct FieldTest : testing::Test {
  eng::Rng rng{3};
  std::map<std::string, F::DishStats> dishes{{"one", {1, "sweet", "water"}},
                                             {"bun", {10, "bread", "earth"}},
                                             {"hot", {10, "bread", "fire"}}};
  // The lookup reads the map at each call, so later edits to dishes show up. An id that is not in
  // the map gets default stats instead of failing.
  F field{rng, [this](const std::string& id) { return dishes[id]; }, {"face.png"}, {"bread"}};
  void SetUp() override { field.set_size({600, 1000}); }
  static int count(const std::vector<F::Event>& ev, K k) {
    int n = 0;
    for (const auto& e : ev) n += e.kind == k;
    return n;
  }
};

TEST_F(FieldTest, WaveFigures) {
  EXPECT_EQ(F::guests_in(1), 5);
  EXPECT_DOUBLE_EQ(F::need_of(1), 121);
  EXPECT_DOUBLE_EQ(F::speed_of(1), 199.5);
  EXPECT_NEAR(F::gap_of(1), 2.3 / 3, 1e-12);
  // Waves 16 and 40 share one gap: it has stopped shrinking by then.
  EXPECT_NEAR(F::gap_of(16), 0.8 / 3, 1e-12);
  EXPECT_NEAR(F::gap_of(40), 0.8 / 3, 1e-12);
  EXPECT_EQ(F::wave_gold(1), 28);
  EXPECT_EQ(F::fed_gold(1), 8);
  struct End {
    int wave;
    int64_t gold, essence;
  };
  // End gold is 20 per wave, and essence is one per three full waves: wave 7 gives 140 and 2.
  for (End e : {End{1, 20, 0}, End{2, 40, 0}, End{3, 60, 1}, End{7, 140, 2}}) {
    EXPECT_EQ(F::end_gold(e.wave), e.gold);
    EXPECT_EQ(F::end_essence(e.wave), e.essence);
  }
}

TEST_F(FieldTest, WaveOneSendsFiveGuestsAndAnUnarmedRunLosesFiveLives) {
  field.start();
  auto ev = field.step(1.0 / 60);
  ASSERT_EQ(field.guests().size(), 1u);  // the first comes at once
  EXPECT_DOUBLE_EQ(field.guests()[0].need, 121);
  EXPECT_DOUBLE_EQ(field.guests()[0].speed, 199.5);
  EXPECT_EQ(field.guests()[0].crave, "bread");
  int escapes = 0;
  std::vector<F::Event> all;
  // The cap of 3600 frames keeps a run that never ends from hanging the test.
  for (int i = 0; i < 60 * 60 && field.running(); ++i) {
    auto e = field.step(1.0 / 60);
    all.insert(all.end(), e.begin(), e.end());
  }
  escapes = count(all, K::Escaped);
  EXPECT_EQ(escapes, 5);
  EXPECT_FALSE(field.running());
  EXPECT_EQ(field.wave(), 1);  // all five were of the first wave
  ASSERT_EQ(count(all, K::RunOver), 1);
  // RunOver has to be the last event; its gold is end_gold(1).
  EXPECT_EQ(all.back().gold, 20);
  EXPECT_EQ(count(all, K::WaveCleared), 0);  // the fifth escape ends it before the wave pays
}

TEST_F(FieldTest, PelletPowerCravingAndCrit) {
  EXPECT_EQ(F::base_power(1), 4);  // 3.5 rounds away from zero
  EXPECT_EQ(F::base_power(0), 1);
  EXPECT_EQ(F::base_power(10), 35);
  EXPECT_EQ(F::craved_power(35, 1.5), 71);  // 70.875
  field.start();
  // A tiny step is enough to bring in the first guest, and leaves it unfed.
  field.step(0.001);
  ASSERT_EQ(field.guests().size(), 1u);
  const int id = field.guests()[0].id;
  std::vector<F::Event> ev;
  field._land({{0, 0}, {0, 0}, 0, id, "one"}, ev);  // no craving match: 4
  EXPECT_DOUBLE_EQ(field.guests()[0].sat, 4);
  field._land({{0, 0}, {0, 0}, 0, id, "bun"}, ev);  // bread craved: 71
  EXPECT_DOUBLE_EQ(field.guests()[0].sat, 75);
  EXPECT_EQ(count(ev, K::Craved), 1);
  // Fire crits double after the craving; over many throws about a quarter crit.
  int crits = 0;
  for (int k = 0; k < 400; ++k) {
    field.guests_mut()[0].sat = 0;
    // A crit of 142 would exceed wave one's need of 121, and the fed guest would leave the list
    // that the next lines index. The huge need keeps it there, and the reset of sat makes each
    // reading one pellet's worth.
    field.guests_mut()[0].need = 1e9;
    std::vector<F::Event> e2;
    field._land({{0, 0}, {0, 0}, 0, id, "hot"}, e2);
    const double s = field.guests()[0].sat;
    EXPECT_TRUE(s == 71 || s == 142) << s;
    crits += count(e2, K::Crit);
  }
  // A quarter of 400 is 100; the bounds leave 40 on either side, over four standard deviations.
  EXPECT_GT(crits, 60);
  EXPECT_LT(crits, 140);
}

TEST_F(FieldTest, FedGuestPaysAndLeavesAndLatePelletsAreLost) {
  field.start();
  field.step(0.001);
  const int id = field.guests()[0].id;
  // One short of the need of 121, so even the plain pellet of 4 feeds the guest.
  field.guests_mut()[0].sat = 120;
  std::vector<F::Event> ev;
  field._land({{0, 0}, {0, 0}, 0, id, "one"}, ev);
  ASSERT_EQ(count(ev, K::Fed), 1);
  EXPECT_EQ(ev.back().gold, 8);
  EXPECT_TRUE(field.guests().empty());
  EXPECT_EQ(field.fed(), 1);
  ev.clear();
  field._land({{0, 0}, {0, 0}, 0, id, "one"}, ev);  // its guest is gone
  EXPECT_TRUE(ev.empty());
}

TEST_F(FieldTest, TargetsTheFurthestDownInReachFirstComerOnTies) {
  field.start();
  field.step(0.001);
  // Drops the guest that came with the step, so that the three spawned next sit at indexes 0 to 2
  // in order of arrival. target_for answers such an index, or -1 when nobody is in reach.
  field.guests_mut().clear();
  for (int k = 0; k < 3; ++k) field._spawn();
  auto& g = field.guests_mut();
  const eng::Vec2 pad = field.slot_pos(0);
  g[0].pos = {pad.x, pad.y + 100};
  g[1].pos = {pad.x + 50, pad.y + 100};  // same y, came later
  g[2].pos = {pad.x, pad.y + 501};       // further down but out of reach
  EXPECT_EQ(field.target_for(0), 0);
  g[1].pos.y += 1;
  EXPECT_EQ(field.target_for(0), 1);
  g.clear();
  EXPECT_EQ(field.target_for(0), -1);
}

TEST_F(FieldTest, ArmedPadsClearWavesAndEveryThirdPaysMaterials) {
  for (int i = 0; i < F::PADS; ++i) field.set_dish(i, "hot");
  // The field's lookup reads this same map, so calls from here on see the new power. At 3.5 per
  // point that is 3500 before any craving, against a need of 121 in wave one.
  dishes["hot"].power = 1000;  // one pellet feeds any guest
  field.start();
  std::vector<F::Event> all;
  // Stops as soon as wave 4 begins, which is why the fed count below can be exact: 5, 6 and 7
  // guests, none from the fourth wave.
  for (int i = 0; i < 60 * 40 && field.wave() < 4; ++i) {
    auto e = field.step(1.0 / 60);
    all.insert(all.end(), e.begin(), e.end());
  }
  std::vector<F::Event> cleared;
  for (const auto& e : all)
    if (e.kind == K::WaveCleared) cleared.push_back(e);
  ASSERT_GE(cleared.size(), 3u);
  EXPECT_EQ(cleared[0].gold, 28);
  EXPECT_EQ(cleared[0].materials, 0);
  EXPECT_EQ(cleared[2].materials, 2);
  EXPECT_EQ(count(all, K::Fed), 5 + 6 + 7);
  EXPECT_EQ(field.lives(), 5);
}

TEST(DefenderFieldEmpty, NoFacesOrClassesNeverCrash) {
  eng::Rng rng(1);
  // A null lookup and empty lists: the field has to run without stats, faces or a class to crave,
  // even with a dish set on a pad.
  F f(rng, nullptr, {}, {});
  f.set_dish(0, "x");
  f.start();
  for (int i = 0; i < 600 && f.running(); ++i) f.step(1.0 / 30);
  EXPECT_GE(f.wave(), 1);
}

TEST(DefenderFieldLayout, PadsStayInsideAndBelowTheTube) {
  eng::Rng rng(1);
  F f(rng, nullptr, {}, {});
  f.set_size({300, 200});
  EXPECT_DOUBLE_EQ(f.pad_size(), 78);
  for (int i = 0; i < F::PADS; ++i) {
    eng::Vec2 c = f.slot_pos(i);
    // 39 is half of the 78 pad, so the pad's left edge stays at least 8 from the side and its top
    // at least 70 down.
    EXPECT_GE(c.x, 39 + 8);
    EXPECT_GE(c.y, 39 + 70);
  }
  std::vector<std::string> owned{"a", "b", "c"};
  f.set_dish(1, "b");
  // A dish standing on another pad is left out of the choice, but a pad's own dish stays on offer:
  // "b" is missing for pad 0 and present for pad 1.
  EXPECT_EQ(f.choice_for(0, owned), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(f.choice_for(1, owned), owned);
}

// --- The screen -------------------------------------------------------------------------------
using arcade_test::ArcadeTest;
struct DefenderScreenTest : ArcadeTest {
  // Puts the first dish of the content table into the inventory and answers its id.
  std::string owned_dish() {
    const std::string id = Game::DISHES.keys().front();
    game->_add_item(id);
    return id;
  }
};

TEST_F(DefenderScreenTest, StartNeedsAPadThenHoldsTheLockUntilTheEnd) {
  auto* s = open<DefenderScreen>();
  step(3);
  s->_start();
  EXPECT_FALSE(s->field().running());
  // The refused start must leave the only try unspent, or the real start below would fail.
  EXPECT_EQ(game->arcade_left("defender"), 1);
  const std::string id = owned_dish();
  s->_choose(0, id);
  s->_start();
  ASSERT_TRUE(s->field().running());
  EXPECT_EQ(game->minigame_active, "defender");
  EXPECT_EQ(game->arcade_left("defender"), 0);
  const int64_t coins = game->coins;
  // Emptied after the start, because a start with no dish on any pad is refused.
  s->field_mut().set_dish(0, "");  // nothing throws: five escapes end it
  for (int i = 0; i < 60 * 60 && s->field().running(); ++i) step(1);
  EXPECT_FALSE(s->field().running());
  EXPECT_TRUE(game->minigame_active.empty());
  // No guest was fed and no wave cleared, so the whole gain is the end pay of wave one.
  EXPECT_EQ(game->coins, coins + 20);
  EXPECT_EQ(disk().coins, coins + 20);
  step(2);
  EXPECT_EQ(panel_title(), "DEFENSE OVER!");
  EXPECT_TRUE(s->start_button()->disabled());
}

TEST_F(DefenderScreenTest, PickerOffersOwnedDishesAndClosesWithTheScreen) {
  auto* s = open<DefenderScreen>();
  step(3);
  s->_pick_dish(0);
  EXPECT_EQ(s->picker(), nullptr);  // nothing owned: no picker
  const std::string id = owned_dish();
  s->_pick_dish(2);
  eng::Node* p = s->picker();
  ASSERT_NE(p, nullptr);
  auto* key = dynamic_cast<eng::Button*>(p->find_child("Pick_" + id, true));
  ASSERT_NE(key, nullptr);
  // The choice reaches the field during the emit; the picker itself is gone a frame later.
  key->pressed.emit();
  EXPECT_EQ(s->field().dish(2), id);
  step(1);
  EXPECT_EQ(s->picker(), nullptr);
  // A picker left open goes with the screen; its choice never reaches it.
  s->_pick_dish(3);
  // Tells whether the picker still exists, where a plain pointer would be left dangling.
  eng::NodeRef pref(s->picker());
  s->queue_free();
  step(1);
  EXPECT_FALSE(pref.valid());
}

TEST_F(DefenderScreenTest, LeavingMidRunDropsItWithoutTheEnd) {
  auto* s = open<DefenderScreen>();
  step(3);
  s->_choose(0, owned_dish());
  s->_start();
  ASSERT_EQ(game->minigame_active, "defender");
  const int64_t essence = game->essence;
  s->queue_free();
  step(1);
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(game->essence, essence);
  // The try spent at the start is not given back.
  EXPECT_EQ(game->arcade_left("defender"), 0);
}

TEST_F(DefenderScreenTest, PickLabelShowsThrowPower) {
  const std::string id = owned_dish();
  const std::string label = DefenderScreen::pick_label(game, id);
  EXPECT_NE(label.find("PWR " + std::to_string(F::base_power(game->power_of(id)))),
            std::string::npos);
}
}  // namespace

namespace {
TEST_F(DefenderScreenTest, TappingAPadOpensItsPicker) {
  game->_add_item(Game::DISHES.keys().front());
  auto* s = open<DefenderScreen>();
  step(3);
  // The pad's rectangle is read next, so pending layout has to be settled first or the tap could
  // miss.
  eng::Control::flush_layout();
  eng::Control* pad = dynamic_cast<eng::Control*>(s->find_child("Pad1", true));
  ASSERT_NE(pad, nullptr);
  eng::Rect2 r = pad->get_global_rect();
  eng::InputEvent down;
  down.type = eng::InputType::PointerDown;
  down.position = {r.position.x + r.size.x / 2, r.position.y + r.size.y / 2};
  down.pressed = true;
  tree->deliver_input(down);
  // The release copies the press, so both land on the same point and make a tap.
  eng::InputEvent up = down;
  up.type = eng::InputType::PointerUp;
  up.pressed = false;
  tree->deliver_input(up);
  EXPECT_NE(s->picker(), nullptr);
}
}  // namespace

namespace {
TEST_F(DefenderScreenTest, GameSpeedReturnsToNormalWhenTheScreenLeaves) {
  auto* s = open<DefenderScreen>();
  auto* speed = dynamic_cast<eng::Button*>(s->find_child("SpeedButton", true));
  ASSERT_NE(speed, nullptr);
  speed->pressed.emit();
  speed->pressed.emit();
  // Two presses lead from normal speed to triple. The scale belongs to the tree, which outlives
  // the screen, so it would stay at 3 unless it is put back on leaving.
  EXPECT_DOUBLE_EQ(tree->time_scale(), 3.0);
  s->queue_free();
  step(1);
  EXPECT_DOUBLE_EQ(tree->time_scale(), 1.0);
}
}  // namespace
