// The food chest tiers: what an opened chest can turn out to be, its odds and its prize.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "game/content/Table.h"

namespace content {

/// One tier of the food chests (a row of CHEST_TIERS, what Game::chest_tier_roll draws).
struct ChestTierRec {
  std::string id;
  std::string name;  ///< display name in capitals ("SUPER SOUVLAKI")
  eng::Color color;  ///< the tier's colour: card face, name, sparkles
  std::string art;   ///< the tier's chest picture (image path)
  int w = 0;         ///< roll weight; the weights add up to 100, so each is its percentage
  int64_t gold = 0;  ///< gold at account level 1 (grows 10 % per further level)
  int64_t gems = 0;  ///< gems granted
  int64_t mats = 0;  ///< crafting materials granted
  std::string dish;  ///< rarity letter of the dish card granted ("" for none)
  bool found() const { return !id.empty(); }
};

/// The tiers from the most common to the rarest. Only the last one ("souvlaki") grants dishes
/// of rarity "SS": it is the only source of them in the whole game.
extern const Table<ChestTierRec> CHEST_TIERS;

}  // namespace content
