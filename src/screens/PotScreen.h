// The Pot screen (screen key "pot", the Pot tab): the cooking pot that fills with servings over
// time and serves them as cards.
//
// Design: the screen shows the pot's stock (servings waiting out of the most that can wait),
// a bar and the time to the next serving (or "The pot is full!"), and a SERVE key that takes one
// serving through `Game::pot_serve()` and names the card it gave. Everything is read from
// `Game` every frame, so the screen keeps no state of its own between visits; only the line that
// names the last card served lives as long as the screen. The time left reads as the timer strip
// reads it ("%ds", one figure from Game::pot_seconds_left). The SERVE key is the toolkit's green
// depth key while a serving waits and a dimmed "EMPTY" key while none does.
#pragma once
#include <string>

#include "engine/Control.h"

namespace eng {
class Label;
class Button;
class ProgressBar;
}  // namespace eng
class Game;

class PotScreen : public eng::Control {
 public:
  /// The picture of the pot, a resource path.
  static constexpr const char* POT_ART = "assets/ui/pot.svg";

  explicit PotScreen(Game& g);
  const char* kind() const override { return "PotScreen"; }

  /// Serves one serving when the pot has one; answers the card id ("" when the pot is empty).
  std::string serve();

  void _enter_tree() override;
  void _process(double delta) override;

 private:
  void _build();
  void _refresh();
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
