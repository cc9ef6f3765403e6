/*
 * Stores each ring with its birth time on a shared clock and derives scale and opacity from its
 * age when asked. The per-frame step moves that clock, which drops finished rings. The owner has
 * to call `advance`, as the class defines no frame step itself.
 */
#include "screens/board/RippleLayer.h"

#include <algorithm>

#include "engine/CanvasWalk.h"
#include "engine/Texture.h"
#include "engine/Tween.h"

using eng::Vec2;

namespace board {

RippleLayer::RippleLayer(std::shared_ptr<eng::Texture> ring, std::string name)
    : Node2D(std::move(name)), ring_(std::move(ring)) {
  set_z_index(Z);
}

void RippleLayer::ripple(Vec2 pos, eng::Color color, double start_scale, double end_scale,
                         double secs) {
  if (!ring_) return;
  Ring r;
  r.pos = pos;
  r.color = color;
  r.scale0 = start_scale;
  r.scale1 = end_scale;
  r.born = clock_.now;
  r.secs = std::max(0.0, secs);
  // Must precede the push: on an empty list the clock takes this end as it is, while a list
  // already holding the ring would keep the stale earlier value.
  clock_.started(rings_, r.born + r.secs);
  rings_.push_back(r);
  queue_redraw();
}

void RippleLayer::advance(double dt) {
  if (rings_.empty()) return;
  // The list is looked over only once a ring may have ended.
  clock_.advance(
      dt, rings_, [this](const Ring& r) { return _t(r) >= 1.0; },
      [](const Ring& r) { return r.born + r.secs; });
  queue_redraw();
}

double RippleLayer::_scale(const Ring& r) const {
  const double k = eng::Tween::ease_value(eng::Trans::Quad, eng::Ease::Out, _t(r));
  // Half way through, the ease gives 0.75, so a ring growing from 0.2 to 1.0 stands at 0.8.
  return eng::lerp(r.scale0, r.scale1, k);
}

float RippleLayer::_alpha(const Ring& r) const {
  const double a0 = r.color.a;
  const double k = eng::Tween::ease_value(eng::Trans::Sine, eng::Ease::In, _t(r));
  // The fade starts slowly: half way through, about 71% of the starting opacity is left.
  return static_cast<float>(eng::lerp(a0, 0.0, k));
}

void RippleLayer::_draw() {
  if (!ring_) return;
  const Vec2 size = ring_->size();
  const Vec2 half = size * 0.5;
  for (const Ring& r : rings_) {
    const float alpha = _alpha(r);
    if (!eng::CanvasWalk::shows(alpha)) continue;
    // The ring's own frame: its top-left at pos - half, scaled about its centre.
    const double s = _scale(r);
    const Vec2 corner = r.pos - half;
    // Applied right to left: the picture's centre moves to the origin, is scaled there, then lands
    // on `pos`.
    draw_set_transform_matrix(eng::Transform2D::make(corner + half, 0, {s, s}) *
                              eng::Transform2D::translation(-half));
    eng::Color c = r.color;
    c.a = alpha;
    draw_texture_rect(ring_, {{0, 0}, size}, c);
  }
  // Keeps the last ring's transform from carrying over to later drawing on this node.
  draw_set_transform_matrix({});
}

}  // namespace board
