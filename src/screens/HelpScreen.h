// Help (screen key "help"): one scrolling guide to the whole game in eight sections (their
// words and numbers from HelpGuide), where materials come from, and the makers' panel.
#pragma once
#include <string>

#include "engine/Control.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class VBoxContainer;
}

class HelpScreen : public eng::Control, public Screen {
 public:
  explicit HelpScreen(Game& g);
  const char* kind() const override { return "HelpScreen"; }
  void _enter_tree() override;

  /// Adds one guide section to `column`: the heading over its word-wrapped body.
  static void _sect(eng::VBoxContainer* column, const std::string& heading, eng::Color color,
                    const std::string& body);

 private:
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
