// Friends (screen key "friends"). Until its content is built it shows its title and
// a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class FriendsScreen : public TitledScreen {
 public:
  FriendsScreen() : TitledScreen("Friends") {}
  const char* kind() const override { return "FriendsScreen"; }
};
