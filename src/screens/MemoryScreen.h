// Memory Match (screen key "memory"), an arcade minigame of the plaza; it holds the navigation lock
// while a try runs. Until its board is built it offers the shared try frame of MinigameScreen.
#pragma once
#include "screens/MinigameScreen.h"

class MemoryScreen : public MinigameScreen {
 public:
  MemoryScreen() : MinigameScreen("memory", "Memory Match") {}
  const char* kind() const override { return "MemoryScreen"; }
};
