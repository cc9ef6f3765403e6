// A style box cut from a texture as a nine-patch: the corners keep their size, the edges and
// the centre stretch (or tile) to fill the rectangle.
#pragma once
#include <memory>

#include "engine/CanvasItem.h"
#include "engine/StyleBox.h"

namespace eng {

class Texture;

class StyleBoxTexture : public StyleBox {
 public:
  enum class AxisStretch : uint8_t { Stretch, Tile };

  const char* kind() const override { return "StyleBoxTexture"; }
  std::shared_ptr<StyleBox> duplicate() const override {
    return std::make_shared<StyleBoxTexture>(*this);
  }
  void draw(CanvasItem& item, Rect2 rect) const override;
  Rect2 draw_rect_for(Rect2 rect) const override;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<Texture> t) { texture_ = std::move(t), _changed(); }
  /// The part of the texture used, in texture px (empty size: the whole texture).
  Rect2 region() const { return region_; }
  void set_region(Rect2 r) { region_ = r, _changed(); }
  /// Width of the fixed border slices per side, texture px.
  double texture_margin(Side s) const { return tex_margin_[s]; }
  void set_texture_margin(Side s, double px) { tex_margin_[s] = std::max(0.0, px), _changed(); }
  void set_texture_margin_all(double px);
  double expand_margin(Side s) const { return expand_[s]; }
  void set_expand_margin(Side s, double px) { expand_[s] = px, _changed(); }
  AxisStretch h_stretch() const { return h_stretch_; }
  void set_h_stretch(AxisStretch a) { h_stretch_ = a, _changed(); }
  AxisStretch v_stretch() const { return v_stretch_; }
  void set_v_stretch(AxisStretch a) { v_stretch_ = a, _changed(); }
  Color modulate_color() const { return modulate_; }
  void set_modulate_color(Color c) { modulate_ = c, _changed(); }
  bool draw_center() const { return draw_center_; }
  void set_draw_center(bool on) { draw_center_ = on, _changed(); }

 protected:
  double _default_margin(Side s) const override { return tex_margin_[s]; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect2 region_;
  double tex_margin_[4] = {0, 0, 0, 0};
  double expand_[4] = {0, 0, 0, 0};
  AxisStretch h_stretch_ = AxisStretch::Stretch;
  AxisStretch v_stretch_ = AxisStretch::Stretch;
  Color modulate_;
  bool draw_center_ = true;
};

}  // namespace eng
