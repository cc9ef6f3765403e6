// The help guide's words. Every number the guide states is read from the rule that the game
// plays by (the Dinner's rules, the singleton's levels and locks, the arcade's cooldown), never
// typed in, so the guide cannot drift from the game; the wording follows what the game does.
#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

class Game;

class HelpGuide {
 public:
  /// One section: a heading in an accent colour over a body of short paragraphs and bullets.
  struct Section {
    std::string heading;
    eng::Color color;
    std::string body;
  };
  /// The numbers the guide states, as the rules give them for `g` (nullptr: a fresh game).
  struct Numbers {
    int dot_bites = 0;           ///< bites of a white dot
    int foodie_bites = 0;        ///< bites of a foodie on a dot
    int table_bites = 0;         ///< bites of a table without dishes
    int per_dish = 0;            ///< extra bites per dish seated on a table
    int long_full = 0;           ///< bites of a fully loaded long table (3 dishes)
    int bars = 0;                ///< bars of the meter
    int bites_now = 0;           ///< bites of one bar at the player's level
    int bites_lv[3] = {};        ///< bites of one bar at Lv 11, 21 and 31
    double pay_none = 0;         ///< payout factor with no full bar
    double pay_one = 0;          ///< ... with one full bar
    double pay_step = 0;         ///< ... added by each further full bar up to four
    double pay_all = 0;          ///< ... with all five
    int super_gold = 0;          ///< gold per bite of a super happy guest
    std::vector<int64_t> holes;  ///< exit hole multipliers, left to right
    int wear = 0;                ///< bounces a table takes before it turns grey
    int star_every = 0;          ///< dish levels per star-up
    int season_lv = 0;           ///< account level of the Seasoning bench
    int adventure_lv = 0;        ///< account level of the Adventure Run
    int cooldown_h = 0;          ///< hours until a minigame's tries return
  };

  static Numbers numbers(const Game* g);
  /// The eight sections in order.
  static std::vector<Section> sections(const Numbers& n);
  /// "×2 ×3 ×4 ×3 ×2" for a list of multipliers.
  static std::string mult_row(const std::vector<int64_t>& m);
  /// A factor as the guide writes it: "8", "1.75", "0.25".
  static std::string factor_txt(double f);
};
