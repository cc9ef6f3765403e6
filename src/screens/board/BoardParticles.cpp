/*
 * Keeps splinters and puffs as plain records in one list and draws them as rotated squares. Adding
 * one appends a record of age zero, the per-frame step ages the list and drops what has run out,
 * and drawing works out place, turn and opacity from the age alone.
 */
#include "screens/board/BoardParticles.h"

#include <algorithm>
#include <cmath>

using eng::Color;
using eng::Vec2;

namespace {
constexpr double SPLINTER_FLY = 0.28, SPLINTER_DROP = 0.4, SPLINTER_TURN = 0.6;
constexpr double PUFF_S = 0.35;

double quad_out(double x) {
  return 1.0 - (1.0 - x) * (1.0 - x);
}
double quad_in(double x) {
  return x * x;
}
double cubic_out(double x) {
  return 1.0 - std::pow(1.0 - x, 3.0);
}
}  // namespace

BoardParticles::BoardParticles(std::string name) : Node2D(std::move(name)) {
  set_z_index(20);
  set_process(true);
}

void BoardParticles::splinter(Vec2 pos, Vec2 to, Color col, double size, double rot0, double spin) {
  Bit b;
  b.from = pos;
  b.to = to;
  b.col = col;
  b.size = size;
  b.rot0 = rot0;
  b.spin = spin;
  bits_.push_back(b);
  queue_redraw();
}

void BoardParticles::puff(Vec2 pos, Vec2 to, Color col, double rot) {
  Bit b;
  b.from = pos;
  b.to = to;
  b.col = col;
  b.rot0 = rot;
  b.puff = true;
  bits_.push_back(b);
  queue_redraw();
}

void BoardParticles::_process(double delta) {
  if (bits_.empty()) return;
  for (Bit& b : bits_) b.t += delta;
  bits_.erase(std::remove_if(bits_.begin(), bits_.end(),
                             [](const Bit& b) {
                               // A splinter lives 0.28 + 0.6 = 0.88 s but is fully faded at 0.68
                               // s; `_draw` skips it in between.
                               return b.t >= (b.puff ? PUFF_S : SPLINTER_FLY + SPLINTER_TURN);
                             }),
              bits_.end());
  // Also reached when the last bit has just gone, so that it is cleared from the picture.
  queue_redraw();
}

void BoardParticles::_draw() {
  for (const Bit& b : bits_) {
    Vec2 p;
    double rot = b.rot0, alpha = 1.0;
    if (b.puff) {
      const double k = std::clamp(b.t / PUFF_S, 0.0, 1.0);
      p = b.from + (b.to - b.from) * cubic_out(k);
      alpha = 1.0 - k;
    } else if (b.t < SPLINTER_FLY) {
      p = b.from + (b.to - b.from) * quad_out(b.t / SPLINTER_FLY);
    } else {
      // At 0.48 s k is 0.5: the splinter has dropped 22.5 px, is half faded and has made a third
      // of its turn.
      const double k = std::clamp((b.t - SPLINTER_FLY) / SPLINTER_DROP, 0.0, 1.0);
      p = b.to + Vec2{0, 90.0 * quad_in(k)};
      alpha = 1.0 - k;
      rot += b.spin * std::clamp((b.t - SPLINTER_FLY) / SPLINTER_TURN, 0.0, 1.0);
    }
    if (alpha <= 0.0) continue;
    const double h = b.size / 2;
    const Vec2 ax = Vec2{std::cos(rot), std::sin(rot)} * h;
    // `ax` turned a quarter, so the four sums below are the corners of a square of side `size`.
    const Vec2 ay{-ax.y, ax.x};
    Color c = b.col;
    c.a = static_cast<float>(c.a * alpha);
    draw_colored_polygon({p - ax - ay, p + ax - ay, p + ax + ay, p - ax + ay}, c);
  }
}
