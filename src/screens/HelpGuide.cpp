/*
 * Turns the game's rules into the help text in two steps: numbers() collects the figures and
 * sections() sets them into fixed prose. Some figures are constants or direct answers of the rule
 * functions, others come from feeding bites to throwaway guest records, so no real guest is
 * touched. A null game is allowed and gives the bar size of level 1 and no hole list, for which
 * sections() has a fallback wording.
 */
#include "screens/HelpGuide.h"

#include <cstdio>

#include "game/Game.h"
#include "screens/DinnerRules.h"
#include "screens/GuestRecord.h"

using eng::Color;

namespace {
// Text beyond 1023 bytes is cut off, and bullets, arrows and × take two or three bytes each in
// UTF-8. The arguments reach a C variadic call, so each must match its conversion in type and
// order, and a std::string has to be passed as c_str().
std::string fmt(const char* f, auto... a) {
  char buf[1024];
  std::snprintf(buf, sizeof buf, f, a...);
  return buf;
}
// The mode's unlock level (1 when it has no lock).
int lock_of(const char* key) {
  const auto& l = Game::MODE_LOCKS[key];
  return l.found() ? l.level : 1;
}
}  // namespace

// Rounds to two decimals, then strips trailing zeros and a bare point: 1.75 stays, 0.50 becomes
// "0.5" and 8.00 becomes "8". The zeros must go before the point, and the point is what stops the
// loop from eating into 10.00, which gives "10".
std::string HelpGuide::factor_txt(double f) {
  std::string s = fmt("%.2f", f);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Only the first entry goes without a leading space, so {2, 3} gives "×2 ×3" and an empty list
// gives "".
std::string HelpGuide::mult_row(const std::vector<int64_t>& m) {
  std::string out;
  for (int64_t x : m) out += (out.empty() ? "×" : " ×") + std::to_string(x);
  return out;
}

HelpGuide::Numbers HelpGuide::numbers(const Game* g) {
  Numbers n;
  GuestRecord probe;
  // A large meter keeps the single probe bite far from filling a bar.
  probe.bars_cap = 1000;
  n.dot_bites = DinnerRules::meter_add(probe, 1).amount;
  n.foodie_bites = DinnerRules::bites_for("solo", 0);
  n.table_bites = DinnerRules::bites_for("table", 0);
  // The share of one dish is the difference between a table with one dish and an empty one; were
  // those 3 and 2 bites, it would be 1.
  n.per_dish = DinnerRules::bites_for("table", 1) - n.table_bites;
  n.long_full = DinnerRules::bites_for("long", 3);
  // Bars: fill a one-bite meter until it turns super.
  GuestRecord meter;
  meter.bars_cap = 1;
  // With one bite to a bar, the calls needed to reach super are the number of bars. The limit of
  // 100 ends the loop should super never be set.
  while (!meter.super && n.bars < 100) {
    DinnerRules::meter_add(meter, 1);
    ++n.bars;
  }
  // Must follow the loop: the meter is super by now, so this extra bite reports the gold that a
  // super happy guest pays.
  n.super_gold = DinnerRules::meter_add(meter, 1).gold;
  n.bites_now = g ? g->bars_capacity() : Game::bars_capacity_at(1);
  // Gives levels 11, 21 and 31, which the GOING BIG text names literally; change both together.
  for (int i = 0; i < 3; ++i) n.bites_lv[i] = Game::bars_capacity_at(11 + 10 * i);
  n.pay_none = DinnerRules::bars_factor(0);
  n.pay_one = DinnerRules::bars_factor(1);
  // The step from one bar to two stands for every further bar short of the last; the full meter
  // has its own figure below, which needs n.bars from the loop above.
  n.pay_step = DinnerRules::bars_factor(2) - DinnerRules::bars_factor(1);
  n.pay_all = DinnerRules::bars_factor(n.bars);
  if (g) n.holes = g->slot_values();
  n.wear = DinnerRules::TABLE_HP;
  n.star_every = Game::LEVELS_PER_STAR;
  n.season_lv = lock_of("ingredients");
  n.adventure_lv = lock_of("adventure");
  // Seconds to whole hours, rounded down: 5400 would read as 1.
  n.cooldown_h = static_cast<int>(Game::ARCADE_COOLDOWN / 3600);
  return n;
}

std::vector<HelpGuide::Section> HelpGuide::sections(const Numbers& n) {
  const Color gold = Color::hex("f5b93d"), cyan = Color::hex("5fd4e8"), pink = Color::hex("f26d8d"),
              green = Color::hex("7ec96b"), lilac = Color::hex("c88ae0");
  // Without a game there are no hole values, so a phrase that still fits the sentence takes their
  // place.
  const std::string holes =
      n.holes.empty() ? std::string("the numbers under each hole") : mult_row(n.holes);
  std::vector<Section> out;
  out.push_back(
      {"YOUR OWN PEG-DROP RESTAURANT!", gold,
       fmt("Tap anywhere on the board to seat a customer: it shoots up the tube on the right and "
           "bounces down through the pegs.\nEvery bounce off a white dot, a table, a dish or the "
           "plate feeds the customer, and the number that pops up says how many bites it got.\n"
           "• White dot: +%d bite\n• A table: +%d, and +%d more for every dish on it",
           n.dot_bites, n.table_bites, n.per_dish)});
  // The factors are passed as ready text for %s, since %f would print trailing zeros. n.bars goes
  // in twice, once for the count and once for "All %d full".
  out.push_back(
      {"THE FIVE BARS", cyan,
       fmt("Each customer has %d bars over its head. A bar fills after %d bites at your level; "
           "appetites grow as you level up, and bosses eat far more.\n• A full bar gives a star "
           "and starts the next\n• Exit gold: no full bar pays ×%s, one pays ×%s, every further "
           "bar adds ×%s\n• All %d full: the customer is SUPER HAPPY, glows, and every later "
           "bounce pays %d gold at once (×%s on the exit)",
           n.bars, n.bites_now, factor_txt(n.pay_none).c_str(), factor_txt(n.pay_one).c_str(),
           factor_txt(n.pay_step).c_str(), n.bars, n.super_gold, factor_txt(n.pay_all).c_str())});
  // Joined from strings instead of formatted, so a %d written here would be shown as it stands.
  out.push_back(
      {"THE EXIT HOLES", pink,
       "The holes at the bottom multiply the payout, the middle pays most. Yours now: " + holes +
           "\n• Exit gold = bar size × hole number × the bars' payout\n• The Upgrade Dinner row "
           "of the ☰ menu raises the hole numbers from the middle outward; each level costs "
           "more gold"});
  out.push_back({"GOING BIG", green,
                 fmt("Every 10th account level your customers arrive hungrier, so every bar "
                     "holds more bites and pays more gold.\n• Bars of %d bites at Lv 11, %d at "
                     "Lv 21, %d at Lv 31\n• More seats open as you level up",
                     n.bites_lv[0], n.bites_lv[1], n.bites_lv[2])});
  out.push_back(
      {"BUILD THE FLOOR (✎ EDIT)", gold,
       fmt("The ✎ EDIT button at the board's top left opens build mode. Drag anything between the "
           "white dots, even mid-service; the first spot is free.\n• + FOODIE puts one snack on "
           "a dot: +%d bites a bounce\n• + TABLE places a bumper that seats dishes: +%d, plus "
           "%d per dish\n• The long table covers 3 dots and seats up to 3 dishes: +%d a bounce "
           "fully loaded. Tap it again for each seat; double-tap the floor to turn it\n• Tables "
           "wear out: after about %d bounces a table turns grey and feeds nothing until you tap "
           "it to repair it\n• Cook dishes in the Pot; duplicates feed star-ups, one every %d "
           "dish levels. Upgrade dishes in the Collection tab, which also shows the guests "
           "you've met",
           n.foodie_bites, n.table_bites, n.per_dish, n.long_full, n.wear, n.star_every)});
  // The level is passed twice because the heading and the body are formatted by separate calls.
  out.push_back(
      {fmt("SEASONING (Lv %d)", n.season_lv), cyan,
       fmt("From account level %d the Seasoning bench opens. Pepper and salt shakers season a "
           "dish for good:\n• Pepper: more satiation from every bite, with no cap\n• Salt: more "
           "satiation and a longer life before the dish rests\nThe effect shows in the dish "
           "card's stats.",
           n.season_lv)});
  out.push_back(
      {"ADVENTURE RUN (LET'S GO!)", pink,
       fmt("From Lv %d: ☰ → Adventure Run → LET'S GO. A roguelike run on a board of its own: "
           "LAUNCH fires a customer and you drag the plate at the bottom to keep it out of the "
           "drain. Every bounce scores bites × the customer's multiplier.\n• At the level's "
           "quota pick 1 of 3 offers: a foodie, a board piece or a passive mod, then tap a dot "
           "to place it\n• Boss levels carry a curse; beat one and it becomes your checkpoint, "
           "so the next run can start right after it\n• Leaving keeps the run; the level "
           "restarts when you return",
           n.adventure_lv)});
  // The %s after "hour" takes the plural ending: 1 gives "1 hour", 3 gives "3 hours".
  out.push_back(
      {"EVERYTHING ELSE", lilac,
       fmt("• The capsule machine pulls new dish and table cards\n• Quests, awards and daily "
           "goals (☰ menu) pay tables, plates and gems\n• The plate at the bottom catches "
           "guests; tap it to upgrade it, and its gold pips show its durability\n• Each "
           "minigame's tries come back %d hour%s after you spend them\n• Auto-play (☰ menu) "
           "seats customers for you",
           n.cooldown_h, n.cooldown_h == 1 ? "" : "s")});
  return out;
}
