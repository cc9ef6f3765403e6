// The Story Road (screen key "adventure"), title "Adventure Road". Until its map is built it
// shows the next level and a key that opens the run mode. Switching here never abandons a
// running adventure level of the Dinner. Builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class AdventureScreen : public TitledScreen {
 public:
  AdventureScreen() : TitledScreen("Adventure Road", "") {}
  const char* kind() const override { return "AdventureScreen"; }

 protected:
  void _build_body(eng::VBoxContainer* body) override;
};
