// The outline of a rounded rectangle as a closed polyline, for the board's neon lines (the
// Dinner's frame, the exit capsules' glow).
#pragma once
#include <vector>

#include "engine/Math.h"

namespace board {

/// Clockwise from the top edge's left end, (x0, y0)-(x1, y1) with corner radius r; each corner
/// is `corner_pts` points from one edge to the next (so 4 x corner_pts + 6 points in all, the
/// last the first again).
inline std::vector<eng::Vec2> rounded_outline(double x0, double y0, double x1, double y1, double r,
                                              int corner_pts) {
  std::vector<eng::Vec2> pts;
  pts.reserve(4 * static_cast<size_t>(corner_pts) + 6);
  const double steps = corner_pts - 1;
  auto corner = [&](eng::Vec2 c, double a0) {
    for (int k = 0; k < corner_pts; ++k)
      pts.push_back(c + eng::Vec2::from_angle(eng::deg_to_rad(a0 + 90.0 * k / steps)) * r);
  };
  pts.push_back({x0 + r, y0});
  pts.push_back({x1 - r, y0});
  corner({x1 - r, y0 + r}, -90.0);
  pts.push_back({x1, y1 - r});
  corner({x1 - r, y1 - r}, 0.0);
  pts.push_back({x0 + r, y1});
  corner({x0 + r, y1 - r}, 90.0);
  pts.push_back({x0, y0 + r});
  corner({x0 + r, y0 + r}, 180.0);
  pts.push_back({x0 + r, y0});
  return pts;
}

}  // namespace board
