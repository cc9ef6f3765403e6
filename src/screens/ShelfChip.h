// ShelfChip: the small raised key of the Collection's and the Codex's tab and filter rows. It is
// a depth key from the start (so the shell's restyle pass leaves it alone and a chip built after
// that pass looks the same), with the key caption at the given size.
#pragma once
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Math.h"

class ShelfChip {
 public:
  ShelfChip() = delete;
  /// Height of every chip, px.
  static constexpr double HEIGHT = 64;
  /// A chip named "Chip" + text, caption `text`, face `colour`, at least `min_w` px wide.
  static std::unique_ptr<eng::Button> make(const std::string& text, eng::Color colour,
                                           int font_size = 22, double min_w = 0);
};
