// Seasoning Bench (screen key "ingredients"). Until its content is built it shows its title and
// a short note, over a styled scroll list; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class IngredientsScreen : public TitledScreen {
 public:
  IngredientsScreen() : TitledScreen("Seasoning Bench", TitledScreen::NOTE, true) {}
  const char* kind() const override { return "IngredientsScreen"; }
};
