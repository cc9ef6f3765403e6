// The quest board's content: one-off starter quests, tiered questlines, the daily quests and the
// achievements. Every row names the counter it reads (`stat`): a key of `GameState::stats`, fed by
// `Game::ach_bump` where the counted thing happens, or one of the counters the game derives from
// its own state (see `Game::quest_counter`). Rewards are Bundles granted through `Game::grant`.
#pragma once
#include <cstdint>
#include <string>

#include "game/Bundle.h"
#include "game/content/Table.h"

namespace content {

/// A goal with a fixed need: a starter quest or a daily quest.
struct QuestRec {
  std::string id;    ///< the quest's key (claims and saved marks use it)
  std::string text;  ///< the goal as the board shows it
  std::string stat;  ///< the counter it reads
  int64_t need = 1;  ///< count that finishes it (1 or more)
  Bundle reward;     ///< what a claim grants
  std::string mode;  ///< daily quests only: the screen key whose unlock opens it ("" = basic)
  bool found() const { return !id.empty(); }
};

/// A questline: an endless ladder of tiers over one lifetime counter.
struct QuestlineRec {
  std::string id;
  std::string name;     ///< "Happy Guests"
  std::string stat;     ///< the counter it reads
  int64_t base = 1;     ///< goal of tier 1
  double growth = 2.0;  ///< each tier's goal is the previous one's times this
  Bundle reward;        ///< reward of tier 1; tier n pays n times its coins, gems and materials
  bool found() const { return !id.empty(); }
};

/// An award: claimed once, each one a badge (+1% dish power).
struct AchievementRec {
  std::string id;
  std::string name;     ///< title
  std::string desc;     ///< what it asks
  std::string stat;     ///< the counter it reads
  int64_t need = 1;     ///< count that makes it ready
  Bundle reward;        ///< what a claim grants (the badge comes on top)
  bool hidden = false;  ///< masked on the board until it is ready or claimed
  bool found() const { return !id.empty(); }
};

/// One-off goals of a new restaurant, in board order.
extern const Table<QuestRec> STARTER_QUESTS;
/// The questlines, in board order.
extern const Table<QuestlineRec> QUESTLINES;
/// The daily quests: the basic ones (no `mode`) then the advanced ones, in board order.
extern const Table<QuestRec> DAILY_QUESTS;
/// The achievements, in board order.
extern const Table<AchievementRec> ACHIEVEMENTS;

}  // namespace content
