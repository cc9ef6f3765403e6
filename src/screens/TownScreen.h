// The Plaza (screen key "town", the Plaza tab): one scrolling column of mode banners in four
// categories (Collections, Minigames, Social, Options) and a closing teaser. Within a category
// the modes the player can use come first in table order, then the locked ones by unlock level
// (ties in table order); parked modes are left out. The screen reads the singleton only while it
// builds and writes nothing.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Control.h"
#include "engine/Math.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Button;
class VBoxContainer;
}  // namespace eng

class TownScreen : public eng::Control, public Screen {
 public:
  /// One entry of a category.
  struct Entry {
    std::string title;
    std::string sub;
    std::string art;
    std::string screen;    ///< the screen key a press opens
    std::string rule_key;  ///< the banner rule's key, "" for an entry never tagged or locked
  };
  /// One category: its heading, its colour (heading and banner faces) and its entries in table
  /// order.
  struct Category {
    std::string title;
    eng::Color color;
    std::vector<Entry> entries;
  };
  /// The four categories in screen order (the Jackpot's tries a day come from the singleton).
  static std::vector<Category> categories();

  explicit TownScreen(Game& g) : eng::Control("TownScreen"), g_(g) {}
  const char* kind() const override { return "TownScreen"; }
  void _enter_tree() override;
  /// Builds the scroll column of categories and the teaser.
  void _build();

  /// An entry's sort level: its unlock level (0 when the level table lacks the key) while it has
  /// a rule key whose mode is locked, else 0.
  static int _sort_level(const Game* g, const Entry& e);
  /// The entries in screen order: stable by sort level, parked modes left out.
  static std::vector<Entry> _ordered(const Game* g, const std::vector<Entry>& entries);
  /// Adds one category to the column: its heading, then its ordered entries.
  void _cat(eng::VBoxContainer* column, const std::string& title, eng::Color colour,
            const std::vector<Entry>& entries);
  /// The banner rule (see ModeMenu::lockable).
  eng::Button* _lockable(eng::Button* banner, std::string_view key) const;

 private:
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
