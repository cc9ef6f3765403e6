// The Workshop (screen key "smith"): the forge that gathers free crafts over time and turns each
// into a gear piece or a table.
//
// Top to bottom: the title; the stock line; the forge bar and its countdown; the workshop's level
// line and bar; FORGE!; the result box of the last forge of this visit; the rates panel; and a
// scroll list with the gear grid, where every piece that may be sold has its SELL key (no
// marketplace condition here). The stock, the bars, their lines and FORGE's state follow the
// singleton every frame; the screen keeps no state between visits (the result box starts
// empty). Forges and sales go through the singleton, which saves them.
#pragma once
#include <string>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "screens/Screen.h"

namespace eng {
class Label;
class Button;
class ProgressBar;
class VBoxContainer;
class GridContainer;
class TextureRect;
}  // namespace eng
class Game;

class SmithScreen : public eng::Control, public Screen {
 public:
  explicit SmithScreen(Game& g);
  const char* kind() const override { return "SmithScreen"; }

  /// "Crafts ready: %d / %d  ·  Workshop Lv %d".
  static std::string stock_text(const Game& g);
  /// "next forge in %ds", or "forge full!" at capacity.
  static std::string time_text(const Game& g);
  /// "Workshop Lv %d  ·  %s to Lv %d".
  static std::string level_text(const Game& g);
  /// Seconds the forged picture takes to grow in.
  static constexpr double GROW_S = 0.45;

  /// A press on FORGE: forges once and shows the result (an empty result changes nothing).
  void _forge();
  /// Rebuilds the gear grid from the singleton.
  void _refresh_inv();
  /// A press on a card's SELL: sells one copy; the grid is rebuilt from the deferred queue.
  /// Answers the gold paid.
  int64_t _sell(const std::string& key);

  void _enter_tree() override;
  void _process(double delta) override;

 private:
  void _build();
  void _build_rates(eng::VBoxContainer* col);
  void _refresh_lines();
  eng::Ref<eng::Label> stock_, time_, level_;
  eng::Ref<eng::ProgressBar> forge_bar_, level_bar_;
  eng::Ref<eng::Button> forge_btn_;
  eng::Ref<eng::VBoxContainer> result_;
  eng::Ref<eng::VBoxContainer> inv_;  // holds the gear grid (or the empty line)
  int frames_ = 0;                    // frames since the build (the tutorial's rectangle)
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
