// Auto-play on the Dinner (its switch and clocks: dinner/AutoPlay): a board AI that seats a guest
// every 1.1 s and every 4 s improves the floor (furnishes an empty spot, lays a dish on a bare
// table, or buys a new spot). It lives as long as the screen and is never saved; it stands still
// while an adventure level runs.
//
// It changes the floor while guests are on the board: a new spot is only appended to the
// layout and never moves the others, and furnishing writes the entry in place. A spot is placed
// with the small room of an empty pad, so a big table could reach over its neighbours: the AI
// furnishes a spot only with a table that still keeps clear of them and of the edges there (the
// placement rules of a dragged piece), so the floor it leaves is always a valid layout. It buys
// a spot only when it holds a table that fits there, so its gold never goes on an empty pad.
#include <cstdio>

#include "engine/Random.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "screens/BattleScreen.h"
#include "ui/UILib.h"

using eng::Vec2;

namespace {
/// The ids offered, without the empty id.
std::vector<std::string> without_empty(std::vector<std::string> ids) {
  std::erase(ids, std::string());
  return ids;
}
}  // namespace

std::vector<std::string> BattleScreen::_fitting_tables(int i, std::vector<std::string> ids) {
  auto& lay = _g().layout;
  if (i < 0 || i >= static_cast<int>(lay.size())) return {};
  const std::string keep = lay[i].table;
  const Vec2 at = _entry_pos(lay[i]);
  std::erase_if(ids, [&](const std::string& id) {
    lay[i].table = id;
    return !_valid_pos(i, at);
  });
  lay[i].table = keep;
  return ids;
}

void BattleScreen::_toggle_autoplay() {
  if (_autoplay.toggle())
    if (auto* area = play_area.get())
      UILib::float_text(area, {bw() / 2 - 120, 200}, "AI takes over the kitchen!", UILib::GOLD);
}

void BattleScreen::_autoplay_tick(double d) {
  _autoplay.tick(
      d, !built || _g().adv_active, [this] { _drop_customer(); }, [this] { _autoplay_build(); });
}

void BattleScreen::_autoplay_build() {
  Game& g = _g();
  auto& rng = eng::global_rng();
  eng::Control* area = play_area.get();
  const int n = static_cast<int>(g.layout.size());
  // a. Furnish the first empty spot that some table may go on.
  for (int i = 0; i < n; ++i) {
    if (!g.layout[i].table.empty()) continue;
    const auto ids = _fitting_tables(i, without_empty(_unplaced_tables("", i)));
    if (ids.empty()) continue;
    const std::string pick = ids[rng.pick_index(ids.size())];
    g.layout[i].table = pick;
    g.save_game();
    _refresh_pegs();
    _refresh_dots();
    if (area) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "AI: new %s!", pick.c_str());
      UILib::float_text(area, _entry_pos(g.layout[i]) - Vec2{70, 60}, buf, UILib::CYAN);
    }
    return;
  }
  // b. Lay a dish on the first bare table that some dish may go on.
  for (int i = 0; i < n; ++i) {
    const LayoutEntry& e = g.layout[i];
    if (e.table.empty() || !e.dish.empty()) continue;
    const auto ids = without_empty(_unplaced_dishes("", i));
    if (ids.empty()) continue;
    g.layout[i].dish = ids[rng.pick_index(ids.size())];
    g.save_game();
    _refresh_pegs();
    if (area)
      UILib::float_text(area, _entry_pos(g.layout[i]) - Vec2{60, 60}, "AI: fresh food!",
                        UILib::GOLD);
    return;
  }
  // c. Take the free first spot always. Buy a further spot when the gold, the materials and the
  //    level allow it, but only one it can fill: every spot on the floor is furnished already,
  //    and some table still in stock keeps clear of the others where the new spot would stand.
  if (g.layout.empty()) {
    _buy_space();
    return;
  }
  for (const LayoutEntry& e : g.layout)
    if (e.table.empty()) return;
  const SpaceCost cost = g.space_cost();
  const bool may_buy = g.can_pay(Bundle{.coins = cost.coins, .materials = cost.materials}) &&
                       g.account_level >= cost.level && g.spaces_owned < Game::MAX_SPACES;
  if (may_buy && _can_fill_new_spot()) _buy_space();
}

bool BattleScreen::_can_fill_new_spot() {
  Game& g = _g();
  Vec2 p;
  if (!_new_spot_pos(&p)) return false;
  LayoutEntry pad;
  pad.x = p.x / bw();
  pad.y = p.y / bh();
  g.layout.push_back(pad);
  const int i = static_cast<int>(g.layout.size()) - 1;
  const bool fills = !_fitting_tables(i, without_empty(_unplaced_tables("", i))).empty();
  g.layout.pop_back();
  return fills;
}
