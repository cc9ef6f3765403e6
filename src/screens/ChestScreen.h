// Food Chests (screen key "chests"): one chest and one key open one chest. The singleton opens
// it in one step (chest_open: pay, draw the tier, grant the prize, save) before anything moves;
// the screen then spins a roulette strip of 60 tier cards past a gold pin for 5.6 s and stops
// the winning card, always card 52, under the pin. The strip only shows the result: leaving the
// screen or quitting mid-spin loses nothing. The other 59 cards are drawn for show and change
// no state. The static `tier_card` builds one tier's card for other screens (the jackpot reels).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "game/content/Chests.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Button;
class HBoxContainer;
class Label;
class PanelContainer;
}  // namespace eng

class ChestScreen : public eng::Control, public Screen {
 public:
  static constexpr int STRIP_CARDS = 60;  ///< cards on one strip
  static constexpr int WIN_INDEX = 52;    ///< the winning card's index on the strip
  static constexpr double CARD_W = 140;   ///< a tier card's width, px
  static constexpr double CARD_H = 165;   ///< a tier card's height (one-line name), px
  static constexpr double CARD_GAP = 10;  ///< gap between two strip cards, px
  static constexpr double CARD_STEP = CARD_W + CARD_GAP;  ///< one card and its gap, px
  static constexpr double STRIP_H = 180;                  ///< the strip area's height, px
  static constexpr double SPIN_S = 5.6;                   ///< the strip's slide, seconds
  static constexpr double SETTLE_S = 0.4;  ///< pause at rest before the result, seconds
  static constexpr double JITTER_PX = 35;  ///< the rest point's random offset, at most, px

  explicit ChestScreen(Game& g) : eng::Control("ChestScreen"), g_(g) {}
  const char* kind() const override { return "ChestScreen"; }
  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  /// The OPEN button's action: opens one chest and starts the strip (nothing while spinning or
  /// without a chest and a key).
  void _open();
  /// The card of one tier: at least 140 x 165 px, the tier's colour darkened 45 % with an INK
  /// border of 9 px, the chest picture (at least 104 px tall) over the name in the tier's colour.
  /// Reads only the record's colour, art and name; needs no screen.
  static std::unique_ptr<eng::PanelContainer> tier_card(const content::ChestTierRec& t);
  /// The odds line of a tier table: "Odds:" and "  Name W%" per tier in table order (names in
  /// capitalised words, weights as written), then the line about SS food and the hourly gift.
  static std::string _odds_text(const content::Table<content::ChestTierRec>& tiers);
  /// "SUPER SOUVLAKI" -> "Super Souvlaki": each word's first letter upper case, the rest lower.
  static std::string _capitalised(const std::string& name);
  /// The strip's left edge (px, strip area coordinates) that puts card 52's middle under the pin
  /// of a strip area `clip_w` px wide.
  static double _strip_target(double clip_w);
  /// The index of the card under the pin for a strip whose left edge is at `strip_x`, or -1 when
  /// the pin stands in a gap or off the strip.
  static int _card_under_pin(double strip_x, double clip_w);

  bool spinning = false;  ///< from the opening until the strip has shown its result
  double sparkle_t = 0;   ///< seconds to the next pin sparkle
  /// The strip's random rest offset of the last opening, px (for tests and replays).
  double last_offset() const { return offset_; }
  /// The current strip (or nullptr).
  eng::HBoxContainer* strip() const;

 private:
  void _build();
  void _start_spin();
  void _show_result();
  void _release_reveals();
  void _refresh_hud();

  eng::Ref<eng::Label> hud_, result_label_;
  eng::Ref<eng::Control> strip_clip_, marker_;
  eng::Ref<eng::HBoxContainer> strip_;
  eng::Ref<eng::Button> open_btn_;
  bool start_pending_ = false;  // the strip waits one frame for the strip area's width
  double offset_ = 0;
  const content::ChestTierRec* winner_ = nullptr;
  std::string message_;
  std::vector<std::string> held_;  // new cards whose reveal waits for the strip to stop
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
