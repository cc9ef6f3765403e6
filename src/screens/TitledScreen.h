// The common frame of the simpler screens: a full-rect control that builds, when it enters the
// tree, a column with an outlined title over a body that the subclass fills, and frees it all
// when it leaves. It keeps no state between visits: everything it shows is read from `Game`.
//
// A screen that is not fully built yet shows its title and a short note; the shell needs of it
// only that it builds itself, fills its parent and can be freed on the next switch.
#pragma once
#include <string>

#include "engine/Control.h"
#include "screens/Screen.h"

namespace eng {
class VBoxContainer;
}
class Game;

class TitledScreen : public eng::Control, public Screen {
 public:
  /// The note of a screen whose content is still to come.
  static constexpr const char* NOTE = "More to come soon!";
  /// `title` is shown at the top; `note` (may be empty) under it, inside a styled scroll list
  /// when `scroll` is set. `g` is the game the screen shows (it outlives the screen).
  TitledScreen(Game& g, std::string title, std::string note = NOTE, bool scroll = false);
  const char* kind() const override { return "TitledScreen"; }
  const std::string& title() const { return title_; }

  void _enter_tree() override;
  void _exit_tree() override;

 protected:
  /// Fills the body column under the title (the default shows the note in a panel).
  virtual void _build_body(eng::VBoxContainer* body);
  /// The game this screen shows (never null).
  Game* game() const { return &g_; }
  /// The column that holds title and body ("Column"); gone before the build.
  eng::VBoxContainer* column() const;

 private:
  std::string title_;
  std::string note_;
  bool scroll_;
  Game& g_;
};
