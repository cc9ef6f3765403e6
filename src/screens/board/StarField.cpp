/*
 * Rolls a list of stars once and paints each as a small white disc on a redraw, its alpha taken
 * from the clock and phase or from the phase alone.
 */
#include "screens/board/StarField.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"

namespace board {

void StarField::scatter(int n, double w, double h, double inset, double r_lo, double r_hi,
                        const Roll& roll) {
  stars_.clear();
  stars_.reserve(static_cast<size_t>(std::max(0, n)));
  for (int i = 0; i < n; ++i) {
    const double x = roll(inset, w - inset);
    const double y = roll(inset, h - inset);
    const double r = roll(r_lo, r_hi);
    const double phase = roll(0, eng::TAU);
    stars_.push_back({x, y, r, phase});
  }
  queue_redraw();
}

void StarField::_draw() {
  const double t = static_cast<double>(eng::clock().msec()) / 1000.0;
  for (const Star& s : stars_) {
    // Twinkling alpha runs from 0.25 to 0.85; a still star gets still_alpha times 0.2 to 1.0, so
    // 0.11 to 0.55 by default.
    const float a = twinkle ? static_cast<float>(0.25 + 0.6 * std::abs(std::sin(1.6 * t + s.phase)))
                            : still_alpha * static_cast<float>(0.6 + 0.4 * std::sin(s.phase));
    draw_circle({s.x, s.y}, s.r, {1, 1, 1, a}, 8);
  }
}

}  // namespace board
