// A board-layer picture: a texture centred on the node's position (or with its top-left there),
// shifted by `offset`, optionally a region of the texture or one frame of a sheet, flipped.
#pragma once
#include <memory>

#include "engine/CanvasItem.h"

namespace eng {

class Texture;

class Sprite2D : public Node2D {
 public:
  explicit Sprite2D(std::string name = {}) : Node2D(std::move(name)) {}
  const char* kind() const override { return "Sprite2D"; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<Texture> t);
  /// Centre the picture on the position (true by default) or put its top-left there.
  bool centered() const { return centered_; }
  void set_centered(bool on);
  /// Shift of the picture in local px.
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 o);
  bool flip_h() const { return flip_h_; }
  void set_flip_h(bool on);
  bool flip_v() const { return flip_v_; }
  void set_flip_v(bool on);
  /// Draw only `region_rect` (texture px) of the texture.
  bool region_enabled() const { return region_enabled_; }
  void set_region_enabled(bool on);
  Rect2 region_rect() const { return region_; }
  void set_region_rect(Rect2 r);
  /// A sheet of hframes x vframes frames; `frame` counts row by row.
  void set_frames(int hframes, int vframes);
  int frame() const { return frame_; }
  void set_frame(int f);
  /// The picture's rectangle in local px.
  Rect2 get_rect() const;

 protected:
  void _draw_builtin() override;

 private:
  Rect2 _source() const;
  std::shared_ptr<Texture> texture_;
  bool centered_ = true;
  Vec2 offset_;
  bool flip_h_ = false, flip_v_ = false;
  bool region_enabled_ = false;
  Rect2 region_;
  int hframes_ = 1, vframes_ = 1, frame_ = 0;
};

}  // namespace eng
