// Daily Events (screen key "daily"). Until its content is built it shows its title and
// a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class DailyScreen : public TitledScreen {
 public:
  DailyScreen() : TitledScreen("Daily Events") {}
  const char* kind() const override { return "DailyScreen"; }
};
