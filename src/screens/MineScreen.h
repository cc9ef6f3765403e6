// Tile-Fight (screen key "mine"), an arcade minigame of the plaza; it never takes the navigation
// lock. Until its board is built it offers the shared try frame of MinigameScreen.
#pragma once
#include "screens/MinigameScreen.h"

class MineScreen : public MinigameScreen {
 public:
  MineScreen() : MinigameScreen("mine", "Tile-Fight", false) {}
  const char* kind() const override { return "MineScreen"; }
};
