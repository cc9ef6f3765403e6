// The workshop's gear: the pieces a forge can make, the buffs they carry and the level steps by
// copies. Gear works only while it sits in one of the four equipment slots (see Game's gear
// section): each equipped piece adds its buff value, in whole percent, to the one place of play
// that its buff text names.
#pragma once
#include <string>
#include <vector>

#include "game/content/Table.h"

namespace content {

/// One gear piece of the workshop's catalogue.
struct GearRec {
  std::string id;
  std::string name;    ///< display name
  std::string rarity;  ///< a key of RARITIES
  std::string buff;    ///< a key of BUFF_DESC
  std::string art;     ///< image path
  int base = 1;        ///< buff value at level 1, whole percent
  int step = 1;        ///< buff value added per level above 1, whole percent
  bool found() const { return !id.empty(); }
};

/// A buff: its effect line (one "%d" for the value, "%%" for the percent sign).
struct BuffRec {
  std::string id;
  std::string desc;
  bool found() const { return !id.empty(); }
};

/// Every gear piece, lowest rarity first.
extern const Table<GearRec> GEAR;
/// Buff id -> effect line. The ids: "gold" (exit gold), "xp" (experience), "pot" (pot cooking
/// speed), "line" (guest arrivals) and "forge" (the workshop's forge speed).
extern const Table<BuffRec> BUFFS;
/// Copies at which a piece reaches levels 1, 2, ...: ascending; its length is the top level.
extern const std::vector<int64_t> GEAR_LVL_STEPS;

}  // namespace content
