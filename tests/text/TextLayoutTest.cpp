// Measuring, wrapping, line breaks and the shaping cache.
#include <gtest/gtest.h>

#include "TextTestUtil.h"
#include "engine/Font.h"

using eng::Font;
using eng::ShapedText;

namespace {

class TextLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    body = Font::from_file(testutil::BODY_OTF);
    button = Font::from_file(testutil::BUTTON_WOFF2);
    ASSERT_TRUE(body && button);
  }
  ShapedText make(const std::string& s, double size = 30, double wrap = -1, int outline = 0,
                  std::shared_ptr<Font> f = nullptr) {
    ShapedText t;
    t.set_font(f ? f : body);
    t.set_size(size);
    t.set_text(s);
    t.set_wrap_width(wrap);
    t.set_outline_size(outline);
    return t;
  }
  std::shared_ptr<Font> body, button;
};

const char* const SENTENCE =
    "Every bounce off a dot, a table or a dish adds bites to the guest's five-bar meter";

}  // namespace

TEST_F(TextLayout, WiderTextMeasuresWider) {
  EXPECT_LT(make("iii").size().x, make("WWW").size().x);
  EXPECT_LT(make("abc").size().x, make("abcd").size().x);
  EXPECT_LT(make("abc", 20).size().x, make("abc", 40).size().x);
  // Proportional figures: a one is narrower than any other figure.
  double one = make("1").size().x;
  for (const char* d : {"0", "2", "3", "4", "5", "6", "7", "8", "9"})
    EXPECT_LT(one, make(d).size().x);
  // Height is the font's line height.
  EXPECT_NEAR(make("abc", 100).size().y, body->line_height(100), 1e-6);
  EXPECT_NEAR(make("abc", 100).first_baseline(), body->ascent(100), 1e-6);
}

TEST_F(TextLayout, OutlineAddsTwiceItsSizeToTheBox) {
  for (int outline : {1, 10, 28}) {
    auto plain = make("Glimmy", 40);
    auto fat = make("Glimmy", 40, -1, outline);
    EXPECT_NEAR(fat.size().x, plain.size().x + 2 * outline, 1e-6);
    EXPECT_NEAR(fat.size().y, plain.size().y + 2 * outline, 1e-6);
    EXPECT_NEAR(fat.first_baseline(), plain.first_baseline() + outline, 1e-6);
  }
}

TEST_F(TextLayout, KerningComesThroughShaping) {
  // The WOFF2 face kerns "AV"; the pair is narrower than its letters apart.
  double av = make("AV", 100, -1, 0, button).size().x;
  double a = make("A", 100, -1, 0, button).size().x;
  double v = make("V", 100, -1, 0, button).size().x;
  EXPECT_LT(av, a + v - 2);
}

TEST_F(TextLayout, WrappingGivesMoreLinesWithinTheWidth) {
  auto one = make(SENTENCE, 30);
  EXPECT_EQ(one.line_count(), 1);
  for (double width : {200.0, 320.0, 500.0}) {
    for (int outline : {0, 8}) {
      auto t = make(SENTENCE, 30, width, outline);
      EXPECT_GT(t.line_count(), 1) << width;
      EXPECT_LE(t.size().x, width) << width;
      for (int i = 0; i < t.line_count(); ++i) EXPECT_LE(t.line_width(i), width - 2 * outline);
      EXPECT_NEAR(t.size().y, t.line_count() * t.line_height() + 2 * outline, 1e-6);
    }
  }
  // Narrower wraps never take fewer lines.
  EXPECT_GE(make(SENTENCE, 30, 200).line_count(), make(SENTENCE, 30, 500).line_count());
}

TEST_F(TextLayout, WrapBreaksAtSpacesAndKeepsWordsWhole) {
  auto t = make("aaa bbb ccc", 30);
  double word = make("aaa bbb", 30).size().x;
  auto w = make("aaa bbb ccc", 30, word + 1);
  ASSERT_EQ(w.line_count(), 2);
  // Lines start at a word: the second line's first glyph is the first "c".
  int first_of_line2 = -1;
  for (const auto& g : w.glyphs())
    if (g.line == 1) {
      first_of_line2 = g.cluster;
      break;
    }
  EXPECT_EQ(first_of_line2, 8);
  EXPECT_NEAR(w.line_width(0), word, 1e-6);  // the break's space is not counted
  EXPECT_EQ(t.line_count(), 1);
}

TEST_F(TextLayout, LongWordBreaksByCharacters) {
  auto t = make("Supercalifragilisticexpialidocious", 30, 150);
  EXPECT_GT(t.line_count(), 2);
  EXPECT_LE(t.size().x, 150);
  // Every character is kept, in order.
  int expect = 0;
  for (const auto& g : t.glyphs()) EXPECT_EQ(g.cluster, expect++);
  EXPECT_EQ(expect, 34);
}

TEST_F(TextLayout, GlyphWiderThanTheWidthStillTakesALine) {
  auto t = make("WW", 60, 5);
  EXPECT_EQ(t.line_count(), 2);
  EXPECT_GT(t.size().x, 5);  // one glyph is wider than the width
  EXPECT_NEAR(t.size().x, make("W", 60).size().x, 1e-6);
}

TEST_F(TextLayout, ExplicitLineBreaks) {
  struct Case {
    const char* text;
    int lines;
  } cases[] = {{"a", 1}, {"a\nb", 2}, {"a\r\nb", 2}, {"a\n\nb", 3}, {"a\n", 2}, {"", 1}};
  for (const auto& c : cases) EXPECT_EQ(make(c.text).line_count(), c.lines) << c.text;
  // A break inside a wrapped text adds to its lines.
  EXPECT_EQ(make(std::string(SENTENCE) + "\nEnd", 30, 320).line_count(),
            make(SENTENCE, 30, 320).line_count() + 1);
}

TEST_F(TextLayout, UppercaseShapesCapitals) {
  auto t = make("abc é");
  t.set_uppercase(true);
  auto caps = make("ABC É");
  ASSERT_EQ(t.glyphs().size(), caps.glyphs().size());
  for (size_t i = 0; i < caps.glyphs().size(); ++i)
    EXPECT_EQ(t.glyphs()[i].glyph, caps.glyphs()[i].glyph);
}

TEST_F(TextLayout, ShapingIsCachedUntilAnInputChanges) {
  auto t = make("Hello there", 30);
  t.size();
  EXPECT_EQ(t.shape_count(), 1);
  // Reading, re-setting equal values, the outline's room and the wrap width do not reshape.
  for (int i = 0; i < 5; ++i) {
    t.size();
    t.line_count();
    t.glyphs();
  }
  t.set_text("Hello there");
  t.set_size(30);
  t.set_font(body);
  t.set_outline_size(4);
  t.set_wrap_width(t.size().x - 10);
  EXPECT_EQ(t.line_count(), 2);
  t.set_align(eng::HAlign::Center);
  EXPECT_EQ(t.shape_count(), 1);

  t.set_text("Hello you");
  t.size();
  EXPECT_EQ(t.shape_count(), 2);
  t.set_size(31);
  t.size();
  EXPECT_EQ(t.shape_count(), 3);
  t.set_font(button);
  t.size();
  EXPECT_EQ(t.shape_count(), 4);
  t.set_uppercase(true);
  t.size();
  EXPECT_EQ(t.shape_count(), 5);
  // A change of a fallback chain reshapes once, on next use.
  testutil::DefaultFontGuard guard;
  Font::set_default(body);
  t.size();
  t.size();
  EXPECT_EQ(t.shape_count(), 6);
}

TEST_F(TextLayout, TextWithoutAnyFontIsEmptyAndSafe) {
  testutil::DefaultFontGuard guard;
  Font::set_default(nullptr);
  ShapedText t;
  t.set_text("nothing to draw with");
  EXPECT_EQ(t.size().x, 0);
  EXPECT_TRUE(t.glyphs().empty());
  // With a default font the same text measures through it.
  Font::set_default(body);
  EXPECT_GT(t.size().x, 0);
}

TEST_F(TextLayout, MalformedUtf8DoesNotBreakLayout) {
  auto t = make(std::string("ok\xff\xfe") + "\xe2\x98" + "end");
  EXPECT_EQ(t.line_count(), 1);
  EXPECT_GT(t.size().x, make("okend").size().x);
}
