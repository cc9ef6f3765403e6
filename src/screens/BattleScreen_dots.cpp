// The dot grid of the Dinner board: white dots on a hexagonal grid that bounce a guest, give it
// one bite and then sleep (fade, let guests through) for DOT_REGEN seconds before growing back.
// Dots under furniture are not built; placed and dragged pieces snap onto the grid.
#include <algorithm>
#include <cmath>

#include "game/LayoutEntry.h"
#include "screens/BattleScreen.h"

using eng::Vec2;

double BattleScreen::dot_gap_for(double w) {
  // The width left after the bands and a 36 px margin on each side, divided by 5.
  return std::clamp((w - 2.0 * (WALL_T + 36.0)) / 5.0, 52.0, 110.0);
}

std::vector<Vec2> BattleScreen::dot_rows_for(double w, double h) {
  std::vector<Vec2> out;
  const double g = dot_gap_for(w);
  const double step = 0.866 * g;
  const double y_max = h - BOTTOM_KEEPOUT - 26.0;
  const double x_max = w - WALL_T - LANE_W - 30.0;
  int r = 0;
  for (double y = TOPB + 66.0; y <= y_max; y = TOPB + 66.0 + step * ++r) {
    const double x0 = WALL_T + 36.0 + ((r % 2) ? g / 2.0 : 0.0);
    int k = 0;
    for (double x = x0; x <= x_max; x = x0 + g * ++k) out.push_back({x, y});
  }
  return out;
}

bool BattleScreen::entry_covers(const LayoutEntry& e, Vec2 q, double er, Vec2 pos, double gap) {
  const double r = er + DOT_R + 6.0;
  if (e.is_long()) {
    // The long table covers a capsule along its axis, out to one gap either side of its centre.
    const Vec2 axis = Vec2::from_angle(eng::deg_to_rad(60.0 * e.rot));
    const double t = std::clamp((pos - q).dot(axis), -gap, gap);
    return pos.distance_to(q + axis * t) < 0.8 * r;
  }
  return q.distance_to(pos) < r;
}
