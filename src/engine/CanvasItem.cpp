#include "engine/CanvasItem.h"

#include <cmath>

#include "engine/Texture.h"

namespace eng {

namespace {

int auto_segments(double radius) {
  return std::clamp(static_cast<int>(std::ceil(radius * 0.9)) + 8, 12, 96);
}

// Ear clipping for a simple polygon (either winding). Appends index triples to `out`.
void triangulate(const std::vector<Vec2>& p, std::vector<int>& out) {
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
      if ((b - a).cross(c - b) <= 0) continue;  // reflex
      bool ear = true;
      for (int j = 0; j < m && ear; ++j) {
        int k = idx[j];
        if (k == ia || k == ib || k == ic) continue;
        if (inside(a, b, c, p[k])) ear = false;
      }
      if (!ear) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) break;  // degenerate: give up on the rest
  }
  if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
}

}  // namespace

CanvasItem::CanvasItem(std::string name) : Node(std::move(name)) {}
CanvasItem::~CanvasItem() = default;

void CanvasItem::set_visible(bool v) {
  visible_ = v;
}

bool CanvasItem::is_visible_in_tree() const {
  for (const Node* n = this; n; n = n->parent()) {
    if (auto* ci = dynamic_cast<const CanvasItem*>(n)) {
      if (!ci->visible_) return false;
    } else if (auto* cl = dynamic_cast<const CanvasLayer*>(n)) {
      if (!cl->visible()) return false;
    }
  }
  return true;
}

Color CanvasItem::global_modulate() const {
  Color m = modulate_;
  for (const Node* n = parent(); n; n = n->parent())
    if (auto* ci = dynamic_cast<const CanvasItem*>(n)) m = m * ci->modulate_;
  return m;
}

int CanvasItem::effective_z() const {
  int z = z_index_;
  if (!z_relative_) return z;
  for (const Node* n = parent(); n; n = n->parent()) {
    auto* ci = dynamic_cast<const CanvasItem*>(n);
    if (!ci) break;
    z += ci->z_index_;
    if (!ci->z_relative_) break;
  }
  return z;
}

Transform2D CanvasItem::global_transform() const {
  Transform2D t = local_transform();
  const Node* child = this;
  for (const Node* n = parent(); n; n = n->parent()) {
    auto* ci = dynamic_cast<const CanvasItem*>(n);
    if (!ci) break;  // a CanvasLayer or plain node: canvas px from here on
    auto* n2 = dynamic_cast<const Node2D*>(child);
    Transform2D pt = ci->global_transform();
    if (n2 && n2->ignore_parent_rotation()) {
      Vec2 o = pt.xform(n2->position());
      Transform2D own = Transform2D::make({0, 0}, n2->rotation(), n2->scale());
      own.tx = o.x;
      own.ty = o.y;
      return own;
    }
    return pt * t;
  }
  return t;
}

void CanvasItem::update_draw_commands() {
  if (!dirty_) return;
  dirty_ = false;
  cmds_.clear();
  draw_xform_ = {};
  draw_blend_ = BlendMode::Mix;
  _draw();
}

void CanvasItem::draw_set_transform(Vec2 pos, double rot, Vec2 scale) {
  draw_xform_ = Transform2D::make(pos, rot, scale);
}

DrawCmd& CanvasItem::_cmd_for(const std::shared_ptr<Texture>& tex) {
  if (cmds_.empty() || cmds_.back().texture != tex || cmds_.back().blend != draw_blend_) {
    cmds_.emplace_back();
    cmds_.back().texture = tex;
    cmds_.back().blend = draw_blend_;
  }
  return cmds_.back();
}

Vertex CanvasItem::_v(Vec2 p, Color c, float u, float v) const {
  Vec2 q = draw_xform_.xform(p);
  return {static_cast<float>(q.x), static_cast<float>(q.y), c, u, v};
}

void CanvasItem::draw_triangles(std::vector<Vertex> verts, std::shared_ptr<Texture> tex) {
  DrawCmd& cmd = _cmd_for(tex);
  for (auto& v : verts) {
    Vec2 q = draw_xform_.xform({v.x, v.y});
    v.x = static_cast<float>(q.x);
    v.y = static_cast<float>(q.y);
    cmd.verts.push_back(v);
  }
}

void CanvasItem::draw_rect(Rect2 r, Color c, bool filled, double width) {
  if (!filled) {
    double w = std::max(0.5, width);
    Vec2 p = r.position, s = r.size;
    draw_rect({p.x, p.y, s.x, w}, c);
    draw_rect({p.x, p.y + s.y - w, s.x, w}, c);
    draw_rect({p.x, p.y + w, w, s.y - 2 * w}, c);
    draw_rect({p.x + s.x - w, p.y + w, w, s.y - 2 * w}, c);
    return;
  }
  DrawCmd& cmd = _cmd_for(nullptr);
  Vec2 a = r.position, b = {r.end().x, r.position.y}, cc = r.end(), d = {r.position.x, r.end().y};
  cmd.verts.insert(cmd.verts.end(), {_v(a, c), _v(b, c), _v(cc, c), _v(a, c), _v(cc, c), _v(d, c)});
}

void CanvasItem::draw_circle(Vec2 center, double radius, Color c, int segments) {
  if (radius <= 0) return;
  int n = segments > 0 ? segments : auto_segments(radius);
  DrawCmd& cmd = _cmd_for(nullptr);
  Vec2 prev = center + Vec2{radius, 0};
  for (int i = 1; i <= n; ++i) {
    double a = TAU * i / n;
    Vec2 cur = center + Vec2{std::cos(a) * radius, std::sin(a) * radius};
    cmd.verts.insert(cmd.verts.end(), {_v(center, c), _v(prev, c), _v(cur, c)});
    prev = cur;
  }
}

void CanvasItem::draw_arc(Vec2 center, double radius, double a0, double a1, int segments, Color c,
                          double width, bool antialiased) {
  int n = std::max(1, segments);
  std::vector<Vec2> pts;
  pts.reserve(n + 1);
  for (int i = 0; i <= n; ++i) {
    double a = a0 + (a1 - a0) * i / n;
    pts.push_back(center + Vec2{std::cos(a) * radius, std::sin(a) * radius});
  }
  draw_polyline(pts, c, width);
}

void CanvasItem::draw_line(Vec2 a, Vec2 b, Color c, double width) {
  draw_polyline({a, b}, c, width);
}

void CanvasItem::draw_polyline(const std::vector<Vec2>& pts, Color c, double width,
                               const std::vector<Color>* colors) {
  if (pts.size() < 2) return;
  double hw = std::max(0.5, width * 0.5);
  auto col = [&](size_t i) { return colors && colors->size() == pts.size() ? (*colors)[i] : c; };
  DrawCmd& cmd = _cmd_for(nullptr);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vec2 a = pts[i], b = pts[i + 1];
    Vec2 d = (b - a).normalized();
    if (d.length_squared() == 0) continue;
    Vec2 nrm{-d.y * hw, d.x * hw};
    Color ca = col(i), cb = col(i + 1);
    cmd.verts.insert(cmd.verts.end(), {_v(a + nrm, ca), _v(b + nrm, cb), _v(b - nrm, cb),
                                       _v(a + nrm, ca), _v(b - nrm, cb), _v(a - nrm, ca)});
  }
  // Round joins and caps: a small disc at every vertex (only worth it for thick lines).
  if (hw >= 1.5) {
    int seg = std::clamp(static_cast<int>(hw * 1.2) + 6, 8, 32);
    for (size_t i = 0; i < pts.size(); ++i) {
      Color ci = col(i);
      Vec2 prev = pts[i] + Vec2{hw, 0};
      for (int k = 1; k <= seg; ++k) {
        double a = TAU * k / seg;
        Vec2 cur = pts[i] + Vec2{std::cos(a) * hw, std::sin(a) * hw};
        cmd.verts.insert(cmd.verts.end(), {_v(pts[i], ci), _v(prev, ci), _v(cur, ci)});
        prev = cur;
      }
    }
  }
}

void CanvasItem::draw_polygon(const std::vector<Vec2>& pts, const std::vector<Color>& colors,
                              const std::vector<Vec2>* uvs, std::shared_ptr<Texture> tex) {
  if (pts.size() < 3 || colors.empty()) return;
  std::vector<int> tris;
  triangulate(pts, tris);
  DrawCmd& cmd = _cmd_for(tex);
  for (int i : tris) {
    Color c = colors.size() == pts.size() ? colors[i] : colors[0];
    Vec2 uv = uvs && uvs->size() == pts.size() ? (*uvs)[i] : Vec2{};
    cmd.verts.push_back(_v(pts[i], c, static_cast<float>(uv.x), static_cast<float>(uv.y)));
  }
}

void CanvasItem::draw_texture_rect_region(const std::shared_ptr<Texture>& tex, Rect2 dst, Rect2 src,
                                          Color m) {
  if (!tex || tex->width() == 0 || tex->height() == 0) return;
  DrawCmd& cmd = _cmd_for(tex);
  float u0 = static_cast<float>(src.position.x / tex->width());
  float v0 = static_cast<float>(src.position.y / tex->height());
  float u1 = static_cast<float>(src.end().x / tex->width());
  float v1 = static_cast<float>(src.end().y / tex->height());
  Vec2 a = dst.position, b = {dst.end().x, dst.position.y}, c = dst.end(),
       d = {dst.position.x, dst.end().y};
  cmd.verts.insert(cmd.verts.end(), {_v(a, m, u0, v0), _v(b, m, u1, v0), _v(c, m, u1, v1),
                                     _v(a, m, u0, v0), _v(c, m, u1, v1), _v(d, m, u0, v1)});
}

void CanvasItem::draw_texture_rect(const std::shared_ptr<Texture>& tex, Rect2 dst, Color m,
                                   bool tile) {
  if (!tex) return;
  if (!tile) {
    draw_texture_rect_region(tex, dst, {0, 0, double(tex->width()), double(tex->height())}, m);
    return;
  }
  double tw = tex->width(), th = tex->height();
  for (double y = dst.position.y; y < dst.end().y; y += th) {
    for (double x = dst.position.x; x < dst.end().x; x += tw) {
      double w = std::min(tw, dst.end().x - x), h = std::min(th, dst.end().y - y);
      draw_texture_rect_region(tex, {x, y, w, h}, {0, 0, w, h}, m);
    }
  }
}

void CanvasItem::draw_texture(const std::shared_ptr<Texture>& tex, Vec2 pos, Color m) {
  if (!tex) return;
  draw_texture_rect(tex, {pos, tex->size()}, m);
}

bool CanvasItem::get_tween_value(std::string_view prop, double out[4], int& n) const {
  auto put = [&](Color c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
    n = 4;
    return true;
  };
  if (prop == "modulate") return put(modulate_);
  if (prop == "self_modulate") return put(self_modulate_);
  if (prop == "modulate:a") {
    out[0] = modulate_.a;
    n = 1;
    return true;
  }
  if (prop == "self_modulate:a") {
    out[0] = self_modulate_.a;
    n = 1;
    return true;
  }
  return false;
}

bool CanvasItem::set_tween_value(std::string_view prop, const double in[4], int n) {
  auto col = [&]() {
    return Color{static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2]),
                 static_cast<float>(in[3])};
  };
  if (prop == "modulate" && n == 4) {
    modulate_ = col();
    return true;
  }
  if (prop == "self_modulate" && n == 4) {
    self_modulate_ = col();
    return true;
  }
  if (prop == "modulate:a") {
    modulate_.a = static_cast<float>(in[0]);
    return true;
  }
  if (prop == "self_modulate:a") {
    self_modulate_.a = static_cast<float>(in[0]);
    return true;
  }
  return false;
}

void CanvasItem::describe(NodeDescription& d) const {
  Node::describe(d);
  d.visible = is_visible_in_tree();
}

// --- Node2D ------------------------------------------------------------------------------

Transform2D Node2D::local_transform() const {
  return Transform2D::make(position_, rotation_, scale_);
}

void Node2D::set_global_position(Vec2 p) {
  const CanvasItem* pc = dynamic_cast<const CanvasItem*>(parent());
  if (!pc) {
    position_ = p;
    return;
  }
  position_ = pc->global_transform().inverse().xform(p);
}

bool Node2D::get_tween_value(std::string_view prop, double out[4], int& n) const {
  if (prop == "position") {
    out[0] = position_.x;
    out[1] = position_.y;
    n = 2;
    return true;
  }
  if (prop == "position:x") {
    out[0] = position_.x;
    n = 1;
    return true;
  }
  if (prop == "position:y") {
    out[0] = position_.y;
    n = 1;
    return true;
  }
  if (prop == "scale") {
    out[0] = scale_.x;
    out[1] = scale_.y;
    n = 2;
    return true;
  }
  if (prop == "scale:x") {
    out[0] = scale_.x;
    n = 1;
    return true;
  }
  if (prop == "scale:y") {
    out[0] = scale_.y;
    n = 1;
    return true;
  }
  if (prop == "rotation") {
    out[0] = rotation_;
    n = 1;
    return true;
  }
  return CanvasItem::get_tween_value(prop, out, n);
}

bool Node2D::set_tween_value(std::string_view prop, const double in[4], int n) {
  if (prop == "position" && n >= 2) {
    position_ = {in[0], in[1]};
    return true;
  }
  if (prop == "position:x") {
    position_.x = in[0];
    return true;
  }
  if (prop == "position:y") {
    position_.y = in[0];
    return true;
  }
  if (prop == "scale" && n >= 2) {
    scale_ = {in[0], in[1]};
    return true;
  }
  if (prop == "scale:x") {
    scale_.x = in[0];
    return true;
  }
  if (prop == "scale:y") {
    scale_.y = in[0];
    return true;
  }
  if (prop == "rotation") {
    rotation_ = in[0];
    return true;
  }
  return CanvasItem::set_tween_value(prop, in, n);
}

void Node2D::describe(NodeDescription& d) const {
  CanvasItem::describe(d);
  Vec2 g = global_position();
  d.has_rect = true;
  d.x = g.x;
  d.y = g.y;
}

}  // namespace eng
