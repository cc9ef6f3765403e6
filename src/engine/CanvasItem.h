// Canvas items: everything that draws. Node2D (board layer) and Control (UI) derive from it.
//
// A canvas item keeps a list of draw commands that it rebuilds in `_draw()` only when
// `queue_redraw()` was called. Colours multiply down the tree (modulate), `self_modulate` only
// tints the item itself. Items draw in tree order within their CanvasLayer, re-sorted by
// z-index (relative to the parent unless `z_as_relative` is off).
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

enum class BlendMode : uint8_t { Mix, Add };

/// One vertex of a draw command: canvas px, colour, texture coordinate (0..1).
struct Vertex {
  float x, y;
  Color color;
  float u, v;
};

/// A run of triangles with one texture (or none) and one blend mode, in item-local px.
struct DrawCmd {
  std::shared_ptr<Texture> texture;
  BlendMode blend = BlendMode::Mix;
  std::vector<Vertex> verts;  // triangle list
  bool fill_clamps = true;    // solid fills clamp modulate per channel
};

class CanvasItem : public Node {
 public:
  explicit CanvasItem(std::string name = {});
  ~CanvasItem() override;
  const char* kind() const override { return "CanvasItem"; }

  // --- Visibility and colour -----------------------------------------------------------
  bool visible() const { return visible_; }
  void set_visible(bool v);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  /// Visible and every CanvasItem ancestor visible.
  bool is_visible_in_tree() const;
  Color modulate() const { return modulate_; }
  void set_modulate(Color c) { modulate_ = c; }
  Color self_modulate() const { return self_modulate_; }
  void set_self_modulate(Color c) { self_modulate_ = c; }
  /// Product of the modulates from the root down to this item (self_modulate not included).
  Color global_modulate() const;

  // --- Ordering ------------------------------------------------------------------------
  int z_index() const { return z_index_; }
  void set_z_index(int z) { z_index_ = z; }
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
  /// Transform to canvas px (the product of all ancestor canvas items' local transforms).
  Transform2D global_transform() const;
  /// The rectangle used for clipping, in local px (controls: their rect).
  virtual std::optional<Rect2> clip_rect_local() const { return std::nullopt; }

  // --- Immediate-mode drawing (call from _draw) ----------------------------------------
  /// Asks for _draw() before the next frame is drawn.
  void queue_redraw() { dirty_ = true; }
  /// Override to issue draw_* calls; they are kept until the next queue_redraw().
  virtual void _draw() {}
  /// Where the following draw_* calls go (identity by default).
  void draw_set_transform(Vec2 pos, double rot = 0, Vec2 scale = {1, 1});
  void draw_set_transform_matrix(const Transform2D& t) { draw_xform_ = t; }
  void draw_set_blend(BlendMode b) { draw_blend_ = b; }
  void draw_rect(Rect2 r, Color c, bool filled = true, double width = 1.0);
  void draw_circle(Vec2 center, double radius, Color c, int segments = 0);
  void draw_arc(Vec2 center, double radius, double a0, double a1, int segments, Color c,
                double width = 1.0, bool antialiased = false);
  void draw_line(Vec2 a, Vec2 b, Color c, double width = 1.0);
  /// A polyline with round joins and caps; per-vertex colours when `colors` matches `pts`.
  void draw_polyline(const std::vector<Vec2>& pts, Color c, double width = 1.0,
                     const std::vector<Color>* colors = nullptr);
  /// A filled polygon (convex or concave, simple), triangulated by ear clipping.
  void draw_polygon(const std::vector<Vec2>& pts, const std::vector<Color>& colors,
                    const std::vector<Vec2>* uvs = nullptr, std::shared_ptr<Texture> tex = nullptr);
  void draw_colored_polygon(const std::vector<Vec2>& pts, Color c) { draw_polygon(pts, {c}); }
  void draw_texture_rect(const std::shared_ptr<Texture>& tex, Rect2 dst, Color modulate = {},
                         bool tile = false);
  void draw_texture_rect_region(const std::shared_ptr<Texture>& tex, Rect2 dst, Rect2 src_px,
                                Color modulate = {});
  void draw_texture(const std::shared_ptr<Texture>& tex, Vec2 pos, Color modulate = {});
  /// Raw triangles (item-local px).
  void draw_triangles(std::vector<Vertex> verts, std::shared_ptr<Texture> tex = nullptr);

  /// The command list (rebuilt by the renderer when dirty).
  const std::vector<DrawCmd>& draw_commands() const { return cmds_; }
  /// Rebuilds the command list if queue_redraw() was called. Used by the renderer.
  void update_draw_commands();
  bool draw_dirty() const { return dirty_; }

  bool get_tween_value(std::string_view prop, double out[4], int& n) const override;
  bool set_tween_value(std::string_view prop, const double in[4], int n) override;
  void describe(NodeDescription& d) const override;

 protected:
  DrawCmd& _cmd_for(const std::shared_ptr<Texture>& tex);
  Vertex _v(Vec2 p, Color c, float u = 0, float v = 0) const;

 private:
  bool visible_ = true;
  Color modulate_;
  Color self_modulate_;
  int z_index_ = 0;
  bool z_relative_ = true;
  bool clip_children_ = false;
  bool dirty_ = true;
  std::vector<DrawCmd> cmds_;
  Transform2D draw_xform_;
  BlendMode draw_blend_ = BlendMode::Mix;
};

/// A board-layer node: position, rotation, scale, optional "ignore parent rotation".
class Node2D : public CanvasItem {
 public:
  explicit Node2D(std::string name = {}) : CanvasItem(std::move(name)) {}
  const char* kind() const override { return "Node2D"; }
  Vec2 position() const { return position_; }
  void set_position(Vec2 p) { position_ = p; }
  double rotation() const { return rotation_; }
  void set_rotation(double r) { rotation_ = r; }
  Vec2 scale() const { return scale_; }
  void set_scale(Vec2 s) { scale_ = s; }
  /// Keeps this node upright whatever its parents' rotation (labels over balls).
  bool ignore_parent_rotation() const { return ignore_parent_rotation_; }
  void set_ignore_parent_rotation(bool on) { ignore_parent_rotation_ = on; }
  Vec2 global_position() const { return global_transform().origin(); }
  /// Moves the node so that its global position becomes `p`.
  void set_global_position(Vec2 p);
  Transform2D local_transform() const override;

  bool get_tween_value(std::string_view prop, double out[4], int& n) const override;
  bool set_tween_value(std::string_view prop, const double in[4], int n) override;
  void describe(NodeDescription& d) const override;

 private:
  Vec2 position_;
  double rotation_ = 0;
  Vec2 scale_{1, 1};
  bool ignore_parent_rotation_ = false;
};

/// A layer with its own draw order: higher layers draw above lower ones and above the main
/// canvas (layer 0). Its children are positioned in canvas px.
class CanvasLayer : public Node {
 public:
  explicit CanvasLayer(int layer = 1, std::string name = {})
      : Node(std::move(name)), layer_(layer) {}
  const char* kind() const override { return "CanvasLayer"; }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }
  bool visible() const { return visible_; }
  void set_visible(bool v) { visible_ = v; }

 private:
  int layer_;
  bool visible_ = true;
};

}  // namespace eng
