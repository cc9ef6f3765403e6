// The Mini Kitchen (screen key "minikitchen"), an arcade minigame of the plaza that holds the
// navigation lock while its cooking runs. It is the one minigame with `_skip_run`: SKIP stops
// the cooking at once and settles it as at its normal end (the steps tapped so far count, the
// reward panel shows, the lock is cleared).
#pragma once
#include "screens/MinigameScreen.h"

class MiniKitchenScreen : public MinigameScreen {
 public:
  MiniKitchenScreen() : MinigameScreen("minikitchen", "Mini Kitchen") {}
  const char* kind() const override { return "MiniKitchenScreen"; }
  unsigned hook_bits() const override { return hooks(ScreenHook::SkipRun); }
  /// Ends a running cooking now and settles it; nothing when none runs.
  void _skip_run() override;
  /// Steps tapped in the running cooking.
  int steps() const { return steps_; }
  /// One cooking step (the placeholder's only action while cooking).
  void _tap_step();

 protected:
  void _build_body(eng::VBoxContainer* body) override;
  void _start_try() override;
  /// Settles the cooking: the reward panel with the steps tapped, then the lock is cleared.
  void _settle();

 private:
  int steps_ = 0;
};
