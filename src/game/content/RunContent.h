// Content of the Story Run: the pieces that stand on the cabinet board's grid and the curses a
// boss level carries. Both tables keep their written order (the curse of an unnamed boss indexes
// CURSES by that order).
#pragma once
#include <string>

#include "engine/Math.h"
#include "game/content/Table.h"

namespace content {

/// A run piece: what stands on a slot of the cabinet grid.
struct PieceRec {
  std::string id;
  std::string name;   ///< shown name ("Trampoline")
  int rarity = 0;     ///< 0 (common) .. 3 (the run's own four-step rarity)
  int level = 1;      ///< account level from which it can be offered
  bool zone = false;  ///< a trigger area (true) or a solid static body (false)
  eng::Color color;   ///< its neon colour
  std::string desc;   ///< the offer card's text
  bool found() const { return !id.empty(); }
};

/// A boss curse: one changed rule of a boss level.
struct CurseRec {
  std::string id;
  std::string name;  ///< shown name ("HEAVY")
  std::string desc;  ///< shown description ("Gravity x1.35")
  bool found() const { return !id.empty(); }
};

/// A run modifier: a rule change held for the rest of a run.
struct ModRec {
  std::string id;
  std::string name;   ///< shown name ("Juicy Dots")
  int rarity = 0;     ///< 0..3, the offers' rarity scale
  int level = 1;      ///< account level from which it can be offered
  std::string desc;   ///< the offer card's text
  std::string glyph;  ///< drawn on its card ("+1")
  bool found() const { return !id.empty(); }
};

/// The 13 run modifiers, by id, in the order the offers walk them.
extern const Table<ModRec> MODS;
/// The 14 run pieces, by id.
extern const Table<PieceRec> PIECES;
/// The 5 curses, by key, in the order the curse choice indexes.
extern const Table<CurseRec> CURSES;

}  // namespace content
