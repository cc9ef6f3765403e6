// The dot grid of the Dinner board: white dots on a hexagonal grid that bounce a guest, give it
// one bite and then sleep (fade, let guests through) for DOT_REGEN seconds before growing back.
// Dots under furniture are not built; placed and dragged pieces snap onto the grid.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Area.h"
#include "engine/Clock.h"
#include "engine/CollisionShape.h"
#include "engine/Label.h"
#include "engine/PhysicsMaterial.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "screens/BattleScreen.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardSprite.h"
#include "screens/board/DotHalos.h"
#include "screens/board/StaggerGrid.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

double BattleScreen::dot_gap_for(double w) {
  // The width left after the bands and a 36 px margin on each side, divided by 5.
  return std::clamp((w - 2.0 * (WALL_T + 36.0)) / 5.0, 52.0, 110.0);
}

std::vector<Vec2> BattleScreen::dot_rows_for(double w, double h) {
  board::StaggerGrid grid;
  grid.gap = dot_gap_for(w);
  grid.row_step = 0.866 * grid.gap;
  grid.x0 = WALL_T + 36.0;
  grid.x_max = w - WALL_T - LANE_W - 30.0;
  grid.y0 = TOPB + 66.0;
  grid.y_max = h - BOTTOM_KEEPOUT - 26.0;
  return grid.slots();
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

bool BattleScreen::_dot_covered(Vec2 pos) const {
  const double g = _dot_gap();
  for (const LayoutEntry& e : _g().layout)
    if (entry_covers(e, _entry_pos(e), _entry_r(e), pos, g)) return true;
  return false;
}

Vec2 BattleScreen::_snap_to_dot(Vec2 p) {
  if (dot_grid.empty()) dot_grid = _dot_rows();
  double best = 76.0;
  Vec2 out = p;
  for (const Vec2& q : dot_grid) {
    const double d = q.distance_to(p);
    if (d < best) {
      best = d;
      out = q;
    }
  }
  return out;
}

void BattleScreen::_build_dots() {
  for (const auto& ref : dot_nodes)
    if (auto* n = ref.get()) n->queue_free();
  dot_nodes.clear();
  if (auto* h = dot_halos.get()) h->queue_free();
  dot_halos = {};
  dot_regen.clear();
  dot_grid = _dot_rows();
  eng::Node2D* wn = world.get();
  if (!wn) return;
  // One node draws every halo, under the dots' cores; it goes with the dots on a rebuild.
  auto* halos = wn->add<board::DotHalos>("Halos", UILib::ring_tex());
  halos->set_start(board::DotHalos::now());
  dot_halos = eng::Ref<board::DotHalos>(halos);
  const Color core = Color::hex("fffdf2");
  for (const Vec2& pos : dot_grid) {
    if (_dot_covered(pos)) continue;
    auto* dot = wn->add<eng::StaticBody>("Dot");
    dot->set_position(pos);
    dot->set_meta("dot", true);
    dot->add_shape(eng::Shape2D::circle(DOT_R));
    dot->set_bounce_friction(0.8, eng::PhysicsMaterial::DEFAULT_FRICTION);
    // Halo: the soft ring, twinkling on its own beat (drawn by the shared halo layer).
    if (halos) halos->add(dot, eng::global_rng().randf_range(0.0, 1.4));
    // Core and glint.
    auto* face = dot->add<BoardDraw>("Core", [core](BoardDraw& d) {
      std::vector<Vec2> disc, glint;
      for (int k = 0; k < 12; ++k) disc.push_back(Vec2::from_angle(eng::TAU * k / 12.0) * DOT_R);
      for (int k = 0; k < 8; ++k)
        glint.push_back(Vec2{-2.66, -2.85} + Vec2::from_angle(eng::TAU * k / 8.0) * (0.36 * DOT_R));
      d.draw_colored_polygon(disc, core);
      d.draw_colored_polygon(glint, {1, 1, 1, 0.9f});
    });
    (void)face;
    dot_nodes.push_back(eng::NodeRef(dot));
  }
}

bool BattleScreen::_dot_sleeping(const eng::Node* dot) const {
  return dot && dot_regen.count(dot->id()) != 0;
}

namespace {
/// Switches a body's collision shapes on or off before the next physics step.
void set_shapes_disabled(eng::PhysicsBody* body, bool off) {
  for (eng::CollisionShape* s : body->shapes()) s->set_disabled(off);
}
}  // namespace

void BattleScreen::_dot_hit(eng::StaticBody* dot, eng::RigidBody* ball) {
  if (!dot || dot->is_queued_for_deletion() || _dot_sleeping(dot)) return;
  if (GuestRecord* rec = _guest(ball)) {
    const uint64_t now = eng::clock().msec();
    auto it = rec->last_hit.find(dot->id());
    if (it != rec->last_hit.end() && now - it->second < 250) return;
    rec->last_hit[dot->id()] = now;
  }
  _bounce_boost(ball);
  Game& g = _g();
  g.add_xp(0.01);
  const Vec2 at = dot->position();
  _bar_point(ball, 1, &at);
  g.sfx("pop", -16.0, eng::global_rng().randf_range(1.25, 1.6));
  UILib::ripple(world.get(), at, NEON_A, 0.18);
  // Asleep: the guest still bounces this time; the shape goes off before the next step.
  dot_regen[dot->id()] = DOT_REGEN;
  tree()->call_deferred([ref = eng::Ref<eng::StaticBody>(dot)] {
    if (auto* d = ref.get()) set_shapes_disabled(d, true);
  });
  auto tw = tree()->create_tween(dot);
  tw->tween_property(dot, "modulate:a", 0.07, 0.25);
}

void BattleScreen::_dots_tick(double d) {
  if (dot_regen.empty()) return;
  std::vector<uint64_t> woken;
  // A sleeping dot costs one subtraction a frame; it is looked up only when it wakes (a dot
  // freed meanwhile simply leaves the list then).
  for (auto& [id, left] : dot_regen) {
    left -= d;
    if (left > 0) continue;
    woken.push_back(id);
    auto* dot = dynamic_cast<eng::StaticBody*>(eng::detail::lookup_node(id));
    if (!dot) continue;
    tree()->call_deferred([ref = eng::Ref<eng::StaticBody>(dot)] {
      if (auto* n = ref.get()) set_shapes_disabled(n, false);
    });
    auto tw = tree()->create_tween(dot);
    tw->tween_property(dot, "modulate:a", 1.0, 0.5).trans(eng::Trans::Back).ease(eng::Ease::Out);
    UILib::ripple(world.get(), dot->position(), {1, 1, 1, 0.5f}, 0.15);
  }
  for (uint64_t id : woken) dot_regen.erase(id);
}
