// The exit holes' wiring on the Dinner: the row itself (posts, triggers, capsules and
// multipliers) is the DinnerHoles part; the screen rebuilds it from the singleton's holes and
// hands every guest that enters one to its exit handler.
#include "engine/PhysicsBody.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"

int BattleScreen::_slot_mult(int i, int n) const {
  return _g().hole_mult(i, n);
}

void BattleScreen::_refresh_slots() {
  Game& g = _g();
  g.sync_slots();  // brings the holes up to date; the answer does not matter here
  DinnerHoles::Setup setup;
  setup.layer = world.get();
  setup.size = board.size;
  setup.game = &g;
  setup.on_enter = [this](eng::PhysicsBody* body, int i) { _on_slot_entered(body, i); };
  setup.owner = this;
  setup.sway = &_sway;
  holes.build(setup);
}
