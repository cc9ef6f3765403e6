/*
 * Spawns splinters and ripple rings on the layer passed in, each through a getter that makes its
 * drawing node on first use and reuses it while the layer stays the same.
 */
#include "screens/dinner/BoardFx.h"

#include "engine/CanvasItem.h"
#include "screens/board/BoardParticles.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/RippleLayer.h"
#include "ui/UILib.h"

using board::rnd;

BoardParticles* BoardFx::particles(eng::Node2D* layer) {
  if (!layer) return nullptr;
  auto* fx = dynamic_cast<BoardParticles*>(particles_.get());
  // After a layer change the old node is left alone and the handle moves to a new one.
  if (!fx || fx->parent() != layer) {
    fx = layer->add<BoardParticles>();
    particles_ = eng::NodeRef(fx);
  }
  return fx;
}

void BoardFx::debris(eng::Node2D* layer, eng::Vec2 pos, eng::Color col, double size, bool star) {
  BoardParticles* fx = particles(layer);
  if (!fx) return;
  const double rot0 = star ? eng::PI / 4 : rnd(0, eng::TAU);
  // With y growing downward, -180 to 0 degrees is the upper half, so pieces fly upward.
  const double ang = eng::deg_to_rad(rnd(-180, 0));
  const eng::Vec2 to = pos + eng::Vec2::from_angle(ang) * rnd(50, 130);
  fx->splinter(pos, to, col, size, rot0, rnd(-2, 2));
}

board::RippleLayer* BoardFx::ripples(eng::Node2D* layer) {
  if (!layer) return nullptr;
  board::RippleLayer* rings = ripples_.get();
  if (!rings || rings->parent() != layer) {
    rings = layer->add<board::RippleLayer>(UILib::ring_tex());
    ripples_ = rings;
  }
  return rings;
}

void BoardFx::ripple(eng::Node2D* layer, eng::Vec2 pos, eng::Color col, double from, double to,
                     double secs) {
  if (board::RippleLayer* rings = ripples(layer)) rings->ripple(pos, col, from, to, secs);
}

void BoardFx::tick(double dt) {
  // Asks the handle directly, so a tick never creates a ring layer.
  if (board::RippleLayer* rings = ripples_.get()) rings->advance(dt);
}
