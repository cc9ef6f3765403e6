/*
 * Animates bursts of motes from a shared clock instead of storing moving positions. A burst fixes
 * the path and times of its motes, and advancing the clock drops those that have landed. Drawing
 * then works out position and opacity from the time elapsed.
 */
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
    // The swing point lies 40% of the way to the target, shifted up to 60 px sideways and 40 to 90
    // px up, as y grows downwards.
    m.mid = m.start + (target - m.start) * 0.4 + Vec2{rnd(-60, 60), -rnd(40, 90)};
    m.target = target;
    // The flight starts where the swing's last frame put the mote.
    m.flight_from =
        m.start.lerp(m.mid, eng::Tween::ease_value(eng::Trans::Sine, eng::Ease::Out, 1.0));
    m.col = col;
    m.born = clock_.now;
    m.wait = STAGGER_S * k;
    // The sixth mote waits 0.15 s, so it lands 0.15 + 0.3 + 0.5 = 0.95 s after the burst.
    m.lands = m.born + m.wait + SWING_S + FLIGHT_S;
    clock_.started(motes_, m.lands);
    motes_.push_back(m);
  }
  queue_redraw();
}

bool XpMotes::_landed(const Mote& m, double now) {
  const double swing = now - m.born - m.wait;
  return board::run_progress(swing - SWING_S, FLIGHT_S) >= 1.0 &&
         board::run_progress(swing, SWING_S) >= 1.0;
}

std::pair<Vec2, float> XpMotes::_place(const Mote& m, double now) {
  // Each leg takes what it needs; the rest flows into the next leg.
  const double swing = now - m.born - m.wait;
  if (!(swing > 0.0) && m.wait > 0.0) return {m.start, 1.0f};
  const double ts = board::run_progress(swing, SWING_S);
  if (ts < 1.0) {
    const double k = eng::Tween::ease_value(eng::Trans::Sine, eng::Ease::Out, ts);
    return {m.start.lerp(m.mid, k), 1.0f};
  }
  // Halfway through the flight, at t = 0.5, the mote has covered a quarter of the way and is half
  // faded.
  const double t = board::run_progress(std::max(0.0, swing - SWING_S), FLIGHT_S);
  const double k = eng::Tween::ease_value(eng::Trans::Quad, eng::Ease::In, t);
  const double fade = eng::Tween::ease_value(eng::Trans::Linear, eng::Ease::InOut, t);
  return {m.flight_from.lerp(m.target, k), static_cast<float>(eng::lerp(1.0, 0.0, fade))};
}

void XpMotes::advance(double dt) {
  if (motes_.empty()) return;
  // Motes land a fixed time after they start: the list is looked over only once one may have.
  clock_.advance(
      dt, motes_,
      [this](const Mote& m) { return clock_.now >= m.lands - 1e-6 && _landed(m, clock_.now); },
      [](const Mote& m) { return m.lands; });
  // Asked for even when the last mote has just landed, so that it is wiped from the screen.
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
