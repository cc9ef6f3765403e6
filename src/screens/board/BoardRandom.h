// Small helpers shared by the Dinner board's files: plain uniform rolls and directions.
#pragma once
#include "engine/Math.h"
#include "engine/Random.h"

namespace board {

/// A uniform real in [lo, hi) from the global generator (the board uses plain rolls only).
inline double rnd(double lo, double hi) {
  return eng::global_rng().randf_range(lo, hi);
}

/// Unit vector from a to b; straight up when the two are less than 1 px apart.
inline eng::Vec2 away_from(eng::Vec2 a, eng::Vec2 b) {
  const eng::Vec2 d = b - a;
  return d.length() < 1.0 ? eng::Vec2{0, -1} : d.normalized();
}

}  // namespace board
