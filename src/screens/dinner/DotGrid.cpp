#include "screens/dinner/DotGrid.h"

#include <algorithm>
#include <utility>

#include "engine/Clock.h"
#include "engine/CollisionShape.h"
#include "engine/PhysicsMaterial.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "game/GameState.h"
#include "screens/GuestRecord.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/DotHalos.h"
#include "screens/board/StaggerGrid.h"
#include "screens/dinner/BoardGeometry.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {
/// A guest's touches of one dot closer together than this count once, ms.
constexpr uint64_t REPEAT_MS = 250;
/// Glow of a dot's pop ripple (the board's teal neon).
const Color POP_RIPPLE = Color::hex("7af0d0");

/// Switches a body's collision shapes on or off before the next physics step.
void set_shapes_disabled(eng::PhysicsBody* body, bool off) {
  for (eng::CollisionShape* s : body->shapes()) s->set_disabled(off);
}
}  // namespace

// ===== Geometry =================================================================================

double DotGrid::gap_for(double w) {
  // The width left after the bands and a 36 px margin on each side, divided by 5.
  return std::clamp((w - 2.0 * (BoardGeometry::WALL_T + 36.0)) / 5.0, 52.0, 110.0);
}

std::vector<Vec2> DotGrid::rows_for(double w, double h) {
  board::StaggerGrid grid;
  grid.gap = gap_for(w);
  grid.row_step = 0.866 * grid.gap;
  grid.x0 = BoardGeometry::WALL_T + 36.0;
  grid.x_max = w - BoardGeometry::WALL_T - BoardGeometry::LANE_W - 30.0;
  grid.y0 = BoardGeometry::TOPB + 66.0;
  grid.y_max = h - BoardGeometry::BOTTOM_KEEPOUT - 26.0;
  return grid.slots();
}

double DotGrid::_gap() const {
  return gap_for(host_.size().x);
}

bool DotGrid::covered(Vec2 pos) const {
  if (!host_.layout || !host_.covers) return false;
  const double g = _gap();
  for (const LayoutEntry& e : *host_.layout)
    if (host_.covers(e, host_.entry_pos(e), host_.entry_r(e), pos, g)) return true;
  return false;
}

Vec2 DotGrid::snap(Vec2 p) {
  if (grid_.empty()) {
    const Vec2 s = host_.size();
    grid_ = rows_for(s.x, s.y);
  }
  double best = SNAP_REACH;
  Vec2 out = p;
  for (const Vec2& q : grid_) {
    const double d = q.distance_to(p);
    if (d < best) {
      best = d;
      out = q;
    }
  }
  return out;
}

// ===== Building =================================================================================

board::DotHalos* DotGrid::halos() const {
  return eng::node_cast<board::DotHalos>(halos_.get());
}

void DotGrid::forget() {
  nodes_.clear();
  regen_.clear();
  fades_.clear();
}

void DotGrid::build() {
  for (const auto& ref : nodes_)
    if (auto* n = ref.get()) n->queue_free();
  nodes_.clear();
  if (auto* h = halos()) h->queue_free();
  halos_ = {};
  regen_.clear();
  fades_.clear();
  const Vec2 size = host_.size();
  grid_ = rows_for(size.x, size.y);
  eng::Node2D* wn = host_.layer();
  if (!wn) return;
  // One node draws every halo, under the dots' cores; it goes with the dots on a rebuild.
  auto* halo_layer = wn->add<board::DotHalos>("Halos", UILib::ring_tex());
  halo_layer->set_start(board::DotHalos::now());
  halos_ = eng::NodeRef(halo_layer);
  const Color core = Color::hex("fffdf2");
  for (const Vec2& pos : grid_) {
    if (covered(pos)) continue;
    auto* dot = wn->add<eng::StaticBody>("Dot");
    dot->set_position(pos);
    dot->set_meta("dot", true);
    dot->add_shape(eng::Shape2D::circle(DOT_R));
    dot->set_bounce_friction(0.8, eng::PhysicsMaterial::DEFAULT_FRICTION);
    // Halo: the soft ring, twinkling on its own beat (drawn by the shared halo layer).
    halo_layer->add(dot, eng::global_rng().randf_range(0.0, 1.4));
    // Core and glint.
    dot->add<BoardDraw>("Core", [core](BoardDraw& d) {
      std::vector<Vec2> disc, glint;
      for (int k = 0; k < 12; ++k) disc.push_back(Vec2::from_angle(eng::TAU * k / 12.0) * DOT_R);
      for (int k = 0; k < 8; ++k)
        glint.push_back(Vec2{-2.66, -2.85} + Vec2::from_angle(eng::TAU * k / 8.0) * (0.36 * DOT_R));
      d.draw_colored_polygon(disc, core);
      d.draw_colored_polygon(glint, {1, 1, 1, 0.9f});
    });
    nodes_.push_back(eng::NodeRef(dot));
  }
}

// ===== Sleep and regrowth =======================================================================

bool DotGrid::sleeping(const eng::Node* dot) const {
  return dot && regen_.asleep(dot->id());
}

double DotGrid::sleep_left(const eng::Node* dot) const {
  return dot ? regen_.left(dot->id()) : 0.0;
}

void DotGrid::hit(eng::StaticBody* dot, eng::RigidBody* ball) {
  if (!dot || dot->is_queued_for_deletion() || sleeping(dot)) return;
  if (GuestRecord* rec = host_.guest ? host_.guest(ball) : nullptr) {
    const uint64_t now = eng::clock().msec();
    auto it = rec->last_hit.find(dot->id());
    if (it != rec->last_hit.end() && now - it->second < REPEAT_MS) return;
    rec->last_hit[dot->id()] = now;
  }
  if (host_.bite) host_.bite(dot, ball);
  host_.ripple(dot->position(), POP_RIPPLE, 0.18, 1.55, 0.46);
  // Asleep: the guest still bounces this time; the shape goes off before the next step.
  regen_.sleep(dot->id(), REGEN);
  eng::SceneTree* tree = dot->tree();
  if (!tree) return;
  tree->call_deferred([ref = eng::Ref<eng::StaticBody>(dot)] {
    if (auto* d = ref.get()) set_shapes_disabled(d, true);
  });
  _fade_to(dot, 0.07, 0.25, eng::Trans::Linear, eng::Ease::InOut);
}

void DotGrid::tick(double d) {
  // Nothing is due on most frames: the clock looks at the earliest deadline only. A dot freed
  // meanwhile simply leaves the clock when its time comes.
  regen_.advance(d, [this](uint64_t id) {
    auto* dot = dynamic_cast<eng::StaticBody*>(eng::detail::lookup_node(id));
    eng::SceneTree* tree = dot ? dot->tree() : nullptr;
    if (!tree) return;
    tree->call_deferred([ref = eng::Ref<eng::StaticBody>(dot)] {
      if (auto* n = ref.get()) set_shapes_disabled(n, false);
    });
    _fade_to(dot, 1.0, 0.5, eng::Trans::Back, eng::Ease::Out);
    host_.ripple(dot->position(), {1, 1, 1, 0.5f}, 0.15, 1.55, 0.46);
  });
}

void DotGrid::_fade_to(eng::StaticBody* dot, double to, double secs, eng::Trans trans,
                       eng::Ease ease) {
  Fade f;
  f.dot = eng::NodeRef(dot);
  f.clock.secs = secs;
  f.to = to;
  f.trans = trans;
  f.ease = ease;
  fades_.push_back(f);
}

void DotGrid::fade(double d) {
  if (fades_.empty()) return;
  std::erase_if(fades_, [d](Fade& f) {
    auto* dot = eng::node_cast<eng::CanvasItem>(f.dot.get());
    if (!dot) return true;
    if (!f.began) {  // from where the dot stands when the fade first moves
      f.began = true;
      f.a0 = dot->modulate().a;
    }
    double used = 0.0;
    const double k = eng::Tween::ease_value(f.trans, f.ease, f.clock.step(d, used));
    Color m = dot->modulate();
    m.a = static_cast<float>(static_cast<double>(f.a0) + (f.to - f.a0) * k);
    dot->set_modulate(m);
    return f.clock.done;
  });
}

void DotGrid::redraw_halos() {
  if (auto* h = halos()) h->queue_redraw();
}
