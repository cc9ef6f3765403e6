// The Plaza (screen key "town", the Plaza tab): a styled scroll list of the twelve arcade
// minigames as mode banners. Builds when it enters the tree and keeps no state.
#pragma once
#include <vector>

#include "screens/ModeMenu.h"
#include "screens/TitledScreen.h"

class TownScreen : public TitledScreen {
 public:
  TownScreen();
  const char* kind() const override { return "TownScreen"; }
  /// The banners of the plaza, in order.
  static std::vector<ModeMenu::Row> rows();

 protected:
  void _build_body(eng::VBoxContainer* body) override;
};
