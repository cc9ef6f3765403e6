/*
 * Builds collision shapes, measures their bounding boxes and decides whether they can collide. The
 * factories fill in only the fields of their own kind and check nothing, so bad values are kept
 * until is_valid is asked. A polygon's corners are stored as given; hull works out the convex
 * outline afresh on each call, and is_valid relies on it.
 */
#include "engine/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

Shape2D Shape2D::circle(double r) {
  Shape2D s;
  s.kind = ShapeKind::Circle;
  s.radius = r;
  return s;
}

Shape2D Shape2D::capsule(double r, double height) {
  Shape2D s;
  s.kind = ShapeKind::Capsule;
  s.radius = r;
  s.height = height;
  return s;
}

Shape2D Shape2D::rectangle(Vec2 size) {
  Shape2D s;
  s.kind = ShapeKind::Rectangle;
  s.size = size;
  return s;
}

Shape2D Shape2D::segment(Vec2 a, Vec2 b) {
  Shape2D s;
  s.kind = ShapeKind::Segment;
  s.a = a;
  s.b = b;
  return s;
}

Shape2D Shape2D::polygon(std::vector<Vec2> pts) {
  Shape2D s;
  s.kind = ShapeKind::Polygon;
  s.points = std::move(pts);
  return s;
}

Rect2 Shape2D::bounds() const {
  switch (kind) {
    case ShapeKind::Circle:
      return {-radius, -radius, 2 * radius, 2 * radius};
    case ShapeKind::Capsule: {
      // A capsule is never shorter than its two round ends: radius 10 with height 12 measures 20
      // by 20.
      double h = std::max(height, 2 * radius);
      return {-radius, -h / 2, 2 * radius, h};
    }
    case ShapeKind::Rectangle:
      return {-size.x / 2, -size.y / 2, size.x, size.y};
    case ShapeKind::Segment: {
      double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
      return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
    }
    case ShapeKind::Polygon: {
      if (points.empty()) return {};
      // Seeded from the first corner rather than from zero, so the box does not stretch to the
      // origin.
      double x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
      for (Vec2 p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
      }
      return {x0, y0, x1 - x0, y1 - y0};
    }
  }
  return {};
}

std::vector<Vec2> Shape2D::hull() const {
  std::vector<Vec2> pts;
  for (Vec2 p : points)
    if (std::isfinite(p.x) && std::isfinite(p.y)) pts.push_back(p);
  // NaN had to go before the sort, since it would break the comparison's ordering.
  if (pts.size() < 3) return {};
  std::sort(pts.begin(), pts.end(),
            [](Vec2 l, Vec2 r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
  // Monotone chain: lower then upper hull; turns that are not strictly one way are dropped.
  std::vector<Vec2> h(2 * pts.size() + 1);
  // k is the height of the stack in h. A corner is popped when the turn through it is not
  // positive: (5,0) between (0,0) and (10,0) gives 0 and goes.
  size_t k = 0;
  auto turn = [](Vec2 o, Vec2 p, Vec2 q) { return (p - o).cross(q - o); };
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && turn(h[k - 2], h[k - 1], pts[i]) <= 1e-9) --k;
    h[k++] = pts[i];
  }
  // Walks back for the upper hull; t keeps its pops from eating into the finished lower hull.
  for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && turn(h[k - 2], h[k - 1], pts[i]) <= 1e-9) --k;
    h[k++] = pts[i];
  }
  // The walk ends on the corner it began with, so the repeated last entry is cut.
  h.resize(k > 1 ? k - 1 : k);
  // Merge corners that nearly coincide.
  std::vector<Vec2> out;
  for (Vec2 p : h)
    if (out.empty() || out.back().distance_to(p) >= 0.5) out.push_back(p);
  // The outline is closed, so the last corner is also compared with the first.
  if (out.size() > 1 && out.front().distance_to(out.back()) < 0.5) out.pop_back();
  if (out.size() < 3) return {};
  double area2 = 0;
  // The shoelace sum, twice the signed area: a right triangle with legs of 1 gives 1 and is just
  // kept.
  for (size_t i = 0; i < out.size(); ++i) area2 += out[i].cross(out[(i + 1) % out.size()]);
  if (std::abs(area2) < 1.0) return {};  // under half a square px: a sliver
  return out;
}

bool Shape2D::is_valid() const {
  switch (kind) {
    case ShapeKind::Circle:
    case ShapeKind::Capsule:
      return radius > 0 && std::isfinite(radius) && std::isfinite(height);
    case ShapeKind::Rectangle:
      return size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y);
    case ShapeKind::Segment:
      // One infinite or NaN coordinate makes the whole sum non-finite, so a single test covers all
      // four.
      return a.distance_to(b) > 0.01 && std::isfinite(a.x + a.y + b.x + b.y);
    case ShapeKind::Polygon:
      return hull().size() >= 3;
  }
  return false;
}

}  // namespace eng
