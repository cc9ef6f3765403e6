// The embedded fonts: their getters' retry rules and the one-time installation.
#include <gtest/gtest.h>

#include "engine/Font.h"
#include "ui/UILib.h"

namespace {

// Keeps the engine-wide font as it was before each test.
struct Fonts : testing::Test {
  std::shared_ptr<eng::Font> saved;
  void SetUp() override {
    saved = eng::Font::default_font();
    UILib::_reset_for_tests();
  }
  void TearDown() override {
    UILib::_set_asset_text_for_tests(UILib::Asset::FONT, std::nullopt);
    UILib::_set_asset_text_for_tests(UILib::Asset::BTN, std::nullopt);
    UILib::_reset_for_tests();
    eng::Font::set_default(saved);
  }
};

}  // namespace

TEST_F(Fonts, GettersRetryUntilTheyHaveAFont) {
  UILib::_set_asset_text_for_tests(UILib::Asset::FONT, "");
  UILib::_set_asset_text_for_tests(UILib::Asset::BTN, "");
  EXPECT_EQ(UILib::bubbly_font(), nullptr);
  EXPECT_EQ(UILib::button_font(), nullptr);
  // Bytes that hold no face: the button getter refuses them.
  UILib::_set_asset_text_for_tests(UILib::Asset::BTN, "AAAAAAAAAAAA");
  EXPECT_EQ(UILib::button_font(), nullptr);
  UILib::_set_asset_text_for_tests(UILib::Asset::FONT, std::nullopt);
  UILib::_set_asset_text_for_tests(UILib::Asset::BTN, std::nullopt);
  auto body = UILib::bubbly_font();
  auto button = UILib::button_font();
  ASSERT_TRUE(body);
  ASSERT_TRUE(button);
  EXPECT_EQ(body->family_name(), "Dosis");
  EXPECT_EQ(UILib::bubbly_font(), body);
  EXPECT_EQ(UILib::button_font(), button);
}

TEST_F(Fonts, InstallOnceWithTheFallbackChain) {
  auto platform = eng::install_fallback_fonts();
  ASSERT_TRUE(platform);
  eng::Font::set_default(platform);
  UILib::install_font();
  auto body = UILib::bubbly_font();
  auto button = UILib::button_font();
  ASSERT_TRUE(body && button);
  EXPECT_EQ(eng::Font::default_font(), body);
  ASSERT_EQ(body->fallbacks().size(), 1u);
  EXPECT_EQ(body->fallbacks()[0], platform);
  ASSERT_EQ(button->fallbacks().size(), 1u);
  EXPECT_EQ(button->fallbacks()[0], body);

  // Letters come from the body face; the star, the heart, the cross and the padlock, which it
  // lacks, from the platform's chain behind it.
  EXPECT_EQ(eng::Font::resolve(body, U'A'), body);
  EXPECT_EQ(eng::Font::resolve(body, U'\u00d7'), body);
  for (char32_t cp : {U'\u2605', U'\u2665', U'\u2715', U'\u21bb', U'\U0001F512'}) {
    EXPECT_FALSE(body->has_glyph(cp)) << static_cast<uint32_t>(cp);
    auto face = eng::Font::resolve(body, cp);
    EXPECT_TRUE(face && face != body) << static_cast<uint32_t>(cp);
  }
  // A caption character the button face lacks comes from the body font behind it.
  int checked = 0;
  for (char32_t cp = 0xa0; cp <= 0x2026; ++cp) {
    if (button->has_glyph(cp) || !body->has_glyph(cp)) continue;
    EXPECT_EQ(eng::Font::resolve(button, cp), body) << static_cast<uint32_t>(cp);
    ++checked;
  }
  EXPECT_GT(checked, 0);

  // A second call does nothing: the default stays what it was set to in between.
  eng::Font::set_default(platform);
  UILib::install_font();
  EXPECT_EQ(eng::Font::default_font(), platform);
  EXPECT_EQ(body->fallbacks().size(), 1u);
  EXPECT_EQ(button->fallbacks().size(), 1u);
}

TEST_F(Fonts, AFailedFirstInstallIsNotRetried) {
  auto before = eng::Font::default_font();
  UILib::_set_asset_text_for_tests(UILib::Asset::FONT, "");
  UILib::install_font();
  EXPECT_EQ(eng::Font::default_font(), before);
  UILib::_set_asset_text_for_tests(UILib::Asset::FONT, std::nullopt);
  UILib::install_font();
  EXPECT_EQ(eng::Font::default_font(), before);
  ASSERT_TRUE(UILib::bubbly_font());  // the getter itself does retry
}
