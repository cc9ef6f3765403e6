// Coverage textures (alpha alone, as the glyph atlas keeps text) draw exactly the pixels of the
// same picture stored as white RGBA: tinted, scaled by a fraction and placed off the pixel grid,
// in the software rasteriser and through SDL's renderer alike.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "SoftSurface.h"
#include "engine/Control.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Texture.h"

using namespace eng;

namespace {

struct Pic : Control {
  std::shared_ptr<Texture> t;
  Color tint;
  void _draw() override { draw_texture_rect(t, {0, 0, size().x, size().y}, tint); }
};

// The mask: a soft diagonal ramp with clear and solid corners.
uint8_t mask_at(int x, int y) {
  return static_cast<uint8_t>(std::clamp((x * 29 + y * 17) % 300 - 20, 0, 255));
}

std::vector<uint8_t> frame_of(const Image& img, bool soft_raster) {
  const int w = 97, h = 61;
  SoftSurface target(w, h);
  std::vector<uint8_t> px;
  {
    Renderer r(target.sdl);
    r.set_software_raster(soft_raster);
    SceneTree tree;
    tree.set_canvas_size({double(w), double(h)});
    auto* pic = tree.root()->add<Pic>();
    pic->t = Texture::from_image(img);
    pic->tint = Color{0.9f, 0.4f, 0.2f, 0.8f};
    pic->set_rect({3.4, 5.7, 83.25, 47.5});
    Control::flush_layout();
    r.draw_tree(tree.root(), {double(w), double(h)}, {double(w), double(h)},
                Color::rgb8(30, 20, 40));
    px = target.read();
  }
  return px;
}

TEST(CoverageTexture, DrawsThePixelsOfItsWhiteRgbaTwin) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  Image cov = Image::coverage(23, 17);
  Image rgba(23, 17, Color(1, 1, 1, 0));
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 23; ++x) {
      cov.set_rgba(x, y, mask_at(x, y));
      rgba.set_rgba(x, y, 0xFFFFFF00u | mask_at(x, y));
    }
  for (bool soft : {true, false}) {
    const std::vector<uint8_t> want = frame_of(rgba, soft);
    const std::vector<uint8_t> got = frame_of(cov, soft);
    EXPECT_TRUE(got == want) << (soft ? "software rasteriser" : "SDL renderer");
    // The picture did draw: some pixels took the tint's red over the dark clear colour.
    bool inked = false;
    for (size_t i = 0; i < got.size(); i += 4) inked = inked || got[i] > 120;
    EXPECT_TRUE(inked) << (soft ? "software rasteriser" : "SDL renderer");
  }
}

}  // namespace
