// One spot of the Dinner's floor: a bought spot (empty pad), a table or furniture piece with its
// dishes, or a single dish standing on a dot ("solo"). The floor is `Game::layout`, saved with
// the game; an entry's index in it is its identity on the board.
#pragma once
#include <string>

/// One layout entry. Positions are fractions of the board, so the floor follows a resize.
struct LayoutEntry {
  /// Centre of the spot as a fraction of the board width (0..1).
  double x = 0.5;
  /// Centre of the spot as a fraction of the board height (0..1).
  double y = 0.5;
  /// "" = bought spot not furnished yet, "solo" = a foodie (one dish, no table), else an item id.
  std::string table;
  /// The first seat's dish (a foodie's dish); "" for none.
  std::string dish;
  /// Second and third seat; only the long table shows and counts them.
  std::string dish2, dish3;
  /// Rotation of the long table in steps of 60 degrees (0, 1, 2).
  int rot = 0;
  /// Guest bounces taken since the table was placed or last repaired.
  int wear = 0;
  /// Worn out: lets guests through and serves nothing until repaired.
  bool broken = false;
  /// Seat that the last tap on a full long table chose to replace (-1: none yet).
  int dsel = -1;

  /// True when the spot holds a table, object, power-up or foodie (anything but an empty pad).
  bool furnished() const { return !table.empty(); }
  /// True for the foodie spot (a dish on a dot, no table).
  bool is_solo() const { return table == "solo"; }
  /// True for the long table that seats three dishes along its capsule.
  bool is_long() const { return table == "longboi"; }
};
