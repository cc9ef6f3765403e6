// Small 2D math types shared by the whole engine: vectors, rectangles, colours, transforms.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace eng {

constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2.0 * PI;

/// A 2D vector in canvas pixels (or px/s where it is a velocity).
struct Vec2 {
  double x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(double s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  double length() const { return std::sqrt(x * x + y * y); }
  constexpr double length_squared() const { return x * x + y * y; }
  double distance_to(Vec2 o) const { return (*this - o).length(); }
  constexpr double dot(Vec2 o) const { return x * o.x + y * o.y; }
  constexpr double cross(Vec2 o) const { return x * o.y - y * o.x; }
  Vec2 normalized() const {
    double l = length();
    return l > 0 ? Vec2{x / l, y / l} : Vec2{};
  }
  Vec2 rotated(double a) const {
    double c = std::cos(a), s = std::sin(a);
    return {x * c - y * s, x * s + y * c};
  }
  double angle() const { return std::atan2(y, x); }
  static Vec2 from_angle(double a) { return {std::cos(a), std::sin(a)}; }
  Vec2 lerp(Vec2 o, double t) const { return {x + (o.x - x) * t, y + (o.y - y) * t}; }
};
inline Vec2 operator*(double s, Vec2 v) {
  return v * s;
}

/// An axis-aligned rectangle: position is the top-left corner, size its extent in px.
struct Rect2 {
  Vec2 position, size;
  constexpr Rect2() = default;
  constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}
  constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}
  constexpr bool operator==(const Rect2&) const = default;
  constexpr Vec2 end() const { return position + size; }
  constexpr Vec2 center() const { return position + size * 0.5; }
  constexpr bool has_point(Vec2 p) const {
    return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
           p.y < position.y + size.y;
  }
  constexpr bool intersects(const Rect2& o) const {
    return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
           position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
  }
  Rect2 intersection(const Rect2& o) const {
    double x0 = std::max(position.x, o.position.x), y0 = std::max(position.y, o.position.y);
    double x1 = std::min(end().x, o.end().x), y1 = std::min(end().y, o.end().y);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
  }
  Rect2 merge(const Rect2& o) const {
    double x0 = std::min(position.x, o.position.x), y0 = std::min(position.y, o.position.y);
    double x1 = std::max(end().x, o.end().x), y1 = std::max(end().y, o.end().y);
    return {x0, y0, x1 - x0, y1 - y0};
  }
  Rect2 grow(double by) const {
    return {position.x - by, position.y - by, size.x + 2 * by, size.y + 2 * by};
  }
  Rect2 grow_sides(double l, double t, double r, double b) const {
    return {position.x - l, position.y - t, size.x + l + r, size.y + t + b};
  }
};

/// A colour with straight (not premultiplied) channels. Values above 1 are allowed and mean
/// "brighter than the source" when used as a modulate.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  /// Parses "rrggbb", "#rrggbb", "rrggbbaa" or "#rgb"; bad text gives opaque magenta.
  static Color hex(std::string_view s);
  /// From 0-255 channel values.
  static constexpr Color rgb8(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static Color from_hsv(double h, double s, double v, double a = 1.0);
  Color with_alpha(float na) const { return {r, g, b, na}; }
  Color lightened(float t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
  Color darkened(float t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
  Color lerp(const Color& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  /// Every channel, alpha included, moved towards `k` by `w` (the toolkit's "mixed").
  Color mixed(const Color& k, float w) const { return lerp(k, w); }
  Color inverted() const { return {1 - r, 1 - g, 1 - b, a}; }
  /// Relative luminance (Rec. 709 weights on the stored channels).
  float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
  double h() const;
  double s() const;
  double v() const;
  Color clamped() const {
    auto c = [](float x) { return std::clamp(x, 0.f, 1.f); };
    return {c(r), c(g), c(b), c(a)};
  }
  uint32_t to_rgba32() const;
};

namespace colors {
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color TRANSPARENT{0, 0, 0, 0};
}  // namespace colors

/// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Transform2D {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Transform2D make(Vec2 pos, double rot, Vec2 scale) {
    double cs = std::cos(rot), sn = std::sin(rot);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
  }
  static Transform2D translation(Vec2 p) { return {1, 0, 0, 1, p.x, p.y}; }
  Vec2 xform(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 basis_xform(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  /// The axis-aligned box in px that holds `r` (px) after this transform.
  Rect2 xform_rect(Rect2 r) const {
    Vec2 p[4] = {xform(r.position), xform({r.end().x, r.position.y}), xform(r.end()),
                 xform({r.position.x, r.end().y})};
    double x0 = p[0].x, y0 = p[0].y, x1 = x0, y1 = y0;
    for (auto& q : p) {
      x0 = std::min(x0, q.x);
      y0 = std::min(y0, q.y);
      x1 = std::max(x1, q.x);
      y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  Transform2D operator*(const Transform2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Transform2D inverse() const {
    double det = a * d - b * c;
    if (det == 0) return {};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Vec2 origin() const { return {tx, ty}; }
  double rotation() const { return std::atan2(b, a); }
  Vec2 scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
  bool is_axis_aligned() const { return b == 0 && c == 0; }
};

inline double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}
/// `a` to `b` by `t`, each channel worked in double precision as a tween of a colour moves
/// (Color::lerp works in float).
inline Color lerp(const Color& a, const Color& b, double t) {
  auto mix = [t](float x, float y) { return static_cast<float>(lerp(x, y, t)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}
inline double deg_to_rad(double d) {
  return d * PI / 180.0;
}
inline double rad_to_deg(double r) {
  return r * 180.0 / PI;
}

}  // namespace eng
