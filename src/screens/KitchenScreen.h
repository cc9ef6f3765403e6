// Crafting Kitchen (screen key "kitchen"). Until its content is built it shows its title and
// a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class KitchenScreen : public TitledScreen {
 public:
  KitchenScreen() : TitledScreen("Crafting Kitchen") {}
  const char* kind() const override { return "KitchenScreen"; }
};
