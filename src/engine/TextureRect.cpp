/*
 * Works out where a texture lands in the control and which part of it shows. Setters ask for a
 * redraw, and also for a new minimum size when that may change. Drawing picks a target rectangle
 * and a pair of texture coordinates by stretch mode, then applies the flips to the coordinates.
 */
#include "engine/TextureRect.h"

#include "engine/Texture.h"

namespace eng {

TextureRect::TextureRect(std::string name) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::Pass);
}

void TextureRect::set_texture(std::shared_ptr<Texture> t) {
  if (t == texture_) return;
  // A swap between textures of equal size needs only a redraw, not a new layout; going to or from
  // null counts as a size change.
  bool size_changed = !t || !texture_ || t->size() != texture_->size();
  texture_ = std::move(t);
  if (size_changed) update_minimum_size();
  queue_redraw();
}

void TextureRect::set_expand_mode(ExpandMode m) {
  expand_ = m;
  update_minimum_size();
  queue_redraw();
}

void TextureRect::set_stretch_mode(StretchMode m) {
  stretch_ = m;
  queue_redraw();
}

void TextureRect::set_flip_h(bool on) {
  flip_h_ = on;
  queue_redraw();
}

void TextureRect::set_flip_v(bool on) {
  flip_v_ = on;
  queue_redraw();
}

Vec2 TextureRect::_get_minimum_size() const {
  if (!texture_ || expand_ == ExpandMode::IgnoreSize) return {};
  return texture_->size();
}

void TextureRect::_draw_builtin() {
  if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return;
  Vec2 s = size(), ts = texture_->size();
  Rect2 dst{{0, 0}, s};
  Vec2 uv0{0, 0}, uv1{1, 1};
  switch (stretch_) {
    case StretchMode::Scale:
      break;
    case StretchMode::Tile: {
      if (flip_h_ || flip_v_) break;  // tiles are drawn unflipped
      draw_texture_rect(texture_, dst, {}, true);
      return;
    }
    case StretchMode::Keep:
      dst = {{0, 0}, ts};
      break;
    case StretchMode::KeepCentered:
      // Rounding down keeps the texture on whole pixels, so an odd leftover does not blur it by
      // half a pixel.
      dst = {{std::floor((s.x - ts.x) * 0.5), std::floor((s.y - ts.y) * 0.5)}, ts};
      break;
    case StretchMode::KeepAspect:
    case StretchMode::KeepAspectCentered: {
      double k = std::min(s.x / ts.x, s.y / ts.y);
      Vec2 d = ts * k;
      Vec2 p = stretch_ == StretchMode::KeepAspectCentered ? (s - d) * 0.5 : Vec2{};
      dst = {p, d};
      break;
    }
    case StretchMode::KeepAspectCovered: {
      double k = std::max(s.x / ts.x, s.y / ts.y);
      Vec2 d = ts * k;
      // The part of the texture that lands inside the rectangle.
      Vec2 crop{s.x / d.x, s.y / d.y};
      // A 200 by 100 texture in a 100 by 100 control has k 1 and crop.x 0.5, so u runs from 0.25
      // to 0.75 and both sides lose a quarter.
      uv0 = {(1 - crop.x) * 0.5, (1 - crop.y) * 0.5};
      uv1 = {uv0.x + crop.x, uv0.y + crop.y};
      break;
    }
  }
  // Swapping the ends mirrors the picture within the same target, and keeps the crop chosen above.
  if (flip_h_) std::swap(uv0.x, uv1.x);
  if (flip_v_) std::swap(uv0.y, uv1.y);
  draw_texture_uv(texture_, dst, uv0, uv1);
}

}  // namespace eng
