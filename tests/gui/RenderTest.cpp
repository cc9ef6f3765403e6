// Rendering through our Renderer on SDL's software renderer and a small surface: style box
// corners, borders and shadows, modulate rules, draw order across layers and z, clipping, and
// batching.
#include <SDL.h>
#include <gtest/gtest.h>

#include "SoftSurface.h"
#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Panel.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/Sprite2D.h"
#include "engine/StyleBoxFlat.h"
#include "engine/Texture.h"
#include "engine/Theme.h"

using namespace eng;

namespace {

struct Px {
  int r, g, b;
};

// Each test builds nodes under the tree's root, calls draw() to render one frame, then checks
// single pixels of the copy read back. The bool parameter picks the rasteriser, so every test body
// runs twice and its expected colours must hold for both.
class RenderTest : public ::testing::TestWithParam<bool> {
 protected:
  static constexpr int W = 64, H = 64;
  // The default theme is shared by the whole process, so it is reset first to keep one test's
  // changes out of the next. A failed ASSERT here makes gtest skip the test body but still run
  // TearDown, where resetting a null pointer does nothing.
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Theme::reset_default_theme();
    target = std::make_unique<SoftSurface>(W, H);
    ASSERT_NE(target->surface, nullptr);
    ASSERT_NE(target->sdl, nullptr);
    renderer = std::make_unique<Renderer>(target->sdl);
    renderer->set_software_raster(GetParam());
    tree = std::make_unique<SceneTree>();
    tree->set_canvas_size({W, H});
  }
  // The renderer works on the SDL renderer that the target destroys, so it has to go before the
  // target. The members are declared in the opposite order, which gives the same sequence if they
  // are destroyed implicitly.
  void TearDown() override {
    tree.reset();
    renderer.reset();
    target.reset();
  }
  // Can be called repeatedly in a test: each call replaces the pixels, so changes to nodes show up
  // in at() only after another draw().
  void draw(Color clear = {0, 0, 0, 1}) {
    // Layout is flushed first because containers place their children there; without it, buttons
    // or scrolled content could be drawn with stale rectangles.
    Control::flush_layout();
    renderer->draw_tree(tree->root(), {W, H}, {W, H}, clear);
    pixels = target->read();
    // A failed read-back gives an empty vector, so the size check (64 * 64 * 4 = 16384 bytes)
    // catches it.
    ASSERT_EQ(pixels.size(), size_t(W) * H * 4) << SDL_GetError();
  }
  // Needs a draw() first and coordinates inside the 64 x 64 frame; nothing is range checked.
  // Pixels are four bytes each, row by row from the top: (30, 28) starts at byte (28 * 64 + 30) *
  // 4 = 7288. Alpha is dropped.
  Px at(int x, int y) const {
    const uint8_t* p = &pixels[(y * W + x) * 4];
    return {p[0], p[1], p[2]};
  }
  static void expect_near(Px p, Px want, int tol, const char* what) {
    EXPECT_NEAR(p.r, want.r, tol) << what;
    EXPECT_NEAR(p.g, want.g, tol) << what;
    EXPECT_NEAR(p.b, want.b, tol) << what;
  }
  // The tree owns the panel and the returned pointer is just a handle to it. Panels added later
  // come later in tree order, which decides what covers what at equal z.
  Panel* panel(Rect2 r, std::shared_ptr<StyleBox> s) {
    auto* p = tree->root()->add<Panel>();
    p->set_rect(r);
    p->add_theme_stylebox_override("panel", std::move(s));
    return p;
  }

  std::unique_ptr<SoftSurface> target;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<SceneTree> tree;
  std::vector<uint8_t> pixels;
};

}  // namespace

// Both rasterisers: ours (default headless) and SDL's own software geometry.
INSTANTIATE_TEST_SUITE_P(Rasterisers, RenderTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Soft" : "Sdl"; });

TEST_P(RenderTest, StyleBoxCornerBorderAndShadow) {
  auto box = std::make_shared<StyleBoxFlat>(Color::rgb8(240, 180, 60));
  box->set_corner_radius_all(12);
  box->set_border_width_all(4);
  box->set_border_color(Color::rgb8(40, 36, 64));
  box->set_shadow(Color{0, 0, 0, 1}, 6, {0, 6});
  // The box spans x 10 to 50 and y 10 to 46. With radius 12 the top left arc is centred on (22,
  // 22): pixel (10, 10) lies about 16 px away, outside the curve, while (14, 14) lies about 10.6
  // px away, between the inner radius 8 and the outer 12, so it is border.
  panel({10, 10, 40, 36}, box);
  draw(Color::rgb8(200, 200, 200));
  const Px fill{240, 180, 60}, border{40, 36, 64}, bg{200, 200, 200};
  expect_near(at(30, 28), fill, 2, "centre is the fill");
  expect_near(at(30, 11), border, 6, "top edge is the border");
  expect_near(at(11, 28), border, 6, "left edge is the border");
  expect_near(at(10, 10), bg, 24, "the rounded corner leaves the very corner clear");
  expect_near(at(14, 14), border, 40, "inside the corner's curve: border");
  expect_near(at(2, 2), bg, 1, "far away: untouched");
  // The shadow sits 6 px lower and fades out over 6 px: dark right under the box, lighter
  // further down, gone past its reach.
  Px under = at(30, 49), lower = at(30, 54), gone = at(30, 60);
  // The box ends at y 46 and its shadow, moved down by 6, at 52, with the fade running on to about
  // 58. Rows 49, 54 and 60 therefore sample the full shadow, the fade and the bare background.
  EXPECT_LT(under.r, 120) << "shadow right under the box";
  EXPECT_GT(lower.r, under.r) << "the shadow fades";
  EXPECT_LT(lower.r, bg.r);
  expect_near(gone, bg, 2, "past the shadow's reach");
  // The anti-aliased corner has in-between pixels (a ramp, not a staircase of two colours).
  int ramp = 0;
  for (int x = 10; x < 16; ++x) {
    Px p = at(x, 11);
    // The background's red is 200 and the border's 40; staying 5 inside both ends counts just the
    // blended pixels.
    if (p.r < 195 && p.r > 45) ++ramp;
  }
  if (GetParam()) {
    EXPECT_GE(ramp, 1) << "soft raster keeps sub-pixel edge ramps";
  }
}

TEST_P(RenderTest, DrawCentreOffAndExpandMargins) {
  // The background is red so that a centre drawn by mistake would show against the black clear
  // colour.
  auto ring = std::make_shared<StyleBoxFlat>(Color{1, 0, 0, 1});
  ring->set_draw_center(false);
  ring->set_border_width_all(3);
  ring->set_border_color(Color{0, 1, 0, 1});
  ring->set_expand_margin_all(4);
  ring->set_anti_aliased(false);
  // The margin of 4 grows the rectangle from 20..44 to 16..48, and the 3 px border fills columns
  // 16 to 18. Column 17 is thus border and column 15 is outside; with anti-aliasing off there is
  // no fringe to blur either.
  panel({20, 20, 24, 24}, ring);
  draw();
  expect_near(at(32, 32), {0, 0, 0}, 1, "no centre drawn");
  expect_near(at(17, 32), {0, 255, 0}, 1, "the border lies outside the rectangle by the margin");
  expect_near(at(15, 32), {0, 0, 0}, 1, "and no further");
}

TEST_P(RenderTest, ModulateAboveOneClampsFillsAndBrightensTextures) {
  auto* a = tree->root()->add<Panel>();
  a->set_rect({0, 0, 32, 32});
  a->add_theme_stylebox_override("panel",
                                 std::make_shared<StyleBoxFlat>(Color{0.5f, 0.25f, 0.9f, 1}));
  // The fill's channels become 1.0, 0.5 and 1.8, the last cut to 1, which gives 255, 128, 255.
  a->set_modulate({2, 2, 2, 1});
  // One uniform colour keeps texture filtering out of the result when 4 px are stretched to 32.
  // Doubled, it is 0.5, 1, 0.5, or 128, 255, 128.
  Image img(4, 4, Color{0.25f, 0.5f, 0.25f, 1});
  auto tex = Texture::from_image(std::move(img));
  struct Pic : Control {
    std::shared_ptr<Texture> t;
    void _draw() override { draw_texture_rect(t, {0, 0, 32, 32}); }
  };
  auto* pic = tree->root()->add<Pic>();
  pic->t = tex;
  pic->set_rect({32, 0, 32, 32});
  pic->set_modulate({2, 2, 2, 1});
  // Inherited: a half-transparent parent makes its child half-transparent too.
  auto* parent = tree->root()->add<Control>();
  parent->set_rect({0, 32, 64, 32});
  parent->set_modulate({1, 1, 1, 0.5f});
  auto* child = parent->add<Panel>();
  // The rectangle is relative to the parent at y 32, so the child covers rows 32 to 63. White at
  // the inherited alpha of 0.5 over black gives 128.
  child->set_rect({0, 0, 32, 32});
  child->add_theme_stylebox_override("panel", std::make_shared<StyleBoxFlat>(Color{1, 1, 1, 1}));
  draw();
  expect_near(at(16, 16), {255, 128, 255}, 2, "a solid fill clamps each channel");
  expect_near(at(48, 16), {128, 255, 128}, 3, "a texture gets the excess added");
  expect_near(at(16, 48), {128, 128, 128}, 2, "modulate alpha multiplies down the tree");
}

TEST_P(RenderTest, LayersAndZIndexDecideWhatCovers) {
  auto solid = [&](Node* parent, Rect2 r, Color c) {
    auto* p = parent->add<Panel>();
    p->set_rect(r);
    p->add_theme_stylebox_override("panel", std::make_shared<StyleBoxFlat>(c));
    return p;
  };
  auto* main = tree->root()->add<Control>("Main");
  main->set_rect({0, 0, 64, 64});
  // The layer is added to Main before the red content and Main comes before the popup, so in plain
  // tree order both would cover it; only the layer number puts it on top.
  auto* layer = main->add<CanvasLayer>(90);
  solid(layer, {0, 0, 32, 32}, {0, 0, 1, 1});           // layer 90: above everything
  solid(main, {0, 0, 64, 64}, {1, 0, 0, 1});            // content
  solid(tree->root(), {16, 16, 48, 48}, {0, 1, 0, 1});  // a popup on the window root
  auto* lifted = solid(main, {40, 40, 8, 8}, {1, 1, 0, 1});
  draw();
  expect_near(at(8, 8), {0, 0, 255}, 1, "the numbered layer is on top");
  expect_near(at(24, 60), {0, 255, 0}, 1, "the popup covers the content");
  expect_near(at(4, 60), {255, 0, 0}, 1, "content shows where nothing covers it");
  expect_near(at(44, 44), {0, 255, 0}, 1, "a later popup covers content drawn earlier");
  // The yellow square now has z 1 against the popup's 0, though the popup comes later in the tree.
  lifted->set_z_index(1);
  draw();
  expect_near(at(44, 44), {255, 255, 0}, 1, "a higher z draws over later items of the layer");
  expect_near(at(24, 60), {0, 255, 0}, 1, "the rest keeps tree order");
  // The square's effective z is -1 + 1 = 0, a tie with the popup, and tree order settles ties in
  // favour of the later popup.
  main->set_z_index(-1);
  draw();
  expect_near(at(44, 44), {0, 255, 0}, 1, "z is relative: Main's -1 brings its child back to 0");
  expect_near(at(8, 8), {0, 0, 255}, 1, "no z reaches above a higher layer");
}

TEST_P(RenderTest, ClipContentsCutsChildren) {
  auto* clip = tree->root()->add<Control>();
  clip->set_rect({8, 8, 16, 16});
  clip->set_clip_contents(true);
  auto* big = clip->add<Panel>();
  // On screen the child covers 0 to 48 both ways, while the clip covers 8 to 24. Points (4, 4) and
  // (30, 16) are inside the child, so black there comes from the clipping and not from the child's
  // own size.
  big->set_rect({-8, -8, 48, 48});
  big->add_theme_stylebox_override("panel", std::make_shared<StyleBoxFlat>(Color{1, 1, 1, 1}));
  draw();
  expect_near(at(16, 16), {255, 255, 255}, 1, "inside the clip");
  expect_near(at(4, 4), {0, 0, 0}, 1, "outside the clip");
  expect_near(at(30, 16), {0, 0, 0}, 1, "outside the clip");
}

TEST_P(RenderTest, ListOfButtonsBatchesIntoAFewSubmissions) {
  tree->set_canvas_size({64, 64});
  auto* col = tree->root()->add<VBoxContainer>();
  col->set_rect({0, 0, 64, 64});
  col->set_separation(2);
  auto face = std::make_shared<StyleBoxFlat>(Color{0.3f, 0.3f, 0.6f, 1});
  face->set_corner_radius_all(3);
  face->set_shadow(Color{0, 0, 0, 0.4f}, 2, {0, 1});
  for (int i = 0; i < 6; ++i) {
    auto* b = col->add<Button>("B", "");
    b->add_theme_stylebox_override("normal", face);
    b->set_custom_minimum_size({0, 8});
  }
  draw();
  int merged = renderer->last_submissions();
  EXPECT_EQ(merged, 1) << "untextured faces share one submission";
  // With captions, faces and glyphs take turns: merged, the faces still go together and the
  // glyphs together; unmerged, every change of texture submits.
  for (auto& c : col->children()) static_cast<Button*>(c.get())->set_text("Go");
  draw();
  // The count describes the latest draw, so it is read before the next frame replaces it.
  const int with_text = renderer->last_submissions();
  renderer->set_merge_batches(false);
  draw();
  const int unmerged = renderer->last_submissions();
  // One submission for the untextured faces and one for the glyphs.
  EXPECT_LE(with_text, 2);
  EXPECT_GE(unmerged, 12) << "a face and a caption for each of the six buttons";
}

TEST_P(RenderTest, SpritesFlipAndScrollBarsDrawAboveContent) {
  Image img(2, 1);
  img.set_pixel(0, 0, Color{1, 0, 0, 1});
  img.set_pixel(1, 0, Color{0, 0, 1, 1});
  auto tex = Texture::from_image(std::move(img));
  auto* board = tree->root()->add<Node2D>();
  auto* spr = board->add<Sprite2D>();
  spr->set_texture(tex);
  spr->set_centered(false);
  // Uncentred and scaled by 16, the 2 x 1 picture covers x 0 to 32 and y 0 to 16. Its texel
  // centres land at x 8 and 24; sampling at 4 and 28, beyond them, avoids any blend of the two
  // colours.
  spr->set_scale({16, 16});
  spr->set_flip_h(true);
  // A list whose content covers the bar's place would hide it if the bar drew first.
  auto* sc = tree->root()->add<ScrollContainer>();
  sc->set_rect({32, 0, 32, 32});
  sc->set_vertical_scroll_mode(ScrollMode::AlwaysShow);
  sc->get_v_scroll_bar()->set_custom_minimum_size({8, 0});
  auto green = std::make_shared<StyleBoxFlat>(Color{0, 1, 0, 1});
  sc->get_v_scroll_bar()->add_theme_stylebox_override("scroll", green);
  sc->get_v_scroll_bar()->add_theme_stylebox_override(
      "grabber", std::make_shared<StyleBoxFlat>(Color{0, 0, 1, 1}));
  sc->get_v_scroll_bar()->add_theme_constant_override("minimum_grabber_size", 4);
  auto* content = sc->add<Panel>();
  content->add_theme_stylebox_override("panel", std::make_shared<StyleBoxFlat>(Color{1, 1, 1, 1}));
  // The view shows 32 of 100 px, so the grabber is about 10 px of the 32 px track, above its
  // minimum of 4. Unscrolled it sits at the top: row 2 hits it and row 28 hits the track.
  content->set_custom_minimum_size({0, 100});
  draw();
  expect_near(at(4, 8), {0, 0, 255}, 2, "flipped: the right texel shows on the left");
  expect_near(at(28, 8), {255, 0, 0}, 2, "and the left one on the right");
  expect_near(at(40, 16), {255, 255, 255}, 1, "content");
  expect_near(at(60, 2), {0, 0, 255}, 1, "the grabber above the content");
  expect_near(at(60, 28), {0, 255, 0}, 1, "the track below it (a third of the list shows)");
}

TEST_P(RenderTest, IgnoreParentRotationKeepsChildrenUpright) {
  auto* ball = tree->root()->add<Node2D>();
  ball->set_position({32, 32});
  ball->set_rotation(PI / 2);
  struct Bar : Node2D {
    void _draw() override { draw_rect({-10, -2, 20, 4}, Color{1, 1, 1, 1}); }
  };
  auto* bar = ball->add<Bar>();
  // A quarter turn takes (0, -20) to (20, 0), which added to the ball's (32, 32) gives (52, 32).
  bar->set_position({0, -20});  // 20 px "above" the ball in its own frame
  bar->set_ignore_parent_rotation(true);
  Transform2D g = bar->global_transform();
  EXPECT_NEAR(g.origin().x, 52, 1e-9) << "the position follows the parent's rotation";
  EXPECT_NEAR(g.origin().y, 32, 1e-9);
  EXPECT_NEAR(g.rotation(), 0, 1e-9) << "the bar itself stays level";
  draw();
  // Level, the bar covers x 42 to 62 and y 30 to 34. Turned on end it would cover x 50 to 54 and y
  // 22 to 42, so each of the two points would swap its colour.
  expect_near(at(46, 32), {255, 255, 255}, 1, "drawn level: wide");
  expect_near(at(52, 26), {0, 0, 0}, 1, "not turned on end");
}
