// Marketplace (screen key "market"): the offers of the current six-hour period as cards in a
// two-column grid, gold offers first, each with its picture, name, count and price key; a slot
// bought this period shows "SOLD OUT". A line at the top counts down to the next period.
//
// The cards remember the period they were built for and every buy names it, so a card left
// open across a boundary is refused by the singleton instead of selling the next period's offer;
// the grid then rebuilds with the new offers. The screen writes no field and never saves.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "game/Game.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class PanelContainer;
}

class MarketScreen : public eng::Control, public Screen {
 public:
  explicit MarketScreen(Game& g);
  const char* kind() const override { return "MarketScreen"; }

  /// The countdown line for `left` whole seconds until the next period.
  static std::string hud_text(int64_t left);
  /// The period whose offers the grid shows.
  int64_t shown_period() const { return period_; }

  /// Rebuilds every offer card from the current period.
  void _refresh();
  /// The card of offer `slot` (sold: already bought this period).
  std::unique_ptr<eng::PanelContainer> _offer_card(int slot, const Game::MarketOffer& o, bool sold);

  void _enter_tree() override;
  void _process(double delta) override;

 private:
  /// A press on a price key: buys through the singleton and answers with a floating text.
  void _buy(int slot);
  /// Shows a short message near the top of the screen.
  void _say(const std::string& text, eng::Color color);

  eng::NodeRef hud_;
  eng::NodeRef grid_;
  int64_t period_ = 0;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
