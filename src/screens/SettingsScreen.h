// Settings (screen key "settings"). Until its content is built it shows its title and
// a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class SettingsScreen : public TitledScreen {
 public:
  SettingsScreen() : TitledScreen("Settings") {}
  const char* kind() const override { return "SettingsScreen"; }
};
