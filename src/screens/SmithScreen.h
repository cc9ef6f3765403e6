// The Workshop (screen key "smith"). Until its content is built it shows its title and
// a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class SmithScreen : public TitledScreen {
 public:
  SmithScreen() : TitledScreen("The Workshop") {}
  const char* kind() const override { return "SmithScreen"; }
};
