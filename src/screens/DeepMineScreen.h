// Deep Mine (screen key "deepmine"), an arcade minigame of the plaza; it never takes the navigation
// lock. Until its board is built it offers the shared try frame of MinigameScreen.
#pragma once
#include "screens/MinigameScreen.h"

class DeepMineScreen : public MinigameScreen {
 public:
  DeepMineScreen() : MinigameScreen("deepmine", "Deep Mine", false) {}
  const char* kind() const override { return "DeepMineScreen"; }
};
