// The Mini Kitchen (screen key and arcade id "minikitchen"): one owned dish cooked by hand in
// five timed steps (chop, stir, season, sizzle, plate). Each step sweeps a marker over a timing
// bar on a drawn cooking stage and judges one tap; the verdicts decide the dish's empowerment
// (`Game::fresh_pct`) and the gold. START spends one of the day's cooks and holds the navigation
// lock until the cook ends. It is the one minigame with `_skip_run`: SKIP ends the cook at once
// and pays for the steps judged so far. Leaving mid-cook (QUIT) drops it unpaid, try spent.
// The rules live in MiniKitchenCook and the scene's pictures in MiniKitchenStage; the end is
// one singleton operation (`Game::kitchen_settle`) that pays, records and saves together.
#pragma once
#include <string>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "screens/MiniKitchenCook.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Button;
class Label;
}  // namespace eng

class MiniKitchenScreen : public eng::Control, public Screen {
 public:
  static constexpr const char* KEY = "minikitchen";

  explicit MiniKitchenScreen(Game& g);
  const char* kind() const override { return "MiniKitchenScreen"; }
  unsigned hook_bits() const override { return hooks(ScreenHook::SkipRun); }
  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  /// SKIP: ends a cook under way now, paying for the steps judged; nothing when idle.
  void _skip_run() override;
  /// START COOKING.
  void _start();
  /// A press on the stage (mouse or touch): judges the running step once.
  void _on_press();
  /// The dish button: opens the picker ("Cook a dish in the Pot first!" without dishes).
  void _open_picker();
  /// The picker's choice: sets the dish, remembers it in the save.
  void _choose(const std::string& id);
  /// "Back to the Kitchen".
  void _back();
  /// Dishes the picker offers: owned dishes of the collection, by id.
  std::vector<std::string> _offer() const;

  const MiniKitchenCook& cook() const { return cook_; }
  MiniKitchenCook& cook_mut() { return cook_; }
  const std::string& dish() const { return dish_; }
  eng::Node* picker() const { return picker_.get(); }
  eng::Button* button(const char* name) const;
  eng::Label* label(const char* name) const;

 private:
  void _end_cook();
  void _refresh();         ///< the labels and the stage and bar
  void _refresh_labels();  ///< the labels only (the idle picture stays as drawn)
  void _redraw();

  eng::Rng rng_;
  MiniKitchenCook cook_;
  std::string dish_;
  eng::NodeRef stage_, bar_, picker_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
