// Utensil Collection (screen key "utensils"). Until its content is built it shows its title and
// a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class UtensilsScreen : public TitledScreen {
 public:
  UtensilsScreen() : TitledScreen("Utensil Collection") {}
  const char* kind() const override { return "UtensilsScreen"; }
};
