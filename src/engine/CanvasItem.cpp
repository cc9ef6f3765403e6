/*
 * Records what an item draws as vertices and indices, and works out what it inherits from its
 * ancestors: transform, colour, depth and visibility. Recording runs the built-in drawing, the
 * item's own drawing with the draw signal, then the overlay drawing, filling two command lists
 * that reuse their old buffers. Shapes become triangles here, and neighbouring shapes with the
 * same texture and blend mode share a command. Global transforms are cached, and a dirty mark
 * passes down through canvas-item children. Node2D supplies a lazily built local transform from
 * position, rotation and scale.
 */
#include "engine/CanvasItem.h"

#include <atomic>
#include <cmath>

#include "engine/Font.h"
#include "engine/StyleBox.h"
#include "engine/Texture.h"
#include "engine/Tween.h"

namespace eng {

namespace {

// Segments for a full circle, between 12 and 96: radius 2 gives 10 and is raised to 12, radius 10
// gives 17, and radius 100 gives 98 and is cut to 96.
int auto_segments(double radius) {
  return std::clamp(static_cast<int>(std::ceil(radius * 0.9)) + 8, 12, 96);
}

// Ear clipping for a simple polygon (either winding). Appends index triples to `out`.
void triangulate(const std::vector<Vec2>& p, std::vector<int>& out) {
  // The triples index the caller's points in their original order, so the caller only adds its
  // vertex base.
  int n = static_cast<int>(p.size());
  if (n < 3) return;
  double area = 0;
  for (int i = 0; i < n; ++i) area += p[i].cross(p[(i + 1) % n]);
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) idx[i] = area >= 0 ? i : n - 1 - i;  // make it counter-clockwise
  auto inside = [](Vec2 a, Vec2 b, Vec2 c, Vec2 q) {
    double d1 = (b - a).cross(q - a), d2 = (c - b).cross(q - b), d3 = (a - c).cross(q - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
  };
  int guard = 0;
  while (idx.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    int m = static_cast<int>(idx.size());
    for (int i = 0; i < m; ++i) {
      int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
      Vec2 a = p[ia], b = p[ib], c = p[ic];
      // The order was made counter-clockwise above, so a positive cross product means a convex
      // corner.
      if ((b - a).cross(c - b) <= 0) continue;  // reflex or flat
      bool ear = true;
      for (int j = 0; j < m && ear; ++j) {
        int k = idx[j];
        if (k == ia || k == ib || k == ic) continue;
        // An outline may visit the same spot twice. The inside test counts the triangle's border,
        // so such a copy of a corner would block the ear.
        if (p[k] == a || p[k] == b || p[k] == c) continue;
        if (inside(a, b, c, p[k])) ear = false;
      }
      if (!ear) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) {
      // Only flat corners left (collinear points): drop one and go on.
      bool dropped = false;
      for (int i = 0; i < m; ++i) {
        Vec2 a = p[idx[(i + m - 1) % m]], b = p[idx[i]], c = p[idx[(i + 1) % m]];
        if (std::abs((b - a).cross(c - b)) < 1e-9) {
          idx.erase(idx.begin() + i);
          dropped = true;
          break;
        }
      }
      if (!dropped) break;  // self-intersecting: give up on the rest
    }
  }
  if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
}

// Keeps the colour channels, so a feathered edge fades in alpha only.
Color transparent_of(Color c) {
  return {c.r, c.g, c.b, 0};
}

}  // namespace

// The search starts at the parent, so a layer passed in does not find itself. A null node or one
// without a layer above gives null.
const CanvasLayer* canvas_layer_of(const Node* n) {
  for (const Node* p = n ? n->parent() : nullptr; p; p = p->parent())
    if (auto* cl = node_cast<CanvasLayer>(p)) return cl;
  return nullptr;
}

CanvasItem::CanvasItem(std::string name) : Node(std::move(name)) {
  _add_trait(TRAIT_CANVAS_ITEM);
}
CanvasItem::~CanvasItem() = default;

void CanvasItem::set_visible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  _visibility_changed();
  visibility_changed.emit();
}

// Walks up to the root and passes over plain nodes, so a hidden item above a plain node still
// hides what is below it.
bool CanvasItem::is_visible_in_tree() const {
  for (const Node* n = this; n; n = n->parent()) {
    if (auto* ci = node_cast<CanvasItem>(n)) {
      if (!ci->visible_) return false;
    } else if (auto* cl = node_cast<CanvasLayer>(n)) {
      if (!cl->visible()) return false;
    }
  }
  return true;
}

Color CanvasItem::global_modulate() const {
  Color m = modulate_;
  for (const Node* n = parent(); n; n = n->parent()) {
    auto* ci = node_cast<CanvasItem>(n);
    if (!ci) break;  // a CanvasLayer or plain node starts a fresh colour chain
    m = m * ci->modulate_;
  }
  return m;
}

int CanvasItem::effective_z() const {
  int z = z_index_;
  if (!z_relative_) return z;
  // Adds the ancestors' z up to and including the first one with an absolute z. An item at 2 under
  // a relative 3 under an absolute 10 sums to 15 before clamping, whatever lies above.
  for (const Node* n = parent(); n; n = n->parent()) {
    auto* ci = node_cast<CanvasItem>(n);
    if (!ci) break;
    z += ci->z_index_;
    if (!ci->z_relative_) break;
  }
  return std::clamp(z, Z_MIN, Z_MAX);
}

Transform2D CanvasItem::compose_with_parent(const Transform2D& pt, const Transform2D& local) const {
  if (!ignore_parent_rotation_) return pt * local;
  // The origin goes through the parent's full transform, so the item still orbits with its parent;
  // only its own axes take the scale without the rotation. The local translation is cleared below,
  // or it would count twice.
  Vec2 o = pt.xform(local.origin());
  Vec2 s = pt.scale();
  Transform2D own = local;
  own.tx = 0;
  own.ty = 0;
  Transform2D t = Transform2D::make(o, 0, s) * own;
  return t;
}

// A direct canvas-item parent supplies the base, else the nearest layer above; a plain node in
// between cuts the item off from items further up. Asking the parent cleans it first, which keeps
// the rule that _transform_changed relies on: a clean item has no dirty canvas-item parent.
Transform2D CanvasItem::global_transform() const {
  if (!global_dirty_) return global_xf_;
  Transform2D base;
  if (auto* pc = node_cast<CanvasItem>(parent()))
    base = pc->global_transform();
  else if (const CanvasLayer* cl = canvas_layer_of(this))
    base = cl->transform();
  global_xf_ = compose_with_parent(base, local_transform());
  global_dirty_ = false;
  return global_xf_;
}

void CanvasItem::_transform_changed() {
  // A dirty item's canvas-item children are dirty already.
  if (global_dirty_) return;
  global_dirty_ = true;
  for (const auto& c : children())
    if (auto* ci = node_cast<CanvasItem>(c.get())) ci->_transform_changed();
}

void CanvasItem::update_draw_commands() {
  // A texture the recorded commands name was replaced by a copy of itself (a glyph page grew):
  // record again whatever the look says, so the item draws from the replacement (the same
  // pixels), batches with the rest of the text, and lets the old copy go.
  bool superseded = false;
  // The global count is a cheap test: an item scans its commands only when the count has moved
  // since it last looked.
  if (const uint64_t count = Texture::superseded_count(); checked_superseded_ != count) {
    checked_superseded_ = count;
    superseded = _names_superseded();
  }
  if (!dirty_ && !superseded) return;
  // Cleared before drawing, so a dirty mark set while drawing lasts until the next call.
  dirty_ = false;
  // Stamp 0 means nothing was recorded yet, so the first call records without asking about the
  // look.
  if (stamp_ != 0 && !_look_changed() && !superseded) return;
  static std::atomic<uint64_t> next_stamp{0};
  // Taken from one counter shared by all items and starting at 1, so two recordings do not get the
  // same stamp.
  stamp_ = ++next_stamp;
  // The old commands' buffers are reused by the new ones (an item that redraws every frame
  // then allocates nothing); what is left over is freed at the end.
  std::vector<DrawCmd> spare;
  spare.reserve(cmds_.size() + over_.size());
  // Pushed in reverse because _cmd_for takes from the back: the first new command gets the buffers
  // of the first old one, which fit well if the item draws much the same again.
  for (auto* list : {&over_, &cmds_})
    for (auto it = list->rbegin(); it != list->rend(); ++it) spare.push_back(std::move(*it));
  cmds_.clear();
  over_.clear();
  // Points at a local, so it must be null again before this function returns.
  spare_ = &spare;
  draw_xform_ = {};
  draw_blend_ = BlendMode::Mix;
  target_ = &cmds_;
  _draw_builtin();
  // Transform and blend mode are reset between the stages, so what the built-in drawing left set
  // does not reach _draw. Handlers of the draw signal do start with whatever _draw left.
  draw_xform_ = {};
  draw_blend_ = BlendMode::Mix;
  _draw();
  draw.emit();
  draw_xform_ = {};
  draw_blend_ = BlendMode::Mix;
  target_ = &over_;
  _draw_over();
  target_ = &cmds_;
  spare_ = nullptr;
  draw_xform_ = {};
  draw_blend_ = BlendMode::Mix;
}

bool CanvasItem::_names_superseded() const {
  for (const auto* list : {&cmds_, &over_})
    for (const DrawCmd& c : *list)
      if (c.texture && c.texture->superseded()) return true;
  return false;
}

void CanvasItem::draw_set_transform(Vec2 pos, double rot, Vec2 scale) {
  draw_xform_ = Transform2D::make(pos, rot, scale);
}

// Only the last command can be extended, since joining an earlier one would change the paint
// order. The reference may go stale once another command is added, so callers finish one shape
// before starting the next.
DrawCmd& CanvasItem::_cmd_for(const std::shared_ptr<Texture>& tex) {
  auto& list = *target_;
  if (list.empty() || list.back().texture != tex || list.back().blend != draw_blend_) {
    if (spare_ && !spare_->empty()) {
      list.push_back(std::move(spare_->back()));
      spare_->pop_back();
      // Clearing keeps the capacity, which is the gain of the reuse. Old mesh references must go
      // too, or they would be drawn again.
      list.back().verts.clear();
      list.back().indices.clear();
      list.back().meshes.clear();
    } else {
      list.emplace_back();
    }
    list.back().texture = tex;
    list.back().blend = draw_blend_;
    list.back().fill_clamps = tex == nullptr;
  }
  return list.back();
}

// The draw transform is applied as the vertex is recorded, so a later draw_set_transform leaves
// earlier shapes alone.
Vertex CanvasItem::_v(Vec2 p, Color c, float u, float v) const {
  Vec2 q = draw_xform_.xform(p);
  return {static_cast<float>(q.x), static_cast<float>(q.y), c, u, v};
}

void CanvasItem::draw_triangles(std::vector<Vertex> verts, std::shared_ptr<Texture> tex) {
  if (verts.size() < 3) return;
  DrawCmd& cmd = _cmd_for(tex);
  int base = static_cast<int>(cmd.verts.size());
  for (auto& v : verts) {
    Vec2 q = draw_xform_.xform({v.x, v.y});
    v.x = static_cast<float>(q.x);
    v.y = static_cast<float>(q.y);
    cmd.verts.push_back(v);
  }
  // Rounds down to whole triangles: seven vertices give six indices, and the seventh is stored but
  // not drawn.
  size_t n = verts.size() / 3 * 3;
  for (size_t i = 0; i < n; ++i) cmd.indices.push_back(base + static_cast<int>(i));
}

// Copies the mesh into the command, with its indices moved up by the vertices already there. Each
// index must be below verts.size().
void CanvasItem::draw_mesh(const std::vector<Vertex>& verts, const std::vector<int>& indices,
                           const std::shared_ptr<Texture>& tex, Vec2 offset) {
  if (verts.empty() || indices.size() < 3) return;
  DrawCmd& cmd = _cmd_for(tex);
  int base = static_cast<int>(cmd.verts.size());
  cmd.verts.reserve(cmd.verts.size() + verts.size());
  for (const auto& v : verts) {
    Vec2 q = draw_xform_.xform({v.x + offset.x, v.y + offset.y});
    cmd.verts.push_back({static_cast<float>(q.x), static_cast<float>(q.y), v.color, v.u, v.v});
  }
  cmd.indices.reserve(cmd.indices.size() + indices.size());
  size_t n = indices.size() / 3 * 3;
  for (size_t i = 0; i < n; ++i) cmd.indices.push_back(base + indices[i]);
}

// Keeps a shared reference instead of a copy, together with the transform, the offset and the
// place among the command's own vertices and indices where the mesh belongs.
void CanvasItem::draw_mesh(std::shared_ptr<const Mesh> mesh, const std::shared_ptr<Texture>& tex,
                           Vec2 offset) {
  if (!mesh || mesh->verts.empty() || mesh->indices.size() < 3) return;
  DrawCmd& cmd = _cmd_for(tex);
  // Vertices without indices count as a triangle list only while the command has no mesh. Before
  // the first mesh they are therefore given 0, 1, 2 and so on, else append_indices would leave
  // them out.
  if (cmd.indices.empty() && cmd.meshes.empty())  // a bare triangle list gets its indices
    for (size_t i = 0; i < cmd.verts.size() / 3 * 3; ++i) cmd.indices.push_back(int(i));
  cmd.meshes.push_back(
      {std::move(mesh), draw_xform_, offset, cmd.verts.size(), cmd.indices.size()});
}

size_t DrawCmd::vertex_count() const {
  size_t n = verts.size();
  for (const MeshRef& r : meshes) n += r.mesh->verts.size();
  return n;
}

size_t DrawCmd::index_count() const {
  if (meshes.empty()) return indices.empty() ? verts.size() / 3 * 3 : indices.size();
  size_t n = indices.size();
  for (const MeshRef& r : meshes) n += r.mesh->indices.size() / 3 * 3;
  return n;
}

// Writes indices for a vertex buffer that starts at base and holds each mesh's vertices at its
// at_vert place among the command's own.
void DrawCmd::append_indices(std::vector<int>& out, int base) const {
  size_t at = out.size();
  out.resize(at + index_count());
  int* dst = out.data() + at;
  if (meshes.empty() && indices.empty()) {
    for (size_t i = 0; i < verts.size() / 3 * 3; ++i) *dst++ = base + int(i);
    return;
  }
  // Own indices are shifted by the shared vertices laid out before them.
  size_t own = 0;
  int shift = base;
  // With base 0, a rectangle (4 vertices, 6 indices), a mesh of 3 vertices and a second rectangle,
  // the mesh starts at 4 and the second rectangle's indices 4 to 7 become 7 to 10. The references
  // stand in drawing order, so own only moves forward.
  for (const MeshRef& r : meshes) {
    for (; own < r.at_index; ++own) *dst++ = shift + indices[own];
    const int first = shift + int(r.at_vert);
    const std::vector<int>& mi = r.mesh->indices;
    for (size_t i = 0; i < mi.size() / 3 * 3; ++i) *dst++ = first + mi[i];
    shift += int(r.mesh->verts.size());
  }
  for (; own < indices.size(); ++own) *dst++ = shift + indices[own];
}

void CanvasItem::draw_rect(Rect2 r, Color c, bool filled, double width) {
  if (r.size.x <= 0 || r.size.y <= 0) return;
  if (!filled) {
    // The border lies inside the rectangle and takes at most half of each side. A 10x6 rectangle
    // with width 4 gets w = 3, so the top and bottom bars fill it and the sides are skipped.
    double w = std::min({std::max(0.5, width), r.size.x * 0.5, r.size.y * 0.5});
    Vec2 p = r.position, s = r.size;
    draw_rect({p.x, p.y, s.x, w}, c);
    draw_rect({p.x, p.y + s.y - w, s.x, w}, c);
    if (s.y - 2 * w > 0) {
      // The side bars stop short of the top and bottom ones, so translucent corners are not
      // painted twice.
      draw_rect({p.x, p.y + w, w, s.y - 2 * w}, c);
      draw_rect({p.x + s.x - w, p.y + w, w, s.y - 2 * w}, c);
    }
    return;
  }
  DrawCmd& cmd = _cmd_for(nullptr);
  int b = static_cast<int>(cmd.verts.size());
  Vec2 a = r.position, e = r.end();
  cmd.verts.insert(cmd.verts.end(), {_v(a, c), _v({e.x, a.y}, c), _v(e, c), _v({a.x, e.y}, c)});
  cmd.indices.insert(cmd.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

void CanvasItem::draw_circle(Vec2 center, double radius, Color c, int segments, bool antialiased) {
  if (radius <= 0) return;
  int n = segments > 0 ? std::max(3, segments) : auto_segments(radius);
  DrawCmd& cmd = _cmd_for(nullptr);
  int b = static_cast<int>(cmd.verts.size());
  // The solid disc ends half a feather inside the radius and the transparent ring half a feather
  // outside it. A circle whose radius is no larger than the feather width gets a hard edge.
  bool aa = antialiased && radius > AA_WIDTH;
  double rs = aa ? radius - AA_WIDTH * 0.5 : radius;
  double rf = radius + AA_WIDTH * 0.5;
  cmd.verts.push_back(_v(center, c));
  for (int i = 0; i < n; ++i) {
    double a = TAU * i / n;
    Vec2 dir{std::cos(a), std::sin(a)};
    cmd.verts.push_back(_v(center + dir * rs, c));
    if (aa) cmd.verts.push_back(_v(center + dir * rf, transparent_of(c)));
  }
  int stride = aa ? 2 : 1;
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    int si = b + 1 + i * stride, sj = b + 1 + j * stride;
    cmd.indices.insert(cmd.indices.end(), {b, si, sj});
    if (aa) cmd.indices.insert(cmd.indices.end(), {si, si + 1, sj + 1, si, sj + 1, sj});
  }
}

void CanvasItem::draw_arc(Vec2 center, double radius, double a0, double a1, int segments, Color c,
                          double width, bool antialiased) {
  if (radius <= 0) return;
  // The automatic count follows the swept part of the circle: radius 10 over a quarter turn gives
  // 17 / 4, cut to 4, plus 1, so 5 segments.
  int n = segments > 0
              ? segments
              : std::max(2, static_cast<int>(auto_segments(radius) * std::abs(a1 - a0) / TAU) + 1);
  std::vector<Vec2> pts;
  pts.reserve(n + 1);
  for (int i = 0; i <= n; ++i) {
    double a = a0 + (a1 - a0) * i / n;
    pts.push_back(center + Vec2{std::cos(a) * radius, std::sin(a) * radius});
  }
  draw_polyline(pts, c, width, nullptr, antialiased);
}

void CanvasItem::draw_line(Vec2 a, Vec2 b, Color c, double width, bool antialiased) {
  draw_polyline({a, b}, c, width, nullptr, antialiased);
}

void CanvasItem::draw_polyline(const std::vector<Vec2>& pts, Color c, double width,
                               const std::vector<Color>* colors, bool antialiased) {
  if (pts.size() < 2) return;
  std::vector<Color> cols;
  if (colors && colors->size() == pts.size())
    cols = *colors;
  else
    cols.assign(pts.size(), c);
  _stroke(pts, cols, width, antialiased, false);
}

// Strokes a polyline with round caps and round outer joins. Each point of the line gets one
// or two "ribs" across the stroke: [left feather, left, right, right feather] vertices (the
// feathers only when anti-aliased). Consecutive ribs are joined by quads; a turn adds a fan
// on its outer side, sharing the mitred inner vertex, so nothing overlaps (translucent strokes
// stay even).
void CanvasItem::_stroke(const std::vector<Vec2>& in_pts, const std::vector<Color>& in_cols,
                         double width, bool aa, bool) {
  std::vector<Vec2> p;
  std::vector<Color> col;
  p.reserve(in_pts.size());
  for (size_t i = 0; i < in_pts.size(); ++i) {
    // Points that coincide are dropped with their colours, because the directions below divide by
    // the segment length.
    if (!p.empty() && (in_pts[i] - p.back()).length_squared() < 1e-10) continue;
    p.push_back(in_pts[i]);
    col.push_back(in_cols[i]);
  }
  if (p.size() < 2) return;
  // Thin lines are widened to a minimum: 0.5 in total when anti-aliased, 1 when not.
  double hw = std::max(0.25, width * 0.5);
  if (!aa) hw = std::max(0.5, hw);
  double hs = aa ? std::max(0.0, hw - AA_WIDTH * 0.5) : hw;
  double hf = hw + AA_WIDTH * 0.5;
  // Segments for a full turn of a cap or join: a half width of 4 gives 12. Strokes narrower than 2
  // make do with 4.
  int full_seg = std::clamp(static_cast<int>(hw * 1.5) + 6, 8, 48);
  if (hw < 1.0) full_seg = 4;

  DrawCmd& cmd = _cmd_for(nullptr);
  auto add = [&](Vec2 q, Color c) {
    cmd.verts.push_back(_v(q, c));
    return static_cast<int>(cmd.verts.size()) - 1;
  };
  auto tri = [&](int a, int b, int c) { cmd.indices.insert(cmd.indices.end(), {a, b, c}); };
  auto quad = [&](int a, int b, int c, int d) {
    tri(a, b, c);
    tri(a, c, d);
  };
  struct Rib {
    int lf = -1, ls, rs, rf = -1;
  };
  auto make_rib = [&](Vec2 l_s, Vec2 l_f, Vec2 r_s, Vec2 r_f, Color c) {
    Rib r;
    if (aa) r.lf = add(l_f, transparent_of(c));
    r.ls = add(l_s, c);
    r.rs = add(r_s, c);
    if (aa) r.rf = add(r_f, transparent_of(c));
    return r;
  };
  auto join_ribs = [&](const Rib& a, const Rib& b) {
    quad(a.ls, a.rs, b.rs, b.ls);
    if (aa) {
      quad(a.lf, a.ls, b.ls, b.lf);
      quad(a.rs, a.rf, b.rf, b.rs);
    }
  };
  // A fan around `center` from direction u0 turning by `angle` (signed), solid radius hs and
  // feather hf; `hub` is the vertex the solid triangles fan from. Returns nothing: the ends
  // coincide with the ribs' own vertices (passed as first/last).
  auto fan = [&](Vec2 center, Vec2 u0, double angle, int hub, int first_s, int first_f, int last_s,
                 int last_f, Color c) {
    int m = std::max(1, static_cast<int>(std::ceil(std::abs(angle) / TAU * full_seg)));
    int prev_s = first_s, prev_f = first_f;
    for (int k = 1; k <= m; ++k) {
      int cur_s, cur_f = -1;
      // The last step reuses the rib's own vertices instead of computing them, so rounding opens
      // no crack there.
      if (k == m) {
        cur_s = last_s;
        cur_f = last_f;
      } else {
        Vec2 u = u0.rotated(angle * k / m);
        cur_s = add(center + u * hs, c);
        if (aa) cur_f = add(center + u * hf, transparent_of(c));
      }
      tri(hub, prev_s, cur_s);
      if (aa) quad(prev_s, prev_f, cur_f, cur_s);
      prev_s = cur_s;
      prev_f = cur_f;
    }
  };

  size_t n = p.size();
  std::vector<Vec2> d(n - 1), nr(n - 1);
  std::vector<double> len(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) {
    Vec2 v = p[i + 1] - p[i];
    len[i] = v.length();
    d[i] = v / len[i];
    // The direction turned by a quarter; ribs call the +n side left and the other side right.
    nr[i] = {-d[i].y, d[i].x};
  }

  // Start cap: a half disc behind the first point.
  Rib prev =
      make_rib(p[0] + nr[0] * hs, p[0] + nr[0] * hf, p[0] - nr[0] * hs, p[0] - nr[0] * hf, col[0]);
  // Strokes with a half width under 0.75 get flat ends.
  if (hw >= 0.75) {
    int hub = add(p[0], col[0]);
    // From the right side (-n) round the back (-d) to the left side (+n).
    Vec2 u0 = -nr[0];
    double ang = -PI;  // rotate from -n through -d to +n
    // The half-way direction must point away from the line; if it points along it, the fan turns
    // the other way.
    if (u0.rotated(ang * 0.5).dot(d[0]) > 0) ang = PI;
    fan(p[0], u0, ang, hub, prev.rs, prev.rf, prev.ls, prev.lf, col[0]);
  }

  for (size_t i = 1; i + 1 < n; ++i) {
    Vec2 n0 = nr[i - 1], n1 = nr[i];
    double cr = d[i - 1].cross(d[i]);
    double dt = d[i - 1].dot(d[i]);
    Color c = col[i];
    // Straight on, so one rib will do. The dt test excludes a line that doubles back, where the
    // cross product is near zero too.
    if (std::abs(cr) < 1e-6 && dt > 0) {
      Rib r = make_rib(p[i] + n0 * hs, p[i] + n0 * hf, p[i] - n0 * hs, p[i] - n0 * hf, c);
      join_ribs(prev, r);
      prev = r;
      continue;
    }
    bool inner_left = cr > 0;  // turning towards +n: the +n side is inside the turn
    double s_in = inner_left ? 1.0 : -1.0;
    Vec2 m = (n0 + n1).normalized();
    // The cosine of half the turn. The inner mitre vertex lies hs / cosh from the point: for a
    // right angle and hs = 2 that is about 2.83.
    double cosh = m.dot(n0);
    int in_s, in_f = -1;
    double limit = std::min(len[i - 1], len[i]);
    // The mitre is used only while it is no longer than the shorter segment, or it could land
    // beyond that segment's end. Otherwise the stroke pivots on the point itself.
    if (m.length_squared() > 0 && cosh > 0.05 && hf / cosh <= limit) {
      in_s = add(p[i] + m * (s_in * hs / cosh), c);
      if (aa) in_f = add(p[i] + m * (s_in * hf / cosh), transparent_of(c));
    } else {
      in_s = add(p[i], c);
      if (aa) in_f = in_s;
    }
    Vec2 out0 = n0 * -s_in, out1 = n1 * -s_in;
    int a_s = add(p[i] + out0 * hs, c);
    int a_f = aa ? add(p[i] + out0 * hf, transparent_of(c)) : -1;
    int b_s = add(p[i] + out1 * hs, c);
    int b_f = aa ? add(p[i] + out1 * hf, transparent_of(c)) : -1;
    Rib ra, rb;
    // Both ribs share the inner vertices and differ on the outer side. The left to right order is
    // kept, as join_ribs links left to left and right to right.
    if (inner_left) {
      ra = {in_f, in_s, a_s, a_f};
      rb = {in_f, in_s, b_s, b_f};
    } else {
      ra = {a_f, a_s, in_s, in_f};
      rb = {b_f, b_s, in_s, in_f};
    }
    join_ribs(prev, ra);
    double ang = std::atan2(out0.cross(out1), out0.dot(out1));
    fan(p[i], out0, ang, in_s, a_s, a_f, b_s, b_f, c);
    prev = rb;
  }

  size_t L = n - 1;
  Vec2 ne = nr[L - 1];
  Rib last = make_rib(p[L] + ne * hs, p[L] + ne * hf, p[L] - ne * hs, p[L] - ne * hf, col[L]);
  join_ribs(prev, last);
  if (hw >= 0.75) {
    int hub = add(p[L], col[L]);
    Vec2 u0 = ne;
    double ang = PI;
    if (u0.rotated(ang * 0.5).dot(d[L - 1]) < 0) ang = -PI;
    fan(p[L], u0, ang, hub, last.ls, last.lf, last.rs, last.rf, col[L]);
  }
}

void CanvasItem::draw_polygon(const std::vector<Vec2>& pts, const std::vector<Color>& colors,
                              const std::vector<Vec2>* uvs, std::shared_ptr<Texture> tex) {
  if (pts.size() < 3 || colors.empty()) return;
  std::vector<int> tris;
  // Triangulated before a command is fetched, so an outline that yields no triangles leaves no
  // empty command behind.
  triangulate(pts, tris);
  if (tris.empty()) return;
  DrawCmd& cmd = _cmd_for(tex);
  int b = static_cast<int>(cmd.verts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    // One colour for each point, or else the first colour for all. UVs of a different count are
    // ignored and become zero.
    Color c = colors.size() == pts.size() ? colors[i] : colors[0];
    Vec2 uv = uvs && uvs->size() == pts.size() ? (*uvs)[i] : Vec2{};
    cmd.verts.push_back(_v(pts[i], c, static_cast<float>(uv.x), static_cast<float>(uv.y)));
  }
  for (int i : tris) cmd.indices.push_back(b + i);
}

void CanvasItem::draw_convex_polygon_aa(const std::vector<Vec2>& pts, Color c) {
  size_t n = pts.size();
  if (n < 3) return;
  double area = 0;
  for (size_t i = 0; i < n; ++i) area += pts[i].cross(pts[(i + 1) % n]);
  if (std::abs(area) < 1e-9) return;
  // The sign makes the normals below point outwards for either winding.
  double sgn = area > 0 ? 1.0 : -1.0;
  DrawCmd& cmd = _cmd_for(nullptr);
  int b = static_cast<int>(cmd.verts.size());
  double h = AA_WIDTH * 0.5;
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = pts[(i + n - 1) % n], p = pts[i], q = pts[(i + 1) % n];
    Vec2 e0 = (p - a).normalized(), e1 = (q - p).normalized();
    // Outward normals (for a counter-clockwise polygon in y-down coordinates, (e.y, -e.x)).
    Vec2 o0 = Vec2{e0.y, -e0.x} * sgn, o1 = Vec2{e1.y, -e1.x} * sgn;
    Vec2 m = (o0 + o1).normalized();
    // Moving a corner by h / cs shifts both its edges by h: at a right angle cs is about 0.71 and
    // the move about 1.41 h. The floor of 0.2 keeps a sharp corner within 5 h.
    double cs = std::max(0.2, m.dot(o0));
    Vec2 off = m * (h / cs);
    cmd.verts.push_back(_v(p - off, c));
    cmd.verts.push_back(_v(p + off, transparent_of(c)));
  }
  // Solid vertices sit at even offsets from b and feather vertices at odd ones. The fan from the
  // first corner relies on the shape being convex.
  for (size_t i = 1; i + 1 < n; ++i)
    cmd.indices.insert(cmd.indices.end(), {b, b + int(i) * 2, b + int(i + 1) * 2});
  for (size_t i = 0; i < n; ++i) {
    int s0 = b + int(i) * 2, s1 = b + int((i + 1) % n) * 2;
    cmd.indices.insert(cmd.indices.end(), {s0, s0 + 1, s1 + 1, s0, s1 + 1, s1});
  }
}

void CanvasItem::draw_texture_uv(const std::shared_ptr<Texture>& tex, Rect2 dst, Vec2 uv0, Vec2 uv1,
                                 Color m) {
  if (!tex || tex->width() == 0 || tex->height() == 0) return;
  DrawCmd& cmd = _cmd_for(tex);
  int b = static_cast<int>(cmd.verts.size());
  float u0 = static_cast<float>(uv0.x), v0 = static_cast<float>(uv0.y);
  float u1 = static_cast<float>(uv1.x), v1 = static_cast<float>(uv1.y);
  Vec2 a = dst.position, e = dst.end();
  cmd.verts.insert(cmd.verts.end(), {_v(a, m, u0, v0), _v({e.x, a.y}, m, u1, v0), _v(e, m, u1, v1),
                                     _v({a.x, e.y}, m, u0, v1)});
  cmd.indices.insert(cmd.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

void CanvasItem::draw_texture_rect_region(const std::shared_ptr<Texture>& tex, Rect2 dst, Rect2 src,
                                          Color m) {
  if (!tex || tex->width() == 0 || tex->height() == 0) return;
  double tw = tex->width(), th = tex->height();
  // Pixels become fractions of the texture: 16 px from x = 16 in a texture 64 px wide is u 0.25 to
  // 0.5.
  draw_texture_uv(tex, dst, {src.position.x / tw, src.position.y / th},
                  {src.end().x / tw, src.end().y / th}, m);
}

void CanvasItem::draw_texture_rect(const std::shared_ptr<Texture>& tex, Rect2 dst, Color m,
                                   bool tile) {
  if (!tex) return;
  if (!tile) {
    draw_texture_uv(tex, dst, {0, 0}, {1, 1}, m);
    return;
  }
  double tw = tex->width(), th = tex->height();
  if (tw <= 0 || th <= 0) return;
  for (double y = dst.position.y; y < dst.end().y - 1e-9; y += th) {
    for (double x = dst.position.x; x < dst.end().x - 1e-9; x += tw) {
      // Tiles at the right and bottom edges are cropped, not squeezed: 100 px filled from a 40 px
      // texture gives 40, 40 and 20. The 1e-9 in the loops keeps rounding from adding a sliver.
      double w = std::min(tw, dst.end().x - x), h = std::min(th, dst.end().y - y);
      draw_texture_rect_region(tex, {x, y, w, h}, {0, 0, w, h}, m);
    }
  }
}

void CanvasItem::draw_texture(const std::shared_ptr<Texture>& tex, Vec2 pos, Color m) {
  if (!tex) return;
  draw_texture_rect(tex, {pos, tex->size()}, m);
}

void CanvasItem::draw_style_box(const StyleBox& box, Rect2 r) {
  box.draw(*this, r);
}

void CanvasItem::draw_text(const ShapedText& text, Vec2 baseline_pos, const TextStyle& style,
                           double box_width) {
  // Moves from the baseline of the first line up to the top of the text, the position
  // ShapedText::draw is given.
  text.draw(*this, baseline_pos - Vec2{0, text.first_baseline()}, style, box_width);
}

void CanvasItem::draw_string(const std::shared_ptr<Font>& font, Vec2 pos, const std::string& s,
                             double size, Color color, int outline_size, Color outline_color) {
  ShapedText t;
  t.set_font(font);
  t.set_size(size);
  t.set_outline_size(outline_size);
  t.set_text(s);
  TextStyle st;
  st.color = color;
  st.outline_size = outline_size;
  st.outline_color = outline_color;
  draw_text(t, pos, st);
}

bool CanvasItem::get_tween_prop(TweenProp prop, double out[4], int& n) const {
  auto put = [&](TweenValue v) { return v.read_out(out, n); };
  switch (prop) {
    case TweenProp::Modulate:
      return put(modulate_);
    case TweenProp::SelfModulate:
      return put(self_modulate_);
    case TweenProp::ModulateA:
      return put(modulate_.a);
    case TweenProp::ModulateR:
      return put(modulate_.r);
    case TweenProp::ModulateG:
      return put(modulate_.g);
    case TweenProp::ModulateB:
      return put(modulate_.b);
    case TweenProp::SelfModulateA:
      return put(self_modulate_.a);
    default:
      return false;
  }
}

bool CanvasItem::set_tween_prop(TweenProp prop, const double in[4], int n) {
  auto col = [&]() {
    return Color{static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2]),
                 static_cast<float>(in[3])};
  };
  const float f = static_cast<float>(in[0]);
  switch (prop) {
    case TweenProp::Modulate:
      // The count is tested first, so col reads four values only when there are four. The comma
      // makes the result true after the assignment.
      return n == 4 && (modulate_ = col(), true);
    case TweenProp::SelfModulate:
      return n == 4 && (self_modulate_ = col(), true);
    case TweenProp::ModulateA:
      return modulate_.a = f, true;
    case TweenProp::ModulateR:
      return modulate_.r = f, true;
    case TweenProp::ModulateG:
      return modulate_.g = f, true;
    case TweenProp::ModulateB:
      return modulate_.b = f, true;
    case TweenProp::SelfModulateA:
      return self_modulate_.a = f, true;
    default:
      return false;
  }
}

void CanvasItem::describe(NodeDescription& d) const {
  Node::describe(d);
  d.visible = is_visible_in_tree();
}

// --- Node2D ------------------------------------------------------------------------------

Transform2D Node2D::local_transform() const {
  if (local_dirty_) {
    local_xf_ = Transform2D::make(position_, rotation_, scale_);
    local_dirty_ = false;
  }
  return local_xf_;
}

void Node2D::set_global_position(Vec2 p) {
  Transform2D base;
  if (const CanvasItem* pc = node_cast<CanvasItem>(parent()))
    base = pc->global_transform();
  else if (const CanvasLayer* cl = canvas_layer_of(this))
    base = cl->transform();
  // Undoes the same base that global_transform picks. This also holds for an item that ignores its
  // parent's rotation, because its origin still goes through the parent's full transform.
  set_position(base.inverse().xform(p));
}

bool Node2D::get_tween_prop(TweenProp prop, double out[4], int& n) const {
  if (const int part = vec2_prop_part(prop, TweenProp::Position); part >= 0)
    return vec2_part(position_, part).read_out(out, n);
  if (const int part = vec2_prop_part(prop, TweenProp::Scale); part >= 0)
    return vec2_part(scale_, part).read_out(out, n);
  if (prop == TweenProp::Rotation) return TweenValue(rotation_).read_out(out, n);
  return CanvasItem::get_tween_prop(prop, out, n);
}

bool Node2D::set_tween_prop(TweenProp prop, const double in[4], int n) {
  // Starts as the current value in each branch, so a property for one axis leaves the other alone.
  // The setter runs only when set_vec2_part accepts the input.
  Vec2 v;
  if (const int part = vec2_prop_part(prop, TweenProp::Position); part >= 0)
    return set_vec2_part(v = position_, part, in, n) && (set_position(v), true);
  if (const int part = vec2_prop_part(prop, TweenProp::Scale); part >= 0)
    return set_vec2_part(v = scale_, part, in, n) && (set_scale(v), true);
  if (prop == TweenProp::Rotation) return set_rotation(in[0]), true;
  return CanvasItem::set_tween_prop(prop, in, n);
}

void Node2D::describe(NodeDescription& d) const {
  CanvasItem::describe(d);
  Vec2 g = global_position();
  // Only the position of the rectangle is filled in here, in global coordinates.
  d.has_rect = true;
  d.x = g.x;
  d.y = g.y;
}

}  // namespace eng
