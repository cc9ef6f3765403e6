// Deep Mine (screen key "deepmine"): a shaft of 6 x 8 rock blocks. A drag over touching blocks
// of one kind (diagonals count) makes a chain; the release breaks it for one pickaxe: every
// block is paid by the singleton and adds a metre of depth, one bonus drop is rolled, the blocks
// above fall and new ones fill the shaft. Pickaxes regrow in the singleton; each visit deals a
// new shaft. The rules live in DeepMineGrid, the drawing in DeepMineShaft. Outside the shared
// minigame frame: no tries, no navigation lock, no best score.
#pragma once
#include <string>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "screens/DeepMineGrid.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Label;
class ProgressBar;
}  // namespace eng

class DeepMineScreen : public eng::Control, public Screen {
 public:
  static constexpr const char* CAPTION =
      "DRAG chains ONE resource at a time (locks to the first block you touch).\nGold pays gold "
      "\xC2\xB7 diamonds pay mats \xC2\xB7 PINK GEMSTONES pay gems (very rare)!";
  static constexpr const char* NO_PICKS = "Out of pickaxes \xE2\x80\x94 they regrow!";

  explicit DeepMineScreen(Game& g);
  const char* kind() const override { return "DeepMineScreen"; }

  void _enter_tree() override;
  void _process(double delta) override;

  /// A press at p (grid coordinates): refused without a pickaxe, else a drag starts there.
  void _press(eng::Vec2 p);
  /// A move of the pointer to p while the drag is on.
  void _move(eng::Vec2 p);
  /// The release: breaks the chain of a drag under way.
  void _release();

  const DeepMineGrid& grid() const { return grid_; }
  DeepMineGrid& grid_mut() { return grid_; }
  bool dragging() const { return dragging_; }
  /// The last floating text this screen showed ("" before any).
  const std::string& last_text() const { return last_text_; }
  eng::Label* hud() const;
  eng::Label* pick_line() const;
  eng::ProgressBar* pick_bar() const;

 private:
  void _break_chain();
  void _redraw();
  void _float(const std::string& text, eng::Color color);

  eng::Rng rng_;
  DeepMineGrid grid_;
  bool dragging_ = false;
  std::string last_text_;
  eng::NodeRef hud_, bar_, line_, shaft_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
