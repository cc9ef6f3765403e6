// Food Breaker (screen key "breaker"), an arcade minigame of the plaza; it holds the navigation
// lock while a try runs. Until its board is built it offers the shared try frame of MinigameScreen.
#pragma once
#include "screens/MinigameScreen.h"

class BreakerScreen : public MinigameScreen {
 public:
  BreakerScreen() : MinigameScreen("breaker", "Food Breaker") {}
  const char* kind() const override { return "BreakerScreen"; }
};
