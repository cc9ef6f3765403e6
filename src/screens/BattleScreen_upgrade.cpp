// The Dinner upgrade: gold for one Dinner level, which raises the exit holes' multipliers (the
// singleton's `hole_mult` follows `dinner_lvl`). The gold goes through the economy core, which
// saves once and emits state_changed, so the top bar shows the new balance at once.
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "ui/UILib.h"

using eng::Color;

void BattleScreen::_upgrade_dinner() {
  Game& g = _g();
  eng::Control* area = play_area.get();
  if (g.dinner_maxed()) {
    if (area) UILib::float_text(area, {bw() / 2 - 40, 200}, "MAX", UILib::GOLD, 40);
    return;
  }
  const int64_t cost = g.dinner_up_cost();
  const Bundle price = Bundle::of_coins(cost);
  if (!g.can_pay(price)) {
    if (area) UILib::float_text(area, {bw() / 2 - 40, 200}, "$\u2715", Color::hex("f07850"), 40);
    return;
  }
  // The level is raised first so that the one save the payment writes holds both.
  g.dinner_lvl += 1;
  if (!g.pay(price)) {
    g.dinner_lvl -= 1;
    return;
  }
  if (built) _refresh_slots();
  if (area) UILib::float_text(area, {bw() / 2 - 90, 210}, "DINNER UP!", UILib::GOLD, 40);
  _shake(0.3);
}
