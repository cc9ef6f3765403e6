// The object effects' hooks into the board (dinner/ObjectEffects), and the board's particle
// layer with its splinters (shared by the pegs and the puffs).
#include "engine/RigidBody.h"
#include "screens/BattleScreen.h"
#include "screens/board/BoardParticles.h"
#include "screens/board/BoardRandom.h"

using board::rnd;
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

// ===== Splinters and the particle layer =========================================================

BoardParticles* BattleScreen::_particles() {
  eng::Node2D* wn = world.get();
  if (!wn) return nullptr;
  auto* layer = dynamic_cast<BoardParticles*>(_particle_layer.get());
  if (!layer || layer->parent() != wn) {
    layer = wn->add<BoardParticles>();
    _particle_layer = eng::NodeRef(layer);
  }
  return layer;
}

void BattleScreen::_debris(Vec2 pos, Color col, double size, bool star) {
  BoardParticles* layer = _particles();
  if (!layer) return;
  const double rot0 = star ? eng::PI / 4 : rnd(0, eng::TAU);
  const double ang = eng::deg_to_rad(rnd(-180, 0));
  const Vec2 to = pos + Vec2::from_angle(ang) * rnd(50, 130);
  layer->splinter(pos, to, col, size, rot0, rnd(-2, 2));
}
