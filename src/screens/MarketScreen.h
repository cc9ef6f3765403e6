// Marketplace (screen key "market"). Until its content is built it shows its title and
// a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class MarketScreen : public TitledScreen {
 public:
  MarketScreen() : TitledScreen("Marketplace") {}
  const char* kind() const override { return "MarketScreen"; }
};
