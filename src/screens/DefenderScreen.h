// Dish Defender (screen key and arcade id "defender"): a tower defence of six pads armed with
// owned dishes. "START DEFENSE" spends the day's one try and holds the navigation lock for the
// whole run; waves follow one another until the fifth guest escapes, which ends the run with its
// bonus, essence, bonus drop and one save. Gold for every guest fed and every wave cleared goes
// through `earn_coins` as it happens. There is no score and no clock; the game-speed key speeds
// everything up. The rules live in DefenderField; this screen draws the arena, runs the pads'
// dish picker (on the window root, freed with the screen so a late choice never lands) and pays.
// Leaving mid-run drops the run without its end; what was already paid stays.
#pragma once
#include <map>
#include <string>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/Texture.h"
#include "screens/DefenderField.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Button;
class Label;
}  // namespace eng

class DefenderScreen : public eng::Control, public Screen {
 public:
  static constexpr const char* KEY = "defender";

  explicit DefenderScreen(Game& g);
  const char* kind() const override { return "DefenderScreen"; }
  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  /// A pad: opens the dish picker for it ("No dishes owned yet!" when there is nothing).
  void _pick_dish(int i);
  /// "START DEFENSE": needs an armed pad and a try.
  void _start();
  /// Puts a dish on a pad (the picker's choice; "" clears) and repaints it.
  void _choose(int i, const std::string& id);
  /// Owned dishes in the table's order.
  static std::vector<std::string> _owned_dishes(const Game* g);
  /// The picker's label of a dish: "%s\nPWR %d%s".
  static std::string pick_label(const Game* g, const std::string& id);

  const DefenderField& field() const { return field_; }
  DefenderField& field_mut() { return field_; }
  eng::Control* arena() const;
  eng::Node* picker() const { return picker_.get(); }
  eng::Button* start_button() const;
  std::string status_text() const;
  /// Pays and shows what one step of the field did (the screen's every frame calls it).
  void _apply(const std::vector<DefenderField::Event>& events);
  eng::TextureRef _face(const std::string& path);

 private:
  void _relayout();
  void _paint_slot(int i);
  void _end_run(const DefenderField::Event& e);

  eng::Rng rng_;
  DefenderField field_;
  eng::NodeRef arena_, status_, start_, picker_;
  std::array<eng::NodeRef, DefenderField::PADS> pads_{};
  eng::Vec2 laid_size_{-1, -1};
  int frames_ = 0;
  std::map<std::string, eng::TextureRef> faces_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
