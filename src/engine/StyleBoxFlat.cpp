/*
 * Turns a flat box's look (fill, border, rounded corners, shadow) into a coloured triangle mesh.
 * _build makes concentric rings with make_ring, stitches neighbours with bands and closes the
 * middle with a fan, adding the shadow before the box so that it lies beneath. Meshes are built at
 * the origin and cached by size and version, so draw only passes a position along. Every setter
 * must therefore call _changed, or an old mesh would be drawn again.
 */
#include "engine/StyleBoxFlat.h"

#include <array>
#include <cmath>

namespace eng {

namespace {

constexpr size_t CACHE_SIZE = 6;

// Keeps the colour channels, so a ramp to this colour fades only the alpha and does not darken on
// the way.
Color clear_of(Color c) {
  return {c.r, c.g, c.b, 0};
}

// One closed ring of a rounded rectangle: a fixed number of points per corner (so rings of one
// shape can be stitched together point by point) and, for each point, a colour.
struct Ring {
  std::vector<Vec2> pts;
  std::vector<Color> cols;
};

// Builds the ring of the rounded rectangle (0, 0, size) inset by `ins` per side (negative
// insets grow it; the corner radii follow as offset curves do). `k[c]` points per corner.
// `side_col` gives the colour per side; corner points blend from one side's colour to the next.
Ring make_ring(Vec2 size, const double radius[4], const int k[4], const double ins[4],
               const Color side_col[4]) {
  double x0 = ins[SIDE_LEFT], y0 = ins[SIDE_TOP];
  double x1 = size.x - ins[SIDE_RIGHT], y1 = size.y - ins[SIDE_BOTTOM];
  // Insets wider than the box collapse the ring to its middle instead of turning it inside out: 10
  // px wide with 8 px insets gives x0 = x1 = 5.
  if (x1 < x0) x0 = x1 = (x0 + x1) * 0.5;
  if (y1 < y0) y0 = y1 = (y0 + y1) * 0.5;
  // Radii of this ring per corner, x and y apart (insets differ per side).
  double rx[4] = {radius[0] - ins[SIDE_LEFT], radius[1] - ins[SIDE_RIGHT],
                  radius[2] - ins[SIDE_RIGHT], radius[3] - ins[SIDE_LEFT]};
  double ry[4] = {radius[0] - ins[SIDE_TOP], radius[1] - ins[SIDE_TOP],
                  radius[2] - ins[SIDE_BOTTOM], radius[3] - ins[SIDE_BOTTOM]};
  for (int c = 0; c < 4; ++c) {
    if (radius[c] <= 0) rx[c] = ry[c] = 0;  // a sharp corner stays sharp when grown
    rx[c] = std::max(0.0, rx[c]);
    ry[c] = std::max(0.0, ry[c]);
  }
  // Keep the corners of this ring from overlapping.
  double w = x1 - x0, h = y1 - y0, f = 1.0;
  // One factor serves all four corners, taken from the tightest side: radii 15 and 15 on a 20 px
  // side give 20 / 30, so each becomes 10.
  auto fit = [&f](double len, double a, double b) {
    if (a + b > len && a + b > 0) f = std::min(f, len / (a + b));
  };
  fit(w, rx[0], rx[1]);
  fit(w, rx[3], rx[2]);
  fit(h, ry[0], ry[3]);
  fit(h, ry[1], ry[2]);
  for (int c = 0; c < 4; ++c) {
    rx[c] *= f;
    ry[c] *= f;
  }
  const Vec2 corner_pt[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const Vec2 center[4] = {{x0 + rx[0], y0 + ry[0]},
                          {x1 - rx[1], y0 + ry[1]},
                          {x1 - rx[2], y1 - ry[2]},
                          {x0 + rx[3], y1 - ry[3]}};
  // With y pointing down, growing angles run clockwise on screen: the top-left corner starts at PI
  // on the left side and ends a quarter turn later on the top side.
  const double start[4] = {PI, 1.5 * PI, 0, 0.5 * PI};
  // Corner c runs from side `from[c]` to side `to[c]`.
  const int from[4] = {SIDE_LEFT, SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM};
  const int to[4] = {SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM, SIDE_LEFT};
  Ring r;
  for (int c = 0; c < 4; ++c) {
    int n = k[c];
    for (int j = 0; j < n; ++j) {
      // A one-point corner takes t = 0.5, the even mix of its two sides' colours; otherwise t runs
      // from 0 to 1, so the corner's ends carry the pure side colours.
      double t = n > 1 ? double(j) / (n - 1) : 0.5;
      Vec2 p;
      if (n == 1) {
        p = corner_pt[c];
      } else {
        double a = start[c] + t * 0.5 * PI;
        p = center[c] + Vec2{std::cos(a) * rx[c], std::sin(a) * ry[c]};
      }
      r.pts.push_back(p);
      r.cols.push_back(side_col[from[c]].lerp(side_col[to[c]], static_cast<float>(t)));
    }
  }
  return r;
}

// Appends rings and triangles to a mesh it does not own. Rings are named by the index of their
// first vertex, as returned by add_ring.
struct MeshBuilder {
  StyleBoxFlat::Mesh& m;
  int add_ring(const Ring& r, Vec2 off) {
    int base = static_cast<int>(m.verts.size());
    for (size_t i = 0; i < r.pts.size(); ++i) {
      Vec2 p = r.pts[i] + off;
      m.verts.push_back({static_cast<float>(p.x), static_cast<float>(p.y), r.cols[i], 0, 0});
    }
    return base;
  }
  // Joins point i of one ring to point i of the other, two triangles a step, so both rings must
  // come from the same `k` and have n points. The modulo links the last point back to the first.
  void band(int a, int b, int n) {
    for (int i = 0; i < n; ++i) {
      int j = (i + 1) % n;
      m.indices.insert(m.indices.end(), {a + i, a + j, b + j, a + i, b + j, b + i});
    }
  }
  // Fills a ring from a hub vertex inside it, which covers the shape without overlap because a
  // rounded rectangle is convex.
  void fan(int ring, int n, Vec2 center, Color c) {
    int hub = static_cast<int>(m.verts.size());
    m.verts.push_back({static_cast<float>(center.x), static_cast<float>(center.y), c, 0, 0});
    for (int i = 0; i < n; ++i) {
      int j = (i + 1) % n;
      m.indices.insert(m.indices.end(), {hub, ring + i, ring + j});
    }
  }
};

// The middle of the ring's bounding box, not the mean of its points, which would lean towards
// corners that have more of them.
Vec2 ring_center(const Ring& r) {
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  for (auto& p : r.pts) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {(x0 + x1) * 0.5, (y0 + y1) * 0.5};
}

}  // namespace

// Copies the appearance but not the mesh cache. A new appearance field has to be added here too,
// or duplicates and assignments lose it.
void StyleBoxFlat::_copy_look(const StyleBoxFlat& o) {
  bg_ = o.bg_;
  draw_center_ = o.draw_center_;
  std::copy(o.border_, o.border_ + 4, border_);
  border_color_ = o.border_color_;
  std::copy(o.radius_, o.radius_ + 4, radius_);
  detail_ = o.detail_;
  std::copy(o.expand_, o.expand_ + 4, expand_);
  shadow_color_ = o.shadow_color_;
  shadow_size_ = o.shadow_size_;
  shadow_offset_ = o.shadow_offset_;
  aa_ = o.aa_;
  aa_size_ = o.aa_size_;
}

StyleBoxFlat::StyleBoxFlat(const StyleBoxFlat& o) : StyleBox(o) {
  _copy_look(o);
}

StyleBoxFlat& StyleBoxFlat::operator=(const StyleBoxFlat& o) {
  if (this != &o) {
    StyleBox::operator=(o);
    _copy_look(o);
    // The base assignment took over the other box's version, which may equal one this box cached
    // under before: at version 5, assigning from a box at 3 ends at 4, and an old mesh of version
    // 4 would match.
    cache_.clear();
    _changed();
  }
  return *this;
}

std::shared_ptr<StyleBox> StyleBoxFlat::duplicate() const {
  return std::make_shared<StyleBoxFlat>(*this);
}

void StyleBoxFlat::set_border_width_all(int px) {
  for (int& b : border_) b = std::max(0, px);
  _changed();
}

int StyleBoxFlat::border_width_min() const {
  return std::min({border_[0], border_[1], border_[2], border_[3]});
}

void StyleBoxFlat::set_corner_radius_all(int px) {
  for (int& r : radius_) r = std::max(0, px);
  _changed();
}

void StyleBoxFlat::set_corner_radius_individual(int tl, int tr, int br, int bl) {
  radius_[0] = std::max(0, tl);
  radius_[1] = std::max(0, tr);
  radius_[2] = std::max(0, br);
  radius_[3] = std::max(0, bl);
  _changed();
}

void StyleBoxFlat::set_expand_margin_all(double px) {
  for (double& e : expand_) e = px;
  _changed();
}

void StyleBoxFlat::set_shadow(Color c, int size, Vec2 offset) {
  shadow_color_ = c;
  shadow_size_ = std::max(0, size);
  shadow_offset_ = offset;
  _changed();
}

Rect2 StyleBoxFlat::draw_rect_for(Rect2 rect) const {
  Rect2 r = rect.grow_sides(expand_[SIDE_LEFT], expand_[SIDE_TOP], expand_[SIDE_RIGHT],
                            expand_[SIDE_BOTTOM]);
  // The same test as in _build, so the area grows exactly when a shadow is built.
  if (shadow_color_.a > 0 && (shadow_size_ > 0 || shadow_offset_ != Vec2{})) {
    Rect2 s{r.position + shadow_offset_, r.size};
    r = r.merge(s.grow(shadow_size_));
  }
  return r;
}

std::shared_ptr<const StyleBoxFlat::Mesh> StyleBoxFlat::shared_mesh_for(Vec2 size) const {
  // Entries of older versions never match again; they just wait to be overwritten.
  for (auto& e : cache_)
    if (e.version == version() && e.size == size) return e.mesh;
  if (cache_.size() < CACHE_SIZE) {
    cache_.emplace_back();
    cache_next_ = cache_.size() - 1;
  } else {
    // Once full, slots are replaced in turn, oldest first: the sixth entry left the index at 5, so
    // the next one goes to 0.
    cache_next_ = (cache_next_ + 1) % CACHE_SIZE;
  }
  CacheEntry& e = cache_[cache_next_];
  e.size = size;
  e.version = version();
  // A fresh mesh: draw lists may still hold the one this entry had.
  auto mesh = std::make_shared<Mesh>();
  _build(size, *mesh);
  e.mesh = std::move(mesh);
  return e.mesh;
}

void StyleBoxFlat::draw(CanvasItem& item, Rect2 rect) const {
  Rect2 r = rect.grow_sides(expand_[SIDE_LEFT], expand_[SIDE_TOP], expand_[SIDE_RIGHT],
                            expand_[SIDE_BOTTOM]);
  // Negative expand margins can shrink the box to nothing.
  if (r.size.x <= 0 || r.size.y <= 0) return;
  item.draw_mesh(shared_mesh_for(r.size), nullptr, r.position);
}

void StyleBoxFlat::_build(Vec2 size, Mesh& out) const {
  MeshBuilder mb{out};
  // Radii scaled down together when the rectangle is too small for them.
  double R[4];
  for (int c = 0; c < 4; ++c) R[c] = radius_[c];
  double f = 1.0;
  auto fit = [&f](double len, double a, double b) {
    if (a + b > len && a + b > 0) f = std::min(f, len / (a + b));
  };
  fit(size.x, R[0], R[1]);
  fit(size.x, R[3], R[2]);
  fit(size.y, R[0], R[3]);
  fit(size.y, R[1], R[2]);
  for (double& r : R) r *= f;
  auto corner_points = [this](double r) {
    // Below 1 px a corner is a single sharp point. Otherwise it gets about one segment per 1.5 px
    // of radius, at least 2 unless detail_ is lower: radius 6 gives 4 segments, thus 5 points, if
    // detail_ allows 4.
    if (r < 1.0) return 1;
    int n = std::min(detail_, std::max(2, static_cast<int>(std::ceil(r / 1.5))));
    return n + 1;
  };

  // Half the width of the smoothing ramp; each edge is ramped from h inside to h outside its true
  // line. Zero without anti-aliasing.
  const double h = aa_ ? aa_size_ * 0.5 : 0.0;

  // --- Shadow, beneath everything -------------------------------------------------------
  if (shadow_color_.a > 0 && (shadow_size_ > 0 || shadow_offset_ != Vec2{})) {
    int k[4];
    // Counted for the outermost, largest ring, so that it stays round; the inner rings must share
    // the count to be stitched.
    for (int c = 0; c < 4; ++c) k[c] = corner_points(R[c] + shadow_size_);
    int n = k[0] + k[1] + k[2] + k[3];
    Color sc = shadow_color_;
    Color side[4] = {sc, sc, sc, sc};
    Vec2 off = shadow_offset_;
    int steps =
        shadow_size_ > 0 ? std::clamp(static_cast<int>(std::ceil(shadow_size_ / 3.0)), 2, 6) : 0;
    // The soft edge: rings from the box outline outwards, alpha falling along a smooth curve.
    int inner_ring = -1;
    Ring core;
    if (steps > 0) {
      int prev = -1;
      for (int j = 0; j <= steps; ++j) {
        double t = double(j) / steps;
        double g = shadow_size_ * t;
        // Smoothstep turned over: alpha is 1 at the outline, 0.5 halfway and 0 at the far edge,
        // with no visible crease at either end. A 10 px shadow takes 4 steps, and its second ring
        // (t = 0.25) has about 0.84.
        float a = static_cast<float>(1.0 - t * t * (3.0 - 2.0 * t));
        Color c = sc.with_alpha(sc.a * a);
        Color cs[4] = {c, c, c, c};
        double ins[4] = {-g, -g, -g, -g};
        Ring ring = make_ring(size, R, k, ins, cs);
        // The outline ring is kept because the core below fills from it.
        if (j == 0) core = ring;
        int idx = mb.add_ring(ring, off);
        if (j == 0)
          inner_ring = idx;
        else
          mb.band(prev, idx, n);
        prev = idx;
      }
    } else {
      // A shadow with an offset but no size has a hard edge, smoothed only by the same ramp as the
      // box.
      double ins_s[4] = {h, h, h, h}, ins_f[4] = {-h, -h, -h, -h};
      Color clear[4] = {clear_of(sc), clear_of(sc), clear_of(sc), clear_of(sc)};
      core = make_ring(size, R, k, ins_s, side);
      inner_ring = mb.add_ring(core, off);
      if (aa_) {
        int outer = mb.add_ring(make_ring(size, R, k, ins_f, clear), off);
        mb.band(inner_ring, outer, n);
      }
    }
    // The core under the box. An opaque box hides all of it but a band as wide as the offset,
    // so only that band is filled then.
    double d = shadow_offset_.length() + 1.0;
    bool opaque_box = draw_center_ && bg_.a >= 0.999f;
    // Offset (3, 4) gives d = 6: the hole's sides, inset by 6 and then shifted, still lie at least
    // 1 px inside the box. A box 12 px or less across has no room for the hole and gets the full
    // fan.
    if (opaque_box && d * 2 < std::min(size.x, size.y)) {
      double ins[4] = {d, d, d, d};
      int in = mb.add_ring(make_ring(size, R, k, ins, side), off);
      mb.band(in, inner_ring, n);
    } else {
      mb.fan(inner_ring, n, ring_center(core) + off, sc);
    }
  }

  // --- The box --------------------------------------------------------------------------
  bool any_border = border_[0] > 0 || border_[1] > 0 || border_[2] > 0 || border_[3] > 0;
  // A shadow added above stays in the mesh even when the box itself paints nothing.
  if (!draw_center_ && !any_border) return;
  int k[4];
  for (int c = 0; c < 4; ++c) k[c] = corner_points(R[c]);
  int n = k[0] + k[1] + k[2] + k[3];
  Color edge[4];
  // A side without a border takes the fill's colour, so no border tint shows there; with no fill
  // either it is transparent, and the border fades out around the corner.
  for (int s = 0; s < 4; ++s) {
    if (border_[s] > 0)
      edge[s] = border_color_;
    else if (draw_center_)
      edge[s] = bg_;
    else
      edge[s] = clear_of(border_color_);
  }
  Color edge_clear[4];
  for (int s = 0; s < 4; ++s) edge_clear[s] = clear_of(edge[s]);

  int outer = -1;
  {
    // The solid outline sits h inside the true edge and the clear ring h outside, so the box keeps
    // its nominal size to the eye.
    double ins[4] = {h, h, h, h};
    outer = mb.add_ring(make_ring(size, R, k, ins, edge), {});
    if (aa_) {
      double fins[4] = {-h, -h, -h, -h};
      int feather = mb.add_ring(make_ring(size, R, k, fins, edge_clear), {});
      mb.band(feather, outer, n);
    }
  }
  // Without a border the outline already has the fill's colour and is filled directly; with one,
  // the fill moves to the ring inside the border.
  int fill_ring = outer;
  Ring fill_shape = make_ring(size, R, k, std::array<double, 4>{h, h, h, h}.data(), edge);
  if (any_border) {
    double ins1[4], ins2[4];
    for (int s = 0; s < 4; ++s) {
      // With h = 0.5, a 2 px border is solid up to 1.5 and has blended into the fill by 2.5. A
      // side of width 0 gives 0.5 for both rings, which then coincide with the outline there and
      // add no visible band.
      ins1[s] = std::max(border_[s] - h, h);
      ins2[s] = aa_ ? std::max(border_[s] + h, h) : border_[s];
    }
    Ring r1 = make_ring(size, R, k, ins1, edge);
    int b1 = mb.add_ring(r1, {});
    mb.band(outer, b1, n);
    if (draw_center_) {
      Color fill[4] = {bg_, bg_, bg_, bg_};
      Ring r2 = make_ring(size, R, k, ins2, fill);
      int b2 = mb.add_ring(r2, {});
      mb.band(b1, b2, n);
      fill_ring = b2;
      fill_shape = r2;
    } else {
      // A hollow box fades its border's inner edge to transparent instead of into a fill; without
      // smoothing, the border simply ends at its full width.
      if (aa_) {
        Color fade[4];
        for (int s = 0; s < 4; ++s) fade[s] = clear_of(border_color_);
        int b2 = mb.add_ring(make_ring(size, R, k, ins2, fade), {});
        mb.band(b1, b2, n);
      }
      return;
    }
  }
  if (draw_center_) mb.fan(fill_ring, n, ring_center(fill_shape), bg_);
}

}  // namespace eng
