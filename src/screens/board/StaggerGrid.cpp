/*
 * Turns the grid's margins and steps into a flat point list, or an empty one when a step is not
 * positive.
 */
#include "screens/board/StaggerGrid.h"

namespace board {

std::vector<eng::Vec2> StaggerGrid::slots() const {
  std::vector<eng::Vec2> out;
  if (!(gap > 0) || !(row_step > 0)) return out;
  int r = 0;
  auto row_ok = [this](double y) { return y_inclusive ? y <= y_max : y < y_max; };
  // Multiplying from y0 keeps rounding errors from adding up.
  for (double y = y0; row_ok(y); y = y0 + row_step * ++r) {
    const double xs = x0 + ((r % 2) ? gap / 2.0 : 0.0);
    int k = 0;
    for (double x = xs; x <= x_max; x = xs + gap * ++k) out.push_back({x, y});
  }
  return out;
}

}  // namespace board
