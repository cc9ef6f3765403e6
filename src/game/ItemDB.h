// ItemDB: the utensil catalogue read by the utensil collection and the scribble minigame.
// `ItemDB::KITCHEN` maps a utensil id to its record ("name", "rarity", "art"), 180 utensils in a
// stable order (six materials, from Wooden to Crystal, of the same 30 kinds).
#pragma once
#include <string_view>

#include "game/content/Content.h"

class ItemDB {
 public:
  /// Utensil id -> record.
  static inline const auto& KITCHEN = content::KITCHEN;
  /// The record of a utensil id, or the empty record.
  static const content::UtensilRec& utensil(std::string_view id) { return KITCHEN[id]; }
};
