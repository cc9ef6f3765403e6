// The Dinner's pure rules: the five-bar meter and its payout, the satisfaction rule with its
// damping, cap and bubble stages, the bounce power chain, table wear, the object pieces'
// effects, the spice burn and the robot boss's bar. No node, body or singleton is touched here:
// the board (BattleScreen_*.cpp) reads the inputs, calls these and applies the results, and the
// tests drive them as tables of cases.
//
// Rounding is half away from zero (std::lround); "div" is whole-number division.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "screens/GuestRecord.h"

struct LayoutEntry;

class DinnerRules {
 public:
  // --- Constants ---------------------------------------------------------------------------
  /// Bounces a table piece survives; the 35th breaks it.
  static constexpr int TABLE_HP = 35;
  /// Satisfaction cap as a multiple of the guest's need.
  static constexpr double OVERFILL = 2.5;
  /// Past full, every further 0.35 of the need divides the gain once more.
  static constexpr double DAMP_BAND = 0.35;
  /// Width of a full satisfaction bar, px.
  static constexpr double SAT_BAR_W = 48.0;
  /// Consecutive table bounces of one guest on one piece that smash the kind.
  static constexpr int SAME_TABLE_RUN = 300;
  /// Counted bounces that satisfy the robot boss.
  static constexpr int ROBOT_BOUNCES = 100;
  /// Bites per bar when a record carries none.
  static constexpr int DEFAULT_BARS_CAP = 10;

  /// Rounds half away from zero.
  static int64_t round_half(double v);

  // --- Five-bar meter and payout -------------------------------------------------------------
  /// Payout factor by full bars: 0 -> 0.25, 1..4 -> 1 + 0.75 (bars - 1), 5 -> 8.0.
  static double bars_factor(int bars);
  /// Exit gold: max(1, round(cap x hole multiplier x factor x incr)). cap <= 0 counts 10.
  static int64_t bars_gold(int cap, int mult, int bars, double incr);
  /// What one call of the meter did.
  struct MeterStep {
    int64_t gold = 0;           ///< gold to pay now (a super guest's bites), else 0
    std::vector<int> stars;     ///< bar counts (1..4) that filled now, in order
    bool became_super = false;  ///< the fifth bar filled now
    int amount = 1;             ///< bites counted (at least 1)
  };
  /// Adds bites to a guest's meter (at least 1): fills bars, turns super at five, or, once
  /// super, answers 2 gold per bite and leaves the bars alone.
  static MeterStep meter_add(GuestRecord& g, int amount);

  // --- Satisfaction ----------------------------------------------------------------------------
  /// Thresholds of the bubble stages 0..4 (ratio of satisfaction to need).
  static constexpr double STAGE_FROM[5] = {1.0, 1.3, 1.6, 2.0, 2.4};
  /// Stage of a ratio: the highest whose threshold it reaches, else -1.
  static int stage_for(double ratio);
  /// The guest's need: base x needmult (1.0 when needmult is not positive).
  static double need_of(double base_need, double needmult);
  /// Satisfaction after a gain of `power` x floor x codex, damped past full and capped at
  /// OVERFILL x need. need <= 0 leaves sat unchanged.
  static double sat_after(double sat, double need, double power, double floor_sat, double codex,
                          double overfill_step);
  /// What the HUD shows for a ratio.
  struct SatView {
    int stage = -1;    ///< -1 .. 4
    double bar_w = 0;  ///< 0 .. SAT_BAR_W, px, restarting at each stage
    int color_i = 0;   ///< index into BattleScreen::SAT_COLORS
    int pct = 0;       ///< the ratio in whole percent
    int happy = 0;     ///< happiness level 0..10 (a quarter of the need each)
  };
  static SatView sat_view(double ratio);

  // --- Bounce power chain -----------------------------------------------------------------------
  /// How a fed bounce loved its dish.
  enum class Love { None, LevelFav, Beloved, Craved };
  /// Everything the power chain reads, gathered by the board before it runs.
  struct PowerIn {
    bool has_dish = false;     ///< a dish on the piece, not chopped
    bool resting = false;      ///< that dish rests (dish_standby > 0)
    int dish_power = 0;        ///< power_of(dish)
    double piece_boost = 1.0;  ///< table_boost(piece)
    bool burnt = false, penned = false;
    double taste = 0.0;       ///< the guest's taste, percent
    std::string adv_boss;     ///< the guest's adventure boss id
    bool dish_sweet = false;  ///< the dish's class is "sweet"
    bool near_vomit = false;  ///< the piece lies within 130 px of a vomit zone
    bool adventure = false;
    bool level_fav = false;  ///< the dish is the level's favourite
    bool beloved = false;    ///< the dish is the guest's fav_dish
    bool craved = false;     ///< the dish's class is the guest's crave
    double class_match_mult = 1.5;
    bool fire_crit = false;       ///< a fire dish's 20% double fired (rolled by the caller)
    bool holo_crit = false;       ///< the finish crit fired (rolled by the caller)
    bool rage = false;            ///< the mascot boss's rage window
    double level_sat_mult = 1.0;  ///< adv_class_sat_mult(dish)
  };
  /// What the chain answers.
  struct PowerOut {
    bool food = false;         ///< the bounce carries food (a dish, resting or not)
    bool dish_active = false;  ///< a dish that is not resting (elements, love, finishes, fatigue)
    bool exhausted = false;    ///< the dish rests: power is a tenth
    Love love = Love::None;
    int power_elem = 0;  ///< power after the love step (the bolt element's base)
    int power_boss = 0;  ///< power after the rage step (what walk-in bosses eat)
    int power = 0;       ///< final power, after the level factor (satisfaction, burn)
  };
  /// Steps 19 to 41 of the bounce rule (without the walk-in boss and robot stops).
  static PowerOut bounce_power(const PowerIn& in);
  /// Gravity scale after n counted bounces: (1 + 0.001 n) x gravmul.
  static double grav(int n, double gravmul);
  /// The push away from a piece after the n-th count: 140 x 0.999^n.
  static double push_impulse(int n);

  // --- Table wear ------------------------------------------------------------------------------
  /// What a bounce did to a layout entry's wear.
  enum class Wear { Counted, Broke, AlreadyBroken };
  /// Counts one bounce on a non-foodie entry: already broken (no bites), counted, or broke now
  /// (wear reached TABLE_HP; "broken" is set).
  static Wear wear_entry(LayoutEntry& e);
  /// Clears an entry's wear and broken mark (the repair).
  static void repair_entry(LayoutEntry& e);
  /// Bites of a bounce: 2 for a foodie ("solo"), else 1 + ndish.
  static int bites_for(std::string_view piece, int ndish);
  /// Next same-table run count of a guest bouncing on piece `pid` (stored in the record).
  static int run_step(GuestRecord& g, uint64_t pid);

  // --- Object pieces ---------------------------------------------------------------------------
  /// What an object or power-up bounce does (its record changes are applied already).
  struct ObjectEffect {
    double impulse = 0.0;   ///< impulse along the away vector
    double vel_mult = 1.0;  ///< velocity factor before the impulse
    int sat = 0;            ///< satisfaction power to add (0 = none)
    int64_t coins = 0;      ///< gold to earn
    std::string msg;        ///< shout over the ball ("" = none)
    bool num_pop = false;   ///< show "+%d" of `coins` with a coin
    bool adv_pop = false;   ///< during an adventure, pop "+%d" of `sat`
  };
  /// The effect of piece `id` at power-up level `level` on guest g: counts the bounce
  /// (g.bounces + 1) and adjusts bounces, taste, gravmul, needmult, art_bonus and arcade_used.
  /// The caller then sets the gravity scale from grav(g.bounces, g.gravmul).
  static ObjectEffect object_effect(std::string_view id, int level, GuestRecord& g);
  /// The five satisfaction powers of a spice burn: max(1, round(power x 0.5 x 0.9^i)).
  static std::vector<int> spice_burn_steps(int power);

  // --- Robot boss ------------------------------------------------------------------------------
  /// The robot's bar for a count n: width px, whether it is full, and the mark message.
  struct RobotBar {
    double bar_w = 0;
    bool full = false;
    std::string msg;  ///< "%d / 100 bounces!" at exactly 25, 50, 75
  };
  static RobotBar robot_bar(int n);
};
