// Colour emoji in text: the colour face in fallback chains, which face a symbol takes, colour
// glyphs in the atlas, and how they draw (untinted, with an outline around their silhouette).
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "TextTestUtil.h"
#include "engine/CanvasItem.h"
#include "engine/Font.h"
#include "engine/GlyphAtlas.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

using eng::Color;
using eng::Font;
using eng::Presentation;
using eng::ShapedText;
using eng::TextStyle;
using eng::Vec2;

namespace {

const std::string EMOJI_TTF = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
const std::string SYMBOLA_TTF = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
const std::string DEJAVU_TTF = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::shared_ptr<Font> load(const std::string& path) {
  auto f = Font::from_file(path);
  EXPECT_TRUE(f) << "font missing (scripts/install-deps.sh installs it): " << path;
  return f;
}

class Painter : public eng::Node2D {
 public:
  std::function<void(Painter&)> paint;
  void _draw() override {
    if (paint) paint(*this);
  }
};

/// Draws one shaped text through the software renderer onto black and reads pixels back.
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
  void draw(const ShapedText& t, Vec2 pos, const TextStyle& style) {
    eng::Node root("Root");
    auto* item = root.add<Painter>();
    item->paint = [&](Painter& p) { t.draw(p, pos, style); };
    renderer_->draw_tree(&root, {double(w_), double(h_)}, {double(w_), double(h_)}, {0, 0, 0, 1});
  }
  std::array<int, 3> at(int x, int y) const {
    const uint8_t* p = static_cast<const uint8_t*>(surf_->pixels) + y * surf_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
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
  int count = 0;
  bool empty() const { return x1 < 0; }
};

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
        ++b.count;
      }
  return b;
}

bool magenta(std::array<int, 3> p) {
  return p[0] > 230 && p[2] > 230 && p[1] < 25;
}
/// Magenta blended over black, as the ring's own edge is.
bool ringlike(std::array<int, 3> p) {
  return p[1] < 25 && std::abs(p[0] - p[2]) < 30 && p[0] > 8;
}
bool black(std::array<int, 3> p) {
  return p[0] < 4 && p[1] < 4 && p[2] < 4;
}
/// The padlock's body is golden: much more red and green than blue.
bool golden(std::array<int, 3> p) {
  return p[0] > 150 && p[1] > 100 && p[2] < p[1] - 50;
}

class ColorGlyphs : public ::testing::Test {
 protected:
  void SetUp() override {
    body = load(testutil::BODY_OTF);
    symbola = load(SYMBOLA_TTF);
    emoji = load(EMOJI_TTF);
    ASSERT_TRUE(body && symbola && emoji);
    saved_symbols = Font::color_symbols();
    Font::set_color_symbols(U"");
    eng::GlyphAtlas::shared().reset();
  }
  void TearDown() override {
    Font::set_color_symbols(saved_symbols);
    eng::GlyphAtlas::shared().reset();
  }
  testutil::DefaultFontGuard guard;
  std::shared_ptr<Font> body, symbola, emoji;
  std::u32string saved_symbols;
};

}  // namespace

TEST_F(ColorGlyphs, ColourFaceLoadsFromItsStrike) {
  EXPECT_TRUE(emoji->is_color());
  EXPECT_FALSE(body->is_color());
  EXPECT_FALSE(symbola->is_color());
  EXPECT_TRUE(emoji->has_glyph(U'🔒'));
  EXPECT_FALSE(emoji->has_glyph(U'★'));
  // Metrics and advances still scale with the size asked, like an outline face's.
  EXPECT_GT(emoji->ascent(40), 20);
  ShapedText a, b;
  for (auto* t : {&a, &b}) {
    t->set_font(emoji);
    t->set_text("🔒");
  }
  a.set_size(20);
  b.set_size(60);
  ASSERT_EQ(a.glyphs().size(), 1u);
  EXPECT_GT(a.glyphs()[0].advance, 15);
  EXPECT_NEAR(b.glyphs()[0].advance, 3 * a.glyphs()[0].advance, 0.5);
}

TEST_F(ColorGlyphs, FallbackOrderFollowsEachCharactersPresentation) {
  // The emoji face sits last, behind the outline faces, as the system chain has it.
  body->add_fallback(symbola);
  body->add_fallback(emoji);
  Font::set_default(body);
  struct Case {
    const char* what;
    char32_t cp;
    Presentation pr;
    std::shared_ptr<Font> want;
  };
  const Case cases[] = {
      {"letters stay in the body face", U'A', Presentation::Default, body},
      {"digits too, though the emoji face has them", U'5', Presentation::Default, body},
      {"digits under U+FE0F: the emoji face's keycap base", U'5', Presentation::Emoji, emoji},
      {"the padlock is emoji by default", U'🔒', Presentation::Default, emoji},
      {"the padlock under U+FE0E: outlines", U'🔒', Presentation::Text, symbola},
      {"the heart is text by default", U'♥', Presentation::Default, symbola},
      {"the heart under U+FE0F: colour", U'♥', Presentation::Emoji, emoji},
      {"a star the emoji face lacks: outlines even when colour is asked", U'★', Presentation::Emoji,
       symbola},
      {"the skull, text by default", U'☠', Presentation::Default, symbola},
  };
  for (const Case& c : cases) EXPECT_EQ(Font::resolve(body, c.cp, c.pr), c.want) << c.what;
  // Only an emoji face has it: it draws, whatever the presentation.
  auto bare = load(testutil::BODY_OTF);
  bare->add_fallback(emoji);
  Font::set_default(bare);
  EXPECT_EQ(Font::resolve(bare, U'🔒', Presentation::Text), emoji);
  // No colour face at all: the outline faces draw the padlock.
  auto plain = load(testutil::BODY_OTF);
  plain->add_fallback(symbola);
  Font::set_default(plain);
  EXPECT_EQ(Font::resolve(plain, U'🔒'), symbola);
  EXPECT_EQ(Font::resolve(plain, U'🔒', Presentation::Emoji), symbola);
  Font::set_default(body);

  // Symbols set to draw in colour take the colour face first.
  Font::set_color_symbols(U"☠");
  EXPECT_EQ(Font::resolve(body, U'☠'), emoji);
  EXPECT_EQ(Font::resolve(body, U'♥'), symbola);

  // Shaped text reads the variation selectors after a character.
  ShapedText t;
  t.set_font(body);
  t.set_size(30);
  t.set_text("🔒\uFE0E 🔒 ♥\uFE0F");
  std::vector<const Font*> faces;
  for (const auto& g : t.glyphs())
    if (t.text().size() && g.advance > 0 && g.font != body.get()) faces.push_back(g.font);
  ASSERT_GE(faces.size(), 3u);
  EXPECT_EQ(faces[0], symbola.get());
  EXPECT_EQ(faces[1], emoji.get());
  EXPECT_EQ(faces.back(), emoji.get());
}

TEST_F(ColorGlyphs, SystemChainDrawsThePadlockInColour) {
  auto head = eng::install_fallback_fonts();
  ASSERT_TRUE(head);
  body->add_fallback(head);
  auto lock = Font::resolve(body, U'🔒');
  ASSERT_TRUE(lock);
  EXPECT_TRUE(lock->is_color());
  // Symbols the emoji face lacks keep their outline faces.
  for (char32_t cp : {U'★', U'✓', U'⚑', U'✎'}) {
    auto f = Font::resolve(body, cp);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->is_color()) << std::hex << static_cast<uint32_t>(cp);
  }
}

TEST_F(ColorGlyphs, ColourGlyphLandsInTheAtlasWithItsColours) {
  auto& atlas = eng::GlyphAtlas::shared();
  ShapedText t;
  t.set_font(emoji);
  t.set_size(48);
  t.set_text("🔒");
  ASSERT_EQ(t.glyphs().size(), 1u);
  uint32_t gid = t.glyphs()[0].glyph;
  eng::AtlasGlyph ag = atlas.get(emoji->impl(), gid, 48 * 64, 0);
  ASSERT_TRUE(ag.page);
  EXPECT_TRUE(ag.color);
  // About the size asked (the strike is 109 px; the padlock is drawn some 0.9 em tall).
  EXPECT_GT(ag.height, 30);
  EXPECT_LT(ag.height, 70);
  const eng::Image& img = ag.page->image();
  int gold = 0, opaque = 0;
  for (int y = 0; y < ag.src.size.y; ++y)
    for (int x = 0; x < ag.src.size.x; ++x) {
      const uint8_t* p = &img.bytes()[((static_cast<size_t>(ag.src.position.y) + y) * img.width() +
                                       static_cast<size_t>(ag.src.position.x) + x) *
                                      4];
      if (p[3] > 200) ++opaque;
      if (p[3] > 200 && golden({p[0], p[1], p[2]})) ++gold;
    }
  EXPECT_GT(opaque, 200);
  EXPECT_GT(gold, opaque / 5);

  // Its silhouette and its outlines are coverage (tinted when drawn), apart from the colour
  // image, and an outline grows it by about the radius on each side.
  eng::AtlasGlyph sil = atlas.get(emoji->impl(), gid, 48 * 64, 0, 0, true);
  eng::AtlasGlyph out = atlas.get(emoji->impl(), gid, 48 * 64, 6 * 64);
  ASSERT_TRUE(sil.page && out.page);
  EXPECT_FALSE(sil.color);
  EXPECT_FALSE(out.color);
  // Each kind sits on a page of its own kind: colour on RGBA, coverage on one byte a texel.
  EXPECT_EQ(img.channels(), 4);
  EXPECT_EQ(sil.page->image().channels(), 1);
  EXPECT_EQ(out.page->image().channels(), 1);
  EXPECT_NE(sil.page, ag.page);
  EXPECT_NEAR(out.width - sil.width, 2 * 6, 4);
  EXPECT_NEAR(sil.left - out.left, 6, 2);
  // Asking again rasterises nothing.
  int before = atlas.rasterised();
  atlas.get(emoji->impl(), gid, 48 * 64, 0);
  atlas.get(emoji->impl(), gid, 48 * 64, 0, 0, true);
  EXPECT_EQ(atlas.rasterised(), before);
}

TEST_F(ColorGlyphs, DrawsUntintedWithTheOutlineAroundIt) {
  body->add_fallback(emoji);
  Canvas canvas(200, 140);
  ShapedText t;
  t.set_font(body);
  t.set_size(64);
  const int outline = 16;
  t.set_outline_size(outline);
  t.set_text("🔒");
  TextStyle style;
  style.color = {0, 0, 1, 1};  // blue text: a tinted padlock would have no red at all
  style.outline_size = outline;
  style.outline_color = {1, 0, 1, 1};
  const Vec2 pos{20, 10};
  canvas.draw(t, pos, style);
  // Later frames draw from the atlas: nothing is rasterised again, the colour image included.
  const int after_first = eng::GlyphAtlas::shared().rasterised();
  for (int frame = 0; frame < 3; ++frame) canvas.draw(t, pos, style);
  EXPECT_EQ(eng::GlyphAtlas::shared().rasterised(), after_first);

  Box gold = find(canvas, golden);
  Box ring = find(canvas, magenta);
  Box ink = find(canvas, [](std::array<int, 3> p) { return !black(p) && !ringlike(p); });
  ASSERT_FALSE(gold.empty()) << "the padlock lost its colours";
  ASSERT_FALSE(ring.empty());
  EXPECT_GT(gold.count, 300);
  // The outline reaches outline / 2 past the padlock on every side.
  EXPECT_NEAR(ink.x0 - ring.x0, outline / 2, 2.5);
  EXPECT_NEAR(ring.x1 - ink.x1, outline / 2, 2.5);
  EXPECT_NEAR(ink.y0 - ring.y0, outline / 2, 2.5);
  EXPECT_NEAR(ring.y1 - ink.y1, outline / 2, 2.5);
  int mid_y = (ink.y0 + ink.y1) / 2, mid_x = (ink.x0 + ink.x1) / 2;
  EXPECT_TRUE(magenta(canvas.at(ink.x0 - 3, mid_y)));
  EXPECT_TRUE(magenta(canvas.at(ink.x1 + 3, mid_y)));
  EXPECT_TRUE(magenta(canvas.at(mid_x, ink.y1 + 3)));
  EXPECT_TRUE(black(canvas.at(ring.x0 - 2, mid_y)));
  // Everything lies inside the laid-out box.
  Vec2 size = t.size();
  EXPECT_GE(ring.x0, pos.x - 1);
  EXPECT_LE(ring.x1, pos.x + size.x + 1);
  EXPECT_GE(ring.y0, pos.y - 1);
  EXPECT_LE(ring.y1, pos.y + size.y + 1);

  // The text colour's alpha still fades it.
  style.color.a = 0.5f;
  style.outline_size = 0;
  canvas.draw(t, pos, style);
  Box faded = find(canvas, golden);
  Box any = find(canvas, [](std::array<int, 3> p) { return p[0] > 40 && p[2] < p[0]; });
  EXPECT_TRUE(faded.empty() || faded.count < gold.count / 10);
  EXPECT_FALSE(any.empty());
}
