// The object effects' hooks into the board (dinner/ObjectEffects), and the board's particle
// layer with its splinters (shared by the pegs and the puffs).
#include "engine/RigidBody.h"
#include "screens/BattleScreen.h"

using eng::Color;
using eng::Vec2;

ObjectEffects::Host BattleScreen::_objects_host() {
  return {.screen = this,
          .game = &g_,
          .pegs = &pegs,
          .layer = [this] { return world.get(); },
          .guest = [this](eng::Node* b) { return _guest(b); },
          .add_sat = [this](eng::RigidBody* b, int power) { _add_sat(b, power); },
          .burst = [this](Vec2 at, Color col) { _burst(at, col); },
          .num_pop = [this](Vec2 at, const std::string& text, int size, Color col,
                            bool coin) { _num_pop(at, text, size, col, coin); }};
}

// ===== Splinters and the particle layer (dinner/BoardFx) =======================================

BoardParticles* BattleScreen::_particles() {
  return _fx.particles(world.get());
}

void BattleScreen::_debris(Vec2 pos, Color col, double size, bool star) {
  _fx.debris(world.get(), pos, col, size, star);
}
