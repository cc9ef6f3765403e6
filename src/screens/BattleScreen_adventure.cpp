// The Dinner's hooks for the adventure level's run (dinner/AdventureRun): the board layer, the
// play area, guests seated and sent off, and the board's effects.
#include "engine/CanvasItem.h"
#include "engine/Control.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"

AdventureRun::Host BattleScreen::_adventure_host() {
  return {.screen = this,
          .game = &g_,
          .hazards = &_hazards,
          .bosses = &_bosses,
          .marks = &_service.marks(),
          .layer = [this] { return world.get(); },
          .area = [this] { return play_area.get(); },
          .board_size =
              [this] {
                return eng::Vec2{bw(), bh()};
              },
          .seat_guest = [this] { return _spawn_ball(""); },
          .guest = [this](eng::Node* b) { return _guest(b); },
          .bodies = [this] { return _balls(); },
          .sink = [this](eng::RigidBody* b) { _sink(b); },
          .add_machete = [this](eng::RigidBody* b) { _add_machete(b); },
          .refresh_pegs = [this] { _refresh_pegs(); },
          .exit_text_at = [this](eng::Vec2 at) { return _exit_text_at(at); },
          .burst = [this](eng::Vec2 at, eng::Color c) { _burst(at, c); },
          .xp_particles = [this](eng::Vec2 at) { _xp_particles(at); }};
}
