#include "screens/dinner/IdleService.h"

#include <algorithm>
#include <cstdio>

#include "engine/CanvasItem.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;

int IdleService::seat_step(double& timer, double d, double interval,
                           const std::function<int64_t()>& waiting,
                           const std::function<void()>& seat) {
  timer += d;
  const double iv = std::max(0.05, interval);
  // A hair of slack, so frame steps that add up to a whole interval count it (60 x 1/60 s).
  const double due = iv - 1e-9;
  int tried = 0;
  while (tried < MAX_PER_FRAME && timer >= due) {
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

void IdleService::toggle(Game& g, eng::Node2D* layer, double w) {
  if (!g.auto_usable()) {
    g.sfx("click", -6.0);
    if (layer) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "AUTO SERVICE OPENS AT ACCOUNT Lv %d", Game::AUTO_USE_LEVEL);
      UILib::float_text(layer, {w / 2 - 190, 170}, buf, Color::hex("f07850"));
    }
    return;
  }
  g.auto_on = !g.auto_on;
  g.auto_timer = 0.0;
  g.sfx("click");
  g.save_game();
  if (layer) {
    if (g.auto_on)
      UILib::float_text(layer, {w / 2 - 120, 170}, "AUTO SERVICE ON", Color::hex("5aa9e6"));
    else
      UILib::float_text(layer, {w / 2 - 120, 170}, "auto service off", Color::hex("9a8fd0"));
  }
}

void IdleService::tick(Game& g, double d, const std::function<void()>& seat) {
  // 1. Idle service that is no longer usable goes off (not saved here).
  if (g.auto_on && !g.auto_usable()) g.auto_on = false;
  // 2. Held at 0 while off, during an adventure level and while nobody waits.
  if (!g.auto_on || g.adv_active || g.customers <= 0) {
    g.auto_timer = 0.0;
    return;
  }
  // 3.-5. The accumulator; what is left carries over to the next frames.
  seat_step(
      g.auto_timer, d, g.auto_interval(), [&g] { return g.customers; }, seat);
}
