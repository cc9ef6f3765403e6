// Small sprites of different pictures share an atlas page and so a batch: a board of faces
// costs a few submissions instead of one per picture, and draws exactly the pixels it draws
// with every picture a texture of its own (edges clamp to the sprite, not to its neighbours).
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "SoftSurface.h"
#include "engine/Control.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture.h"

using namespace eng;

namespace {

constexpr int W = 160, H = 120;

// Twelve faces of twelve pictures, scaled and overlapping, with a translucent box after every
// third one in between.
struct Board : Control {
  std::vector<std::shared_ptr<Texture>> faces;
  void _draw() override {
    for (size_t i = 0; i < faces.size(); ++i) {
      const double x = 3.5 + double(i % 4) * 37.25, y = 2.25 + double(i / 4) * 39.5;
      draw_texture_rect(faces[i], {x, y, 30.0 + double(i % 3) * 7.5, 28.75 + double(i % 2) * 9});
      if (i % 3 == 2) draw_rect({x + 20, y + 5, 14, 11}, Color{0.9f, 0.8f, 0.1f, 0.6f});
    }
  }
};

std::shared_ptr<Texture> face(int seed) {
  const int side = 5 + seed % 4 * 3;  // 5..14 px: bilinear edges show at every size
  Image img(side, side + seed % 2, colors::TRANSPARENT);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < side; ++x)
      if ((x * 7 + y * 3 + seed) % 5 != 0)
        img.set_pixel(x, y,
                      Color{float((x * 37 + seed * 11) % 255) / 255.f,
                            float((y * 53 + seed * 29) % 255) / 255.f, 0.5f,
                            0.4f + float((x + y + seed) % 7) / 10.f});
  return Texture::from_image(std::move(img));
}

struct Frame {
  std::vector<uint8_t> px;
  int submissions = 0;
};

Frame draw_board(bool atlas, bool own_raster) {
  SoftSurface target(W, H);
  Frame f;
  {
    Renderer r(target.sdl);
    r.set_sprite_atlas(atlas);
    r.set_software_raster(own_raster);
    SceneTree tree;
    tree.set_canvas_size({double(W), double(H)});
    auto* board = tree.root()->add<Board>();
    for (int i = 0; i < 12; ++i) board->faces.push_back(face(i));
    board->set_rect({0, 0, double(W), double(H)});
    Control::flush_layout();
    r.draw_tree(tree.root(), {double(W), double(H)}, {double(W), double(H)},
                Color::rgb8(20, 30, 60));
    f.submissions = r.last_submissions();
    f.px = target.read();
  }
  return f;
}

TEST(SpriteAtlas, FacesShareABatchWithTheSamePixels) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const Frame alone = draw_board(false, true), shared = draw_board(true, true);
  EXPECT_GE(alone.submissions, 12);
  EXPECT_LE(shared.submissions, 3);
  EXPECT_TRUE(shared.px == alone.px);
  // SDL's own geometry draws the page with remapped coordinates: the same batches.
  EXPECT_EQ(draw_board(true, false).submissions, shared.submissions);
}

TEST(SpriteAtlas, SlotsFollowTheirTexturesAndFullPagesStartAfresh) {
  SpriteAtlas atlas;
  auto a = face(1);
  const SpriteAtlas::Slot* s = atlas.find(a);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(atlas.find(a), s);  // found again, not packed twice
  EXPECT_EQ(s->page->image().get_rgba(s->x + 2, s->y + 1), a->image().get_rgba(2, 1));
  // New pixels are copied into the same slot.
  Image changed(a->width(), a->height(), Color{1, 0, 0, 1});
  a->update(std::move(changed));
  EXPECT_EQ(atlas.find(a), s);
  EXPECT_EQ(s->page->image().get_rgba(s->x, s->y), 0xff0000ffu);
  // Too big for a page's sprites: drawn from its own texture.
  EXPECT_EQ(atlas.find(Texture::from_image(Image(SpriteAtlas::MAX_SPRITE + 1, 8))), nullptr);
  // Fill every page; the overflow draws alone, and the next frame packs from an empty page.
  std::vector<std::shared_ptr<Texture>> big;
  const SpriteAtlas::Slot* last = s;
  for (int i = 0; i < 64 && last; ++i) {
    const int side = SpriteAtlas::MAX_SPRITE;
    big.push_back(Texture::from_image(Image(side, side, Color{0, 0, 1, 1})));
    last = atlas.find(big.back());
  }
  EXPECT_EQ(last, nullptr);
  EXPECT_EQ(atlas.pages(), size_t(SpriteAtlas::MAX_PAGES));
  atlas.begin_frame();
  EXPECT_EQ(atlas.sprites(), 0u);
  EXPECT_NE(atlas.find(big.back()), nullptr);
}

}  // namespace
