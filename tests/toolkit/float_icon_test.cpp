// The floater's icon rule: which of the five icons the words of a final (stamped) text choose,
// with the star and flag resources present and absent under a resource root of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ResourceLoader.h"
#include "ui/UILib.h"

namespace fs = std::filesystem;
using Icon = UILib::FloatIcon;

namespace {

const char* const SVG =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
    "<circle cx='32' cy='32' r='28' fill='#f5b93d'/></svg>";

// A resource root in the test's temp folder holding just the star and/or the flag.
struct IconRoot : testing::Test {
  fs::path root;
  void SetUp() override {
    // One folder per test and process: CTest runs the cases in parallel processes.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    root = fs::path(testing::TempDir()) /
           ("tk_icon_root_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "assets/ui");
    eng::set_resource_root(root.string());
    UILib::_reset_for_tests();
  }
  void TearDown() override {
    fs::remove_all(root);
    eng::set_resource_root("");
    UILib::_reset_for_tests();
  }
  void put(const char* rel, bool present) {
    fs::path p = root / rel;
    if (present) {
      std::ofstream(p) << SVG;
    } else {
      fs::remove(p);
    }
    eng::clear_texture_cache();
  }
  Icon kind_of(const std::string& passed) {
    return UILib::_float_icon_kind(UILib::_apply_stamp(passed, 26).text);
  }
};

}  // namespace

TEST_F(IconRoot, IconChoiceWithTheStarAndFlagPresentAndAbsent) {
  struct Case {
    const char* text;  // as passed to float_text
    Icon both;         // star and flag present
    Icon neither;      // both absent
    Icon flag_only;    // only the flag present
  };
  const Icon N = Icon::None, F = Icon::Face, G = Icon::Gem, C = Icon::Coin, S = Icon::Star,
             L = Icon::Flag;
  const Case cases[] = {
      {"EXHAUSTED", F, F, F},
      {"%s REFRESHED! the new copy replaces the exhausted one", F, F, F},
      {"TABLE BROKE!", F, F, F},
      {"meh... +5 gold", F, F, F},  // the stamp "MEH" begins with MEH
      {"Meh, fine", F, F, F},
      {"so meh", N, N, N},
      {"BROKEN", N, N, N},  // the stamp "FIX!"
      {"BROKEN - tap to repair", N, N, N},
      {"DRAGON FEASTED! +120 GEMS!", G, G, G},
      {"TIP! +3 gems", G, G, G},
      {"TIP! +3 materials", N, N, N},
      {"+1 GEM!", G, G, G},
      {"+25 gold!", C, C, C},
      {"GOLDEN PLATE!", C, C, C},
      {"Not enough gold!", C, C, C},
      {"Every FULL bar = gold \u00d72 at the exit", C, C, C},
      {"Need 50g!", C, C, C},
      {"+12g!", C, C, C},
      {"+1g", C, C, C},
      {"+10g", N, N, N},
      {"+1 g", N, N, N},
      {"FIXED! -40g", N, N, N},
      {"GOLD RUSH x2", N, N, N},  // the stamp "$$$" no longer names gold
      {"EXHAUSTED, +5 GOLD", F, F, F},
      {"+2 GEMS and 40 GOLD", G, G, G},
      {"CRIT!", S, N, N},
      {"HOLO CRIT!", S, N, N},
      {"crit in lower case", S, N, N},
      {"COMBO x3", S, N, N},
      {"BUMPER!", S, N, N},
      {"CENTRE HOLE!  +50%g  +25% full", S, N, N},
      {"CRIT +5 XP", S, N, L},
      {"MACHINE LEVEL 3!  Better odds!", L, N, L},
      {"MASTERCLASS +50", L, N, L},  // the stamp "XP+"
      {"+40 EXP", L, N, L},
      {"HAPPY! +10 XP", N, N, N},  // the stamp "YAY" drops the XP
      {"TIPPING! +3/bounce", N, N, N},
      {"Unlocks at Lv 5!", N, N, N},
      {"Can't afford!", N, N, N},
      {"", N, N, N},
  };
  struct Setup {
    bool star, flag;
    Icon Case::*want;
  };
  for (Setup s : {Setup{true, true, &Case::both}, Setup{false, false, &Case::neither},
                  Setup{false, true, &Case::flag_only}}) {
    put("assets/ui/star_on.svg", s.star);
    put("assets/ui/ic_flag.svg", s.flag);
    for (const auto& c : cases)
      EXPECT_EQ(kind_of(c.text), c.*s.want)
          << '"' << c.text << "\" star=" << s.star << " flag=" << s.flag;
  }
}

TEST_F(IconRoot, IconTexturesComeFromTheirSources) {
  put("assets/ui/star_on.svg", true);
  put("assets/ui/ic_flag.svg", true);
  EXPECT_TRUE(UILib::_float_icon("CRIT"));
  EXPECT_TRUE(UILib::_float_icon("LEVEL UP"));
  EXPECT_EQ(UILib::_float_icon("nothing here"), nullptr);
  // A star file that exists but does not load gives no icon, with no fall-through to the flag.
  std::ofstream(root / "assets/ui/star_on.svg") << "not an svg";
  eng::clear_texture_cache();
  EXPECT_EQ(UILib::_float_icon("CRIT +5 XP"), nullptr);
  // A face that fails to decode leaves the floater bare and never falls through to the coin.
  UILib::_set_asset_text_for_tests(UILib::Asset::FACE_XEYES, "damaged");
  UILib::_set_asset_text_for_tests(UILib::Asset::ART_COIN, std::nullopt);
  EXPECT_EQ(UILib::_float_icon("EXHAUSTED +5 GOLD"), nullptr);
  UILib::_set_asset_text_for_tests(UILib::Asset::FACE_XEYES, std::nullopt);
}
