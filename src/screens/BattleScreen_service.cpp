// Idle service on the Dinner: guests waiting in line are seated on their own, one every
// interval the singleton sets, through the ordinary seating operation (so a full board refuses
// exactly as a tap would). Its on/off state is the singleton's and is saved when toggled.
//
// `_auto_tick` is also this group's per-frame entry: after the idle step it runs the adventure
// level's clock and keeps the adventure key current (BattleScreen_adventure.cpp).
#include <algorithm>
#include <cstdio>

#include "engine/Control.h"
#include "engine/CanvasItem.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "ui/UILib.h"

using eng::Color;

int BattleScreen::auto_seat_step(double& timer, double d, double interval,
                                 const std::function<int64_t()>& waiting,
                                 const std::function<void()>& seat) {
  timer += d;
  const double iv = std::max(0.05, interval);
  // A hair of slack, so frame steps that add up to a whole interval count it (60 x 1/60 s).
  const double due = iv - 1e-9;
  int tried = 0;
  while (tried < AUTO_MAX_PER_FRAME && timer >= due) {
    timer = std::max(0.0, timer - iv);
    if (waiting() <= 0) {
      timer = 0.0;
      break;
    }
    seat();
    ++tried;
  }
  return tried;
}

void BattleScreen::_toggle_auto() {
  Game& g = _g();
  eng::Node2D* layer = world.get();
  if (!g.auto_usable()) {
    g.sfx("click", -6.0);
    if (layer) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "AUTO SERVICE OPENS AT ACCOUNT Lv %d", Game::AUTO_USE_LEVEL);
      UILib::float_text(layer, {bw() / 2 - 190, 170}, buf, Color::hex("f07850"));
    }
    return;
  }
  g.auto_on = !g.auto_on;
  g.auto_timer = 0.0;
  g.sfx("click");
  g.save_game();
  if (layer) {
    if (g.auto_on)
      UILib::float_text(layer, {bw() / 2 - 120, 170}, "AUTO SERVICE ON", Color::hex("5aa9e6"));
    else
      UILib::float_text(layer, {bw() / 2 - 120, 170}, "auto service off", Color::hex("9a8fd0"));
  }
}

void BattleScreen::_auto_tick(double d) {
  Game& g = _g();
  // 1. Idle service that is no longer usable goes off (not saved here).
  if (g.auto_on && !g.auto_usable()) g.auto_on = false;
  // 2. Held at 0 while off, during an adventure level and while nobody waits.
  if (!g.auto_on || g.adv_active || g.customers <= 0) {
    g.auto_timer = 0.0;
  } else {
    // 3.-5. The accumulator; what is left carries over to the next frames.
    auto_seat_step(
        g.auto_timer, d, g.auto_interval(), [&g] { return g.customers; },
        [this] { _drop_customer(); });
  }
  _adv_tick(d);
}
