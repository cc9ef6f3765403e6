// The Dinner's service hooks: idle service (dinner/IdleService) and the group's per-frame entry,
// which after the idle step runs the adventure level's clock and keeps the adventure key current
// (BattleScreen_adventure.cpp).
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "screens/dinner/IdleService.h"

void BattleScreen::_toggle_auto() {
  IdleService::toggle(_g(), world.get(), bw());
}

void BattleScreen::_auto_tick(double d) {
  IdleService::tick(_g(), d, [this] { _drop_customer(); });
  _adv_tick(d);
}
