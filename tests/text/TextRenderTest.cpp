// Drawing text through the software renderer, and the glyph atlas's bounds.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <compare>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "TextTestUtil.h"
#include "engine/CanvasItem.h"
#include "engine/Font.h"
#include "engine/GlyphAtlas.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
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
  /// Every pixel's bytes, row by row.
  std::vector<uint8_t> pixels() const {
    std::vector<uint8_t> out;
    for (int y = 0; y < h_; ++y) {
      const uint8_t* row = static_cast<const uint8_t*>(surf_->pixels) + y * surf_->pitch;
      out.insert(out.end(), row, row + w_ * 4);
    }
    return out;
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

// ----- Counters: digit glyphs warmed on the first draw ------------------------------------------

namespace {

/// What a counter text looks like: its size, alignment and paint.
struct CounterCase {
  const char* name;
  double size;
  eng::HAlign align;
  int outline, shadow_outline;
};

const CounterCase COUNTER_CASES[] = {
    {"small centred, outline and shadow", 21, eng::HAlign::Center, 6, 3},
    {"right-aligned plain", 17, eng::HAlign::Right, 0, 0},
    {"large left, whole-px pens", 48, eng::HAlign::Left, 4, 0},
};

TextStyle counter_style(const CounterCase& c) {
  TextStyle s;
  s.color = Color(1, 0.9f, 0.6f, 1);
  s.outline_size = c.outline;
  s.outline_color = Color(0.1f, 0.05f, 0.2f, 1);
  if (c.shadow_outline > 0) {
    s.shadow_color = Color(0, 0, 0, 0.5f);
    s.shadow_offset = {2, 3};
    s.shadow_outline_size = c.shadow_outline;
  }
  return s;
}

/// Numbers a counter shows, each with the box's left edge in px (fractions land the pens on
/// every sub-pixel phase).
const std::pair<const char*, double> COUNTER_VALUES[] = {
    {"0", 10.0},          {"7", 10.25},           {"1,234", 10.5},      {"12.5", 10.75},
    {"99/100", 11.1},     {"3/4", 12.6},          {"1,000,000", 13.35}, {"0.25", 14.8},
    {"\u2665 4/9", 15.4}, {"\u2665 12/15", 16.9}, {"8 in line", 17.15}, {"65 in line", 18.7},
};

/// A counter's text as the case sets it, warmed or not.
ShapedText counter_text(const std::shared_ptr<Font>& font, const CounterCase& c, bool warm) {
  ShapedText t;
  t.set_font(font);
  t.set_size(c.size);
  t.set_align(c.align);
  t.set_outline_size(c.outline);
  t.set_warm_digits(warm);
  return t;
}

}  // namespace

TEST_F(TextRender, WarmCounterShowsNewNumbersWithoutRasterising) {
  auto& atlas = eng::GlyphAtlas::shared();
  for (const CounterCase& c : COUNTER_CASES) {
    SCOPED_TRACE(c.name);
    atlas.reset();
    eng::Node root("Root");
    auto* item = root.add<Painter>();
    ShapedText t = counter_text(body, c, true);
    const TextStyle style = counter_style(c);
    double x = 0;
    item->paint = [&](Painter& p) { t.draw(p, {x, 20}, style, 240); };
    // The first value carries the counter's fixed words and signs ("in line", the heart, "/").
    t.set_text("\u2665 0/0 in line");
    item->update_draw_commands();
    atlas.warm_some(1 << 30);  // the frames after the first draw work the queue off
    EXPECT_EQ(atlas.warm_queued(), 0);
    const int warmed = atlas.rasterised();
    for (const auto& [text, left] : COUNTER_VALUES) {
      t.set_text(text);
      x = left;
      item->queue_redraw();
      item->update_draw_commands();
      EXPECT_EQ(atlas.rasterised(), warmed) << text;
    }
    EXPECT_EQ(atlas.evictions(), 0);
  }
}

TEST_F(TextRender, ColdCounterRasterisesAsNewNumbersShow) {
  // Without the warm-up the same values rasterise glyph variants as they come: the case the
  // warm-up exists for.
  auto& atlas = eng::GlyphAtlas::shared();
  const CounterCase& c = COUNTER_CASES[0];
  eng::Node root("Root");
  auto* item = root.add<Painter>();
  ShapedText t = counter_text(body, c, false);
  const TextStyle style = counter_style(c);
  double x = 0;
  item->paint = [&](Painter& p) { t.draw(p, {x, 20}, style, 240); };
  t.set_text("\u2665 0/0 in line");
  item->update_draw_commands();
  const int first = atlas.rasterised();
  for (const auto& [text, left] : COUNTER_VALUES) {
    t.set_text(text);
    x = left;
    item->queue_redraw();
    item->update_draw_commands();
  }
  EXPECT_GT(atlas.rasterised(), first + 20);
}

TEST_F(TextRender, WarmUpRunsOncePerFontSizeAndOutline) {
  auto& atlas = eng::GlyphAtlas::shared();
  eng::Node root("Root");
  auto* item = root.add<Painter>();
  std::vector<ShapedText> texts(4);
  const double sizes[] = {21, 21, 21, 25};
  for (size_t i = 0; i < texts.size(); ++i) {
    texts[i].set_font(body);
    texts[i].set_size(sizes[i]);
    texts[i].set_text("42");
    texts[i].set_warm_digits(true);
  }
  size_t n = 0;
  item->paint = [&](Painter& p) {
    for (size_t i = 0; i < n; ++i) texts[i].draw(p, {0, 30.0 * static_cast<double>(i)}, {});
  };
  auto draw_first = [&](size_t count) {
    n = count;
    item->queue_redraw();
    item->update_draw_commands();
    atlas.warm_some(1 << 30);
    return atlas.rasterised();
  };
  const int one = draw_first(1);
  EXPECT_EQ(atlas.warm_up_sets(), 1);
  // Every counter glyph at every phase (the space has no ink but is still held).
  EXPECT_GE(one, static_cast<int>(std::strlen(ShapedText::COUNTER_CHARS)) *
                         eng::GlyphAtlas::SUBPIXEL_STEPS -
                     4);
  EXPECT_EQ(draw_first(3), one);  // same font and size: the set is warm already
  EXPECT_EQ(atlas.warm_up_sets(), 1);
  EXPECT_GT(draw_first(4), one);  // a new size is a new set
  EXPECT_EQ(atlas.warm_up_sets(), 2);
  // Drawing again warms nothing.
  const int all = atlas.rasterised();
  EXPECT_EQ(draw_first(4), all);
}

TEST_F(TextRender, WarmUpStaysWithinTheAtlasPages) {
  auto& atlas = eng::GlyphAtlas::shared();
  atlas.reset(128, 2);
  eng::Node root("Root");
  auto* item = root.add<Painter>();
  ShapedText t;
  t.set_font(body);
  t.set_text("1/2");
  t.set_warm_digits(true);
  item->paint = [&](Painter& p) { t.draw(p, {0.3, 0}, {}); };
  for (int size = 14; size <= 36; size += 2) {
    t.set_size(size);
    item->queue_redraw();
    item->update_draw_commands();
    atlas.warm_some(1 << 30);
    EXPECT_LE(atlas.page_count(), 2);
  }
  EXPECT_GT(atlas.evictions(), 0);  // far more than two small pages hold
  // The last draw still has every glyph's quad.
  ASSERT_FALSE(item->draw_commands().empty());
  for (const auto& cmd : item->draw_commands()) EXPECT_TRUE(cmd.texture);
}

namespace {

/// One glyph quad as drawn: where it lands, its tint and the texels it shows.
struct GlyphQuad {
  std::array<float, 4> dst;
  std::array<float, 4> tint;
  std::vector<uint32_t> texels;
  auto operator<=>(const GlyphQuad&) const = default;
};

/// Every glyph quad of an item's draw list, in a fixed order (pages may differ).
std::vector<GlyphQuad> glyph_quads(const eng::CanvasItem& item) {
  std::vector<GlyphQuad> out;
  for (const auto& cmd : item.draw_commands()) {
    const eng::Image& img = cmd.texture->image();
    for (size_t i = 0; i + 3 < cmd.verts.size(); i += 4) {
      const eng::Vertex& a = cmd.verts[i];
      const eng::Vertex& e = cmd.verts[i + 2];
      GlyphQuad q{{a.x, a.y, e.x, e.y}, {a.color.r, a.color.g, a.color.b, a.color.a}, {}};
      const int x0 = static_cast<int>(std::lround(a.u * img.width()));
      const int y0 = static_cast<int>(std::lround(a.v * img.height()));
      const int x1 = static_cast<int>(std::lround(e.u * img.width()));
      const int y1 = static_cast<int>(std::lround(e.v * img.height()));
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) q.texels.push_back(img.get_rgba(x, y));
      out.push_back(std::move(q));
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

TEST_F(TextRender, WarmAndColdCountersDrawTheSameGlyphs) {
  Canvas canvas(260, 80);
  ASSERT_TRUE(canvas.ok());
  auto& atlas = eng::GlyphAtlas::shared();
  for (const CounterCase& c : COUNTER_CASES) {
    SCOPED_TRACE(c.name);
    const TextStyle style = counter_style(c);
    // Each value is drawn warm (after the counter showed another number) and cold (a fresh
    // atlas, no warm-up).
    for (const auto& [text, left] : COUNTER_VALUES) {
      std::vector<GlyphQuad> quads[2];
      std::vector<uint8_t> shots[2];
      for (int warm = 0; warm < 2; ++warm) {
        atlas.reset();
        eng::Node root("Root");
        auto* item = root.add<Painter>();
        ShapedText t = counter_text(body, c, warm == 1);
        double x = 3.4;
        item->paint = [&](Painter& p) { t.draw(p, {x, 8}, style, 240); };
        if (warm) {
          t.set_text("5");
          canvas.draw(&root);
          atlas.warm_some(1 << 30);
        }
        t.set_text(text);
        x = left;
        item->queue_redraw();
        canvas.draw(&root);
        quads[warm] = glyph_quads(*item);
        shots[warm] = canvas.pixels();
      }
      // The same glyph images at the same places, texel for texel.
      ASSERT_FALSE(quads[0].empty()) << text;
      EXPECT_TRUE(quads[0] == quads[1]) << text;
      // On screen the glyphs sit elsewhere in the page, and the filtered sampling's rounding
      // may move a few bytes by one step; nothing more.
      int off = 0, inked = 0;
      for (size_t i = 0; i < shots[0].size(); ++i) {
        const int d = std::abs(shots[0][i] - shots[1][i]);
        EXPECT_LE(d, 1);
        off += d > 0;
        inked += i % 4 == 0 && shots[0][i] > 0;  // red in it (the canvas is cleared to black)
      }
      EXPECT_LE(off, static_cast<int>(quads[0].size())) << text;  // a byte a glyph at most
      EXPECT_GT(inked, 20) << text;
    }
  }
}

TEST_F(TextRender, WarmUpIsWorkedOffAFewGlyphsAFrame) {
  auto& atlas = eng::GlyphAtlas::shared();
  eng::SceneTree tree;
  auto* item = tree.root()->add<Painter>();
  ShapedText t;
  t.set_font(body);
  t.set_size(21);
  t.set_text("12");
  t.set_warm_digits(true);
  TextStyle style;
  style.outline_size = 6;
  item->paint = [&](Painter& p) { t.draw(p, {0.4, 0}, style); };
  // Drawn cold, the first draw rasterises only what it shows (two glyphs, two passes).
  item->update_draw_commands();
  EXPECT_EQ(atlas.rasterised(), 4);
  const int queued = atlas.warm_queued();
  EXPECT_GT(queued, 4 * eng::GlyphAtlas::WARM_GLYPHS_PER_FRAME);
  // Each frame rasterises a few more, until the queue is empty.
  int frames = 0;
  while (atlas.warm_queued() > 0 && frames < 100) {
    const int before = atlas.rasterised();
    tree.iteration(1.0 / 60.0);
    EXPECT_LE(atlas.rasterised() - before, eng::GlyphAtlas::WARM_GLYPHS_PER_FRAME);
    ++frames;
  }
  EXPECT_EQ(atlas.warm_queued(), 0);
  EXPECT_GE(frames, 4);
  // Every counter glyph at every phase, for both passes.
  EXPECT_GE(atlas.rasterised(), 2 * (static_cast<int>(std::strlen(ShapedText::COUNTER_CHARS)) *
                                         eng::GlyphAtlas::SUBPIXEL_STEPS -
                                     4));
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

  // Until it draws again, the item that was not redrawn still holds the old texture, untouched.
  EXPECT_EQ(first->draw_commands()[0].texture, old_page);
  EXPECT_EQ(old_page->height(), old_rows);
  EXPECT_TRUE(old_page->superseded());

  // Its next draw records it again from the grown page without being asked: taller, the same
  // width, the same pixels on screen, and the old copy is let go (only this test holds it).
  canvas.draw(&root);
  const std::shared_ptr<eng::Texture> grown = first->draw_commands()[0].texture;
  ASSERT_TRUE(grown);
  EXPECT_NE(grown, old_page);
  EXPECT_TRUE(atlas.owns_page(grown.get()));
  EXPECT_EQ(grown->width(), old_page->width());
  EXPECT_GT(grown->height(), old_rows);
  EXPECT_EQ(canvas.frame(), before);
  EXPECT_EQ(old_page.use_count(), 1);
  // Nothing new was superseded, so a further draw records nothing again.
  const uint64_t stamp = first->draw_stamp();
  canvas.draw(&root);
  EXPECT_EQ(first->draw_stamp(), stamp);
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

// An outlined glyph's sub-pixel phases share one stroke of the unshifted outline, moved to each
// phase afterwards. That must give exactly the pixels of stroking each shifted outline: for
// cubic (CFF) and quadratic (TrueType) outlines, thin and thick rings, with the phases asked in
// a glyph's order (the kept stroke is used) and across glyphs (it never is).
TEST_F(TextRender, OutlinedPhasesFromOneStrokeMatchAStrokeEach) {
  auto noto = Font::from_file(testutil::NOTO_TTF);
  ASSERT_TRUE(noto);
  auto& atlas = eng::GlyphAtlas::shared();
  struct Case {
    std::shared_ptr<Font> font;
    long size, outline;
  };
  const Case cases[] = {{body, 17 * 64, 2 * 64},
                        {body, 34 * 64, 4 * 64 + 32},
                        {body, 48 * 64, 6 * 64},
                        {noto, 21 * 64, 3 * 64},
                        {noto, 40 * 64, 5 * 64 + 16}};
  constexpr uint32_t GLYPHS = 40;
  constexpr int PHASES = eng::GlyphAtlas::SUBPIXEL_STEPS;
  struct Shot {
    int left, top, w, h;
    std::vector<uint32_t> px;
    bool operator==(const Shot&) const = default;
  };
  auto shoot = [&](const Case& c, uint32_t g, int phase) {
    const eng::AtlasGlyph a = atlas.get(c.font->impl(), g, c.size, c.outline, phase);
    Shot s{a.left, a.top, a.width, a.height, {}};
    if (a.page)
      for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
          s.px.push_back(a.page->image().get_rgba(static_cast<int>(a.src.position.x) + x,
                                                  static_cast<int>(a.src.position.y) + y));
    return s;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size << " outline " << c.outline);
    std::vector<Shot> reference, by_glyph, by_phase(GLYPHS * PHASES);
    atlas.reset(1024, 8);
    atlas.set_reuse_strokes(false);
    for (uint32_t g = 1; g <= GLYPHS; ++g)
      for (int phase = 0; phase < PHASES; ++phase) reference.push_back(shoot(c, g, phase));
    atlas.reset(1024, 8);
    atlas.set_reuse_strokes(true);
    for (uint32_t g = 1; g <= GLYPHS; ++g)
      for (int phase = 0; phase < PHASES; ++phase) by_glyph.push_back(shoot(c, g, phase));
    atlas.reset(1024, 8);
    for (int phase = 0; phase < PHASES; ++phase)
      for (uint32_t g = 1; g <= GLYPHS; ++g)
        by_phase[(g - 1) * PHASES + phase] = shoot(c, g, phase);
    int inked = 0;
    for (size_t i = 0; i < reference.size(); ++i) {
      inked += reference[i].px.empty() ? 0 : 1;
      EXPECT_EQ(by_glyph[i], reference[i]) << "glyph " << i / PHASES + 1 << " phase " << i % PHASES;
      EXPECT_EQ(by_phase[i], reference[i]) << "glyph " << i / PHASES + 1 << " phase " << i % PHASES;
    }
    EXPECT_GT(inked, static_cast<int>(reference.size()) / 2);
  }
  atlas.set_reuse_strokes(true);
}
