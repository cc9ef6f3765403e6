// Dish Defender (screen key "defender"), an arcade minigame of the plaza; it holds the navigation
// lock while a try runs. Until its board is built it offers the shared try frame of MinigameScreen.
#pragma once
#include "screens/MinigameScreen.h"

class DefenderScreen : public MinigameScreen {
 public:
  DefenderScreen() : MinigameScreen("defender", "Dish Defender") {}
  const char* kind() const override { return "DefenderScreen"; }
};
