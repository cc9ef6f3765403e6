// The common frame of the arcade minigames that hold the navigation lock while a try runs.
//
// A try starts with `_start_try()`, which sets `Game::minigame_active` to the screen's key, and
// ends with `_end_try()`, which clears it. Leaving the tree while this screen holds the lock
// clears it too, so the lock never outlives its game (a screen rebuilt on its own key clears
// only the lock it took itself: the lock's owner is remembered per screen instance).
//
// Until a game's board exists, the body offers PLAY (start a try) and FINISH (end it).
#pragma once
#include <cstdint>
#include <string>

#include "screens/TitledScreen.h"

class MinigameScreen : public TitledScreen {
 public:
  /// `key` is the screen key the lock takes; `takes_lock` false for games without tries.
  MinigameScreen(Game& g, std::string key, std::string title, bool takes_lock = true);
  const char* kind() const override { return "MinigameScreen"; }
  const std::string& key() const { return key_; }
  /// A try of this screen is running and holds the lock.
  bool try_running() const;

  void _exit_tree() override;

 protected:
  void _build_body(eng::VBoxContainer* body) override;
  /// Takes the lock (nothing when another game holds it).
  virtual void _start_try();
  /// Releases the lock when this screen holds it.
  virtual void _end_try();
  /// Refreshes the status line.
  void _show_status();

 private:
  std::string key_;
  bool takes_lock_;
  static uint64_t lock_owner_;  // node id of the screen that took the lock last
};
