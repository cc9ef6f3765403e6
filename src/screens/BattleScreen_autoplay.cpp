// Auto-play on the Dinner (its switch and clocks: dinner/AutoPlay): a board AI that seats a guest
// every 1.1 s and every 4 s improves the floor (furnishes an empty spot, lays a dish on a bare
// table, or buys a new spot). It lives as long as the screen and is never saved; it stands still
// while an adventure level runs. What a build step does is the floor editor's (dinner/SpotShop).
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "ui/UILib.h"

void BattleScreen::_toggle_autoplay() {
  if (_autoplay.toggle())
    if (auto* area = play_area.get())
      UILib::float_text(area, {bw() / 2 - 120, 200}, "AI takes over the kitchen!", UILib::GOLD);
}

bool BattleScreen::_autoplay_tick(double d) {
  bool acted = false;
  _autoplay.tick(
      d, !built || _g().adv_active,
      [this, &acted] {
        acted = true;
        _drop_customer();
      },
      [this, &acted] {
        acted = true;
        _editor.shop().autoplay_build();
      });
  return acted;
}
