/*
 * Computes the numbers behind a guest's bounces: meter, satisfaction, power, wear and piece
 * effects. Nothing is kept between calls; what lasts sits in the GuestRecord or LayoutEntry passed
 * by reference, which meter_add, run_step, object_effect, wear_entry and repair_entry change in
 * place. The taste, needmult, gravmul and bounces that object_effect leaves in the record are
 * meant to come back as inputs of bounce_power, need_of, grav and push_impulse. Most results are
 * rounded to whole numbers at each step, so the order of steps affects the outcome.
 */
#include "screens/DinnerRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/GameState.h"

int64_t DinnerRules::round_half(double v) {
  return std::llround(v);
}

// --- Five-bar meter ------------------------------------------------------------------------------

double DinnerRules::bars_factor(int bars) {
  if (bars <= 0) return 0.25;
  if (bars >= 5) return 8.0;
  return 1.0 + 0.75 * (bars - 1);
}

// With cap 10, mult 2, 3 bars and incr 1.0 this gives 10 x 2 x 2.5 = 50. Only the final product is
// rounded, and the floor of 1 means even a guest with no full bar pays something.
int64_t DinnerRules::bars_gold(int cap, int mult, int bars, double incr) {
  if (cap <= 0) cap = DEFAULT_BARS_CAP;
  double gold = static_cast<double>(cap) * mult * bars_factor(bars) * incr;
  return std::max<int64_t>(1, round_half(gold));
}

DinnerRules::MeterStep DinnerRules::meter_add(GuestRecord& g, int amount) {
  MeterStep out;
  out.amount = std::max(1, amount);
  // A guest who is already super returns here, so bars and bar_pts stay frozen. The call that
  // fills the fifth bar still reports 0 gold; the 2 per bite starts with the next call.
  if (g.super) {
    out.gold = 2 * static_cast<int64_t>(out.amount);
    return out;
  }
  int cap = g.bars_cap > 0 ? g.bars_cap : DEFAULT_BARS_CAP;
  int points = g.bar_pts + out.amount;
  // One call can fill several bars. With cap 10, no bars, 7 points and 15 bites, 22 points fill
  // bars 1 and 2, stars becomes {1, 2} and 2 points carry over.
  while (points >= cap && !g.super) {
    points -= cap;
    ++g.bars;
    g.happy_lv = g.bars;
    if (g.bars >= 5) {
      g.bars = 5;
      g.super = true;
      out.became_super = true;
      // Points beyond the fifth bar are dropped. Setting super also ends the loop, which keeps
      // bars at 5 at most.
      points = 0;
    } else {
      out.stars.push_back(g.bars);
    }
  }
  g.bar_pts = points;
  return out;
}

// --- Satisfaction --------------------------------------------------------------------------------

int DinnerRules::stage_for(double ratio) {
  int stage = -1;
  for (int s = 0; s < 5; ++s)
    if (ratio >= STAGE_FROM[s] - 1e-9) stage = s;
  return stage;
}

double DinnerRules::need_of(double base_need, double needmult) {
  return base_need * (needmult > 0 ? needmult : 1.0);
}

double DinnerRules::sat_after(double sat, double need, double power, double floor_sat, double codex,
                              double overfill_step) {
  // Written as a negation so that a NaN need also returns early, before the division below.
  if (!(need > 0)) return sat;
  double gain = power * floor_sat * codex;
  double r = sat / need;
  if (r >= 1.0) {
    // k counts the damping bands entered, starting at 1 when exactly full. At need 100 and sat
    // 140, 0.4 / 0.35 floors to 1, so k is 2; with a step of 0.5 a gain of 9 becomes 9 / 2.25 = 4.
    // The ratio is taken before the gain, so a gain that starts below full is not damped even if
    // it crosses it.
    double k = 1.0 + std::floor((r - 1.0) / DAMP_BAND + 1e-9);
    gain /= std::pow(1.0 + overfill_step, k);
  }
  return std::min(sat + gain, need * OVERFILL);
}

DinnerRules::SatView DinnerRules::sat_view(double ratio) {
  static constexpr double SPAN_FROM[6] = {0.0, 1.0, 1.3, 1.6, 2.0, 2.4};
  static constexpr double SPAN_TO[6] = {1.0, 1.3, 1.6, 2.0, 2.4, 2.5};
  SatView v;
  v.stage = stage_for(ratio);
  // Shifts stage -1..4 to span 0..5. Both span tables must stay in step with STAGE_FROM. A ratio
  // of 1.45 is stage 1, span 1.3 to 1.6, so the bar is half full at 24 px.
  int k = v.stage + 1;
  double len = std::max(0.01, SPAN_TO[k] - SPAN_FROM[k]);
  v.bar_w = SAT_BAR_W * std::clamp((ratio - SPAN_FROM[k]) / len, 0.0, 1.0);
  // Stages 3 and 4 share the last colour index.
  v.color_i = std::min(v.stage + 1, 4);
  v.pct = static_cast<int>(round_half(ratio * 100.0));
  v.happy = std::clamp(static_cast<int>(std::floor(ratio / 0.25 + 1e-9)), 0, 10);
  return v;
}

// --- Bounce power chain --------------------------------------------------------------------------

DinnerRules::PowerOut DinnerRules::bounce_power(const PowerIn& in) {
  PowerOut out;
  out.food = in.has_dish;
  out.dish_active = in.has_dish && !in.resting;
  out.exhausted = in.has_dish && in.resting;
  const bool dish = out.dish_active;

  // Base power: a resting dish serves a tenth; no dish counts 3.
  int64_t p;
  if (out.exhausted)
    p = std::max<int64_t>(1, round_half(in.dish_power * 0.1));
  else if (dish)
    p = in.dish_power;
  else
    p = 3;

  // Boosts of 1.0 or less are ignored, not applied as a reduction. This also raises the 3 of a
  // bounce without a dish.
  if (in.piece_boost > 1.0) p = std::max<int64_t>(1, round_half(p * in.piece_boost));
  if (in.burnt && dish) p = round_half(p * 1.25);
  if (in.penned && dish) p = std::max<int64_t>(1, round_half(p * 0.1));
  if (in.taste > 0) p = round_half(p * (1.0 + in.taste / 100.0));

  if (in.adv_boss == "kid" && dish && in.dish_sweet)
    p *= 3;
  else if (in.adv_boss == "cook")
    p = std::max<int64_t>(1, p / 4);

  if (in.near_vomit) p = std::max<int64_t>(1, p / 2);

  // Only the first matching love counts, and a resting dish gets none. Power 10 burnt is 12.5,
  // rounded to 13, and a beloved dish makes it 26.
  if (dish) {
    if (in.adventure && in.level_fav) {
      p = round_half(p * 2.5);
      out.love = Love::LevelFav;
    } else if (in.beloved) {
      p *= 2;
      out.love = Love::Beloved;
    } else if (in.craved) {
      p = round_half(p * in.class_match_mult);
      out.love = Love::Craved;
    }
  }
  // Taken before the crits and rage, so power_elem includes neither. p itself stays 64-bit and
  // uncapped; the limit applies only to the int outputs.
  out.power_elem = static_cast<int>(std::min<int64_t>(p, 1'000'000'000));

  if (dish && in.fire_crit) p *= 2;
  if (dish && in.holo_crit) p *= 2;

  if (in.rage) p = std::max<int64_t>(1, round_half(p * 0.01));
  out.power_boss = static_cast<int>(std::min<int64_t>(p, 1'000'000'000));

  p = std::max<int64_t>(1, round_half(p * in.level_sat_mult));
  out.power = static_cast<int>(std::min<int64_t>(p, 1'000'000'000));
  return out;
}

double DinnerRules::grav(int n, double gravmul) {
  return (1.0 + 0.001 * n) * gravmul;
}

double DinnerRules::push_impulse(int n) {
  return 140.0 * std::pow(0.999, n);
}

// --- Table wear ----------------------------------------------------------------------------------

DinnerRules::Wear DinnerRules::wear_entry(LayoutEntry& e) {
  // Returns before counting, so a broken entry's wear stays put until repair_entry resets it.
  if (e.broken) return Wear::AlreadyBroken;
  e.wear += 1;
  if (e.wear >= TABLE_HP) {
    e.broken = true;
    return Wear::Broke;
  }
  return Wear::Counted;
}

void DinnerRules::repair_entry(LayoutEntry& e) {
  e.broken = false;
  e.wear = 0;
}

int DinnerRules::bites_for(std::string_view piece, int ndish) {
  if (piece == "solo") return 2;
  return 1 + std::max(0, ndish);
}

int DinnerRules::run_step(GuestRecord& g, uint64_t pid) {
  // Touching another piece restarts the run at 1, even if the guest then returns to the first one.
  g.tb_cnt = (g.tb_pid == pid && g.tb_cnt > 0) ? g.tb_cnt + 1 : 1;
  g.tb_pid = pid;
  return g.tb_cnt;
}

// --- Object pieces -------------------------------------------------------------------------------

DinnerRules::ObjectEffect DinnerRules::object_effect(std::string_view id, int level,
                                                     GuestRecord& g) {
  ObjectEffect fx;
  level = std::max(1, level);
  // The bounce is counted before the id is looked at, so an unknown id still counts and returns
  // the neutral effect.
  int n = g.bounces + 1;
  g.bounces = n;
  if (id == "coffee") {
    fx.impulse = 260;
    fx.msg = "ZOOM!";
  } else if (id == "teapot") {
    fx.vel_mult = 0.85;
    fx.impulse = 90;
    fx.sat = 4;
  } else if (id == "arcadecab") {
    fx.impulse = 150;
    fx.coins = 10;
    fx.num_pop = true;
  } else if (id == "radio") {
    fx.impulse = 150;
    fx.sat = 8;
  } else if (id == "artframe") {
    fx.impulse = 150;
    g.art_bonus = true;
  } else if (id == "plant") {
    // Net effect is five bounces fewer: 10 becomes 11, then 5. The chair below gives back just its
    // own bounce.
    g.bounces = std::max(0, n - 6);
    fx.impulse = 130;
  } else if (id == "chair") {
    g.bounces = std::max(0, n - 1);
    fx.impulse = 170 * (1.0 + 0.05 * (level - 1));
    fx.msg = "Comfy!";
  } else if (id == "saltpepper") {
    double add = 0.5 + 0.5 * level;
    g.taste += add;
    fx.impulse = 140;
    char buf[64];
    std::snprintf(buf, sizeof buf, "Seasoned! +%.1f%% taste", add);
    fx.msg = buf;
  } else if (id == "waterlemon") {
    g.gravmul = std::max(0.3, g.gravmul * (1.0 - 0.005 * level));
    fx.impulse = 140;
    fx.msg = "Refreshing!";
  } else if (id == "arcade") {
    fx.sat = 6 + 2 * level;
    if (!g.arcade_used) {
      g.arcade_used = true;
      // A needmult that isn't positive is read as 1.0, as in need_of, so the first use leaves 0.9.
      // arcade_used limits the cut to once per record.
      g.needmult = (g.needmult > 0 ? g.needmult : 1.0) * 0.9;
      fx.msg = "HIGH SCORE! -10% needed!";
    }
    fx.impulse = 150;
    fx.adv_pop = true;
  }
  return fx;
}

// Each step is rounded from the original power, so errors don't add up: power 20 gives 10, 9, 8,
// 7, 7.
std::vector<int> DinnerRules::spice_burn_steps(int power) {
  std::vector<int> out;
  for (int i = 0; i < 5; ++i)
    out.push_back(
        static_cast<int>(std::max<int64_t>(1, round_half(power * 0.5 * std::pow(0.9, i)))));
  return out;
}

// --- Robot boss ----------------------------------------------------------------------------------

DinnerRules::RobotBar DinnerRules::robot_bar(int n) {
  RobotBar b;
  b.bar_w = SAT_BAR_W * std::clamp(n / static_cast<double>(ROBOT_BOUNCES), 0.0, 1.0);
  b.full = n >= ROBOT_BOUNCES;
  // Matches exact counts, so a caller has to pass every count to show each message.
  if (n == 25 || n == 50 || n == 75) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%d / 100 bounces!", n);
    b.msg = buf;
  }
  return b;
}
