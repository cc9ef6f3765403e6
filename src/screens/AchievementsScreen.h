// The quest board (screen key "achievements"): three boards under one heading, opened on the tab
// that `Game::board_tab` names. "quests": the starter quests, the questlines and the completed
// quests; "daily": the login gift, the basic and advanced daily quests and the play-all prize;
// "achievements": the awards, hidden ones masked until they are ready. Every row shows its goal,
// its progress and a claim key; a claim goes through the singleton (which grants, saves and
// emits), shows the achievement toast and rebuilds the list from the deferred queue, after the
// key's handler has returned. The board holds only the tab shown; it reads everything else from
// the singleton at each rebuild.
#pragma once
#include <string>

#include "engine/Control.h"
#include "screens/QuestRow.h"
#include "screens/Screen.h"

namespace eng {
class Label;
class VBoxContainer;
}  // namespace eng
class Game;

class AchievementsScreen : public eng::Control, public Screen {
 public:
  /// The tab keys in bar order, their button captions and their headings.
  struct TabInfo {
    const char* key;
    const char* label;
    const char* title;
  };
  static constexpr TabInfo TABS[] = {{"quests", "Quests", "Quests"},
                                     {"daily", "Daily", "Daily Quests"},
                                     {"achievements", "Awards", "Achievements"}};

  explicit AchievementsScreen(Game& g) : g_(g) {}
  const char* kind() const override { return "AchievementsScreen"; }
  /// The tab shown ("quests", "daily" or "achievements").
  const std::string& tab() const { return tab_; }

  void _enter_tree() override;

  /// Seconds to the next local midnight (86400 exactly at midnight).
  static int64_t _secs_to_midnight();
  /// "Resets in %dh %dm" of a number of seconds.
  static std::string _resets_text(int64_t secs);
  /// The heading of a tab key ("" for an unknown key).
  static const char* _title_of(const std::string& key);

  /// Rebuilds the list of the current tab.
  void _refresh();

 private:
  void _select(const std::string& key);
  void _build_quests(Game& g);
  void _build_daily(Game& g);
  void _build_awards(Game& g);
  void _add(QuestRow::Spec spec);
  void _divider(const std::string& text, eng::Color colour);
  /// Runs a claim; on success the toast and a deferred rebuild.
  void _claim(const std::function<bool()>& op, const std::function<std::string()>& title,
              const std::function<std::string()>& sub);

  std::string tab_ = "quests";
  eng::Label* heading_ = nullptr;  // children of this screen: they live as long as it does
  eng::Label* subtitle_ = nullptr;
  eng::VBoxContainer* list_ = nullptr;
  eng::Control* tabs_ = nullptr;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
