// Settings (screen key "settings"): the friend code, the community link (opened in the system's
// browser; a failure is not reported), the credits and Reset Progress with its confirmation.
//
// "Yes, wipe it" wipes the progress through the singleton and then has the shell start afresh
// (a new shell, every popup gone), so nothing of the old progress stays on screen; both run
// from the deferred queue because the key that asks for them is freed by them.
#pragma once
#include <string>

#include "engine/Control.h"
#include "screens/Screen.h"

class Game;

class SettingsScreen : public eng::Control, public Screen {
 public:
  /// The credits text under "— Credits —".
  static std::string credits_text();

  explicit SettingsScreen(Game& g);
  const char* kind() const override { return "SettingsScreen"; }
  void _enter_tree() override;

  /// Opens the reset confirmation on the window root.
  void _confirm_reset();
  /// "Yes, wipe it": wipes everything and restarts the shell (deferred).
  static void _wipe(Game& g, eng::Node* from);

 private:
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
