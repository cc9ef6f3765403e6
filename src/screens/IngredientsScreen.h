// Seasoning Bench (screen key "ingredients"): pepper and salt shakers are rubbed into owned
// dishes here. Below Game::ENCH_LOCK_LV it shows only a lock notice; from it on, the shaker
// shelf, the rules, and one row per owned dish with its stats, seasoning so far and a PEPPER and
// a SALT key. The screen is one scroll list whose column `_build` fills; it rebuilds after every
// successful pinch (deferred, after the pressed key's handler) and at no other time.
#pragma once
#include <string>

#include "engine/Control.h"
#include "screens/Screen.h"

namespace eng {
class VBoxContainer;
}
class Game;

class IngredientsScreen : public eng::Control, public Screen {
 public:
  explicit IngredientsScreen(Game& g) : g_(g) {}
  const char* kind() const override { return "IngredientsScreen"; }
  void _enter_tree() override;

  /// Empties the column and fills it from the singleton (locked notice or shelf and dishes).
  void _build();
  /// A press on a dish's pepper or salt key ("pepper" or "salt").
  void _season(const std::string& id, const std::string& kind);
  /// Builds so far (tests read it).
  int builds() const { return builds_; }

 private:
  void _build_locked(Game& g, eng::VBoxContainer* col);
  void _build_shelf(Game& g, eng::VBoxContainer* col);
  void _dish_row(Game& g, eng::VBoxContainer* col, const std::string& id);
  eng::VBoxContainer* _column() const;
  int builds_ = 0;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
