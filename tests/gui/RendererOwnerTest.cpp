// Two renderers in one process share nothing: each keeps count of the textures it uploaded and
// releases them itself, whichever renderer was made last, and a texture drawn by a second
// renderer moves to it without leaving a copy behind in the first.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Control.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Texture.h"

using namespace eng;

namespace {

constexpr int W = 32, H = 24;

struct Pic : Control {
  std::shared_ptr<Texture> t;
  void _draw() override {
    if (t) draw_texture_rect(t, {0, 0, size().x, size().y});
  }
};

// An SDL software renderer over its own surface.
struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ~Target() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  // The pixel in the middle of the frame, as 0xRRGGBB.
  uint32_t middle() const {
    uint8_t px[4] = {};
    SDL_Rect r{W / 2, H / 2, 1, 1};
    SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_RGBA32, px, 4);
    return uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2];
  }
};

std::shared_ptr<Texture> solid(Color c) {
  return Texture::from_image(Image(4, 4, c));
}

struct Scene {
  SceneTree tree;
  Pic* pic = nullptr;
  explicit Scene(std::shared_ptr<Texture> t) {
    tree.set_canvas_size({double(W), double(H)});
    pic = tree.root()->add<Pic>();
    pic->t = std::move(t);
    pic->set_rect({0, 0, double(W), double(H)});
    Control::flush_layout();
  }
  void draw(Renderer& r) {
    pic->queue_redraw();
    r.draw_tree(tree.root(), {double(W), double(H)}, {double(W), double(H)});
  }
};

TEST(RendererOwner, EachRendererReleasesItsOwnTextures) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  Target ta, tb;
  auto red = solid({1, 0, 0, 1});
  Scene scene(red);
  auto a = std::make_unique<Renderer>(ta.sdl);
  auto b = std::make_unique<Renderer>(tb.sdl);  // made after `a`
  a->set_software_raster(false);                // SDL's geometry, through uploaded textures
  b->set_software_raster(false);

  scene.draw(*a);
  EXPECT_EQ(a->gpu_textures(), 1u);
  EXPECT_EQ(b->gpu_textures(), 0u);
  EXPECT_EQ(ta.middle(), 0xff0000u);
  {
    // Dropped while a later renderer lives: still released by the renderer that made it.
    auto blue = solid({0, 0, 1, 1});
    scene.pic->t = blue;
    scene.draw(*a);
    EXPECT_EQ(a->gpu_textures(), 2u);
    EXPECT_EQ(ta.middle(), 0x0000ffu);
    scene.pic->t = red;
    scene.draw(*a);  // the draw commands let go of blue too
  }
  EXPECT_EQ(a->gpu_textures(), 1u);

  // Drawn by the other renderer: the texture moves there and the first lets its copy go.
  scene.draw(*b);
  EXPECT_EQ(tb.middle(), 0xff0000u);
  EXPECT_EQ(b->gpu_textures(), 1u);
  EXPECT_EQ(a->gpu_textures(), 0u);

  // A renderer gone: the texture outlives it and the other renderer draws it afresh.
  b.reset();
  scene.draw(*a);
  EXPECT_EQ(a->gpu_textures(), 1u);
  EXPECT_EQ(ta.middle(), 0xff0000u);
  a.reset();
  red.reset();
  scene.pic->t.reset();  // the last reference, after every renderer: nothing left to release
}

TEST(RendererOwner, InterleavedSoftwareFramesMatchFramesDrawnAlone) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  auto frame = [](Renderer& r, Scene& s, Target& t) {
    s.draw(r);
    std::vector<uint8_t> px(size_t(W) * H * 4);
    SDL_RenderReadPixels(t.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), W * 4);
    return px;
  };
  Scene green(solid({0, 1, 0, 0.5f})), grey(solid({0.5f, 0.5f, 0.5f, 1}));
  std::vector<uint8_t> alone_green, alone_grey;
  {
    Target t;
    Renderer r(t.sdl);
    alone_green = frame(r, green, t);
  }
  {
    Target t;
    Renderer r(t.sdl);
    alone_grey = frame(r, grey, t);
  }
  Target ta, tb;
  Renderer a(ta.sdl), b(tb.sdl);
  a.set_raster_threads(1);
  b.set_raster_threads(3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(frame(a, green, ta), alone_green);
    EXPECT_EQ(frame(b, grey, tb), alone_grey);
  }
  EXPECT_EQ(a.raster_threads(), 1);
  EXPECT_EQ(b.raster_threads(), 3);
}

}  // namespace
