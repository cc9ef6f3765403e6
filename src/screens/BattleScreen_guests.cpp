// Hooks of the guest and service code on the Dinner board: seating and spawning guests, the
// bounce rule, the five-bar meter and the exit payout, waves, idle service, auto-play, the plate
// menu and the board's touch handling. The board frame calls each of them at its fixed place
// (see BattleScreen.cpp); until a hook's full behaviour is in, it does the least that keeps the
// board sound: nothing, or letting an exiting body go.
#include "engine/RigidBody.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"

GuestRecord* BattleScreen::_guest(eng::Node* body) {
  if (!body) return nullptr;
  auto it = guests.find(body->id());
  return it == guests.end() ? nullptr : &it->second;
}

void BattleScreen::_drop_customer() {}

eng::RigidBody* BattleScreen::_spawn_ball(const std::string& /*boss_kind*/) {
  return nullptr;
}

void BattleScreen::_on_slot_entered(eng::Node* body, int /*hole*/) {
  // A body that has exited is dealt with once: it is marked and leaves the board.
  if (!body || body->has_meta("done")) return;
  body->set_meta("done", true);
  guests.erase(body->id());
  body->queue_free();
}

void BattleScreen::_bounce_boost(eng::RigidBody* /*ball*/) {}
void BattleScreen::_bar_point(eng::RigidBody* /*ball*/, int /*amount*/, const eng::Vec2* /*at*/) {}
void BattleScreen::_bars_vis_tick() {}
void BattleScreen::_bars_tutorial() {}
void BattleScreen::_autoplay_tick(double /*d*/) {}
void BattleScreen::_auto_tick(double /*d*/) {}
void BattleScreen::_wave_tick() {}
void BattleScreen::_build_wave_hud(double /*w*/) {}
void BattleScreen::_adv_countdown() {}
void BattleScreen::_plate_menu() {}
void BattleScreen::_open_table_menu(int /*i*/) {}
void BattleScreen::_area_input(const eng::InputEvent& /*ev*/) {}
void BattleScreen::_toggle_autoplay() {
  autoplay = !autoplay;
}
void BattleScreen::_upgrade_dinner() {}
void BattleScreen::_toggle_auto() {}
