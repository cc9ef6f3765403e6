// Food Chests (screen key "chests"). Until its content is built it shows its title and
// a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class ChestScreen : public TitledScreen {
 public:
  ChestScreen() : TitledScreen("Food Chests") {}
  const char* kind() const override { return "ChestScreen"; }
};
