// The renderer keeps each item's vertices in output px between frames and copies them while the
// item's recording, transform and colour hold. Whatever changes between frames (a move, a new
// colour, a redraw, a freed item, a new output scale), the frame must be byte for byte what a
// fresh renderer draws of the same tree.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/CanvasItem.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Texture.h"

using namespace eng;

namespace {

struct Blob : Node2D {
  Color col{0.9f, 0.4f, 0.2f, 0.8f};
  double r = 14;
  int draws = 0;
  void _draw() override {
    ++draws;
    draw_circle({0, 0}, r, col);
    draw_rect({-r, r, 2 * r, 4}, col.with_alpha(0.5f));
  }
};

struct Pic : Node2D {
  std::shared_ptr<Texture> t;
  void _draw() override { draw_texture_rect(t, {-8, -8, 16, 16}); }
};

// A look that holds still however often it is queued, until `changed` is set.
struct Steady : Node2D {
  bool changed = false;
  int draws = 0;
  bool _look_changed() override { return changed; }
  void _draw() override {
    ++draws;
    draw_rect({0, 0, 10, 10}, {0.2f, 0.8f, 0.4f, 1});
  }
};

class Frames {
 public:
  Frames(int w, int h) : w_(w), h_(h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~Frames() {
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  std::vector<uint8_t> draw(Renderer& r, Node* root, Vec2 canvas) {
    r.draw_tree(root, canvas, {double(w_), double(h_)}, Color::rgb8(20, 10, 30));
    std::vector<uint8_t> px(static_cast<size_t>(w_) * h_ * 4);
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w_ * 4);
    return px;
  }
  SDL_Renderer* sdl() const { return sdl_; }

 private:
  int w_, h_;
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
};

}  // namespace

TEST(GeometryReuse, EveryFrameMatchesAFreshRenderer) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  Frames frames(160, 120);
  Renderer kept(frames.sdl());
  SceneTree tree;
  tree.set_canvas_size({160, 120});
  std::vector<Blob*> blobs;
  for (int i = 0; i < 12; ++i) {
    auto* b = tree.root()->add<Blob>();
    b->set_position({10.0 + i * 12, 20.0 + (i % 4) * 22});
    blobs.push_back(b);
  }
  Image img(4, 4, Color{0.3f, 0.6f, 0.9f, 1});
  auto* pic = blobs[3]->add<Pic>();
  pic->t = Texture::from_image(std::move(img));
  pic->set_position({5, 5});

  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"nothing changes", [] {}},
      {"an item moves",
       [&] {
         blobs[0]->set_position({40, 70});
       }},
      {"a parent moves its child",
       [&] {
         blobs[3]->set_position({90, 30});
       }},
      {"a colour changes",
       [&] {
         blobs[1]->set_modulate({1, 1, 1, 0.3f});
       }},
      {"brighter than white",
       [&] {
         blobs[3]->set_modulate({1.6f, 1.2f, 1, 1});
       }},
      {"a redraw with a new look",
       [&] {
         blobs[2]->col = {0.1f, 0.9f, 0.9f, 1};
         blobs[2]->queue_redraw();
       }},
      {"an item goes", [&] { tree.root()->remove_child(blobs[5]); }},
      {"an item hides", [&] { blobs[6]->hide(); }},
      {"a new item at the old one's place",
       [&] {
         auto* b = tree.root()->add<Blob>();
         b->r = 6;
         b->set_position({70, 42});
       }},
  };
  for (const auto& [what, step] : steps) {
    step();
    const auto got = frames.draw(kept, tree.root(), {160, 120});
    Renderer fresh(frames.sdl());
    EXPECT_EQ(got, frames.draw(fresh, tree.root(), {160, 120})) << what;
  }
  // A new output scale (the same tree on a smaller canvas) puts every item out anew.
  const auto got = frames.draw(kept, tree.root(), {80, 60});
  Renderer fresh(frames.sdl());
  EXPECT_EQ(got, frames.draw(fresh, tree.root(), {80, 60}));
}

TEST(GeometryReuse, ASteadyLookKeepsItsRecording) {
  Steady s;
  s.update_draw_commands();
  const uint64_t first = s.draw_stamp();
  EXPECT_NE(first, 0u);
  EXPECT_EQ(s.draws, 1);
  s.queue_redraw();
  s.update_draw_commands();
  EXPECT_EQ(s.draws, 1);  // asked, and the look held
  EXPECT_EQ(s.draw_stamp(), first);
  EXPECT_EQ(s.draw_commands().size(), 1u);
  s.changed = true;
  s.queue_redraw();
  s.update_draw_commands();
  EXPECT_EQ(s.draws, 2);
  EXPECT_GT(s.draw_stamp(), first);
  Steady other;
  other.update_draw_commands();
  EXPECT_NE(other.draw_stamp(), s.draw_stamp());  // no two recordings share a stamp
}
