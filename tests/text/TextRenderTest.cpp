// Drawing text through the software renderer, and the glyph atlas's bounds.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "TextTestUtil.h"
#include "engine/CanvasItem.h"
#include "engine/Font.h"
#include "engine/GlyphAtlas.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

using eng::Color;
using eng::Font;
using eng::ShapedText;
using eng::TextStyle;
using eng::Vec2;

namespace {

/// A canvas item that draws whatever its function draws.
class Painter : public eng::Node2D {
 public:
  std::function<void(Painter&)> paint;
  void _draw() override {
    if (paint) paint(*this);
  }
};

/// A software canvas: draws a tree into an RGBA surface and reads pixels back.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h) {
    surf_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = SDL_CreateSoftwareRenderer(surf_);
    renderer_ = std::make_unique<eng::Renderer>(sdl_);
  }
  ~Canvas() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surf_);
  }
  void draw(eng::Node* root) {
    renderer_->draw_tree(root, {double(w_), double(h_)}, {double(w_), double(h_)}, {0, 0, 0, 1});
  }
  /// Pixel as r, g, b (0-255).
  std::array<int, 3> at(int x, int y) const {
    const uint8_t* p = static_cast<const uint8_t*>(surf_->pixels) + y * surf_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  /// Every byte of the frame, row by row.
  std::vector<uint8_t> frame() const {
    const auto* p = static_cast<const uint8_t*>(surf_->pixels);
    std::vector<uint8_t> out;
    for (int y = 0; y < h_; ++y)
      out.insert(out.end(), p + y * surf_->pitch, p + y * surf_->pitch + w_ * 4);
    return out;
  }
  bool ok() const { return surf_ && sdl_; }
  int w() const { return w_; }
  int h() const { return h_; }

 private:
  int w_, h_;
  SDL_Surface* surf_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<eng::Renderer> renderer_;
};

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};

/// Bounds of the pixels that `pred` accepts.
template <class Pred>
Box find(const Canvas& c, Pred pred) {
  Box b;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x)
      if (pred(c.at(x, y))) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

bool reddish(std::array<int, 3> p) {
  return p[0] > 200 && p[1] < 60 && p[2] < 60;
}
bool bluish(std::array<int, 3> p) {
  return p[2] > 200 && p[0] < 60 && p[1] < 60;
}
bool dark(std::array<int, 3> p) {
  return p[0] < 8 && p[1] < 8 && p[2] < 8;
}

class TextRender : public ::testing::Test {
 protected:
  void SetUp() override {
    body = Font::from_file(testutil::BODY_OTF);
    ASSERT_TRUE(body);
    eng::GlyphAtlas::shared().reset();
  }
  void TearDown() override { eng::GlyphAtlas::shared().reset(); }
  std::shared_ptr<Font> body;
};

}  // namespace

TEST_F(TextRender, WordPutsInkInsideItsBoxWithTheOutlineAround) {
  Canvas canvas(240, 120);
  ASSERT_TRUE(canvas.ok());
  eng::Node root("Root");
  auto* item = root.add<Painter>();
  ShapedText t;
  t.set_font(body);
  t.set_size(64);
  t.set_text("HI");
  const int outline = 12;  // reaches half its size past the glyph's edge
  t.set_outline_size(outline);
  const Vec2 pos{20, 10};
  TextStyle style;
  style.color = {1, 0, 0, 1};
  style.outline_size = outline;
  style.outline_color = {0, 0, 1, 1};
  item->paint = [&](Painter& p) { t.draw(p, pos, style); };
  canvas.draw(&root);

  Box red = find(canvas, reddish);
  Box blue = find(canvas, bluish);
  ASSERT_FALSE(red.empty());
  ASSERT_FALSE(blue.empty());
  Vec2 size = t.size();
  // The ink lies inside the laid-out box, the fill inside the outline's room.
  EXPECT_GE(blue.x0, pos.x - 1);
  EXPECT_LE(blue.x1, pos.x + size.x + 1);
  EXPECT_GE(blue.y0, pos.y - 1);
  EXPECT_LE(blue.y1, pos.y + size.y + 1);
  EXPECT_GE(red.x0, pos.x + outline / 2 - 1);
  // Cap height of Dosis is 0.731 em: the fill's top sits that far above the baseline.
  double baseline = pos.y + t.first_baseline();
  EXPECT_NEAR(red.y1, baseline - 1, 2);
  EXPECT_NEAR(baseline - red.y0, 0.731 * 64, 3);
  // The outline surrounds the fill: about outline / 2 px of blue on every side of the ink.
  EXPECT_NEAR(red.x0 - blue.x0, outline / 2, 1.5);
  EXPECT_NEAR(blue.x1 - red.x1, outline / 2, 1.5);
  EXPECT_NEAR(red.y0 - blue.y0, outline / 2, 1.5);
  EXPECT_NEAR(blue.y1 - red.y1, outline / 2, 1.5);
  int mid = (red.y0 + red.y1) / 2;
  EXPECT_TRUE(bluish(canvas.at(red.x0 - 3, mid)));
  EXPECT_TRUE(reddish(canvas.at(red.x0 + 2, mid)));
  EXPECT_TRUE(dark(canvas.at(blue.x0 - 3, mid)));
}

TEST_F(TextRender, DrawFollowsTheItemTransformAndShadowSitsUnder) {
  Canvas canvas(240, 140);
  ASSERT_TRUE(canvas.ok());
  ShapedText t;
  t.set_font(body);
  t.set_size(48);
  t.set_text("I");
  TextStyle style;
  style.color = {1, 0, 0, 1};
  style.shadow_color = {0, 0, 1, 1};
  style.shadow_offset = {6, 8};

  auto draw_at = [&](Vec2 node_pos, Vec2 draw_offset) {
    eng::Node root("Root");
    auto* item = root.add<Painter>();
    item->set_position(node_pos);
    item->paint = [&](Painter& p) {
      p.draw_set_transform(draw_offset);
      t.draw(p, {0, 0}, style);
    };
    canvas.draw(&root);
    return std::make_pair(find(canvas, reddish), find(canvas, bluish));
  };
  auto [red_a, blue_a] = draw_at({10, 10}, {0, 0});
  auto [red_b, blue_b] = draw_at({30, 20}, {40, 30});
  ASSERT_FALSE(red_a.empty());
  EXPECT_EQ(red_b.x0 - red_a.x0, 60);
  EXPECT_EQ(red_b.y0 - red_a.y0, 40);
  // The shadow is the same glyph moved by its offset, under the fill.
  ASSERT_FALSE(blue_a.empty());
  EXPECT_EQ(blue_a.x1 - red_a.x1, 6);
  EXPECT_EQ(blue_a.y1 - red_a.y1, 8);
}

TEST_F(TextRender, AlignmentWithinABoxWidth) {
  ShapedText t;
  t.set_font(body);
  t.set_size(30);
  t.set_text("mid");
  TextStyle style;
  style.color = {1, 0, 0, 1};
  Canvas canvas(300, 60);
  auto ink = [&](eng::HAlign a) {
    eng::Node root("Root");
    auto* item = root.add<Painter>();
    t.set_align(a);
    item->paint = [&](Painter& p) { t.draw(p, {0, 5}, style, 300); };
    canvas.draw(&root);
    return find(canvas, reddish);
  };
  Box left = ink(eng::HAlign::Left), centre = ink(eng::HAlign::Center),
      right = ink(eng::HAlign::Right);
  double slack = 300 - t.size().x;
  EXPECT_NEAR(centre.x0 - left.x0, slack / 2, 1.5);
  EXPECT_NEAR(right.x0 - left.x0, slack, 1.5);
  EXPECT_EQ(t.shape_count(), 1);
}

TEST_F(TextRender, AtlasStaysBoundedAndEvictionKeepsOldDrawsIntact) {
  auto& atlas = eng::GlyphAtlas::shared();
  atlas.reset(128, 2);
  eng::Node root("Root");
  auto* first = root.add<Painter>();
  ShapedText a;
  a.set_font(body);
  a.set_size(40);
  a.set_text("A");
  first->paint = [&](Painter& p) { a.draw(p, {0, 0}, {}); };
  first->update_draw_commands();
  ASSERT_EQ(first->draw_commands().size(), 1u);
  std::shared_ptr<eng::Texture> old_page = first->draw_commands()[0].texture;
  ASSERT_TRUE(old_page);
  // The glyph's texels, from the quad's texture coordinates.
  auto glyph_texels = [&] {
    const auto& v = first->draw_commands()[0].verts;
    int x0 = static_cast<int>(std::lround(v[0].u * old_page->width()));
    int y0 = static_cast<int>(std::lround(v[0].v * old_page->height()));
    int x1 = static_cast<int>(std::lround(v[2].u * old_page->width()));
    int y1 = static_cast<int>(std::lround(v[2].v * old_page->height()));
    std::vector<uint32_t> px;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) px.push_back(old_page->image().get_rgba(x, y));
    return px;
  };
  std::vector<uint32_t> before = glyph_texels();
  ASSERT_GT(before.size(), 100u);
  // Text glyphs are coverage: one byte per texel, white by the page's kind.
  EXPECT_EQ(old_page->image().channels(), 1);
  EXPECT_EQ(old_page->width(), 128);
  EXPECT_LE(old_page->height(), 128);
  EXPECT_EQ(old_page->image().bytes().size(), size_t(128 * old_page->height()));

  // Many sizes of many letters: far more than two small pages hold.
  auto* other = root.add<Painter>();
  ShapedText t;
  t.set_font(body);
  t.set_text("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  for (int size = 20; size < 60; size += 4) {
    t.set_size(size);
    other->paint = [&](Painter& p) { t.draw(p, {0, 0}, {}); };
    other->queue_redraw();
    other->update_draw_commands();
    EXPECT_LE(atlas.page_count(), 2);
  }
  EXPECT_GT(atlas.evictions(), 0);
  EXPECT_FALSE(atlas.owns_page(old_page.get()));  // the least recently used page went
  // The first item never redrew: its page is unchanged and still drawable.
  EXPECT_EQ(first->draw_commands()[0].texture, old_page);
  EXPECT_EQ(glyph_texels(), before);
  // Redrawing it gets the glyph again from the live atlas.
  first->queue_redraw();
  first->update_draw_commands();
  ASSERT_FALSE(first->draw_commands().empty());
  EXPECT_TRUE(first->draw_commands()[0].texture);
}

TEST_F(TextRender, RedrawingTheSameTextAddsNoGlyphs) {
  auto& atlas = eng::GlyphAtlas::shared();
  eng::Node root("Root");
  auto* item = root.add<Painter>();
  ShapedText t;
  t.set_font(body);
  t.set_size(30);
  t.set_text("Same text, same glyphs");
  TextStyle style;
  style.outline_size = 6;
  item->paint = [&](Painter& p) { t.draw(p, {0, 0}, style); };
  item->update_draw_commands();
  int rasterised = atlas.rasterised();
  for (int i = 0; i < 10; ++i) {
    item->queue_redraw();
    item->update_draw_commands();
  }
  EXPECT_EQ(atlas.rasterised(), rasterised);
  EXPECT_EQ(t.shape_count(), 1);
}

TEST_F(TextRender, AGrowingPageKeepsOldDrawsAndDrawsTheSamePixels) {
  auto& atlas = eng::GlyphAtlas::shared();
  atlas.reset(256, 8);
  Canvas canvas(200, 80);
  ASSERT_TRUE(canvas.ok());
  eng::Node root("Root");
  auto* first = root.add<Painter>();
  ShapedText a;
  a.set_font(body);
  a.set_size(36);
  a.set_text("Ag");
  TextStyle style;
  style.color = {1, 0.5, 0.2, 1};
  first->paint = [&](Painter& p) { a.draw(p, {10, 10}, style); };
  canvas.draw(&root);
  const std::vector<uint8_t> before = canvas.frame();
  ASSERT_FALSE(first->draw_commands().empty());
  const std::shared_ptr<eng::Texture> old_page = first->draw_commands()[0].texture;
  ASSERT_TRUE(old_page);
  const int old_rows = old_page->height();
  // A page holding two letters is a strip, not a square.
  EXPECT_EQ(old_page->width(), 256);
  EXPECT_LE(old_rows, eng::GlyphAtlas::FIRST_ROWS);

  // More letters in more sizes, drawn elsewhere, until the page has had to grow.
  eng::Node elsewhere("Elsewhere");
  auto* other = elsewhere.add<Painter>();
  ShapedText t;
  t.set_font(body);
  t.set_text("ABCDEFGHIJKLM");
  other->paint = [&](Painter& p) { t.draw(p, {0, 0}, {}); };
  for (int size = 16; size <= 28; size += 4) {
    t.set_size(size);
    other->queue_redraw();
    other->update_draw_commands();
  }
  ASSERT_EQ(atlas.page_count(), 1);  // grown in place of a second page
  EXPECT_EQ(atlas.evictions(), 0);
  EXPECT_FALSE(atlas.owns_page(old_page.get()));

  // The item that never redrew still holds the old texture, untouched, and draws as before.
  EXPECT_EQ(first->draw_commands()[0].texture, old_page);
  EXPECT_EQ(old_page->height(), old_rows);
  canvas.draw(&root);
  EXPECT_EQ(canvas.frame(), before);

  // Redrawn, it samples the grown page: taller, the same width, the same pixels on screen.
  first->queue_redraw();
  canvas.draw(&root);
  const std::shared_ptr<eng::Texture> grown = first->draw_commands()[0].texture;
  ASSERT_TRUE(grown);
  EXPECT_NE(grown, old_page);
  EXPECT_TRUE(atlas.owns_page(grown.get()));
  EXPECT_EQ(grown->width(), old_page->width());
  EXPECT_GT(grown->height(), old_rows);
  EXPECT_EQ(canvas.frame(), before);
  // The glyph's texels sit at the same place in the grown page (the old one's coordinates,
  // in px, name them there).
  const auto& v = first->draw_commands()[0].verts;
  const int x0 = static_cast<int>(std::lround(v[0].u * grown->width()));
  const int y0 = static_cast<int>(std::lround(v[0].v * grown->height()));
  const int x1 = static_cast<int>(std::lround(v[2].u * grown->width()));
  const int y1 = static_cast<int>(std::lround(v[2].v * grown->height()));
  ASSERT_LE(y1, old_rows);
  ASSERT_GT((x1 - x0) * (y1 - y0), 100);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      ASSERT_EQ(grown->image().get_rgba(x, y), old_page->image().get_rgba(x, y)) << x << "," << y;
}
