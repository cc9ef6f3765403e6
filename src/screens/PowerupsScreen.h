// Power-ups (screen key "powerups"): every power-up of Game::PU_ITEMS, nameless with its unlock
// level while locked, with its level, what it does and an UPGRADE key once unlocked. The rows are
// built once; a successful upgrade shows the toast and asks the shell to show the screen anew
// (deferred, after the pressed key's handler).
#pragma once
#include <string>

#include "screens/TitledScreen.h"

class PowerupsScreen : public TitledScreen {
 public:
  explicit PowerupsScreen(Game& g) : TitledScreen(g, "Power-ups", "") {}
  const char* kind() const override { return "PowerupsScreen"; }

  /// A press on a power-up's UPGRADE key.
  void _press_upgrade(const std::string& id);

 protected:
  void _build_body(eng::VBoxContainer* body) override;

 private:
  void _row(eng::VBoxContainer* list, const std::string& id);
};
