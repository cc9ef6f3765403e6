// CHEF'S BLACKJACK (screen key and arcade id "blackjack"): single hands against the house chef
// from a fresh 52-card food deck. Every hand spends one daily try and a bet of 50, 250 or 1000
// gold when the player deals; the navigation lock holds "blackjack" only from the deal to the
// settlement, so between hands the player may leave freely. There is no clock, no difficulty
// and no bonus drop. The rules live in BlackjackRules; this screen lays out the felt, puts the
// cards on the table with their tween and moves the gold through the singleton's economy core
// (the bet taken at the deal without a save, the payout and gem granted at the settlement,
// which saves once). Leaving mid-hand drops the hand: its bet and try stay spent.
#pragma once
#include <array>
#include <cstdint>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "screens/BlackjackRules.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Button;
class Label;
class HBoxContainer;
}  // namespace eng

class BlackjackScreen : public eng::Control, public Screen {
 public:
  static constexpr const char* KEY = "blackjack";
  static constexpr double CARD_W = 96;
  static constexpr double CARD_H = 138;
  static constexpr const char* OPENING = "Pick a bet and deal. Dealer stands on 17.";

  explicit BlackjackScreen(Game& g);
  const char* kind() const override { return "BlackjackScreen"; }
  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  /// A chip: chooses the bet between hands.
  void _set_bet(int64_t amount);
  /// "DEAL": takes the bet and a try, then deals (a natural settles at once). `stacked` (tests)
  /// replaces the shuffle; cards come from its end.
  void _deal(std::vector<BlackjackRules::Card> stacked = {});
  void _hit();
  void _double();
  void _stand();
  /// Settles the hand in play: dealer plays, reveal, payout, streak, lock, save, panel.
  void _settle();

  const BlackjackRules& rules() const { return rules_; }
  /// The result of the last settled hand.
  const BlackjackRules::Result& last() const { return last_; }
  eng::Button* button(const char* name) const;
  eng::Label* label(const char* name) const;
  /// The text of the status line as it reads now.
  std::string status_text() const;

 private:
  void _sync_keys();
  void _paint_chips();
  std::unique_ptr<eng::Control> _card_node(const BlackjackRules::Card& card, bool face_down);
  void _deal_to(eng::HBoxContainer* row, const BlackjackRules::Card& card, bool face_down);
  void _reveal_dealer();
  void _set_text(const char* name, const std::string& text);
  eng::HBoxContainer* _row(const char* name) const;

  eng::Rng rng_;
  BlackjackRules rules_;
  BlackjackRules::Result last_;
  bool dealt_once_ = false;
  std::array<eng::NodeRef, 3> chips_{};
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
