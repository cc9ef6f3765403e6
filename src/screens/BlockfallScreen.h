// Food Blockfall (screen key "blockfall"), an arcade minigame of the plaza; it holds the navigation
// lock while a try runs. Until its board is built it offers the shared try frame of MinigameScreen.
#pragma once
#include "screens/MinigameScreen.h"

class BlockfallScreen : public MinigameScreen {
 public:
  BlockfallScreen() : MinigameScreen("blockfall", "Food Blockfall") {}
  const char* kind() const override { return "BlockfallScreen"; }
};
