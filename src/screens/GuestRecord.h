// The guest record: what one customer ball carries for its visit to the Dinner (its five-bar
// meter, happiness and satisfaction, boss tags, craving, bounce bookkeeping). It lives only on
// the ball and is never saved. Absent-by-default fields start at their "absent" value.
//
// The frame's watchdog marks (seated, launched, left, fading, the slow and stuck clocks) are kept
// apart in dinner/BodyMarks, because every rigid body on the board carries them, boss hands
// included, not only customer balls.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

/// The named fields of one customer ball.
struct GuestRecord {
  /// Bites that fill one bar; every customer ball has a meter.
  int bars_cap = 1;
  /// Bites toward the next bar (0 .. bars_cap - 1).
  int bar_pts = 0;
  /// Full bars (0..5).
  int bars = 0;
  /// All five bars full: from now on bites pay gold.
  bool super = false;
  /// Happiness level 0..10: the bar count or the satisfaction level, whichever was written last.
  int happy_lv = 0;
  /// Satisfaction points (0 or more).
  double sat = 0.0;
  /// Satisfaction stage, -1 while still hungry.
  int bstage = -1;
  /// Multiplier on the satisfaction the guest needs.
  double needmult = 1.0;
  /// Walk-in boss kind ("grumbo", "dragon") or "".
  std::string boss;
  /// Adventure boss id, "family_member", or "".
  std::string adv_boss;
  /// Passes left before an unhappy adventure boss storms out.
  int passes = 0;
  /// The family boss has split.
  bool split_done = false;
  /// Guest type id (key of the singleton's customer types); "" for a walk-in boss.
  std::string ctype;
  /// Craved food class id.
  std::string crave;
  /// A dish the guest loves, or "".
  std::string fav_dish;
  /// The craving names a specific dish.
  bool crave_specific = false;
  /// Body id -> wall-clock milliseconds of the last counted hit on that body (dots and tables).
  std::unordered_map<uint64_t, uint64_t> last_hit;
  /// Bounce count.
  int bounces = 0;
  /// Lasting gravity factor (0.3..1.0).
  double gravmul = 1.0;
  /// Extra power on every dish, percent.
  double taste = 0.0;
  /// Touched the art frame: +15% adventure payout.
  bool art_bonus = false;
  /// Best gold multiplier of the card finishes of the dishes that fed it (1 or more).
  double fin_gold = 1.0;
  /// The table last bounced off and how many table bounces in a row hit it.
  uint64_t tb_pid = 0;
  int tb_cnt = 0;
  /// Jungle machete guest, and whether it has chopped its one table.
  bool machete = false, chopped_one = false;
  /// Boss trait counters.
  int drunk_hits = 0;
  bool fat_ate = false, robot_done = false;
  /// A spice burn or purple grab is running.
  bool burning = false, grabbed = false;
  /// Once-per-guest messages and the arcade piece's one-time effect.
  bool love_said = false, crit_said = false, holo_said = false, gift_said = false, exh_said = false,
       tip_said = false, arcade_used = false;
};
