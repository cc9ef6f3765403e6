// The quest board (screen key "achievements"): opens on the tab that `Game::board_tab` names
// ("quests", "achievements" or "daily") and rewrites it when the player switches tabs. Until its
// lists are built it shows the three tab keys. Builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class AchievementsScreen : public TitledScreen {
 public:
  AchievementsScreen() : TitledScreen("Quest Board", "") {}
  const char* kind() const override { return "AchievementsScreen"; }

 protected:
  void _build_body(eng::VBoxContainer* body) override;

 private:
  void _show_tab();
};
