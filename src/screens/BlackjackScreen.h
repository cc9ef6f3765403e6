// CHEF'S BLACKJACK (screen key "blackjack"), an arcade minigame of the plaza; it holds the
// navigation lock while a try runs. Until its board is built it offers the shared try frame of
// MinigameScreen.
#pragma once
#include "screens/MinigameScreen.h"

class BlackjackScreen : public MinigameScreen {
 public:
  BlackjackScreen() : MinigameScreen("blackjack", "CHEF'S BLACKJACK") {}
  const char* kind() const override { return "BlackjackScreen"; }
};
