// Board dressing: the night-sky floor with twinkling stars, the neon frame with its chase of
// marquee bulbs, the boost lane with its plunger and guest face, light trails behind every moving
// body, the screen shake and the number pops. None of it takes part in play.
#include <cmath>

#include "screens/BattleScreen.h"

using eng::Vec2;

std::vector<Vec2> BattleScreen::_frame_path(double w, double h, double g) {
  const double x0 = WALL_T - 14.0 - g, x1 = w - WALL_T + 14.0 + g;
  const double y0 = TOPB - 10.0 - g, y1 = h - 20.0 + g;
  const double r = 30.0 + g;  // every growth shares the same corner centres
  std::vector<Vec2> pts;
  pts.reserve(34);
  auto arc = [&](Vec2 c, double a0) {
    for (int k = 0; k < 7; ++k) {
      const double a = eng::deg_to_rad(a0 + 90.0 * k / 6.0);
      pts.push_back(c + Vec2::from_angle(a) * r);
    }
  };
  pts.push_back({x0 + r, y0});
  pts.push_back({x1 - r, y0});
  arc({x1 - r, y0 + r}, -90.0);
  pts.push_back({x1, y1 - r});
  arc({x1 - r, y1 - r}, 0.0);
  pts.push_back({x0 + r, y1});
  arc({x0 + r, y1 - r}, 90.0);
  pts.push_back({x0, y0 + r});
  arc({x0 + r, y0 + r}, 180.0);
  pts.push_back({x0 + r, y0});
  return pts;
}
