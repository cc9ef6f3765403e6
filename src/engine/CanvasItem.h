// Canvas items: everything that draws. Node2D (board layer) and Control (UI) derive from it.
//
// A canvas item keeps a list of draw commands that it rebuilds in `_draw()` only when
// `queue_redraw()` was called. Colours multiply down the tree (modulate), `self_modulate` only
// tints the item itself. Items draw in tree order within their CanvasLayer, re-sorted by
// z-index (relative to the parent unless `z_as_relative` is off).
//
// Modulate values above 1 brighten: a solid fill clamps each channel at 1, a textured command
// gets a second, additive pass that adds the part above 1.
//
// Geometry is kept indexed (vertices plus triangle indices) in item-local px; the renderer
// transforms it each frame. A kept mesh (a style box's, cached per size) is held by reference
// rather than copied into the command. Anti-aliased edges are an extra ring of vertices whose alpha
// falls to 0 over `AA_WIDTH` px.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

namespace eng {

class Texture;
class Font;
class StyleBox;
class ShapedText;
struct TextStyle;

enum class BlendMode : uint8_t { Mix, Add };

/// One vertex of a draw command: item-local px, colour, texture coordinate (0..1).
struct Vertex {
  float x, y;
  Color color;
  float u, v;
};

/// Indexed triangles kept by their maker (a style box's cache, per size) and drawn by reference.
struct Mesh {
  std::vector<Vertex> verts;
  std::vector<int> indices;
};

/// A kept mesh placed inside a command without copying it: each vertex goes to
/// `xform(vertex + offset)` in item-local px. It sits between the command's own geometry
/// recorded before it (`at_vert` vertices, `at_index` indices) and after it.
struct MeshRef {
  std::shared_ptr<const Mesh> mesh;
  Transform2D xform;
  Vec2 offset;
  size_t at_vert = 0;
  size_t at_index = 0;
};

/// A run of triangles with one texture (or none) and one blend mode, in item-local px.
struct DrawCmd {
  std::shared_ptr<Texture> texture;
  BlendMode blend = BlendMode::Mix;
  std::vector<Vertex> verts;
  /// Triangle indices into `verts`; when empty (and no meshes), `verts` itself is a triangle
  /// list.
  std::vector<int> indices;
  /// Shared meshes drawn in order among the command's own triangles. Laid out in recording
  /// order, own vertices before `at_vert` of the first, that mesh's vertices, and so on; own
  /// indices count only own vertices (`full_vertex` maps them).
  std::vector<MeshRef> meshes;
  /// Solid fills clamp modulate per channel; textured commands add the excess in a second pass.
  bool fill_clamps = true;
  /// Vertices of the command laid out in full (own and shared).
  size_t vertex_count() const;
  /// Indices of the command laid out in full (own and shared).
  size_t index_count() const;
  /// Calls `fn(vertex)` for every vertex in full layout order, shared ones placed in item px.
  template <class Fn>
  void for_each_vertex(Fn&& fn) const;
  /// Appends the full layout's triangle indices, each plus `base`, to `out`.
  void append_indices(std::vector<int>& out, int base) const;
};

template <class Fn>
void DrawCmd::for_each_vertex(Fn&& fn) const {
  size_t own = 0;
  for (const MeshRef& r : meshes) {
    for (; own < r.at_vert; ++own) fn(verts[own]);
    for (const Vertex& v : r.mesh->verts) {
      Vec2 q = r.xform.xform({v.x + r.offset.x, v.y + r.offset.y});
      fn(Vertex{static_cast<float>(q.x), static_cast<float>(q.y), v.color, v.u, v.v});
    }
  }
  for (; own < verts.size(); ++own) fn(verts[own]);
}

/// Lowest and highest z-index (wider values are clamped).
constexpr int Z_MIN = -4096;
constexpr int Z_MAX = 4096;
/// Width in px of the alpha ramp on anti-aliased edges.
constexpr double AA_WIDTH = 1.0;

class CanvasItem : public Node {
 public:
  static constexpr uint32_t NODE_TRAIT = TRAIT_CANVAS_ITEM;
  explicit CanvasItem(std::string name = {});
  ~CanvasItem() override;
  const char* kind() const override { return "CanvasItem"; }

  // --- Visibility and colour -----------------------------------------------------------
  bool visible() const { return visible_; }
  void set_visible(bool v);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  /// Visible and every CanvasItem ancestor (and CanvasLayer) visible.
  bool is_visible_in_tree() const;
  Color modulate() const { return modulate_; }
  void set_modulate(Color c) { modulate_ = c; }
  Color self_modulate() const { return self_modulate_; }
  void set_self_modulate(Color c) { self_modulate_ = c; }
  /// Product of the modulates from the root down to this item (self_modulate not included).
  Color global_modulate() const;
  /// Blending of this item's own drawing with what is beneath (Add: light trails, glows).
  BlendMode blend_mode() const { return blend_mode_; }
  void set_blend_mode(BlendMode b) { blend_mode_ = b; }
  /// Emitted when `visible` changes.
  Signal<> visibility_changed;

  // --- Ordering ------------------------------------------------------------------------
  int z_index() const { return z_index_; }
  /// Sets the z-index, clamped to Z_MIN..Z_MAX.
  void set_z_index(int z) { z_index_ = std::clamp(z, Z_MIN, Z_MAX); }
  bool z_as_relative() const { return z_relative_; }
  void set_z_as_relative(bool on) { z_relative_ = on; }
  /// The z-index with the parents' added where relative.
  int effective_z() const;
  /// Clip this item's children (and itself) to its rectangle (controls use their rect).
  bool clip_children() const { return clip_children_; }
  void set_clip_children(bool on) { clip_children_ = on; }

  // --- Transform -----------------------------------------------------------------------
  /// This item's transform relative to its parent canvas item.
  virtual Transform2D local_transform() const { return {}; }
  /// Keeps this item upright whatever its parents' rotation: its position still follows the
  /// parent (and the parent's scale applies), the parent's rotation does not.
  bool ignore_parent_rotation() const { return ignore_parent_rotation_; }
  void set_ignore_parent_rotation(bool on) {
    if (on == ignore_parent_rotation_) return;
    ignore_parent_rotation_ = on;
    _transform_changed();
  }
  /// Transform to canvas px (ancestor canvas items' and the CanvasLayer's transforms applied).
  /// Kept between calls until this item's or an ancestor's transform changes.
  Transform2D global_transform() const;
  /// The parent's global transform combined with `local` by this item's rules.
  Transform2D compose_with_parent(const Transform2D& parent_global, const Transform2D& local) const;
  /// The rectangle used for clipping, in local px (controls: their rect).
  virtual std::optional<Rect2> clip_rect_local() const { return std::nullopt; }
  /// Canvas px to this item's local px.
  Vec2 to_local(Vec2 canvas_point) const {
    return global_transform().inverse().xform(canvas_point);
  }

  // --- Immediate-mode drawing (call from _draw) ----------------------------------------
  /// Asks for _draw() before the next frame is drawn.
  void queue_redraw() { dirty_ = true; }
  /// Override to issue draw_* calls; they are kept until the next queue_redraw().
  virtual void _draw() {}
  /// Like _draw, but what it draws lands above this item's children (scroll bars, frames).
  virtual void _draw_over() {}
  /// Emitted while the item redraws, after _draw: connect to paint into it from outside.
  Signal<> draw;
  /// Where the following draw_* calls go (identity by default).
  void draw_set_transform(Vec2 pos, double rot = 0, Vec2 scale = {1, 1});
  void draw_set_transform_matrix(const Transform2D& t) { draw_xform_ = t; }
  const Transform2D& draw_transform() const { return draw_xform_; }
  /// Blending of the following draw_* calls (combined with the item's blend mode).
  void draw_set_blend(BlendMode b) { draw_blend_ = b; }
  /// A filled rectangle, or its outline drawn inside the rectangle `width` px thick.
  void draw_rect(Rect2 r, Color c, bool filled = true, double width = 1.0);
  /// A filled disc; segments 0 picks a count from the radius; anti-aliased edge by default.
  void draw_circle(Vec2 center, double radius, Color c, int segments = 0, bool antialiased = true);
  /// An arc from angle a0 to a1 (radians, y down), stroked `width` px wide with round caps.
  void draw_arc(Vec2 center, double radius, double a0, double a1, int segments, Color c,
                double width = 1.0, bool antialiased = false);
  void draw_line(Vec2 a, Vec2 b, Color c, double width = 1.0, bool antialiased = false);
  /// A polyline with round joins and caps; per-vertex colours when `colors` matches `pts`.
  void draw_polyline(const std::vector<Vec2>& pts, Color c, double width = 1.0,
                     const std::vector<Color>* colors = nullptr, bool antialiased = false);
  /// A filled polygon (convex or concave, simple), triangulated by ear clipping. `colors` holds
  /// one colour for all or one per point; `uvs` (0..1) one per point when textured.
  void draw_polygon(const std::vector<Vec2>& pts, const std::vector<Color>& colors,
                    const std::vector<Vec2>* uvs = nullptr, std::shared_ptr<Texture> tex = nullptr);
  void draw_colored_polygon(const std::vector<Vec2>& pts, Color c) { draw_polygon(pts, {c}); }
  /// A filled convex polygon with an anti-aliased outer edge.
  void draw_convex_polygon_aa(const std::vector<Vec2>& pts, Color c);
  /// The texture stretched (or tiled at its own size) over `dst`.
  void draw_texture_rect(const std::shared_ptr<Texture>& tex, Rect2 dst, Color modulate = {},
                         bool tile = false);
  /// A region of the texture (texture px) into `dst`.
  void draw_texture_rect_region(const std::shared_ptr<Texture>& tex, Rect2 dst, Rect2 src_px,
                                Color modulate = {});
  /// The texture into `dst` with texture coordinates uv0 (top-left) and uv1 (bottom-right);
  /// swapping the coordinates flips the picture.
  void draw_texture_uv(const std::shared_ptr<Texture>& tex, Rect2 dst, Vec2 uv0, Vec2 uv1,
                       Color modulate = {});
  /// The texture at its own size with its top-left at `pos`.
  void draw_texture(const std::shared_ptr<Texture>& tex, Vec2 pos, Color modulate = {});
  /// A style box filling `r`.
  void draw_style_box(const StyleBox& box, Rect2 r);
  /// Shaped text whose first baseline starts at `baseline_pos` (left end of the line box).
  void draw_text(const ShapedText& text, Vec2 baseline_pos, const TextStyle& style,
                 double box_width = -1);
  /// Shapes and draws a string in one go (shapes on every call: prefer a kept ShapedText for
  /// items that redraw often). `pos` is the left end of the first baseline.
  void draw_string(const std::shared_ptr<Font>& font, Vec2 pos, const std::string& text,
                   double size, Color color, int outline_size = 0,
                   Color outline_color = {0, 0, 0, 1});
  /// Raw triangles (item-local px).
  void draw_triangles(std::vector<Vertex> verts, std::shared_ptr<Texture> tex = nullptr);
  /// Indexed triangles (item-local px), offset by `offset`.
  void draw_mesh(const std::vector<Vertex>& verts, const std::vector<int>& indices,
                 const std::shared_ptr<Texture>& tex = nullptr, Vec2 offset = {});
  /// A kept mesh (item-local px), offset by `offset`: the command list holds it by reference,
  /// so it must not change afterwards (make a new one instead).
  void draw_mesh(std::shared_ptr<const Mesh> mesh, const std::shared_ptr<Texture>& tex = nullptr,
                 Vec2 offset = {});

  /// The command list drawn beneath the children (rebuilt by the renderer when dirty).
  const std::vector<DrawCmd>& draw_commands() const { return cmds_; }
  /// The command list drawn above the children (from _draw_over).
  const std::vector<DrawCmd>& draw_over_commands() const { return over_; }
  /// Rebuilds the command lists if queue_redraw() was called. Used by the renderer.
  void update_draw_commands();
  bool draw_dirty() const { return dirty_; }
  /// Changes whenever the command lists are recorded anew; no two recordings of any items in
  /// the process share a stamp, so a cache keyed by it never mistakes one item's geometry for
  /// another's. 0 before the first recording.
  uint64_t draw_stamp() const { return stamp_; }

  bool get_tween_prop(TweenProp prop, double out[4], int& n) const override;
  bool set_tween_prop(TweenProp prop, const double in[4], int n) override;
  void describe(NodeDescription& d) const override;

 protected:
  /// Subclasses call this whenever what local_transform() answers changes: the kept global
  /// transforms of this item and of the canvas items beneath it are made again on next use.
  void _transform_changed();
  void _ancestry_changed() override { global_dirty_ = true; }
  /// The command that the next triangles with this texture go into.
  DrawCmd& _cmd_for(const std::shared_ptr<Texture>& tex);
  /// A vertex through the current draw transform.
  Vertex _v(Vec2 p, Color c, float u = 0, float v = 0) const;
  /// Called after `visible` changed (before the signal).
  virtual void _visibility_changed() {}
  /// Engine controls paint their own look here; it runs before _draw, so a subclass's _draw
  /// adds to the look instead of replacing it.
  virtual void _draw_builtin() {}
  /// Asked when a redraw was queued, before anything is recorded: answering false keeps the
  /// recorded commands (and their stamp), for items whose callers redraw them on a clock while
  /// their look holds still. Never asked before the first recording.
  virtual bool _look_changed() { return true; }

 private:
  /// Whether a recorded command names a superseded texture (Texture::supersede).
  bool _names_superseded() const;
  void _stroke(const std::vector<Vec2>& pts, const std::vector<Color>& cols, double width, bool aa,
               bool closed_caps);

  bool visible_ = true;
  Color modulate_;
  Color self_modulate_;
  BlendMode blend_mode_ = BlendMode::Mix;
  int z_index_ = 0;
  bool z_relative_ = true;
  bool clip_children_ = false;
  bool ignore_parent_rotation_ = false;
  bool dirty_ = true;
  uint64_t stamp_ = 0;
  // Texture::superseded_count() when the commands were last checked for superseded textures.
  uint64_t checked_superseded_ = 0;
  // The kept global transform; while it is dirty, so are those of the canvas items beneath.
  mutable bool global_dirty_ = true;
  mutable Transform2D global_xf_;
  std::vector<DrawCmd> cmds_;
  std::vector<DrawCmd> over_;
  std::vector<DrawCmd>* target_ = &cmds_;
  std::vector<DrawCmd>* spare_ = nullptr;  // while redrawing: old commands to reuse
  Transform2D draw_xform_;
  BlendMode draw_blend_ = BlendMode::Mix;
};

/// A board-layer node: position, rotation, scale, optional "ignore parent rotation".
class Node2D : public CanvasItem {
 public:
  static constexpr uint32_t NODE_TRAIT = TRAIT_NODE2D;
  explicit Node2D(std::string name = {}) : CanvasItem(std::move(name)) { _add_trait(TRAIT_NODE2D); }
  const char* kind() const override { return "Node2D"; }
  Vec2 position() const { return position_; }
  void set_position(Vec2 p) {
    if (p == position_) return;
    position_ = p;
    _local_changed();
  }
  /// Rotation in radians (clockwise on screen, y down).
  double rotation() const { return rotation_; }
  void set_rotation(double r) {
    if (r == rotation_) return;
    rotation_ = r;
    _local_changed();
  }
  /// Scale per axis (negative mirrors).
  Vec2 scale() const { return scale_; }
  void set_scale(Vec2 s) {
    if (s == scale_) return;
    scale_ = s;
    _local_changed();
  }
  Vec2 global_position() const { return global_transform().origin(); }
  /// Moves the node so that its global position becomes `p`.
  void set_global_position(Vec2 p);
  Transform2D local_transform() const override;

  bool get_tween_prop(TweenProp prop, double out[4], int& n) const override;
  bool set_tween_prop(TweenProp prop, const double in[4], int n) override;
  void describe(NodeDescription& d) const override;

 protected:
  /// Asks for _local_transform_moved after every change of position, rotation or scale
  /// (constructors only; nodes that did not ask pay nothing).
  void _notify_local_moves() { notify_local_ = true; }
  /// Called after this node's position, rotation or scale changed (see _notify_local_moves).
  virtual void _local_transform_moved() {}

 private:
  void _local_changed() {
    local_dirty_ = true;
    _transform_changed();
    if (notify_local_) _local_transform_moved();
  }
  bool notify_local_ = false;
  Vec2 position_;
  double rotation_ = 0;
  Vec2 scale_{1, 1};
  // The kept local transform (position, rotation and scale combined).
  mutable bool local_dirty_ = true;
  mutable Transform2D local_xf_;
};

/// A layer with its own draw order: higher layers draw above lower ones and above the main
/// canvas (layer 0; negative layers draw beneath it). Its children are positioned in canvas px,
/// moved by the layer's offset and scale.
class CanvasLayer : public Node {
 public:
  static constexpr uint32_t NODE_TRAIT = TRAIT_CANVAS_LAYER;
  explicit CanvasLayer(int layer = 1, std::string name = {})
      : Node(std::move(name)), layer_(layer) {
    _add_trait(TRAIT_CANVAS_LAYER);
  }
  const char* kind() const override { return "CanvasLayer"; }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }
  bool visible() const { return visible_; }
  void set_visible(bool v) { visible_ = v; }
  /// Offset of the whole layer in canvas px (a shake of everything on it).
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 o) {
    if (o == offset_) return;
    offset_ = o;
    _propagate_ancestry_changed();
  }
  Vec2 scale() const { return scale_; }
  void set_scale(Vec2 s) {
    if (s == scale_) return;
    scale_ = s;
    _propagate_ancestry_changed();
  }
  Transform2D transform() const { return Transform2D::make(offset_, 0, scale_); }

 private:
  int layer_;
  bool visible_ = true;
  Vec2 offset_;
  Vec2 scale_{1, 1};
};

/// The CanvasLayer a node draws on (nullptr for the main canvas, layer 0).
const CanvasLayer* canvas_layer_of(const Node* n);

}  // namespace eng
