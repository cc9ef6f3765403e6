// The Capsule Machine (screen key "gacha", the Gacha tab). The player spends gems on one pull or
// ten; each pull is a dish or table card, sometimes with a card version, sometimes with a shaker.
// The screen shows the machine's level and progress, the live odds per rarity, the version
// chance with its pity count and a popup of the version odds. A roll plays the capsule reveal
// over the whole window, then lays the pulled cards out in the results grid, where a tap opens
// the card showcase.
//
// The screen decides nothing about prices, odds or results: it asks Game and shows the answers.
// `capsule_roll` charges, grants and saves before the reveal starts, so a reveal cut short (the
// back button frees it) or a screen that leaves loses nothing. The screen keeps only its widgets
// and the roll in progress; nothing survives the visit.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "screens/CapsuleReveal.h"
#include "screens/TitledScreen.h"

namespace eng {
class GridContainer;
class ProgressBar;
class Label;
}  // namespace eng

class GachaScreen : public TitledScreen {
 public:
  /// The line the results grid shows when the player cannot pay.
  static constexpr const char* POOR_TEXT = "Not enough gems!\nEarn more in Dinner Pinball events.";

  explicit GachaScreen(Game& g) : TitledScreen(g, "Capsule Machine", "") {}
  const char* kind() const override { return "GachaScreen"; }
  unsigned hook_bits() const override { return hooks(ScreenHook::HoldNewFx); }
  /// The shell's new-card reveal waits while a roll's reveal runs.
  bool holds_new_fx() const override { return rolling; }

  void _process(double delta) override;
  void _exit_tree() override;

  /// The handler of both roll keys (n = 1 or 10): refuses without charging when the player
  /// cannot pay, else rolls, plays the reveal and lays the cards out when it has ended.
  void _roll(int64_t n);
  /// Rebuilds the rarity table and the version line from Game.
  void _refresh_rates();
  /// Opens the version odds popup.
  void _show_finish_table();
  /// Starts the reveal of a roll; the roll resumes once the overlay is gone.
  CapsuleReveal* _cinematic(const std::vector<std::string>& rolled,
                            const std::map<std::string, std::string>& fins, int64_t pep,
                            int64_t sal, const std::string& best_rar);

  /// The highest rarity of the cards on the ladder "E" .. "SS" (a card without one counts as "E",
  /// an unknown code for nothing); "" without cards.
  static std::string best_rarity(Game* game, const std::vector<std::string>& ids);
  /// "CARD VERSION: ..." for a version rate (0..1) and the pity count.
  static std::string fin_line_text(double rate, int64_t pity);
  /// "Machine Lv ..." for a level and its progress.
  static std::string lvl_line_text(int64_t level, int64_t have, int64_t need);
  /// Rarity codes to show, highest first, with their percentages (zero and missing rates left
  /// out).
  static std::vector<std::pair<std::string, double>> shown_rates(
      const std::map<std::string, double>& rates);

  // The widgets (weak: the screen may be rebuilt or freed at any time).
  eng::Ref<eng::GridContainer> results_grid, rates_grid;
  eng::Ref<eng::ProgressBar> lvl_bar;
  eng::Ref<eng::Label> lvl_text, fin_line;
  /// From the moment a roll's result is known until its reveal has ended.
  bool rolling = false;
  /// The reveal now running (empty when none).
  eng::Ref<CapsuleReveal> reveal;

 protected:
  void _build_body(eng::VBoxContainer* body) override;

 private:
  // What the suspended roll resumes with once the reveal is gone.
  void _finish_roll();
  std::vector<std::string> pending_;
  int64_t level_before_ = 0;
};
