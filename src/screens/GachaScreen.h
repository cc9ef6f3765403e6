// Capsule Machine (screen key "gacha", the Gacha tab). Until its content is built it shows its
// title and a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class GachaScreen : public TitledScreen {
 public:
  GachaScreen() : TitledScreen("Capsule Machine") {}
  const char* kind() const override { return "GachaScreen"; }
};
