// The home menu (screen key "home", the Home tab): a styled scroll list of mode banners, led by
// "The Plate", which asks the Dinner to open its plate menu. Builds when it enters the tree and
// keeps no state.
#pragma once
#include <vector>

#include "screens/ModeMenu.h"
#include "screens/TitledScreen.h"

class MenuScreen : public TitledScreen {
 public:
  MenuScreen();
  const char* kind() const override { return "MenuScreen"; }
  /// The banners of the home menu, in order ("The Plate" first).
  static std::vector<ModeMenu::Row> rows();

 protected:
  void _build_body(eng::VBoxContainer* body) override;
};
