// DefenderArena: Dish Defender's playing field as drawn, on a checked dining-room floor: the
// tube the guests come out of, each guest with its craving icon and fill bar, and the pellets in
// flight. It only draws what the screen's DefenderField holds; the pads are the screen's keys.
#pragma once
#include <string>

#include "engine/Control.h"

class DefenderScreen;
class Game;

class DefenderArena : public eng::Control {
 public:
  /// Draws the field of `s` with the dishes of `g` (both outlive the arena).
  DefenderArena(Game& g, DefenderScreen* s);
  const char* kind() const override { return "DefenderArena"; }
  bool has_custom_draw() const override { return true; }
  void _draw() override;
  void _size_changed() override { queue_redraw(); }
  /// A dish's element colour (pellets, picker faces); 6b628f when the element has none.
  static eng::Color elem_colour(const Game& g, const std::string& id);

 private:
  Game& g_;
  DefenderScreen* screen_;
};
