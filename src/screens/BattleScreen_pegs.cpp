// The peg builder's hooks into the Dinner (the builder itself: dinner/PegBuilder; resting scales,
// pops and wobbles: dinner/ScaleTags): the board layer, the floor and the board's splinters.
#include "screens/BattleScreen.h"

using eng::Color;
using eng::Vec2;

PegBuilder::Host BattleScreen::_pegs_host() {
  return {.layer = [this] { return world.get(); },
          .game = &_g(),
          .pegs = &pegs,
          .hazards = &_hazards,
          .scale = &_scale,
          .entry_pos = [this](const LayoutEntry& e) { return _entry_pos(e); },
          .gap = [this] { return _dot_gap(); },
          .neon = NEON_A,
          .debris = [this](Vec2 at, Color col, double size,
                           bool star) { _debris(at, col, size, star); },
          .burst = [this](Vec2 at, Color col) { _burst(at, col); },
          .ripple = [this](Vec2 at, eng::Color col, double from, double to,
                           double secs) { _fx.ripple(world.get(), at, col, from, to, secs); }};
}
