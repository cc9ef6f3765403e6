// Coin Push (screen key "coinpush"), an arcade minigame of the plaza; it holds the navigation lock
// while a try runs. Until its board is built it offers the shared try frame of MinigameScreen.
#pragma once
#include "screens/MinigameScreen.h"

class CoinPushScreen : public MinigameScreen {
 public:
  CoinPushScreen() : MinigameScreen("coinpush", "Coin Push") {}
  const char* kind() const override { return "CoinPushScreen"; }
};
