/*
 * Shows a texture, a region of it or one frame of a sheet as a single textured rectangle. The
 * setters only store state and queue a redraw; on drawing, _source picks the texels, get_rect
 * places them in local px and _draw_builtin turns both into one quad with texture coordinates.
 */
#include "engine/Sprite2D.h"

#include "engine/Texture.h"

namespace eng {

void Sprite2D::set_texture(std::shared_ptr<Texture> t) {
  texture_ = std::move(t);
  queue_redraw();
}
void Sprite2D::set_centered(bool on) {
  centered_ = on;
  queue_redraw();
}
void Sprite2D::set_offset(Vec2 o) {
  offset_ = o;
  queue_redraw();
}
void Sprite2D::set_flip_h(bool on) {
  flip_h_ = on;
  queue_redraw();
}
void Sprite2D::set_flip_v(bool on) {
  flip_v_ = on;
  queue_redraw();
}
void Sprite2D::set_region_enabled(bool on) {
  region_enabled_ = on;
  queue_redraw();
}
void Sprite2D::set_region_rect(Rect2 r) {
  region_ = r;
  queue_redraw();
}
void Sprite2D::set_frames(int h, int v) {
  hframes_ = std::max(1, h);
  vframes_ = std::max(1, v);
  // A smaller sheet may no longer hold the old frame: frame 7 of 4 x 2 becomes 3 in 2 x 2.
  frame_ = std::clamp(frame_, 0, hframes_ * vframes_ - 1);
  queue_redraw();
}
void Sprite2D::set_frame(int f) {
  frame_ = std::clamp(f, 0, hframes_ * vframes_ - 1);
  queue_redraw();
}

Rect2 Sprite2D::_source() const {
  if (!texture_) return {};
  Rect2 src = region_enabled_ ? region_ : Rect2{{0, 0}, texture_->size()};
  if (hframes_ > 1 || vframes_ > 1) {
    Vec2 fs{src.size.x / hframes_, src.size.y / vframes_};
    // Frames divide the region when one is set: 64 x 32 px at (10, 0) in 4 x 2 frames puts frame 5
    // at (26, 16).
    src = {src.position + Vec2{fs.x * (frame_ % hframes_), fs.y * (frame_ / hframes_)}, fs};
  }
  return src;
}

Rect2 Sprite2D::get_rect() const {
  Rect2 src = _source();
  Vec2 p = offset_;
  if (centered_) p -= src.size * 0.5;
  return {p, src.size};
}

void Sprite2D::_draw_builtin() {
  if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return;
  Rect2 src = _source();
  if (src.size.x <= 0 || src.size.y <= 0) return;
  double tw = texture_->width(), th = texture_->height();
  Vec2 uv0{src.position.x / tw, src.position.y / th}, uv1{src.end().x / tw, src.end().y / th};
  // Swapping the coordinates mirrors the picture inside an unchanged rectangle.
  if (flip_h_) std::swap(uv0.x, uv1.x);
  if (flip_v_) std::swap(uv0.y, uv1.y);
  draw_texture_uv(texture_, get_rect(), uv0, uv1);
}

}  // namespace eng
