// Scribble! (screen key "scribble"), an arcade minigame of the plaza; it holds the navigation lock
// while a try runs. Until its board is built it offers the shared try frame of MinigameScreen.
#pragma once
#include "screens/MinigameScreen.h"

class ScribbleScreen : public MinigameScreen {
 public:
  ScribbleScreen() : MinigameScreen("scribble", "Scribble!") {}
  const char* kind() const override { return "ScribbleScreen"; }
};
