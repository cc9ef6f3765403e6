// The Dinner's pure rules: the five-bar meter and payout, satisfaction with its damping, cap and
// stages, the bounce power chain, table wear, object pieces, the spice burn and the robot bar.
#include <gtest/gtest.h>

#include "game/GameState.h"
#include "screens/DinnerRules.h"

using R = DinnerRules;

TEST(DinnerMeter, PayoutByBarsHoleAndIncome) {
  struct Case {
    int cap, mult, bars;
    double incr;
    int64_t gold;
  };
  const Case cases[] = {
      {10, 2, 0, 1.0, 5},  {10, 2, 1, 1.0, 20},  {10, 2, 2, 1.0, 35}, {10, 2, 3, 1.0, 50},
      {10, 2, 4, 1.0, 65}, {10, 2, 5, 1.0, 160}, {4, 1, 0, 1.0, 1},   {4, 3, 5, 1.0, 96},
      {4, 1, 1, 1.1, 4},   {2, 1, 2, 1.0, 4},  // 3.5 rounds half away from zero
      {1, 1, 0, 1.0, 1},                       // at least 1 gold
      {0, 2, 1, 1.0, 20},                      // a missing cap counts 10
  };
  for (const auto& c : cases)
    EXPECT_EQ(R::bars_gold(c.cap, c.mult, c.bars, c.incr), c.gold)
        << "cap " << c.cap << " x" << c.mult << " bars " << c.bars;
}

TEST(DinnerMeter, BitesFillBarsThenPayGold) {
  GuestRecord g;
  g.bars_cap = 4;
  auto s = R::meter_add(g, 3);
  EXPECT_EQ(g.bars, 0);
  EXPECT_EQ(g.bar_pts, 3);
  EXPECT_TRUE(s.stars.empty());
  s = R::meter_add(g, 0);  // a zero bite counts one
  EXPECT_EQ(s.amount, 1);
  EXPECT_EQ(g.bars, 1);
  EXPECT_EQ(g.happy_lv, 1);
  EXPECT_EQ(s.stars, std::vector<int>{1});
  EXPECT_EQ(s.gold, 0);

  // bars_cap 1 and a long table's 4-bite bounce: four bars and four star pops at once.
  GuestRecord one;
  one.bars_cap = 1;
  s = R::meter_add(one, 4);
  EXPECT_EQ(one.bars, 4);
  EXPECT_EQ(s.stars, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(one.super);
  // The fifth bar makes the guest super; the rest of a large bite is dropped.
  s = R::meter_add(one, 3);
  EXPECT_TRUE(s.became_super);
  EXPECT_TRUE(one.super);
  EXPECT_EQ(one.bars, 5);
  EXPECT_EQ(one.bar_pts, 0);
  EXPECT_EQ(one.happy_lv, 5);
  // A super guest's dot bounce pays 2 gold and leaves the bars alone.
  s = R::meter_add(one, 1);
  EXPECT_EQ(s.gold, 2);
  EXPECT_EQ(one.bars, 5);
  s = R::meter_add(one, 4);
  EXPECT_EQ(s.gold, 8);
}

TEST(DinnerSatisfaction, DampingPastFullAndTheCap) {
  struct Case {
    double sat, power, step, want;
  };
  // need 100, floor and codex factors 1.
  const Case cases[] = {
      {0, 10, 1.0, 10},       {95, 10, 1.0, 105},  // below full: undamped
      {120, 10, 1.0, 125},                         // ratio 1.2: gain / 2
      {140, 10, 1.0, 142.5},                       // ratio 1.4: gain / 4
      {171, 16, 1.0, 173},                         // ratio 1.71: exponent 3, gain / 8
      {241, 32, 1.0, 242},                         // ratio 2.41: exponent 5, gain / 32
      {249.9, 100, 0.0, 250},                      // the cap at 2.5 x need
      {250, 10, 1.0, 250},                         // at the cap nothing more is added
  };
  for (const auto& c : cases)
    EXPECT_NEAR(R::sat_after(c.sat, 100, c.power, 1.0, 1.0, c.step), c.want, 1e-9) << c.sat;
  // Floor and codex factors multiply the gain; a zero need changes nothing.
  EXPECT_NEAR(R::sat_after(0, 100, 10, 1.1, 1.2, 1.0), 13.2, 1e-9);
  EXPECT_EQ(R::sat_after(5, 0, 10, 1, 1, 1), 5);
  EXPECT_NEAR(R::need_of(12, 3.0), 36, 1e-12);
  EXPECT_NEAR(R::need_of(12, 0.0), 12, 1e-12);
}

TEST(DinnerSatisfaction, StagesBarPercentAndHappiness) {
  struct Case {
    double ratio;
    int stage;
    double bar_w;
    int color_i, pct, happy;
  };
  const Case cases[] = {
      {0.0, -1, 0, 0, 0, 0},    {0.5, -1, 24, 0, 50, 2},  {0.99, -1, 47.52, 0, 99, 3},
      {1.0, 0, 0, 1, 100, 4},   {1.15, 0, 24, 1, 115, 4}, {1.3, 1, 0, 2, 130, 5},
      {1.6, 2, 0, 3, 160, 6},   {2.0, 3, 0, 4, 200, 8},   {2.4, 4, 0, 4, 240, 9},
      {2.45, 4, 24, 4, 245, 9}, {2.5, 4, 48, 4, 250, 10}, {3.125, 4, 48, 4, 313, 10},
  };
  for (const auto& c : cases) {
    auto v = R::sat_view(c.ratio);
    EXPECT_EQ(v.stage, c.stage) << c.ratio;
    EXPECT_NEAR(v.bar_w, c.bar_w, 1e-6) << c.ratio;
    EXPECT_EQ(v.color_i, c.color_i) << c.ratio;
    EXPECT_EQ(v.pct, c.pct) << c.ratio;
    EXPECT_EQ(v.happy, c.happy) << c.ratio;
  }
  // Ratios that come out a hair under a threshold by floating point still reach it.
  EXPECT_EQ(R::stage_for(130.0 / 100.0), 1);
  EXPECT_EQ(R::stage_for(0.7 + 0.6), 1);  // 1.2999999999999998
}

TEST(DinnerBounce, PowerChain) {
  using L = R::Love;
  struct Case {
    const char* what;
    R::PowerIn in;
    int power;
    L love;
    bool food, active;
  };
  auto dish = [](int p) {
    R::PowerIn in;
    in.has_dish = true;
    in.dish_power = p;
    return in;
  };
  auto with = [](R::PowerIn in, auto f) {
    f(in);
    return in;
  };
  const Case cases[] = {
      {"plain dish", dish(10), 10, L::None, true, true},
      {"no dish", R::PowerIn{}, 3, L::None, false, false},
      {"resting: a tenth, no love", with(dish(10), [](auto& i) { i.resting = i.beloved = true; }),
       1, L::None, true, false},
      {"resting rounds half up", with(dish(15), [](auto& i) { i.resting = true; }), 2, L::None,
       true, false},
      {"piece boost", with(dish(10), [](auto& i) { i.piece_boost = 1.24; }), 12, L::None, true,
       true},
      {"boost 1 or less ignored", with(dish(10), [](auto& i) { i.piece_boost = 0.5; }), 10, L::None,
       true, true},
      {"burnt", with(dish(10), [](auto& i) { i.burnt = true; }), 13, L::None, true, true},
      {"penned", with(dish(10), [](auto& i) { i.penned = true; }), 1, L::None, true, true},
      {"taste 15%", with(dish(10), [](auto& i) { i.taste = 15; }), 12, L::None, true, true},
      {"kid and sweet",
       with(dish(10),
            [](auto& i) {
              i.adv_boss = "kid";
              i.dish_sweet = true;
            }),
       30, L::None, true, true},
      {"kid, not sweet", with(dish(10), [](auto& i) { i.adv_boss = "kid"; }), 10, L::None, true,
       true},
      {"cook: div 4", with(dish(10), [](auto& i) { i.adv_boss = "cook"; }), 2, L::None, true, true},
      {"cook floor 1", with(dish(3), [](auto& i) { i.adv_boss = "cook"; }), 1, L::None, true, true},
      {"vomit: div 2", with(dish(11), [](auto& i) { i.near_vomit = true; }), 5, L::None, true,
       true},
      {"level favourite",
       with(dish(10), [](auto& i) { i.adventure = i.level_fav = i.beloved = true; }), 25,
       L::LevelFav, true, true},
      {"level fav outside adventure", with(dish(10), [](auto& i) { i.level_fav = true; }), 10,
       L::None, true, true},
      {"beloved beats craved", with(dish(10), [](auto& i) { i.beloved = i.craved = true; }), 20,
       L::Beloved, true, true},
      {"craved", with(dish(10), [](auto& i) { i.craved = true; }), 15, L::Craved, true, true},
      {"fire crit", with(dish(10), [](auto& i) { i.fire_crit = true; }), 20, L::None, true, true},
      {"fire and holo", with(dish(10), [](auto& i) { i.fire_crit = i.holo_crit = true; }), 40,
       L::None, true, true},
      {"rage: 1%", with(dish(250), [](auto& i) { i.rage = true; }), 3, L::None, true, true},
      {"rage floor 1", with(dish(10), [](auto& i) { i.rage = true; }), 1, L::None, true, true},
      {"level class factor", with(dish(10), [](auto& i) { i.level_sat_mult = 1.25; }), 13, L::None,
       true, true},
      {"whole chain",
       with(dish(8),
            [](auto& i) {
              i.piece_boost = 1.16;    // 9.28 -> 9
              i.burnt = true;          // 11.25 -> 11
              i.taste = 10;            // 12.1 -> 12
              i.craved = true;         // 18
              i.holo_crit = true;      // 36
              i.level_sat_mult = 1.1;  // 39.6 -> 40
            }),
       40, L::Craved, true, true},
  };
  for (const auto& c : cases) {
    auto out = R::bounce_power(c.in);
    EXPECT_EQ(out.power, c.power) << c.what;
    EXPECT_EQ(out.love, c.love) << c.what;
    EXPECT_EQ(out.food, c.food) << c.what;
    EXPECT_EQ(out.dish_active, c.active) << c.what;
  }
  // The bolt element shares the power as it stands after the love step; walk-in bosses eat the
  // power after the rage step, before the level factor.
  auto in = dish(10);
  in.craved = true;
  in.holo_crit = true;
  in.level_sat_mult = 2.0;
  auto out = R::bounce_power(in);
  EXPECT_EQ(out.power_elem, 15);
  EXPECT_EQ(out.power_boss, 30);
  EXPECT_EQ(out.power, 60);
  EXPECT_TRUE(R::bounce_power(with(dish(10), [](auto& i) { i.resting = true; })).exhausted);
}

// However the factors stack up (a strong dish, love, both crits, a big level factor), every
// power the chain answers stops at a billion and never wraps round to a negative number.
TEST(DinnerBounce, PowerStopsAtItsCap) {
  constexpr int CAP = 1'000'000'000;
  struct Case {
    const char* what;
    int dish_power;
    bool beloved, crits;
    double level_sat_mult;
    int elem, boss, power;
  };
  const Case cases[] = {
      {"just under the cap", CAP / 2, true, false, 1.0, CAP, CAP, CAP},
      {"love past the cap", 2'000'000'000, true, false, 1.0, CAP, CAP, CAP},
      {"crits past the cap", 400'000'000, false, true, 1.0, 400'000'000, CAP, CAP},
      {"level factor past the cap", 300'000'000, false, false, 5.0, 300'000'000, 300'000'000, CAP},
      {"everything at once", 2'000'000'000, true, true, 3.0, CAP, CAP, CAP},
  };
  for (const Case& c : cases) {
    R::PowerIn in;
    in.has_dish = true;
    in.dish_power = c.dish_power;
    in.beloved = c.beloved;
    in.fire_crit = in.holo_crit = c.crits;
    in.level_sat_mult = c.level_sat_mult;
    const auto out = R::bounce_power(in);
    EXPECT_EQ(out.power_elem, c.elem) << c.what;
    EXPECT_EQ(out.power_boss, c.boss) << c.what;
    EXPECT_EQ(out.power, c.power) << c.what;
  }
}

TEST(DinnerBounce, GravityPushAndBites) {
  EXPECT_DOUBLE_EQ(R::grav(0, 1.0), 1.0);
  EXPECT_NEAR(R::grav(100, 1.0), 1.1, 1e-12);
  EXPECT_NEAR(R::grav(100, 0.5), 0.55, 1e-12);
  EXPECT_NEAR(R::push_impulse(100), 126.67, 0.01);
  EXPECT_DOUBLE_EQ(R::push_impulse(0), 140.0);
  const std::tuple<const char*, int, int> bites[] = {{"solo", 1, 2},    {"solo", 0, 2},
                                                     {"roundy", 0, 1},  {"roundy", 1, 2},
                                                     {"longboi", 3, 4}, {"coffee", 1, 2}};
  for (auto [piece, n, want] : bites) EXPECT_EQ(R::bites_for(piece, n), want) << piece;
}

TEST(DinnerBounce, SameTableRun) {
  GuestRecord g;
  EXPECT_EQ(R::run_step(g, 7), 1);
  EXPECT_EQ(R::run_step(g, 7), 2);
  EXPECT_EQ(R::run_step(g, 7), 3);
  EXPECT_EQ(R::run_step(g, 9), 1);  // another table restarts the run
  EXPECT_EQ(R::run_step(g, 7), 1);
  for (int i = 2; i <= R::SAME_TABLE_RUN; ++i) R::run_step(g, 7);
  EXPECT_EQ(g.tb_cnt, 300);
}

TEST(DinnerWear, TableBreaksOnThe35thBounceAndRepairs) {
  LayoutEntry e;
  e.table = "roundy";
  for (int i = 1; i < R::TABLE_HP; ++i) ASSERT_EQ(R::wear_entry(e), R::Wear::Counted) << i;
  EXPECT_EQ(e.wear, 34);
  EXPECT_FALSE(e.broken);
  EXPECT_EQ(R::wear_entry(e), R::Wear::Broke);
  EXPECT_TRUE(e.broken);
  EXPECT_EQ(e.wear, 35);
  EXPECT_EQ(R::wear_entry(e), R::Wear::AlreadyBroken);
  EXPECT_EQ(e.wear, 35);  // a ghost takes no more wear
  R::repair_entry(e);
  EXPECT_FALSE(e.broken);
  EXPECT_EQ(e.wear, 0);
  EXPECT_EQ(R::wear_entry(e), R::Wear::Counted);
}

TEST(DinnerObjects, EffectsByPiece) {
  struct Case {
    const char* id;
    int level;
    double impulse, vel_mult;
    int sat;
    int64_t coins;
    int bounces_after;  // from 10 before the bounce
  };
  const Case cases[] = {
      {"coffee", 1, 260, 1, 0, 0, 11},     {"teapot", 1, 90, 0.85, 4, 0, 11},
      {"arcadecab", 1, 150, 1, 0, 10, 11}, {"radio", 1, 150, 1, 8, 0, 11},
      {"artframe", 1, 150, 1, 0, 0, 11},   {"plant", 1, 130, 1, 0, 0, 5},
      {"chair", 3, 187, 1, 0, 0, 10},      {"saltpepper", 1, 140, 1, 0, 0, 11},
      {"waterlemon", 2, 140, 1, 0, 0, 11}, {"arcade", 2, 150, 1, 10, 0, 11},
      {"mystery", 1, 0, 1, 0, 0, 11},
  };
  for (const auto& c : cases) {
    GuestRecord g;
    g.bounces = 10;
    auto fx = R::object_effect(c.id, c.level, g);
    EXPECT_NEAR(fx.impulse, c.impulse, 1e-9) << c.id;
    EXPECT_NEAR(fx.vel_mult, c.vel_mult, 1e-9) << c.id;
    EXPECT_EQ(fx.sat, c.sat) << c.id;
    EXPECT_EQ(fx.coins, c.coins) << c.id;
    EXPECT_EQ(g.bounces, c.bounces_after) << c.id;
  }
  // A plant never takes the counter below 0.
  GuestRecord g;
  g.bounces = 2;
  R::object_effect("plant", 1, g);
  EXPECT_EQ(g.bounces, 0);
  // Salt and pepper at level 1 adds 1.0 % taste and says so.
  auto fx = R::object_effect("saltpepper", 1, g);
  EXPECT_DOUBLE_EQ(g.taste, 1.0);
  EXPECT_EQ(fx.msg, "Seasoned! +1.0% taste");
  // Water and lemon at level 2: x0.99 per bounce, never below 0.3.
  g.gravmul = 1.0;
  R::object_effect("waterlemon", 2, g);
  EXPECT_NEAR(g.gravmul, 0.99, 1e-12);
  for (int i = 0; i < 400; ++i) R::object_effect("waterlemon", 2, g);
  EXPECT_DOUBLE_EQ(g.gravmul, 0.3);
  // The arcade lowers the need once per guest; later bounces still give satisfaction.
  GuestRecord a;
  auto first = R::object_effect("arcade", 1, a);
  auto second = R::object_effect("arcade", 1, a);
  EXPECT_NEAR(a.needmult, 0.9, 1e-12);
  EXPECT_EQ(first.msg, "HIGH SCORE! -10% needed!");
  EXPECT_TRUE(second.msg.empty());
  EXPECT_EQ(second.sat, 8);
  GuestRecord art;
  R::object_effect("artframe", 1, art);
  EXPECT_TRUE(art.art_bonus);
}

TEST(DinnerObjects, SpiceBurnAndRobotBar) {
  EXPECT_EQ(R::spice_burn_steps(10), (std::vector<int>{5, 5, 4, 4, 3}));
  EXPECT_EQ(R::spice_burn_steps(1), (std::vector<int>{1, 1, 1, 1, 1}));
  auto b = R::robot_bar(50);
  EXPECT_DOUBLE_EQ(b.bar_w, 24);
  EXPECT_FALSE(b.full);
  EXPECT_EQ(b.msg, "50 / 100 bounces!");
  EXPECT_TRUE(R::robot_bar(51).msg.empty());
  // The bar fills on the hundredth bounce itself, not the one after.
  struct Case {
    int n;
    bool full;
    double bar_w;
  };
  const Case cases[] = {{0, false, 0}, {99, false, 47.52}, {100, true, 48}, {101, true, 48}};
  for (const Case& c : cases) {
    b = R::robot_bar(c.n);
    EXPECT_EQ(b.full, c.full) << c.n;
    EXPECT_NEAR(b.bar_w, c.bar_w, 1e-9) << c.n;
  }
}
