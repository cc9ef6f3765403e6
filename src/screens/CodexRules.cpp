/*
 * Stateless rules that turn the Codex's tab, counts and records into texts and colours; an unknown
 * tab, list or kind is treated as the guests' one.
 */
#include "screens/CodexRules.h"

#include <cstdio>

#include "ui/UILib.h"

std::string CodexRules::mode_for_tab(const std::string& tab) {
  return tab == MODE_BOSSES ? MODE_BOSSES : MODE_CUSTOMERS;
}

std::string CodexRules::kind_for_mode(const std::string& mode) {
  return mode == MODE_BOSSES ? "boss" : "cust";
}

std::string CodexRules::head_line(const Game::CodexCounts& c, double sat_mult) {
  char buf[160];
  // The casts make each argument match %lld whatever integer type the counts have, and snprintf
  // cuts the line at the buffer's size instead of overrunning it.
  std::snprintf(buf, sizeof buf,
                "Guests %lld/%lld  \u00b7  Bosses %lld/%lld  \u00b7  satiation +%lld%%",
                static_cast<long long>(c.cust), static_cast<long long>(c.cust_max),
                static_cast<long long>(c.boss), static_cast<long long>(c.boss_max),
                static_cast<long long>(Game::sat_bonus_pct(sat_mult)));
  return buf;
}

std::string CodexRules::tile_line(const std::string& kind, bool logged, int guest_lvl,
                                  int account_level) {
  const bool boss = kind == "boss";
  if (logged) return boss ? "+5% sat \u00b7 perk" : "+1% satiation";
  // With a guest of level 7, a player at level 5 reads "arrives at Lv 7"; at level 7 the test
  // fails and the last line applies.
  if (!boss && guest_lvl > account_level) return "arrives at Lv " + std::to_string(guest_lvl);
  return "not analysed yet";
}

std::string CodexRules::shown_name(const std::optional<DossierRecord>& d, bool logged) {
  if (!logged || !d || d->name.empty()) return "???";
  return UILib::upper(d->name);
}

eng::Color CodexRules::accent(const std::optional<DossierRecord>& d) {
  return d ? d->col : GREEN;
}
