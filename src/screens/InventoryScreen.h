// Inventory (screen key "inventory"). Until its content is built it shows its title and
// a short note, over a styled scroll list; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class InventoryScreen : public TitledScreen {
 public:
  InventoryScreen() : TitledScreen("Inventory", TitledScreen::NOTE, true) {}
  const char* kind() const override { return "InventoryScreen"; }
};
