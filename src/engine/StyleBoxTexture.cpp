/*
 * Paints a texture as a nine-patch. The expand margins grow the given rectangle first; then four x
 * and four y lines cut both it and the source region into cells, drawn row by row. Cells with no
 * area on either side are skipped, which covers margins that use up the whole width or height.
 */
#include "engine/StyleBoxTexture.h"

#include "engine/Texture.h"

namespace eng {

void StyleBoxTexture::set_texture_margin_all(double px) {
  for (double& m : tex_margin_) m = std::max(0.0, px);
  _changed();
}

Rect2 StyleBoxTexture::draw_rect_for(Rect2 rect) const {
  return rect.grow_sides(expand_[SIDE_LEFT], expand_[SIDE_TOP], expand_[SIDE_RIGHT],
                         expand_[SIDE_BOTTOM]);
}

void StyleBoxTexture::draw(CanvasItem& item, Rect2 rect) const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return;
  Rect2 r = draw_rect_for(rect);
  if (r.size.x <= 0 || r.size.y <= 0) return;
  Rect2 src = region_.size.x > 0 && region_.size.y > 0
                  ? region_
                  : Rect2{0, 0, double(texture_->width()), double(texture_->height())};
  double ml = tex_margin_[SIDE_LEFT], mt = tex_margin_[SIDE_TOP];
  double mr = tex_margin_[SIDE_RIGHT], mb = tex_margin_[SIDE_BOTTOM];
  // Slices shrink together when the rectangle is smaller than the fixed borders.
  double fx = ml + mr > r.size.x ? r.size.x / (ml + mr) : 1.0;
  double fy = mt + mb > r.size.y ? r.size.y / (mt + mb) : 1.0;
  // Margins of 20 and 20 in a width of 30 give fx 0.75: both side columns get 15 and the middle
  // none. The source lines keep the full margins, so borders are squeezed, not cropped.
  double dx[4] = {r.position.x, r.position.x + ml * fx, r.end().x - mr * fx, r.end().x};
  double dy[4] = {r.position.y, r.position.y + mt * fy, r.end().y - mb * fy, r.end().y};
  double sx[4] = {src.position.x, src.position.x + ml, src.end().x - mr, src.end().x};
  double sy[4] = {src.position.y, src.position.y + mt, src.end().y - mb, src.end().y};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !draw_center_) continue;
      Rect2 d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      Rect2 s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      if (d.size.x <= 0 || d.size.y <= 0 || s.size.x <= 0 || s.size.y <= 0) continue;
      bool tile_x = i == 1 && h_stretch_ == AxisStretch::Tile;
      bool tile_y = j == 1 && v_stretch_ == AxisStretch::Tile;
      if (!tile_x && !tile_y) {
        item.draw_texture_rect_region(texture_, d, s, modulate_);
        continue;
      }
      double step_x = tile_x ? s.size.x : d.size.x, step_y = tile_y ? s.size.y : d.size.y;
      // An axis that is not tiled steps by the whole cell, so its loop runs once. The 1e-9 keeps
      // rounding from adding a sliver tile.
      for (double y = d.position.y; y < d.end().y - 1e-9; y += step_y) {
        for (double x = d.position.x; x < d.end().x - 1e-9; x += step_x) {
          // A cell 100 wide with a 32 wide slice gets tiles of 32, 32, 32 and 4; the source is cut
          // to 4 too, so the last tile keeps its scale.
          double w = std::min(step_x, d.end().x - x), h = std::min(step_y, d.end().y - y);
          Rect2 part_src{s.position.x, s.position.y, tile_x ? w : s.size.x, tile_y ? h : s.size.y};
          item.draw_texture_rect_region(texture_, {x, y, w, h}, part_src, modulate_);
        }
      }
    }
  }
}

}  // namespace eng
