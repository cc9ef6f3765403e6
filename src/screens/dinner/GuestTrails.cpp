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

eng::NodeRef GuestTrails::_add_line(eng::Node2D* layer, uint64_t key, Color col) {
  auto* line = layer->add<BoardDraw>("Trail");
  line->set_z_index(Z);
  line->painter = [this, key, col](BoardDraw& n) {
    auto it = trails_.find(key);
    if (it != trails_.end()) draw_trail(n, it->second.pts, col);
  };
  return eng::NodeRef(line);
}

void GuestTrails::_start_fade(Trail& t) {
  auto* bd = dynamic_cast<BoardDraw*>(t.line.get());
  if (!bd) return;
  // Keep the last shape: the points go into the painter before the entry goes.
  bd->painter = [pts = t.pts, col = t.col](BoardDraw& n) { draw_trail(n, pts, col); };
  bd->queue_redraw();
  Fade f;
  f.line = t.line;
  f.clock.secs = FADE_S;
  fading_.push_back(f);
}

void GuestTrails::fade(double dt) {
  if (fading_.empty()) return;
  std::erase_if(fading_, [dt](Fade& f) {
    auto* line = eng::node_cast<eng::CanvasItem>(f.line.get());
    if (!line) return true;
    if (!f.began) {
      f.began = true;
      f.a0 = line->modulate().a;
    }
    double used = 0.0;
    const double t = f.clock.step(dt, used);
    const double k = eng::Tween::ease_value(eng::Trans::Linear, eng::Ease::InOut, t);
    Color m = line->modulate();
    m.a = static_cast<float>(static_cast<double>(f.a0) + (0.0 - f.a0) * k);
    line->set_modulate(m);
    if (!f.clock.done) return false;
    line->queue_free();
    return true;
  });
}

void GuestTrails::tick(eng::Node2D* layer, const std::vector<eng::RigidBody*>& bodies) {
  if (!layer) return;
  ++frame_;
  size_t n_seen = 0;
  for (eng::RigidBody* b : bodies) {
    ++n_seen;
    Trail& t = trails_[b->id()];
    t.frame = frame_;
    if (!t.line.valid()) {
      t.col = Color::from_hsv(eng::global_rng().randf(), 0.65, 1.0);
      t.pts.clear();
      t.line = _add_line(layer, b->id(), t.col);
    }
    // A body at rest whose whole trail already lies on its spot adds nothing new.
    const Vec2 at = b->position();
    if (t.pts.size() == POINTS && t.pts.front() == at && t.pts.back() == at &&
        std::all_of(t.pts.begin(), t.pts.end(), [at](Vec2 q) { return q == at; }))
      continue;
    t.pts.push_back(at);
    while (t.pts.size() > POINTS) t.pts.erase(t.pts.begin());
    if (auto* l = eng::node_cast<eng::CanvasItem>(t.line.get())) l->queue_redraw();
  }
  // Bodies that left: their trails fade, then go.
  if (trails_.size() == n_seen) return;
  for (auto it = trails_.begin(); it != trails_.end();) {
    if (it->second.frame == frame_) {
      ++it;
      continue;
    }
    _start_fade(it->second);
    it = trails_.erase(it);
  }
}
