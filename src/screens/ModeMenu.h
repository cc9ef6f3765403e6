// The menus of mode banners that the home menu and the plaza show: a styled scroll list of wide
// keys, one per mode, each opening its screen through the shell. A banner wears "NEW!" while its
// mode is fresh, is hidden while its mode is disabled, and looks locked (dimmed, with its unlock
// level) while its level lock holds; a locked banner stays tappable and the shell decides.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Control;
class VBoxContainer;
class Button;
}  // namespace eng

class ModeMenu {
 public:
  ModeMenu() = delete;

  /// One banner: the mode's screen key ("" for a banner without a mode), its words, colour and
  /// picture, and what a press does (empty: open the key's screen).
  struct Row {
    std::string key;
    std::string title;
    std::string sub;
    eng::Color color;
    std::string art;
    std::function<void()> on_press = {};
  };

  /// Builds the scroll list "Scroll" with one banner per row into `parent` (expanding) and
  /// answers the list's column "List".
  static eng::VBoxContainer* build(eng::Control* parent, const std::vector<Row>& rows);
  /// One banner with its marks (named "Banner" + key, or "Banner" + title without a key).
  static std::unique_ptr<eng::Button> banner(const Row& row);
  /// Opens a screen through the shell (nothing without one).
  static void open(const std::string& key);
};
