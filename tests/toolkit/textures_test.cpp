// Drawn textures (floors, ring, shakers) and the embedded-art getters' cache and retry rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "engine/Image.h"
#include "engine/SceneTree.h"
#include "ui/UILib.h"

using eng::Color;

namespace {

// A tiny valid PNG (2 x 1, RGBA) as base64, built from an image so the test needs no file.
std::string tiny_png_b64() {
  eng::Image img(2, 1, Color(1, 0, 0, 1));
  std::string path = testing::TempDir() + "/tk_tiny_" + std::to_string(::getpid()) + ".png";
  EXPECT_TRUE(img.save_png(path));
  FILE* f = std::fopen(path.c_str(), "rb");
  std::vector<uint8_t> bytes;
  int c;
  while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  return eng::base64_encode(bytes.data(), bytes.size());
}

struct Getters : testing::Test {
  void SetUp() override { UILib::_reset_for_tests(); }
  void TearDown() override {
    for (int i = 0; i < static_cast<int>(UILib::Asset::COUNT); ++i)
      UILib::_set_asset_text_for_tests(static_cast<UILib::Asset>(i), std::nullopt);
    UILib::_reset_for_tests();
  }
};

}  // namespace

TEST(ToolkitDrawn, FloorTiersAreClampedCachedAndSeamed) {
  UILib::_reset_for_tests();
  auto t5 = UILib::bg_tex(5);
  ASSERT_TRUE(t5);
  EXPECT_EQ(UILib::bg_tex(9), t5);
  EXPECT_EQ(UILib::bg_tex(5), t5);
  // No singleton: the current tier is 0, so a negative request is the tier-0 floor.
  EXPECT_EQ(UILib::bg_tex(-7), UILib::bg_tex(0));
  EXPECT_EQ(UILib::wood_tex(), UILib::bg_tex(0));
  for (int tier = 0; tier < 6; ++tier) {
    const eng::Image& img = UILib::bg_tex(tier)->image();
    ASSERT_EQ(img.width(), 256);
    ASSERT_EQ(img.height(), 250);
    uint32_t seam = UILib::darkened(UILib::_PLANK_BASES[tier], 0.40).to_rgba32();
    for (int top : {47, 97, 147, 197, 247})
      for (int y = top; y < top + 3; ++y)
        for (int x : {0, 100, 255}) EXPECT_EQ(img.get_rgba(x, y), seam) << tier << " " << y;
    EXPECT_NE(img.get_rgba(0, 20), seam);
    EXPECT_EQ(img.get_rgba(10, 10) & 0xff, 0xffu);  // opaque
  }
  // The same tier draws the same floor every time (seeded generator).
  EXPECT_EQ(UILib::_draw_planks(3).bytes(), UILib::bg_tex(3)->image().bytes());
}

TEST(ToolkitDrawn, RingAndShakers) {
  eng::Image ring = UILib::_draw_ring(128);
  auto alpha_at = [&](int x, int y) { return ring.get_rgba(x, y) & 0xff; };
  EXPECT_EQ(alpha_at(64, 64), 0u);  // centre
  EXPECT_EQ(alpha_at(0, 0), 0u);    // corner
  // Peaks near 49.8 px out (pixel 113 has its centre 49.5 px right of the image's centre).
  EXPECT_GE(alpha_at(113, 64), 240u);
  for (int x = 0; x < 128; ++x) {
    double d = std::abs(x + 0.5 - 64);
    if (d < 36.54 || d > 63) {
      EXPECT_EQ(alpha_at(x, 63), 0u) << x;
    }
  }
  EXPECT_EQ(UILib::ring_tex(), UILib::ring_tex(128));

  // The "auto" glyph: white on its arcs, clear in the gaps between them and at the centre.
  eng::Image glyph = UILib::_draw_auto(96);
  EXPECT_EQ(glyph.get_rgba(47, 79), 0xffffffffu);  // on the first arc, 1.59 rad
  EXPECT_EQ(glyph.get_rgba(16, 44) & 0xff, 0u);    // in the gap, 3.25 rad
  EXPECT_EQ(glyph.get_rgba(48, 48) & 0xff, 0u);
  EXPECT_EQ(UILib::auto_tex(), UILib::auto_tex(96));
  EXPECT_NE(UILib::auto_tex(64), UILib::auto_tex(96));

  for (bool pepper : {false, true}) {
    eng::Image s = UILib::_draw_shaker(pepper);
    ASSERT_EQ(s.width(), 72);
    ASSERT_EQ(s.height(), 96);
    EXPECT_EQ(s.get_rgba(36, 15), UILib::INK.to_rgba32());  // the middle hole
    EXPECT_EQ(s.get_rgba(12, 60), UILib::INK.to_rgba32());  // the body's left edge
    EXPECT_EQ(s.get_rgba(2, 2), 0u);                        // outside both shapes
    EXPECT_EQ(s.get_rgba(70, 94), 0u);
  }
  EXPECT_EQ(UILib::_rrd(36, 60, 12, 30, 60, 92, 15), -15);
  EXPECT_NEAR(UILib::_rrd(0, 60, 12, 30, 60, 92, 15), 12, 1e-9);
}

TEST_F(Getters, PickaxeRemembersAFailure) {
  const std::string good = tiny_png_b64();
  UILib::_set_asset_text_for_tests(UILib::Asset::PICK, "not*base64!");
  EXPECT_EQ(UILib::pick_tex(false), nullptr);
  UILib::_set_asset_text_for_tests(UILib::Asset::PICK, good);
  EXPECT_EQ(UILib::pick_tex(false), nullptr);  // never retried this run
  // The other variant is its own key and decodes on its own.
  UILib::_set_asset_text_for_tests(UILib::Asset::PICK_DARK, good);
  auto dark = UILib::pick_tex(true);
  ASSERT_TRUE(dark);
  EXPECT_EQ(UILib::pick_tex(true), dark);
}

TEST_F(Getters, KeyedAndSingleArtRetryAfterAFailure) {
  const std::string good = tiny_png_b64();
  // Damaged: valid base64 of bytes that are not a PNG.
  const std::string damaged = eng::base64_encode(reinterpret_cast<const uint8_t*>("garbage!"), 8);
  struct Case {
    UILib::Asset asset;
    eng::TextureRef (*get)();
  };
  const Case cases[] = {
      {UILib::Asset::ART_COIN, [] { return UILib::art_tex("COIN"); }},
      {UILib::Asset::ART_GEM, [] { return UILib::ui_tex(UILib::IC_GEM); }},
      {UILib::Asset::ART_EVT_DAILY, [] { return UILib::art_tex("EVT_DAILY"); }},
      {UILib::Asset::BRAMBLO, [] { return UILib::_bramblo_tex(); }},
      {UILib::Asset::POT, [] { return UILib::pot_tex(); }},
      {UILib::Asset::LOGO, [] { return UILib::logo_tex(); }},
      {UILib::Asset::FACE_XEYES, [] { return UILib::face_xeyes_tex(); }},
  };
  for (const auto& c : cases) {
    UILib::_set_asset_text_for_tests(c.asset, damaged);
    EXPECT_EQ(c.get(), nullptr);
    EXPECT_EQ(c.get(), nullptr);
    UILib::_set_asset_text_for_tests(c.asset, good);
    auto t = c.get();  // the next request decodes again
    ASSERT_TRUE(t) << static_cast<int>(c.asset);
    EXPECT_EQ(t->width(), 2);
    UILib::_set_asset_text_for_tests(c.asset, damaged);
    EXPECT_EQ(c.get(), t);  // once decoded, the same object for the rest of the run
  }
  EXPECT_EQ(UILib::art_tex("coin"), nullptr);  // keys compare exactly
  EXPECT_EQ(UILib::art_tex("NOPE"), nullptr);
  EXPECT_EQ(UILib::ui_tex(""), nullptr);
}

TEST_F(Getters, EmbeddedArtDecodesAtItsSizes) {
  struct Case {
    eng::TextureRef (*get)();
    int w, h;
  };
  const Case cases[] = {
      {[] { return UILib::pick_tex(false); }, 200, 200},
      {[] { return UILib::pick_tex(true); }, 200, 200},
      {[] { return UILib::ui_tex(UILib::IC_COIN); }, 104, 104},
      {[] { return UILib::ui_tex(UILib::IC_GEM); }, 104, 104},
      {[] { return UILib::art_tex("EVT_ITEMS"); }, 132, 132},
      {[] { return UILib::_bramblo_tex(); }, 137, 175},
      {[] { return UILib::pot_tex(); }, 160, 165},
      {[] { return UILib::logo_tex(); }, 380, 176},
      {[] { return UILib::face_xeyes_tex(); }, 72, 72},
  };
  for (const auto& c : cases) {
    auto t = c.get();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), c.w);
    EXPECT_EQ(t->height(), c.h);
    EXPECT_EQ(c.get(), t);  // two requests, one object
  }
}
