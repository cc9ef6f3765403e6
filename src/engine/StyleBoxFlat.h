// A flat style box: a filled rectangle with per-corner radii, per-side borders, expand margins
// and a soft drop shadow, drawn from triangles with anti-aliased edges.
//
//   auto box = std::make_shared<StyleBoxFlat>();
//   box->set_bg_color(Color::hex("f5b93d"));
//   box->set_corner_radius_all(16);
//   box->set_border_width_all(5);
//   box->set_border_color(Color::hex("2a2440"));
//   box->set_shadow(Color{0, 0, 0, 0.35f}, 4, {0, 4});
//   box->set_content_margin(SIDE_LEFT, 14);
//
// Radii larger than their sides allow are scaled down together. A side whose content margin is
// unset uses its border width.
#pragma once
#include <memory>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/StyleBox.h"

namespace eng {

class StyleBoxFlat : public StyleBox {
 public:
  StyleBoxFlat() = default;
  /// A box filled with `bg` and nothing else.
  explicit StyleBoxFlat(Color bg) : bg_(bg) {}
  StyleBoxFlat(const StyleBoxFlat& o);
  StyleBoxFlat& operator=(const StyleBoxFlat& o);
  const char* kind() const override { return "StyleBoxFlat"; }
  std::shared_ptr<StyleBox> duplicate() const override;
  /// A typed deep copy.
  std::shared_ptr<StyleBoxFlat> copy() const { return std::make_shared<StyleBoxFlat>(*this); }
  void draw(CanvasItem& item, Rect2 rect) const override;
  Rect2 draw_rect_for(Rect2 rect) const override;

  // --- Fill ---------------------------------------------------------------------------
  Color bg_color() const { return bg_; }
  void set_bg_color(Color c) { bg_ = c, _changed(); }
  /// Off: only the border (and shadow) is painted.
  bool draw_center() const { return draw_center_; }
  void set_draw_center(bool on) { draw_center_ = on, _changed(); }

  // --- Border -------------------------------------------------------------------------
  int border_width(Side s) const { return border_[s]; }
  void set_border_width(Side s, int px) { border_[s] = std::max(0, px), _changed(); }
  void set_border_width_all(int px);
  /// Smallest border width over the four sides.
  int border_width_min() const;
  Color border_color() const { return border_color_; }
  void set_border_color(Color c) { border_color_ = c, _changed(); }

  // --- Corners ------------------------------------------------------------------------
  int corner_radius(Corner c) const { return radius_[c]; }
  void set_corner_radius(Corner c, int px) { radius_[c] = std::max(0, px), _changed(); }
  void set_corner_radius_all(int px);
  void set_corner_radius_individual(int top_left, int top_right, int bottom_right, int bottom_left);
  /// Segments per rounded corner (more is smoother; 8 by default).
  int corner_detail() const { return detail_; }
  void set_corner_detail(int n) { detail_ = std::clamp(n, 1, 64), _changed(); }

  // --- Expand margins: the box paints this far outside the rectangle it is given ------
  double expand_margin(Side s) const { return expand_[s]; }
  void set_expand_margin(Side s, double px) { expand_[s] = px, _changed(); }
  void set_expand_margin_all(double px);

  // --- Shadow -------------------------------------------------------------------------
  Color shadow_color() const { return shadow_color_; }
  void set_shadow_color(Color c) { shadow_color_ = c, _changed(); }
  /// Width of the shadow's soft edge in px (0: a hard shadow, drawn only when offset).
  int shadow_size() const { return shadow_size_; }
  void set_shadow_size(int px) { shadow_size_ = std::max(0, px), _changed(); }
  Vec2 shadow_offset() const { return shadow_offset_; }
  void set_shadow_offset(Vec2 o) { shadow_offset_ = o, _changed(); }
  /// Colour, soft-edge size and offset in one call.
  void set_shadow(Color c, int size, Vec2 offset);

  // --- Anti-aliasing ------------------------------------------------------------------
  bool anti_aliased() const { return aa_; }
  void set_anti_aliased(bool on) { aa_ = on, _changed(); }
  /// Width of the alpha ramp on the edges in px (1 by default).
  double anti_aliasing_size() const { return aa_size_; }
  void set_anti_aliasing_size(double px) { aa_size_ = std::clamp(px, 0.01, 10.0), _changed(); }

  /// Geometry built for one size (item-local px from the top-left of the painted rect).
  using Mesh = eng::Mesh;
  /// The triangles painted for a rectangle of `size` px (expand margins already applied),
  /// relative to its top-left corner. Cached per size; draw lists hold the same mesh, which
  /// outlives its cache entry while they do. A cached mesh never changes: a new size or look
  /// builds a new one.
  std::shared_ptr<const Mesh> shared_mesh_for(Vec2 size) const;
  const Mesh& mesh_for(Vec2 size) const { return *shared_mesh_for(size); }

 protected:
  double _default_margin(Side s) const override { return border_[s]; }

 private:
  void _build(Vec2 size, Mesh& out) const;
  /// Copies every look field of `o` (not the mesh cache).
  void _copy_look(const StyleBoxFlat& o);

  Color bg_{0.6f, 0.6f, 0.6f, 1};
  bool draw_center_ = true;
  int border_[4] = {0, 0, 0, 0};
  Color border_color_{0.8f, 0.8f, 0.8f, 1};
  int radius_[4] = {0, 0, 0, 0};
  int detail_ = 8;
  double expand_[4] = {0, 0, 0, 0};
  Color shadow_color_{0, 0, 0, 0.6f};
  int shadow_size_ = 0;
  Vec2 shadow_offset_;
  bool aa_ = true;
  double aa_size_ = 1.0;

  struct CacheEntry {
    Vec2 size;
    uint32_t version = 0;
    std::shared_ptr<const Mesh> mesh;
  };
  mutable std::vector<CacheEntry> cache_;
  mutable size_t cache_next_ = 0;
};

}  // namespace eng
