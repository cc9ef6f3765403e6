/*
 * Shows upgrades and floors as rows in one scrolled list and sells them through `Game`.
 * `_build_body()` makes the list, and `_refresh()` fills it from the current state, with `_row()`
 * and `_floor_row()` each adding one row. The press handlers call the game first and, on success,
 * schedule another `_refresh()`. Rows are never changed in place, so whatever a row has captured
 * or printed holds only until that rebuild.
 */
#include "screens/RestaurantScreen.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/StyleBoxFlat.h"
#include "game/Game.h"
#include "screens/ShopRows.h"
#include "ui/UILib.h"

using eng::Color;

namespace {
const Color YELLOW = Color::hex("f5c93d");
const Color GREEN = Color::hex("7ec96b");
const Color GREY = Color::hex("6b628f");
const Color CORAL = Color::hex("f07850");

// The one line a floor's detail card gives its trait (the floor rows never show it).
const char* floor_effect(const std::string& fid) {
  // Only these two ids have a text of their own; any other id, a newly added floor included, gets
  // the last line.
  if (fid == "rubber") return "+8% bounciness";
  if (fid == "velvet") return "+5% satisfaction";
  return "the original vibe";
}

// `int64_t` is not `long long` on every platform, so values are cast to match `%lld`.
long long ll(int64_t v) {
  return static_cast<long long>(v);
}
}  // namespace

// Looked up by name on each call. It gives null when there is no such column, and each caller then
// returns without building anything.
eng::VBoxContainer* RestaurantScreen::_list() const {
  return dynamic_cast<eng::VBoxContainer*>(find_child("List", true));
}

std::string RestaurantScreen::floor_detail(const std::string& fid) {
  const auto& f = Game::FLOORS[fid];
  char buf[400];
  std::snprintf(buf, sizeof buf,
                "%s\n\n%s\nNeeds account Lv %d and %lld gold.\nHOLD any button for the details!",
                f.name.c_str(), floor_effect(fid), f.lv, ll(f.cost));
  return buf;
}

// Reads level and cost at the time of the call, so the text describes that moment and does not
// follow later purchases.
std::string RestaurantScreen::upgrade_detail(const Game& g, const std::string& key) {
  const auto& u = Game::RESTO_UPS[key];
  Bundle c = g.resto_cost(key);
  char buf[600];
  std::snprintf(buf, sizeof buf,
                "%s\n\nLevel %lld of %lld - costs %lld gold and %lld materials.\n(HOLD any "
                "button for its details!)",
                ShopRows::single_pct(u.desc).c_str(), ll(g.resto_lvl(key)), ll(Game::RESTO_MAX),
                ll(c.coins), ll(c.materials));
  return buf;
}

void RestaurantScreen::_build_body(eng::VBoxContainer* body) {
  if (auto* t = dynamic_cast<eng::Label*>(body->find_child("Title"))) {
    t->set_font_color(UILib::GOLD);
    t->set_font_size(40);
  }
  ShopRows::text(body, "Intro", "Permanent boosts for your whole diner!", 18, {1, 1, 1, 1}, true,
                 true);
  // Has to come before `_refresh()`, which finds the column by name and does nothing when it is
  // absent.
  ShopRows::scroll_list(body, 12);
  _refresh();
}

void RestaurantScreen::_refresh() {
  eng::VBoxContainer* list = _list();
  if (!list) return;
  // The rows are cleared and built again as a whole, so this must not run inside the press handler
  // of a key that sits in one of them.
  list->queue_free_children();
  for (const auto& u : Game::RESTO_UPS) _row(u.id);
  ShopRows::text(list, "FloorsHeader", "— Floors (late game!) —", 22, Color::hex("c88ae0"), false,
                 true);
  for (const auto& f : Game::FLOORS) _floor_row(f.id);
}

void RestaurantScreen::_row(const std::string& key) {
  Game* g = game();
  eng::VBoxContainer* list = _list();
  if (!g || !list) return;
  const auto& u = Game::RESTO_UPS[key];
  eng::HBoxContainer* row = ShopRows::row(
      list, "Up_" + key, UILib::chunky_style(UILib::lightened(UILib::BG, 0.12), 16, 4));
  eng::VBoxContainer* texts = ShopRows::texts(row);
  ShopRows::text(texts, "Name", u.name, 25, {1, 1, 1, 1}, true);
  int64_t lvl = g->resto_lvl(key);
  // A level above the maximum counts as maxed too. The row then shows no price, and its key is
  // grey and disabled.
  bool maxed = lvl >= Game::RESTO_MAX;
  std::string line = "MAXED OUT!";
  if (!maxed) {
    Bundle c = g->resto_cost(key);
    char buf[200];
    std::snprintf(buf, sizeof buf, "Lv %lld/%lld  ·  %lld gold · %lld mats", ll(lvl),
                  ll(Game::RESTO_MAX), ll(c.coins), ll(c.materials));
    line = buf;
  }
  ShopRows::text(texts, "Level", line, 17, YELLOW, true);
  eng::Button* b = ShopRows::key(row, "Up", maxed ? "MAX!" : "UP!", maxed ? GREY : GREEN, 30,
                                 {172, 120}, UILib::IC_COIN);
  b->set_disabled(maxed);
  // The card's text is made now, with the row. The rebuild after a purchase is what brings it to
  // the next level's costs.
  UILib::hold_info(b, upgrade_detail(*g, key));
  b->pressed.connect([this, key] { _press_up(key); }, b);
}

void RestaurantScreen::_floor_row(const std::string& fid) {
  Game* g = game();
  eng::VBoxContainer* list = _list();
  if (!g || !list) return;
  const auto& f = Game::FLOORS[fid];
  bool active = g->floor_id == fid;
  bool owned = g->floor_owned(fid);
  eng::HBoxContainer* row =
      ShopRows::row(list, "Floor_" + fid,
                    UILib::chunky_style(UILib::lightened(UILib::BG, active ? 0.16 : 0.08), 16, 4));
  eng::VBoxContainer* texts = ShopRows::texts(row);
  ShopRows::text(texts, "Name", f.name + (active ? "  ✓" : ""), 25, {1, 1, 1, 1}, true);
  // For a floor that is not owned, the price and level written below replace this text. An owned
  // one reads "in use" or "ready to lay", and the caption of the key follows the same two flags.
  std::string state = active ? "in use" : owned ? "ready to lay" : "";
  if (!owned) {
    char buf[120];
    std::snprintf(buf, sizeof buf, "%lldg  ·  Lv %d", ll(f.cost), f.lv);
    state = buf;
  }
  ShopRows::text(texts, "State", state, 17, YELLOW, true);
  eng::Button* b = ShopRows::key(row, "Floor",
                                 active  ? "ON"
                                 : owned ? "USE"
                                         : "BUY",
                                 active ? GREY : GREEN, 28, {160, 112}, UILib::IC_COIN);
  b->set_disabled(active);
  UILib::hold_info(b, floor_detail(fid));
  // `owned` is the value from when the row was built and decides whether a press lays the floor or
  // buys it. It stays right because a purchase rebuilds the list, and the new key then carries
  // true.
  b->pressed.connect([this, fid, owned] { _press_floor(fid, owned); }, b);
}

void RestaurantScreen::_say(const std::string& text, Color color) {
  eng::Vec2 vp = UILib::vp_size(this);
  // The text starts 160 px left of the middle: in a view 720 px wide, at x = 200.
  UILib::float_text(this, {vp.x * 0.5 - 160, 180}, text, color);
}

void RestaurantScreen::_press_up(const std::string& key) {
  Game* g = game();
  if (!g) return;
  if (!g->resto_buy(key)) {
    _say("Can't afford!", CORAL);
    return;
  }
  _say(Game::RESTO_UPS[key].name + " upgraded!", UILib::GOLD);
  // The rebuild discards the row whose key is being pressed, so it waits until the handler is
  // over. The deferred call captures no `key`, which is a reference and may be gone by then.
  ShopRows::later(this, [this] { _refresh(); });
}

void RestaurantScreen::_press_floor(const std::string& fid, bool owned) {
  Game* g = game();
  if (!g) return;
  if (owned) {
    // A floor the game declines to lay changes nothing, so there is no message and no rebuild.
    if (g->floor_use(fid)) ShopRows::later(this, [this] { _refresh(); });
    return;
  }
  if (!g->floor_buy(fid)) {
    const auto& f = Game::FLOORS[fid];
    char buf[120];
    // One message covers both conditions, as `floor_buy()` answers only yes or no and does not
    // tell which of the two failed.
    std::snprintf(buf, sizeof buf, "Needs Lv %d and %lld gold!", f.lv, ll(f.cost));
    _say(buf, CORAL);
    return;
  }
  _say("New floor installed!", UILib::GOLD);
  ShopRows::later(this, [this] { _refresh(); });
}
