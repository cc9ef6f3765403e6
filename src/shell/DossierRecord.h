// DossierRecord: the file of one guest type or boss, in one shape for both kinds of character.
//
// The shell builds it (`Main::vats_info(kind, id)`, from `DossierRecord::build`); the first-
// sighting scan reads `weak` and `fav_tex`, the dossier sheet nearly everything, and the Codex
// screen the name, colour, portrait and texts of every character whether met or not. Every table
// is read with a default, so an id that no table holds still gives a full record with the
// fallback texts ("Unknown", "No file on record." ...). Building a record changes nothing.
#pragma once
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/Texture.h"

class Game;

struct DossierRecord {
  std::string name;         ///< display name ("Unknown" when no table holds the id)
  std::string weak;         ///< the favourite food as shown ("SWEET FOOD", "SUSHI FOOD" ...)
  eng::TextureRef fav_tex;  ///< icon of the favourite food (may be null: an empty box)
  std::string story;        ///< the character's file
  std::string likes;        ///< what it likes
  eng::TextureRef tex;      ///< portrait (null when the art cannot be loaded)
  std::string appetite;     ///< "APPETITE: 5 BARS × %d BITES" (bosses: "  (BOSS ×3)" after it)
  eng::Color col;           ///< accent colour
  std::string tag;          ///< "BOSS" or "NEW GUEST"
  std::string bonus;        ///< what logging the character gives
  std::string perk;         ///< a boss's house perk name, else ""
  std::optional<std::string> cls;  ///< guest types only: the favourite food class id, or ""
  std::optional<std::string> fav;  ///< guest types only: the favourite dish id, or ""

  /// The record of a boss (kind "boss") or guest type (any other kind; callers pass "cust").
  /// With no game the texts still follow the fallbacks and the textures stay null.
  static DossierRecord build(const Game* game, const std::string& kind, const std::string& id);
};
