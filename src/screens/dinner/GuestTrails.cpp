#include "screens/dinner/GuestTrails.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/Tween.h"
#include "screens/board/BoardDraw.h"

using eng::Color;
using eng::Vec2;

namespace {

/// Strokes a trail: clear at its oldest point, HEAD_ALPHA at its newest, added to what is under.
void draw_trail(BoardDraw& n, const std::vector<Vec2>& pts, Color col) {
  if (pts.size() < 2) return;
  std::vector<Color> cols;
  cols.reserve(pts.size());
  for (size_t i = 0; i < pts.size(); ++i)
    cols.push_back(
        col.with_alpha(static_cast<float>(GuestTrails::HEAD_ALPHA * i / (pts.size() - 1))));
  n.draw_set_blend(eng::BlendMode::Add);
  n.draw_polyline(pts, col, GuestTrails::WIDTH, &cols);
}

}  // namespace

void GuestTrails::Trail::push(Vec2 at) {
  constexpr uint32_t N = POINTS;
  const bool same = count > 0 && ring[last] == at;
  still = same ? std::min(still + 1, N) : 1;
  // The newest point goes after the last one; once full, over the oldest.
  last = count == 0 ? head : (last + 1 == N ? 0 : last + 1);
  ring[last] = at;
  if (count < N)
    ++count;
  else
    head = head + 1 == N ? 0 : head + 1;
}

std::vector<Vec2> GuestTrails::Trail::points() const {
  std::vector<Vec2> out;
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) out.push_back(ring[(head + i) % POINTS]);
  return out;
}

eng::NodeRef GuestTrails::_add_line(eng::Node2D* layer, uint64_t key, Color col) {
  auto* line = layer->add<BoardDraw>("Trail");
  line->set_z_index(Z);
  line->painter = [this, key, col](BoardDraw& n) {
    if (const Trail* t = trails_.find(key)) draw_trail(n, t->points(), col);
  };
  return eng::NodeRef(line);
}

void GuestTrails::_start_fade(Trail& t) {
  auto* bd = dynamic_cast<BoardDraw*>(t.line.get());
  if (!bd) return;
  // Keep the last shape: the points go into the painter before the entry goes.
  bd->painter = [pts = t.points(), col = t.col](BoardDraw& n) { draw_trail(n, pts, col); };
  bd->queue_redraw();
  fading_.start(bd, 0.0, FADE_S, eng::Trans::Linear, eng::Ease::InOut, true);
}

void GuestTrails::fade(double dt) {
  fading_.advance(dt);
}

void GuestTrails::tick(eng::Node2D* layer, const std::vector<eng::RigidBody*>& bodies) {
  if (!layer) return;
  ++frame_;
  size_t n_seen = 0;
  trails_.begin();
  for (eng::RigidBody* b : bodies) {
    ++n_seen;
    const uint64_t key = b->id();
    Trail* t = &trails_.at(key);
    t->frame = frame_;
    auto* line = static_cast<BoardDraw*>(t->line.get());  // the handle only ever holds a line
    if (!line) {
      t->col = Color::from_hsv(eng::global_rng().randf(), 0.65, 1.0);
      t->head = t->count = t->last = t->still = 0;
      t->line = _add_line(layer, key, t->col);
      line = static_cast<BoardDraw*>(t->line.get());
    }
    // A body at rest whose whole trail already lies on its spot adds nothing new.
    const Vec2 at = b->position();
    if (t->still == POINTS && t->ring[t->last] == at) continue;
    t->push(at);
    line->queue_redraw();
  }
  trails_.end();
  // Bodies that left: their trails fade, then go.
  if (trails_.size() == n_seen) return;
  trails_.erase_if([this](Trail& t) {
    if (t.frame == frame_) return false;
    _start_fade(t);
    return true;
  });
}
