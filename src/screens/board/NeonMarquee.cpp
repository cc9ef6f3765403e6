/*
 * Stateless helpers: two functions of time, a walk along a polyline and the drawing of one bulb.
 */
#include "screens/board/NeonMarquee.h"

#include <cmath>

namespace board {

double neon_flicker(double t) {
  // The product of the sines stays within -1 and 1, so the factor stays within 0.72 and 1.
  return 0.86 + 0.14 * std::sin(23 * t) * std::sin(7.3 * t);
}

int chase_step(double t) {
  return static_cast<int>(std::floor(t * 6.0));
}

std::vector<eng::Vec2> points_along(const std::vector<eng::Vec2>& path, double spacing) {
  std::vector<eng::Vec2> out;
  if (!(spacing > 0)) return out;
  double carry = 0.0;
  for (size_t k = 1; k < path.size(); ++k) {
    const eng::Vec2 a = path[k - 1], b = path[k];
    const double len = a.distance_to(b);
    // `carry` is the length walked since the last point: with spacing 10, a 25 px segment leaves
    // 5, so the next point lies 5 px into the following segment.
    double at = spacing - carry;
    while (at <= len) {
      out.push_back(a.lerp(b, len > 0 ? at / len : 0.0));
      at += spacing;
    }
    // When no point fell on this segment, this adds its length to the old carry.
    carry = len - (at - spacing);
  }
  return out;
}

void draw_bulb(eng::CanvasItem& c, eng::Vec2 at, eng::Color col, bool lit, eng::Color unlit) {
  if (lit) {
    c.draw_circle(at, 13, col.with_alpha(0.12f), 20);
    c.draw_circle(at, 9, col.with_alpha(0.35f), 16);
    c.draw_circle(at, 5.2, col, 12);
    c.draw_circle(at + eng::Vec2{-1.5, -1.5}, 1.9, eng::colors::WHITE, 8);
  } else {
    c.draw_circle(at, 5.2, unlit, 12);
  }
}

}  // namespace board
