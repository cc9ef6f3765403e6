// Colour emoji in layout: stable widths, text without a colour face, damaged colour fonts, and
// the atlas keeping its colour glyphs across frames.
#include <gtest/gtest.h>

#include "TextTestUtil.h"
#include "engine/Font.h"
#include "engine/GlyphAtlas.h"

using eng::Font;
using eng::ShapedText;

namespace {

const std::string EMOJI_TTF = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
const std::string SYMBOLA_TTF = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

class ColorLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    body = Font::from_file(testutil::BODY_OTF);
    symbola = Font::from_file(SYMBOLA_TTF);
    emoji = Font::from_file(EMOJI_TTF);
    ASSERT_TRUE(body && symbola && emoji) << "scripts/install-deps.sh installs the fonts";
    body->add_fallback(symbola);
    Font::set_default(body);
    eng::GlyphAtlas::shared().reset();
  }
  void TearDown() override { eng::GlyphAtlas::shared().reset(); }

  static double width(const std::shared_ptr<Font>& f, const std::string& s, double size,
                      int outline = 0) {
    ShapedText t;
    t.set_font(f);
    t.set_size(size);
    t.set_outline_size(outline);
    t.set_text(s);
    return t.size().x;
  }

  testutil::DefaultFontGuard guard;
  std::shared_ptr<Font> body, symbola, emoji;
};

}  // namespace

TEST_F(ColorLayout, LineWithThePadlockKeepsItsWidth) {
  body->add_fallback(emoji);
  const std::string line = "🔒 Lv 12  ·  Story Road";
  ShapedText t;
  t.set_font(body);
  t.set_size(36);
  t.set_text(line);
  const double w = t.size().x;
  ASSERT_GT(w, 100);
  // The padlock comes from the colour face and advances about one em.
  ASSERT_FALSE(t.glyphs().empty());
  EXPECT_EQ(t.glyphs()[0].font, emoji.get());
  EXPECT_NEAR(t.glyphs()[0].advance, 36 * 1.2, 36 * 0.4);
  // The same line again, after changing and restoring the text, and in a fresh object.
  t.set_text("x");
  t.set_text(line);
  EXPECT_DOUBLE_EQ(t.size().x, w);
  EXPECT_DOUBLE_EQ(width(body, line, 36), w);
  // Drawing it (rasterising the colour glyph) does not move the layout.
  eng::GlyphAtlas::shared().get(emoji->impl(), t.glyphs()[0].glyph, 36 * 64, 0);
  EXPECT_DOUBLE_EQ(width(body, line, 36), w);
  // Widths grow in proportion to the size, the padlock's with them.
  const double w2 = width(body, line, 72);
  EXPECT_NEAR(w2, 2 * w, w * 0.03);
  const double lock = width(body, "🔒", 36);
  EXPECT_NEAR(width(body, "🔒🔒🔒", 36), 3 * lock, 0.01);
  EXPECT_NEAR(width(body, "🔒", 72), 2 * lock, 0.5);
}

TEST_F(ColorLayout, WithoutAColourFaceTheOutlineFacesDrawThePadlock) {
  // The chain as it is on a machine without the emoji font: no colour face anywhere.
  ShapedText t;
  t.set_font(body);
  t.set_size(30);
  t.set_outline_size(6);
  t.set_text("🔒 Lv 2");
  ASSERT_FALSE(t.glyphs().empty());
  const eng::ShapedGlyph& g = t.glyphs()[0];
  EXPECT_EQ(g.font, symbola.get());
  EXPECT_NE(g.glyph, 0u);
  EXPECT_GT(g.advance, 10);
  auto& atlas = eng::GlyphAtlas::shared();
  for (long outline : {0L, 6L * 64}) {
    eng::AtlasGlyph ag = atlas.get(symbola->impl(), g.glyph, 30 * 64, outline);
    EXPECT_TRUE(ag.page);
    EXPECT_FALSE(ag.color);
  }
}

TEST_F(ColorLayout, DamagedColourFontIsRefusedOrDrawsSafely) {
  const std::vector<uint8_t> whole = testutil::read_file(EMOJI_TTF);
  ASSERT_GT(whole.size(), 100000u);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases = {
      {"header only", {whole.begin(), whole.begin() + 12}},
      {"tables cut off", {whole.begin(), whole.begin() + 4096}},
      {"bitmaps cut in half", {whole.begin(), whole.begin() + whole.size() / 2}},
  };
  std::vector<uint8_t> scrambled = whole;
  for (size_t i = scrambled.size() / 2; i < scrambled.size(); i += 997) scrambled[i] ^= 0x5A;
  cases.push_back({"bitmaps scrambled", scrambled});
  for (Case& c : cases) {
    auto f = Font::from_bytes(std::move(c.bytes));
    if (!f) continue;  // refused: fine
    // Taken: shaping and rasterising must still be safe (a glyph may come out empty).
    auto chain = Font::from_file(testutil::BODY_OTF);
    chain->add_fallback(f);
    ShapedText t;
    t.set_font(chain);
    t.set_size(40);
    t.set_outline_size(6);
    t.set_text("🔒 ⛏ ☠ Lv 3");
    EXPECT_GT(t.size().x, 0) << c.what;
    for (const auto& g : t.glyphs())
      if (g.font == f.get()) {
        eng::GlyphAtlas::shared().get(f->impl(), g.glyph, 40 * 64, 0);
        eng::GlyphAtlas::shared().get(f->impl(), g.glyph, 40 * 64, 6 * 64);
      }
  }
}
