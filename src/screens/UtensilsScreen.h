// Utensil Collection (screen key "utensils"): every utensil of the catalogue as a cell of a
// five-column grid (ids in plain text order), owned ones on their rarity's colour and the rest as
// pale ghosts, under a line that counts the collection and states its gold bonus. A tap on a cell
// opens its detail popup on the window root. The screen only reads: utensils come from chests.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Control.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Button;
}

class UtensilsScreen : public eng::Control, public Screen {
 public:
  /// Tint of an unowned utensil's picture and cell: the shape still reads.
  static constexpr eng::Color GHOST{0.72f, 0.68f, 0.88f, 0.8f};

  explicit UtensilsScreen(Game& g);
  const char* kind() const override { return "UtensilsScreen"; }

  /// The catalogue's ids in the grid's order.
  static std::vector<std::string> sorted_ids();
  /// Ids in plain text order ("u10" before "u2").
  static std::vector<std::string> sort_ids(std::vector<std::string> ids);
  /// The count line: collected utensils, the catalogue's size and the bonus in percent.
  static std::string count_text(int64_t collected, int64_t total, double bonus_pct);
  /// The popup's body text for a utensil and the copies owned.
  std::string detail_text(const std::string& id, int64_t owned) const;

  /// The cell button of one utensil.
  std::unique_ptr<eng::Button> _cell(const std::string& kid);
  /// Opens the detail popup of one utensil.
  void _popup(const std::string& kid);

  void _enter_tree() override;

 private:
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
