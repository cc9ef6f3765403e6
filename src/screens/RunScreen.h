// Story Run (screen key "run"). Until its content is built it shows its title and
// a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class RunScreen : public TitledScreen {
 public:
  RunScreen() : TitledScreen("Story Run") {}
  const char* kind() const override { return "RunScreen"; }
};
