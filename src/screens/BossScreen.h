// The boss challenge (screen key "boss"), title "Boss Challenge": hands a walk-in boss to the
// Dinner by setting `Game::boss_requested` and showing "battle". Builds when it enters the tree
// and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class BossScreen : public TitledScreen {
 public:
  BossScreen() : TitledScreen("Boss Challenge", "") {}
  const char* kind() const override { return "BossScreen"; }

 protected:
  void _build_body(eng::VBoxContainer* body) override;
};
