// CodexRules: the Codex's texts and choices that need no widgets: which list a remembered tab
// opens, the count line at the top, a tile's small line, and the name and accent a tile or
// dossier shows. The dossier record comes from the shell; without a shell there is none
// (std::nullopt) and every rule falls back to "???", the green accent and empty texts.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "game/Game.h"
#include "shell/DossierRecord.h"

class CodexRules {
 public:
  CodexRules() = delete;
  /// The two lists, also the values the Codex writes into Game::codex_tab.
  static constexpr const char* MODE_CUSTOMERS = "customers";
  static constexpr const char* MODE_BOSSES = "bosses";
  /// Accent of a record without a colour, and of the "LOGGED BONUS" heading.
  static constexpr eng::Color GREEN = eng::Color::rgb8(0x7e, 0xc9, 0x6b);
  /// Accent of an entry not logged yet.
  static constexpr eng::Color UNLOGGED = eng::Color::rgb8(0x6b, 0x64, 0x86);

  /// The list a remembered tab opens: bosses for "bosses", guests for any other value.
  static std::string mode_for_tab(const std::string& tab);
  /// The kind of dossier ("boss" or "cust") of a list.
  static std::string kind_for_mode(const std::string& mode);
  /// "Guests %d/%d  ·  Bosses %d/%d  ·  satiation +%d%%" of the counts and the codex factor.
  static std::string head_line(const Game::CodexCounts& c, double sat_mult);
  /// A tile's small line: "+5% sat · perk" (logged boss), "+1% satiation" (logged guest),
  /// "arrives at Lv %d" (unlogged guest of a level above the player's), else "not analysed yet".
  static std::string tile_line(const std::string& kind, bool logged, int guest_lvl,
                               int account_level);
  /// The name on a tile or dossier: the record's name in capitals when logged ("???" when
  /// there is no record or it has no name), "???" otherwise.
  static std::string shown_name(const std::optional<DossierRecord>& d, bool logged);
  /// The record's colour, green without a record.
  static eng::Color accent(const std::optional<DossierRecord>& d);
};
