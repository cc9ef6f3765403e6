/*
 * Works out a list of looks from the clock and the dots' present state, and draws one texture per
 * look. The change check builds a fresh list and compares it with the one kept by the last
 * drawing.
 */
#include "screens/board/DotHalos.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Tween.h"

namespace board {

namespace {
constexpr double STEP = 0.8;  // seconds to dim, and again to brighten
constexpr double LOW = 0.2, HIGH = 0.6, FIRST = 0.5;

double sine(double from, double to, double x) {
  return from + (to - from) * eng::Tween::ease_value(eng::Trans::Sine, eng::Ease::InOut, x);
}
}  // namespace

void DotHalos::add(eng::Node2D* dot, double hold) {
  halos_.push_back({eng::NodeRef(dot), hold});
  queue_redraw();
}

double DotHalos::alpha_at(double t, double hold) {
  if (!(t > 0)) return FIRST;
  const double period = hold + 2 * STEP;
  // With a hold of 1 s the period is 2.6 s: t = 1.4 is half way through the first dimming (0.35),
  // and t = 3 is 0.4 s into beat 1, resting at 0.6.
  const double beat = std::floor(t / period);
  const double in = t - beat * period;
  const double rest = beat < 1 ? FIRST : HIGH;
  if (in < hold) return rest;
  if (in < hold + STEP) return sine(rest, LOW, (in - hold) / STEP);
  return sine(LOW, HIGH, std::min(1.0, (in - hold - STEP) / STEP));
}

double DotHalos::now() {
  return static_cast<double>(eng::clock().msec()) / 1000.0;
}

void DotHalos::_looks(std::vector<Look>& out) const {
  out.clear();
  const double t = now() - t0_;
  for (const Halo& h : halos_) {
    auto* dot = eng::node_cast<eng::Node2D>(h.dot.get());
    if (!dot || !dot->visible()) continue;
    eng::Color tint = dot->modulate();
    tint.a *= static_cast<float>(alpha_at(t, h.hold));
    // Halos too faint to see leave the list, so their changes cause no new recording.
    if (tint.a <= 0.001f) continue;
    out.push_back({dot->position(), tint});
  }
}

bool DotHalos::_look_changed() {
  _looks(scratch_);
  return scratch_ != drawn_;
}

void DotHalos::_draw() {
  // Filled before the texture check, so `_look_changed` has the present state to compare with even
  // when nothing can be drawn.
  _looks(drawn_);
  if (!texture_) return;
  const eng::Vec2 size = texture_->size() * SCALE;
  for (const Look& l : drawn_) draw_texture_rect(texture_, {l.at - size * 0.5, size}, l.tint);
}

}  // namespace board
