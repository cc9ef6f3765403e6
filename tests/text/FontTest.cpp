// Fonts from bytes, face counts and fallback chains.
#include <gtest/gtest.h>

#include <cstring>

#include "TextTestUtil.h"
#include "engine/Font.h"

using eng::Font;
using eng::ShapedText;
using testutil::read_file;

namespace {

uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) |
         b[at + 3];
}

/// A TrueType collection of the given sfnt files: the 'ttcf' header, then each font whole, its
/// table offsets moved to where the font now lies.
std::vector<uint8_t> make_ttc(const std::vector<std::vector<uint8_t>>& fonts) {
  std::vector<uint8_t> out;
  testutil::put32(out, 0x74746366);  // 'ttcf'
  testutil::put32(out, 0x00010000);
  testutil::put32(out, static_cast<uint32_t>(fonts.size()));
  size_t base = 12 + 4 * fonts.size();
  std::vector<size_t> bases;
  for (const auto& f : fonts) {
    bases.push_back(base);
    base += (f.size() + 3) & ~size_t(3);
  }
  for (size_t b : bases) testutil::put32(out, static_cast<uint32_t>(b));
  for (size_t i = 0; i < fonts.size(); ++i) {
    std::vector<uint8_t> f = fonts[i];
    int num_tables = (f[4] << 8) | f[5];
    for (int t = 0; t < num_tables; ++t) {
      size_t rec = 12 + 16 * static_cast<size_t>(t) + 8;
      uint32_t off = be32(f, rec) + static_cast<uint32_t>(bases[i]);
      for (int k = 0; k < 4; ++k) f[rec + k] = static_cast<uint8_t>(off >> (24 - 8 * k));
    }
    f.resize((f.size() + 3) & ~size_t(3), 0);
    out.insert(out.end(), f.begin(), f.end());
  }
  return out;
}

std::shared_ptr<Font> load(const std::string& path) {
  auto f = Font::from_file(path);
  EXPECT_TRUE(f) << "font missing (scripts/install-deps.sh installs it): " << path;
  return f;
}

}  // namespace

TEST(Font, FaceCountByFormat) {
  auto otf = read_file(testutil::BODY_OTF);
  auto woff2 = read_file(testutil::BUTTON_WOFF2);
  auto ttf = read_file(testutil::NOTO_TTF);
  ASSERT_FALSE(otf.empty());
  ASSERT_FALSE(woff2.empty());
  ASSERT_FALSE(ttf.empty());
  std::vector<uint8_t> garbage(4000);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7919 >> 3);
  std::vector<uint8_t> truncated(woff2.begin(), woff2.begin() + 200);

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int faces;
  } cases[] = {
      {"OpenType/CFF", otf, 1},
      {"WOFF2", woff2, 1},
      {"TrueType", ttf, 1},
      {"TTC of two", make_ttc({ttf, read_file(testutil::SYMBOLS2_TTF)}), 2},
      {"garbage", garbage, 0},
      {"truncated WOFF2", truncated, 0},
      {"empty", {}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Font::face_count(c.bytes), c.faces) << c.name;
    auto f = Font::from_bytes(c.bytes);
    EXPECT_EQ(f != nullptr, c.faces > 0) << c.name;
  }
}

TEST(Font, CollectionFacesOpenByIndex) {
  auto ttc = make_ttc({read_file(testutil::NOTO_TTF), read_file(testutil::SYMBOLS2_TTF)});
  auto first = Font::from_bytes(ttc, 0);
  auto second = Font::from_bytes(ttc, 1);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->has_glyph('A'));
  EXPECT_FALSE(first->has_glyph(U'♚'));
  EXPECT_TRUE(second->has_glyph(U'♚'));
  EXPECT_EQ(Font::from_bytes(ttc, 2), nullptr);
}

TEST(Font, OtfAndWoff2Metadata) {
  auto body = load(testutil::BODY_OTF);
  auto button = load(testutil::BUTTON_WOFF2);
  ASSERT_TRUE(body && button);
  EXPECT_EQ(body->family_name(), "Dosis");
  // Dosis: ascent 1027, descent 237 per 1000 units.
  EXPECT_NEAR(body->ascent(100), 102.7, 0.01);
  EXPECT_NEAR(body->descent(100), 23.7, 0.01);
  EXPECT_NEAR(body->line_height(100), 126.4, 0.01);
  EXPECT_TRUE(button->has_glyph('W'));
  EXPECT_TRUE(button->has_glyph(U'×'));
  EXPECT_FALSE(button->has_glyph(U'é'));
  EXPECT_GT(button->glyph_count(), 90);
}

TEST(Font, FallbackChainDrawsMissingCharacters) {
  testutil::DefaultFontGuard guard;
  auto button = load(testutil::BUTTON_WOFF2);
  auto body = load(testutil::BODY_OTF);
  auto symbols = load(testutil::SYMBOLS2_TTF);
  ASSERT_TRUE(button && body && symbols);
  // The start-up order: the old default behind the body font, the body font the default, the
  // body font behind the button font. The chain loops back to the body font; nothing hangs.
  Font::set_default(symbols);
  body->add_fallback(Font::default_font());
  Font::set_default(body);
  button->add_fallback(body);

  EXPECT_EQ(Font::resolve(button, 'A'), button);
  EXPECT_EQ(Font::resolve(button, U'é'), body);     // the button face lacks it
  EXPECT_EQ(Font::resolve(button, U'★'), symbols);  // neither font has it
  EXPECT_EQ(Font::resolve(nullptr, U'é'), body);    // no face of its own: the default's chain
  EXPECT_EQ(Font::resolve(button, 0x10FFFD), nullptr);

  ShapedText t;
  t.set_font(button);
  t.set_size(40);
  t.set_text("Aé★");
  const auto& g = t.glyphs();
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].font, button.get());
  EXPECT_EQ(g[1].font, body.get());
  EXPECT_EQ(g[2].font, symbols.get());
  for (const auto& gl : g) EXPECT_NE(gl.glyph, 0u) << "drew .notdef";
  EXPECT_LT(g[0].pos.x, g[1].pos.x);
  EXPECT_LT(g[1].pos.x, g[2].pos.x);
}

TEST(Font, SystemFallbacksCoverEveryGameSymbol) {
  testutil::DefaultFontGuard guard;
  auto head = eng::install_fallback_fonts();
  ASSERT_TRUE(head);
  EXPECT_EQ(eng::install_fallback_fonts(), head);  // once per run
  auto body = load(testutil::BODY_OTF);
  ASSERT_TRUE(body);
  body->add_fallback(head);
  const char32_t symbols[] = {U'★', U'♥', U'✓', U'✕', U'⛏', U'⏱', U'▲', U'▶', U'←',
                              U'→', U'‹', U'›', U'↻', U'▸', U'▼', U'◀', U'●', U'☠',
                              U'☰', U'⚑', U'✎', U'✔', U'·', U'×', U'»', U'…', U'🔒'};
  for (char32_t cp : symbols) {
    auto f = Font::resolve(body, cp);
    EXPECT_TRUE(f) << "no face draws U+" << std::hex << static_cast<uint32_t>(cp);
  }
  // The padlock lies outside the BMP and still shapes to a real glyph.
  ShapedText t;
  t.set_font(body);
  t.set_text("🔒 Lv 5");
  ASSERT_FALSE(t.glyphs().empty());
  EXPECT_NE(t.glyphs()[0].glyph, 0u);
  EXPECT_NE(t.glyphs()[0].font, body.get());
}

TEST(Font, MarksStayWithTheirBaseFace) {
  auto body = load(testutil::BODY_OTF);
  auto noto = load(testutil::NOTO_TTF);
  ASSERT_TRUE(body && noto);
  body->add_fallback(noto);
  ShapedText t;
  t.set_font(body);
  // "e" + combining acute: the body face has "e" but not the mark; both come from one face.
  t.set_text("e\u0301");
  for (const auto& g : t.glyphs()) EXPECT_EQ(g.font, t.glyphs()[0].font);
}
