// Restaurant Upgrades (screen key "resto"). Until its content is built it shows its title and
// a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class RestaurantScreen : public TitledScreen {
 public:
  RestaurantScreen() : TitledScreen("Restaurant Upgrades") {}
  const char* kind() const override { return "RestaurantScreen"; }
};
