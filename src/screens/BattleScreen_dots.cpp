// The dot grid's hooks into the Dinner (the grid itself: dinner/DotGrid): the floor it leaves
// uncovered, and what a guest's fresh touch of a dot does to the guest.
#include <algorithm>

#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/StaticBody.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "screens/BattleScreen.h"

using eng::Vec2;

DotGrid::Host BattleScreen::_dots_host() {
  return {.layer = [this] { return world.get(); },
          .size = [this] { return board.size; },
          .layout = &_g().layout,
          .entry_pos = [this](const LayoutEntry& e) { return _entry_pos(e); },
          .entry_r = [this](const LayoutEntry& e) { return _entry_r(e); },
          .covers = &BattleScreen::entry_covers,
          .guest = [this](eng::Node* body) { return _guest(body); },
          .bite =
              [this](eng::StaticBody* dot, eng::RigidBody* ball) {
                _bounce_boost(ball);
                Game& g = _g();
                g.add_xp(0.01);
                const Vec2 at = dot->position();
                _bar_point(ball, 1, &at);
                g.sfx("pop", -16.0, eng::global_rng().randf_range(1.25, 1.6));
              },
          .ripple = [this](Vec2 at, eng::Color col, double from, double to,
                           double secs) { _fx.ripple(world.get(), at, col, from, to, secs); }};
}

bool BattleScreen::entry_covers(const LayoutEntry& e, Vec2 q, double er, Vec2 pos, double gap) {
  const double r = er + DOT_R + 6.0;
  if (e.table == "longboi") {
    // The long table covers a capsule along its axis, out to one gap either side of its centre.
    const Vec2 axis = Vec2::from_angle(eng::deg_to_rad(60.0 * e.rot));
    const double t = std::clamp((pos - q).dot(axis), -gap, gap);
    return pos.distance_to(q + axis * t) < 0.8 * r;
  }
  return q.distance_to(pos) < r;
}
