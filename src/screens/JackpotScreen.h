// JACKPOT! (screen key "jackpot"), an arcade minigame of the plaza; it holds the navigation lock
// while a try runs. Until its board is built it offers the shared try frame of MinigameScreen.
#pragma once
#include "screens/MinigameScreen.h"

class JackpotScreen : public MinigameScreen {
 public:
  JackpotScreen() : MinigameScreen("jackpot", "JACKPOT!") {}
  const char* kind() const override { return "JackpotScreen"; }
};
