// Friends (screen key "friends"): the player's friend code and an add-friend form that only
// announces the online feature to come; nothing is exchanged with other players. The text field
// is a real one (the platform's text input and on-screen keyboard while it has focus); its text
// is neither read nor cleared by ADD FRIEND.
#pragma once
#include "engine/Control.h"
#include "screens/Screen.h"

class Game;

class FriendsScreen : public eng::Control, public Screen {
 public:
  /// The field's placeholder, which shows the form of a code.
  static constexpr const char* PLACEHOLDER = "Enter a friend code (ZQ-XXXX-XXXX)";
  /// What ADD FRIEND answers.
  static constexpr const char* NOTICE = "Friends unlock with the online server update!";

  explicit FriendsScreen(Game& g);
  const char* kind() const override { return "FriendsScreen"; }
  void _enter_tree() override;

 private:
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
