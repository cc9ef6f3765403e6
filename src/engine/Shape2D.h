// The geometry of one collision shape, as plain data: circle, capsule, rectangle, segment or
// convex polygon. All lengths are px in the owning CollisionShape's local frame; the shape node's
// position and rotation place it within its body.
#pragma once
#include <vector>

#include "engine/Math.h"

namespace eng {

/// Which kind of geometry a Shape2D holds.
enum class ShapeKind : uint8_t { Circle, Capsule, Rectangle, Segment, Polygon };

/// Collision geometry. Build it with the factories: `Shape2D::circle(9.5)`.
struct Shape2D {
  ShapeKind kind = ShapeKind::Circle;
  /// Circle and capsule radius, px.
  double radius = 10.0;
  /// Capsule: total length end to end (round ends included) along the local y axis, px. A
  /// length of 2 x radius or less gives a plain circle.
  double height = 40.0;
  /// Rectangle: full width and height, px, centred on the local origin.
  Vec2 size{20.0, 20.0};
  /// Segment ends, px. A segment is two-sided and has no thickness.
  Vec2 a, b;
  /// Convex polygon corners, px, in any order (the convex hull is used; more than 8 corners
  /// are split into several pieces internally).
  std::vector<Vec2> points;

  /// A circle of `r` px centred on the local origin.
  static Shape2D circle(double r);
  /// An upright capsule: radius `r` px, total length `height` px along local y.
  static Shape2D capsule(double r, double height);
  /// A rectangle `size` px (width, height) centred on the local origin.
  static Shape2D rectangle(Vec2 size);
  /// A two-sided segment from `a` to `b` (px).
  static Shape2D segment(Vec2 a, Vec2 b);
  /// A convex polygon through `pts` (px).
  static Shape2D polygon(std::vector<Vec2> pts);

  /// The local bounding box in px (before the shape node's placement).
  Rect2 bounds() const;
  /// Polygon: the convex hull of `points` in order around the centre, with corners closer
  /// than 0.5 px merged and collinear corners dropped; empty when it has no area.
  std::vector<Vec2> hull() const;
  /// True when the geometry can collide (a positive radius or size, a segment of non-zero
  /// length, a polygon with a positive area).
  bool is_valid() const;
};

}  // namespace eng
