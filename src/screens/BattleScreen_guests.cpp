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
