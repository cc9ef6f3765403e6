// GearCard: the face of a gear piece that the inventory and the workshop both show: a panel in
// the rarity colour (radius 14, border 4) with the 64 x 64 picture, the title line (rarity label,
// name and level) and the effect line under it. The picture and texts ignore the pointer, so
// presses and drags reach the panel.
#pragma once
#include <memory>
#include <string>

#include "engine/PanelContainer.h"
#include "engine/Texture.h"

namespace eng {
class VBoxContainer;
}
class Game;

class GearCard {
 public:
  GearCard() = delete;
  /// "%s %s%sLv%d": rarity label, name, `gap` (two spaces in the inventory, one in the
  /// workshop) and level.
  static std::string title_text(const Game& g, const std::string& key, const char* gap);
  /// Dresses `panel` as the card of `key` and fills it: a row of the picture and a column of the
  /// title (size `title_size`) and effect line (size 13); answers that text column, so a caller
  /// may add to it. Nothing is built for a key without a record (answers nullptr).
  static eng::VBoxContainer* fill(eng::PanelContainer* panel, const Game& g, const std::string& key,
                                  const char* gap, int title_size);
  /// The picture of a piece (nullptr when it cannot be loaded).
  static eng::TextureRef art(const Game& g, const std::string& key);
  /// Effect lines' colour.
  static constexpr eng::Color EFFECT_INK = eng::Color::rgb8(0xdc, 0xd7, 0xef);
};
