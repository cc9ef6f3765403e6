// Power-ups (screen key "powerups"). Until its content is built it shows its title and
// a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class PowerupsScreen : public TitledScreen {
 public:
  PowerupsScreen() : TitledScreen("Power-ups") {}
  const char* kind() const override { return "PowerupsScreen"; }
};
