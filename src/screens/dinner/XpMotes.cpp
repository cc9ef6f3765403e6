#include "screens/dinner/XpMotes.h"

#include <algorithm>

#include "engine/CanvasWalk.h"
#include "engine/Tween.h"
#include "screens/board/BoardRandom.h"

using board::rnd;
using eng::Vec2;

XpMotes::XpMotes(std::string name) : Node2D(std::move(name)) {
  set_z_index(Z);
}

void XpMotes::burst(Vec2 from, Vec2 target, eng::Color col) {
  for (int k = 0; k < PER_BURST; ++k) {
    Mote m;
    m.start = from + Vec2{rnd(-20, 20), rnd(-10, 10)};
    m.mid = m.start + (target - m.start) * 0.4 + Vec2{rnd(-60, 60), -rnd(40, 90)};
    m.target = target;
    m.leg_from = m.start;
    m.col = col;
    m.clock.secs = STAGGER_S * k;
    motes_.push_back(m);
  }
  queue_redraw();
}

bool XpMotes::_run(Mote& m, double dt) {
  // Each leg takes what it needs of the frame; the rest flows into the next leg.
  while (m.leg < 3) {
    double used = 0.0;
    m.t = m.clock.step(dt, used);
    dt = std::max(0.0, dt - used);
    if (!m.clock.done) return false;
    // The next leg starts where this one ended, exactly as its last frame placed it.
    if (m.leg > 0) m.leg_from = _place(m).first;
    ++m.leg;
    m.t = 0.0;
    m.clock = {};
    m.clock.secs = m.leg == 1 ? SWING_S : FLIGHT_S;
  }
  return true;
}

std::pair<Vec2, float> XpMotes::_place(const Mote& m) {
  if (m.leg == 0) return {m.start, 1.0f};
  if (m.leg == 1) {
    const double k = eng::Tween::ease_value(eng::Trans::Sine, eng::Ease::Out, m.t);
    return {m.leg_from.lerp(m.mid, k), 1.0f};
  }
  const double k = eng::Tween::ease_value(eng::Trans::Quad, eng::Ease::In, m.t);
  const double fade = eng::Tween::ease_value(eng::Trans::Linear, eng::Ease::InOut, m.t);
  return {m.leg_from.lerp(m.target, k), static_cast<float>(eng::lerp(1.0, 0.0, fade))};
}

void XpMotes::advance(double dt) {
  if (motes_.empty()) return;
  std::erase_if(motes_, [dt](Mote& m) { return _run(m, dt); });
  queue_redraw();
}

void XpMotes::_draw() {
  const double h = SIDE / 2;
  for (const Mote& m : motes_) {
    const auto [pos, alpha] = _place(m);
    if (!eng::CanvasWalk::shows(alpha)) continue;
    eng::Color c = m.col;
    c.a *= alpha;
    draw_set_transform(pos, eng::PI / 4);
    draw_rect({-h, -h, SIDE, SIDE}, c);
  }
  draw_set_transform({});
}
