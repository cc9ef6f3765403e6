// What the pointer hits is what is drawn: one scene, drawn through the renderer and probed
// through the router's hit test, point by point. Faded-out subtrees (accumulated modulate alpha
// near 0) and hidden ones are neither drawn nor hit; clip rectangles cut both the same way; a
// control that draws nothing of its own (a transparent colour or self_modulate) still catches.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "SoftSurface.h"
#include "engine/CanvasWalk.h"
#include "engine/ColorRect.h"
#include "engine/GuiInput.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Theme.h"

using namespace eng;

namespace {

class HitDrawTest : public ::testing::Test {
 protected:
  static constexpr int W = 64, H = 64;
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Theme::reset_default_theme();
    target = std::make_unique<SoftSurface>(W, H);
    ASSERT_NE(target->surface, nullptr);
    ASSERT_NE(target->sdl, nullptr);
    renderer = std::make_unique<Renderer>(target->sdl);
    tree = std::make_unique<SceneTree>();
    tree->set_canvas_size({W, H});
    build();
    Control::flush_layout();
    renderer->draw_tree(tree->root(), {W, H}, {W, H}, {0, 0, 0, 1});
    pixels = target->read();
    ASSERT_EQ(pixels.size(), size_t(W) * H * 4) << SDL_GetError();
  }
  void TearDown() override {
    tree.reset();
    renderer.reset();
    target.reset();
  }

  // A group that takes no touches itself, so only its children can be hit.
  static Control* group(Node* parent, const char* name, Rect2 r, float alpha = 1) {
    auto* g = parent->add<Control>(name);
    g->set_rect(r);
    g->set_mouse_filter(MouseFilter::Ignore);
    g->set_modulate({1, 1, 1, alpha});
    return g;
  }
  static ColorRect* rect(Node* parent, const char* name, Rect2 r, Color c) {
    auto* cr = parent->add<ColorRect>(name, c);
    cr->set_rect(r);
    return cr;
  }

  void build() {
    Node* root = tree->root();
    // A full-screen catcher that draws nothing (transparent colour, modulate 1).
    rect(root, "Catcher", {0, 0, W, H}, {0, 0, 0, 0});
    // Faded out by its parent: skipped when drawn.
    rect(group(root, "Faded", {0, 0, 16, 16}, 0.0005f), "UnderFaded", {0, 0, 16, 16}, {1, 0, 0, 1});
    // Two parents each above the cut-off whose product is below it.
    Control* dim =
        group(group(root, "Dim1", {16, 0, 16, 16}, 0.03f), "Dim2", {0, 0, 16, 16}, 0.03f);
    rect(dim, "UnderDim", {0, 0, 16, 16}, {0, 1, 0, 1});
    // Half faded: drawn, so hit.
    rect(group(root, "Half", {32, 0, 16, 16}, 0.5f), "UnderHalf", {0, 0, 16, 16}, {0, 0, 1, 1});
    // Hidden.
    Control* hidden = group(root, "Hidden", {48, 0, 16, 16});
    rect(hidden, "UnderHidden", {0, 0, 16, 16}, {1, 1, 0, 1});
    hidden->hide();
    // A 16 x 16 clip at (8, 24) over a child that spans (0, 16)..(48, 48).
    Control* clip = group(root, "Clip", {8, 24, 16, 16});
    clip->set_clip_contents(true);
    rect(clip, "Clipped", {-8, -8, 48, 32}, {1, 1, 1, 1});
    // Its own drawing made transparent by self_modulate; its child still shows.
    ColorRect* ghost = rect(root, "Ghost", {40, 48, 24, 16}, {1, 1, 0, 1});
    ghost->set_self_modulate({1, 1, 1, 0});
    rect(ghost, "GhostKid", {8, 4, 8, 8}, {1, 0, 1, 1});
    // Raised by its z-index over a later sibling: on top both drawn and hit.
    rect(root, "Raised", {0, 48, 16, 16}, {0, 1, 1, 1})->set_z_index(1);
    rect(root, "Later", {0, 48, 24, 16}, {1, 0.5f, 0, 1});
  }

  std::string hit(Vec2 p) const {
    Control* c = tree->gui().control_at(p);
    return c ? c->name() : "(none)";
  }
  Color pixel(int x, int y) const {
    const uint8_t* p = &pixels[(y * W + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
  }

  std::unique_ptr<SoftSurface> target;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<SceneTree> tree;
  std::vector<uint8_t> pixels;
};

}  // namespace

TEST_F(HitDrawTest, TheControlHitIsTheOneDrawnThere) {
  struct Probe {
    int x, y;
    const char* hit;
    Color drawn;  // the pixel there (black: the clear colour, nothing drawn)
  };
  const Color black{0, 0, 0, 1};
  const Probe probes[] = {
      {8, 8, "Catcher", black},               // under a faded-out parent
      {24, 8, "Catcher", black},              // faded out by two parents together
      {40, 8, "UnderHalf", {0, 0, 0.5f, 1}},  // half faded: drawn and hit
      {56, 8, "Catcher", black},              // hidden
      {16, 32, "Clipped", {1, 1, 1, 1}},      // inside the clip
      {4, 32, "Catcher", black},              // the child, left of the clip
      {40, 32, "Catcher", black},             // the child, right of the clip
      {16, 20, "Catcher", black},             // the child, above the clip
      {52, 56, "GhostKid", {1, 0, 1, 1}},     // shown child of a self-transparent control
      {42, 50, "Ghost", black},               // it draws nothing but still catches
      {8, 56, "Raised", {0, 1, 1, 1}},        // z-index over tree order
      {20, 56, "Later", {1, 0.5f, 0, 1}},     // where only the later sibling is
      {30, 60, "Catcher", black},             // the catcher itself
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
    EXPECT_EQ(hit({p.x + 0.5, p.y + 0.5}), p.hit);
    Color c = pixel(p.x, p.y);
    EXPECT_NEAR(c.r, p.drawn.r, 0.02);
    EXPECT_NEAR(c.g, p.drawn.g, 0.02);
    EXPECT_NEAR(c.b, p.drawn.b, 0.02);
  }
}

TEST_F(HitDrawTest, FadingBackInMakesASubtreeHittableAgain) {
  auto* faded = dynamic_cast<Control*>(tree->root()->find_child("Faded"));
  ASSERT_NE(faded, nullptr);
  EXPECT_EQ(hit({8, 8}), "Catcher");
  // Right at the cut-off it is still gone; just above it, it is back.
  faded->set_modulate({1, 1, 1, CanvasWalk::HIDDEN_ALPHA});
  EXPECT_EQ(hit({8, 8}), "Catcher");
  faded->set_modulate({1, 1, 1, 0.01f});
  EXPECT_EQ(hit({8, 8}), "UnderFaded");
}
