// Daily Events (screen key "daily"): a plain list of big keys, the login gift with its streak and
// the basic daily quests with their rewards. No control of the game opens it (the quick menu's
// "Daily" row opens the quest board's Daily tab); it stays reachable under its key. The day is
// rolled over once, when the screen is built; a claim goes through the singleton and rebuilds
// the list from the deferred queue. It keeps no state between visits.
#pragma once
#include <string>

#include "engine/Control.h"
#include "game/Bundle.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class VBoxContainer;
}
namespace content {
struct QuestRec;
}

class DailyScreen : public eng::Control, public Screen {
 public:
  explicit DailyScreen(Game& g) : g_(g) {}
  const char* kind() const override { return "DailyScreen"; }
  void _enter_tree() override;

  /// "%d gold" of a quest's reward, then ", %d gems", ", %d essence" and ", %d mats" for the
  /// parts it has.
  static std::string _reward_text(const Bundle& r);
  /// The gift key's caption for a streak, taken or not.
  static std::string _gift_caption(int64_t streak, bool taken);

  /// Rebuilds the list.
  void _refresh();

 private:
  void _after_claim();
  eng::VBoxContainer* list_ = nullptr;  // a child of this screen
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
