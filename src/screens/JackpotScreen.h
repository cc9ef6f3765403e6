// The jackpot (screen key "jackpot"): the plaza's chest slot machine. A roll spends one daily try
// and spins three reels of chest tier cards, each drawn with luck 1.5 in the player's favour;
// the navigation lock holds "jackpot" only while the reels spin. Three alike win that tier's
// chest prize and 1000 gems (score index + 10), two alike the pair's tier prize (index + 1),
// three different tiers 100 gold (no score). The results are drawn first; the reels only show
// them, stopping left to right after 2.2, 3.0 and 3.8 s with a quintic ease-out. Leaving
// mid-spin loses the drawn result (the try stays spent): the reels and their stop actions end
// with the screen, and the draws themselves change nothing.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "game/content/Chests.h"
#include "screens/MinigameFrame.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Button;
class Label;
}  // namespace eng

class JackpotScreen : public eng::Control, public Screen {
 public:
  using Tier = content::ChestTierRec;
  static constexpr double LUCK = 1.5;  ///< passed to every chest_tier_roll
  static constexpr int REELS = 3;
  static constexpr double WINDOW_W = 140;        ///< a reel window, px
  static constexpr double WINDOW_H = 175;        ///< px
  static constexpr double CARD_STEP = 175;       ///< a 165 px card and its 10 px gap
  static constexpr double REST_DROP = 5;         ///< px the result card rests below the top
  static constexpr double SPARKLE_EVERY = 0.06;  ///< seconds between spin sparkles
  static constexpr int64_t CONSOLATION_GOLD = 100;
  static constexpr int64_t TRIPLE_GEMS = 1000;

  /// What three results come to.
  enum class Outcome { None, Pair, Triple };

  explicit JackpotScreen(Game& g)
      : eng::Control("JackpotScreen"), frame_(g, this, "jackpot", 0, ""), g_(g) {}
  const char* kind() const override { return "JackpotScreen"; }
  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  /// Cards on reel i: 14, 18, 22 (the last shows the result).
  static int reel_cards(int i) { return 14 + 4 * i; }
  /// Seconds reel i spins: 2.2, 3.0, 3.8.
  static double stop_time(int i) { return 2.2 + 0.8 * i; }
  /// The column's resting offset (px): the result card 5 px below the window's top.
  static double rest_offset(int i) { return -(reel_cards(i) - 1) * CARD_STEP + REST_DROP; }
  /// The largest number of results that share one id (1..3; 0 for no results).
  static int match_count(const std::vector<const Tier*>& tiers);
  static Outcome outcome(const std::vector<const Tier*>& tiers);
  /// The first result, left to right, whose id occurs at least twice (nullptr when none does).
  static const Tier* _pick_winner(const std::vector<const Tier*>& tiers);
  /// The position of the first CHEST_TIERS row with the tier's id; 0 when none has it.
  static int _tier_index(const Tier& tier);
  /// The chest screen's card of a tier.
  static std::unique_ptr<eng::Control> ChestScreen_tier_card(const Tier& tier);

  /// The roll key: spends a try (silently nothing when refused or while spinning) and spins.
  void _roll();
  /// The result of the three reels: pays, records, saves and opens the panel.
  void _finish(const std::vector<const Tier*>& finals);

  bool rolling() const { return rolling_; }
  /// Reels that have stopped in this roll.
  int stopped() const { return stopped_; }
  /// The column of reel i (nullptr before the first roll).
  eng::Control* column(int i) const;
  eng::Label* status() const;
  eng::Label* result_line() const;
  eng::Button* roll_key() const;
  const MinigameFrame& frame() const { return frame_; }

 private:
  void _reel_stopped(int i);
  void _confetti(int count, double life);
  void _follow_tries();

  MinigameFrame frame_;
  bool rolling_ = false;
  int stopped_ = 0;
  double sparkle_t_ = 0;
  std::vector<const Tier*> finals_;
  std::array<eng::NodeRef, REELS> windows_{}, columns_{};
  eng::NodeRef status_, result_, key_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
