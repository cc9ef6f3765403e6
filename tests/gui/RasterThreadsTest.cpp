// Our rasteriser draws a frame in bands on several threads with exactly the pixels of a draw on
// one thread: a busy frame (overlapping translucent boxes with shadows and borders, a texture,
// an additive glow, a clipped scroll area, faded and outlined text, some of it clipped) must
// come out byte for byte the same.
#include <SDL.h>
#include <gtest/gtest.h>

#include "SoftSurface.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/Texture.h"
#include "engine/Theme.h"

using namespace eng;

namespace {

struct Pic : Control {
  std::shared_ptr<Texture> t;
  void _draw() override { draw_texture_rect(t, {0, 0, size().x, size().y}); }
};

// Draws the scene once per entry of `threads` (on that many threads), all with one renderer,
// and answers the frames' bytes.
std::vector<std::vector<uint8_t>> frames_with(const std::vector<int>& threads, int w, int h) {
  Theme::reset_default_theme();
  SoftSurface target(w, h);
  std::vector<std::vector<uint8_t>> frames;
  {
    Renderer r(target.sdl);
    SceneTree tree;
    tree.set_canvas_size({double(w), double(h)});
    Panel* clipper = nullptr;  // the last panel that clips its children
    for (int i = 0; i < 40; ++i) {
      auto* p = tree.root()->add<Panel>();
      p->set_rect({double((i * 37) % (w - 60)), double((i * 53) % (h - 50)), 60.0 + i % 7 * 9,
                   40.0 + i % 5 * 11});
      auto box = std::make_shared<StyleBoxFlat>(
          Color{0.2f + 0.02f * i, 0.9f - 0.02f * i, 0.5f, 0.55f + 0.01f * i});
      box->set_corner_radius_all(4 + i % 9);
      box->set_border_width_all(i % 4);
      box->set_border_color(Color{0.1f, 0.1f, 0.3f, 0.9f});
      box->set_shadow(Color{0, 0, 0, 0.5f}, i % 6, {0, 3});
      p->add_theme_stylebox_override("panel", box);
      if (i % 10 == 3) p->set_blend_mode(BlendMode::Add);
      if (i % 10 == 7) {
        p->set_clip_contents(true);
        clipper = p;
      }
    }
    for (int i = 0; i < 6; ++i) {
      Node* parent = i == 5 ? static_cast<Node*>(clipper) : tree.root();
      auto* l = parent->add<Label>("Text", "Glimmy Pot 0123");
      l->set_font_size(12 + i * 5);
      if (i % 2) l->set_outline(1 + i, Color{0.1f, 0.05f, 0.2f, 0.8f});
      l->set_position({double(3 + (i * 29) % (w / 2)), double((i * 43) % std::max(1, h - 12))});
      l->set_modulate({1, 1, 1, 0.55f + 0.08f * i});
    }
    Image img(8, 8, Color{0.3f, 0.6f, 0.9f, 0.8f});
    for (int y = 0; y < 8; ++y) img.set_pixel(y, y, Color{1, 0.2f, 0.1f, 1});
    auto* pic = tree.root()->add<Pic>();
    pic->t = Texture::from_image(std::move(img));
    pic->set_rect({13.3, 21.7, 140.5, 97.25});
    Control::flush_layout();
    for (int n : threads) {
      r.set_raster_threads(n);
      r.draw_tree(tree.root(), {double(w), double(h)}, {double(w), double(h)},
                  Color::rgb8(30, 20, 40));
      frames.push_back(target.read());
    }
  }
  return frames;
}

std::vector<uint8_t> frame_with(int threads, int w, int h) {
  return frames_with({threads}, w, h).front();
}

TEST(RasterThreads, ManyThreadsDrawTheSamePixelsAsOne) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // Odd sizes so the bands do not split evenly.
  for (auto [w, h] : {std::pair{317, 491}, std::pair{64, 7}}) {
    const std::vector<uint8_t> one = frame_with(1, w, h);
    for (int threads : {2, 7, 16}) {
      EXPECT_TRUE(frame_with(threads, w, h) == one) << w << "x" << h << " on " << threads;
    }
  }
}

TEST(RasterThreads, ThreadsKeptBetweenFramesDrawTheSamePixels) {
  // One renderer keeps its helper threads from frame to frame while the count goes up and down.
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const std::vector<uint8_t> one = frame_with(1, 317, 491);
  const std::vector<int> counts = {16, 2, 7, 1, 16, 3};
  const auto frames = frames_with(counts, 317, 491);
  for (size_t i = 0; i < frames.size(); ++i)
    EXPECT_TRUE(frames[i] == one) << "frame " << i << " on " << counts[i];
}

}  // namespace
