// The home menu (screen key "home", the Home tab): one scrolling column with the "Home" header
// and seven big banners into the game's modes. Crafting Kitchen, Boss Challenge and Restaurant
// Upgrades follow the banner rule (ModeMenu::lockable); The Plate asks the Dinner to open its
// plate menu. The screen reads the singleton only while it builds and keeps nothing between
// visits; its one write is the plate hand-off flag.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Control.h"
#include "engine/Math.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Button;
class VBoxContainer;
}  // namespace eng

class MenuScreen : public eng::Control, public Screen {
 public:
  /// One banner of the home menu.
  struct Entry {
    const char* title;
    const char* sub;  ///< the Collections line is a format with the guest and boss counts
    const char* color;
    const char* art;
    const char* screen;    ///< the screen key a press opens
    const char* rule_key;  ///< the banner rule's key, "" for a banner never tagged or locked
  };
  /// The banners, top to bottom.
  static const Entry ENTRIES[7];
  /// The Collections banner's subtitle format.
  static constexpr const char* COLLECTIONS_SUB =
      "%d guests \xC2\xB7 %d bosses logged \xC2\xB7 codex & more";

  explicit MenuScreen(Game& g) : eng::Control("MenuScreen"), g_(g) {}
  const char* kind() const override { return "MenuScreen"; }
  void _enter_tree() override;

  /// The home menu's banner: a flat chunky face (radius 20, border 5; hover lightened 0.08,
  /// pressed darkened 0.12, no focus frame) at least 128 px tall, the title at size 34, the
  /// subtitle at 19 and the art 110 px wide; a press opens `screen`. The shell's restyle pass
  /// later raises the face into a depth key of the same colour.
  static std::unique_ptr<eng::Button> _mode_banner(const std::string& title, const std::string& sub,
                                                   eng::Color color, const std::string& art_path,
                                                   const std::string& screen);
  /// The banner rule of the home menu and the plaza (see ModeMenu::lockable).
  eng::Button* _lockable(eng::Button* banner, std::string_view key) const;
  /// The guest types and bosses logged in the codex (ids the tables do not hold are not counted).
  std::pair<int, int> _codex_counts() const;

 private:
  // The banner without its press.
  static std::unique_ptr<eng::Button> _banner_face(const std::string& title, const std::string& sub,
                                                   eng::Color color, const std::string& art_path);
  void _build(eng::VBoxContainer* col);
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
