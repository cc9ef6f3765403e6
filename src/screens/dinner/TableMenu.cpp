#include "screens/dinner/TableMenu.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/LayoutIds.h"
#include "screens/Screen.h"
#include "screens/dinner/FloorHost.h"
#include "screens/dinner/ItemPicker.h"
#include "screens/dinner/PlacementRules.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

std::string* TableMenu::seat_of(LayoutEntry& e, int seat) {
  return seat == 1 ? &e.dish : seat == 2 ? &e.dish2 : &e.dish3;
}

TableMenu::TableMenu(const FloorHost& host, const PlacementRules& rules, const ItemPicker& picker,
                     std::function<bool()> locked)
    : host_(host), rules_(rules), picker_(picker), locked_(std::move(locked)) {}

void TableMenu::open(int i) {
  Game& g = *host_.game;
  eng::Control* screen = host_.screen;
  if (!host_.built() || i < 0 || i >= static_cast<int>(g.layout.size())) return;
  // 1. The service lock.
  if (locked_()) {
    UILib::float_text(screen, {screen->size().x / 2 - 60, screen->size().y - 300}, "WAIT",
                      Color::hex("f07850"), 38);
    return;
  }
  LayoutEntry& e = g.layout[i];
  const Vec2 at = rules_.entry_pos(e);
  eng::Control* area = host_.area();
  // 2. Repair: the entry's own wear-out, or a kind that the singleton counts as broken (both
  //    come back to service with one repair).
  if (e.broken || (!e.table.empty() && g.table_broken(e.table))) {
    const Bundle fix = Bundle::of_coins(TABLE_FIX_COST);
    if (!g.can_pay(fix)) {
      if (area) UILib::float_text(area, at - Vec2{30, 60}, "$\u2715", Color::hex("f07850"), 38);
      return;
    }
    // The repair is written first; the payment then saves once and emits state_changed.
    e.broken = false;
    e.wear = 0;
    g.table_repair(e.table);
    if (!g.pay(fix)) return;
    host_.refresh_pegs();
    char buf[32];
    std::snprintf(buf, sizeof buf, "FIXED! -%dg", TABLE_FIX_COST);
    if (area) UILib::float_text(area, at - Vec2{50, 70}, buf, Color::hex("7ec96b"), 26);
    g.sfx("levelup", -8.0, 1.3);
    return;
  }
  // The choices come back through the screen's handle: a screen gone takes nothing.
  auto scr = eng::NodeRef(screen);
  LayoutIds::assign(g.layout);
  const int64_t entry = e.id;
  // 3. An empty spot takes a table first.
  if (e.table.empty()) {
    picker_.open(screen->tree(), "Choose a Table", rules_.unplaced_tables("", i),
                 [this, scr, entry](const std::string& id) {
                   if (!scr.get() || id.empty()) return;
                   Game& gg = *host_.game;
                   const int at = LayoutIds::index_of(gg.layout, entry);
                   if (at < 0) return;
                   gg.layout[at].table = id;
                   gg.save_game();
                   host_.refresh_pegs();
                   host_.refresh_dots();
                   if (id == "longboi")
                     if (auto* a = host_.area())
                       UILib::float_text(a, rules_.entry_pos(gg.layout[at]) - Vec2{110, 80},
                                         "Double-tap the long table to ROTATE it!", UILib::CYAN);
                   open(at);
                 });
    return;
  }
  // 4. The seat: the long table's first empty seat, else the next one round.
  int seat = 1;
  const bool is_long = e.table == "longboi";
  if (is_long) {
    seat = 0;
    for (int s = 1; s <= 3; ++s)
      if (seat_of(e, s)->empty()) {
        seat = s;
        break;
      }
    if (seat == 0) {
      e.dsel = ((e.dsel < 0 ? -1 : e.dsel) + 1) % 3;
      seat = e.dsel + 1;
    }
  }
  // 5. The dishes that may go there (not the ones on the entry's other seats).
  std::vector<std::string> options = rules_.unplaced_dishes(*seat_of(e, seat), i);
  for (int s = 1; s <= 3; ++s) {
    if (s == seat || !is_long) continue;
    const std::string& other = *seat_of(e, s);
    if (!other.empty())
      options.erase(std::remove(options.begin(), options.end(), other), options.end());
  }
  // 6. Title.
  std::string title = "Choose a Dish";
  if (is_long) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Long Table \u00b7 seat %d / 3", seat);
    title = buf;
  }
  // 7. The pick.
  picker_.open(screen->tree(), title, options, [this, scr, entry, seat](const std::string& id) {
    if (!scr.get()) return;
    Game& gg = *host_.game;
    LayoutEntry* target = LayoutIds::find(gg.layout, entry);
    if (!target) return;
    *seat_of(*target, seat) = id;
    if (!id.empty()) gg.ach_bump("placed");
    gg.save_game();
    host_.refresh_pegs();
    if (!id.empty())
      if (ShellApi* shell = ShellApi::find()) shell->tutorial_notify("table_dish");
  });
}
