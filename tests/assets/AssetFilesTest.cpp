// Every picture the game loads by path is there and decodes the way the game decodes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetTestUtil.h"

namespace fs = std::filesystem;
using asset_test::has_visible_pixel;
using asset_test::load_asset;
using asset_test::read_bytes;
using asset_test::source_root;

namespace {

// Returns paths relative to the source root with forward slashes, so a result can go straight to
// load_asset or text_of. `ext` carries its dot and must match exactly, so ".SVG" is not picked up
// by ".svg". A missing folder gives an empty list, which is why callers check that they got
// something.
std::vector<std::string> files_under(const std::string& rel_dir, const std::string& ext) {
  std::vector<std::string> out;
  fs::path dir = source_root() / rel_dir;
  if (!fs::exists(dir)) return out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file() || e.path().extension() != ext) continue;
    out.push_back(fs::relative(e.path(), source_root()).generic_string());
  }
  // Directory iteration has no set order; sorting keeps the failure lists the same from run to
  // run.
  std::sort(out.begin(), out.end());
  return out;
}

// An unreadable file comes back as an empty string, in which no forbidden tag can be found. The
// SVG test therefore relies on expect_all_load to report such a file.
std::string text_of(const std::string& rel) {
  auto b = read_bytes(source_root() / rel);
  return std::string(b.begin(), b.end());
}

// Fails with the list of paths that do not load as a visible picture.
void expect_all_load(const std::vector<std::string>& paths, const char* what) {
  // Gathers every bad path before asserting, so one run names them all. The check is an EXPECT, so
  // the calling test goes on afterwards.
  std::vector<std::string> bad;
  for (const auto& p : paths) {
    eng::Image img = load_asset(p);
    // A picture that decodes but is transparent throughout counts as bad too.
    if (img.empty() || !has_visible_pixel(img)) bad.push_back(p);
  }
  std::string list;
  for (const auto& p : bad) list += "\n  " + p;
  EXPECT_TRUE(bad.empty()) << what << " that do not load:" << list;
}

}  // namespace

TEST(AssetFiles, PicturesTheGameNamesAllLoad) {
  // The fixed paths of the toolkit, shell, boards and screens (format patterns aside).
  const std::vector<std::string> named = {
      "assets/ui/ic_coin.svg",       "assets/ui/ic_gem.svg",         "assets/ui/ic_ball.svg",
      "assets/ui/star_on.svg",       "assets/ui/star_white.svg",     "assets/ui/ic_flag.svg",
      "assets/ui/ic_pick.svg",       "assets/ui/ic_pick_deep.svg",   "assets/ui/ic_thumb.svg",
      "assets/ui/ic_cutlery.svg",    "assets/ui/ic_cards.svg",       "assets/ui/capsule.svg",
      "assets/ui/pot.svg",           "assets/ui/ic_chest.svg",       "assets/ui/ic_chest2.svg",
      "assets/ui/bub_bg.svg",        "assets/ui/bub_smile.svg",      "assets/ui/bub_heart.svg",
      "assets/ui/bub_love.svg",      "assets/ui/bub_drool.svg",      "assets/ui/yeti.svg",
      "assets/ui/pu_saltpepper.svg", "assets/ui/pu_arcade.svg",      "assets/ui/ic_material.svg",
      "assets/ui/ic_key.svg",        "assets/ui/ic_home2.svg",       "assets/ui/ic_frozen.svg",
      "assets/ui/ic_friends.svg",    "assets/ui/ic_anvil.svg",       "assets/ui/elem_fire.svg",
      "assets/ui/elem_water.svg",    "assets/ui/elem_leaf.svg",      "assets/ui/elem_bolt.svg",
      "assets/ui/elem_heart.svg",    "assets/ui/badge_table.svg",    "assets/ui/badge_dish.svg",
      "assets/ui/ic_town.svg",       "assets/ui/ic_plaza.svg",       "assets/ui/ic_essence.svg",
      "assets/ui/ic_dinner.svg",     "assets/ui/ic_cog.svg",         "assets/ui/ic_breaker.svg",
      "assets/ui/ic_blockfall.svg",  "assets/dishes/sushio.svg",     "assets/dishes/skewy.svg",
      "assets/dishes/pizzo.svg",     "assets/dishes/donette.svg",    "assets/dishes/cuppy.svg",
      "assets/dishes/avoca.svg",     "assets/customers/dragoni.svg", "assets/customers/grumbo.svg",
      "assets/studio/zorb.png"};
  // A list of fixed names catches a deleted file, which the folder walks below cannot notice.
  expect_all_load(named, "Named pictures");
}

TEST(AssetFiles, EverySvgDecodesVisiblyAndKeepsToTheRasterisersFeatures) {
  auto svgs = files_under("assets", ".svg");
  // An empty list would pass every later check, so a missing or nearly empty folder has to stop
  // the test here.
  ASSERT_GT(svgs.size(), 40u);
  expect_all_load(svgs, "SVG files");
  // The rasteriser silently drops these, which would leave holes in the art.
  const std::vector<std::string> unsupported = {"<text",  "<filter", "<mask",  "<clipPath",
                                                "class=", "<use",    "<style", "<image"};
  for (const auto& p : svgs) {
    std::string t = text_of(p);
    // Plain substring search: "<text" also catches "<textPath", and a hit inside an XML comment
    // counts as well. Each tag found in a file is a failure of its own.
    for (const auto& u : unsupported) EXPECT_EQ(t.find(u), std::string::npos) << p << " uses " << u;
  }
}

TEST(AssetFiles, EveryPngDecodesVisibly) {
  auto pngs = files_under("assets", ".png");
  // Guards against a pass with nothing checked, as expect_all_load accepts an empty list.
  ASSERT_FALSE(pngs.empty());
  expect_all_load(pngs, "PNG files");
}

TEST(AssetFiles, StudioLogoFillsItsBoxWithoutUpscaling) {
  eng::Image logo = load_asset("assets/studio/zorb.png");
  ASSERT_FALSE(logo.empty());
  // PNGs are decoded at their own size, unlike SVGs, so these are the real dimensions of the file.
  EXPECT_GE(logo.width(), 300);
  EXPECT_GE(logo.height(), 300);
  EXPECT_EQ(logo.width(), logo.height());
}

TEST(AssetFiles, StoryRoadPropSetsSurviveTheMapsCleaning) {
  // Every set the road's biomes name: index 0 present, rock sets long enough for a rock line.
  struct Set {
    const char* name;
    // How many pieces, numbered from 0 without a gap, the set must have.
    int min_count;
  };
  const std::vector<Set> sets = {
      {"rock_L1", 4},    {"rock_L2", 4},    {"rock_L3", 4},    {"rock_L4", 4},    {"rock_R1", 4},
      {"rock_R2", 4},    {"rock_R4", 4},    {"bush_L1", 1},    {"bush_L2", 1},    {"bush_L3", 1},
      {"bush_L4", 1},    {"bush_L5", 1},    {"bush_R2", 1},    {"bush_R3", 1},    {"bush_R5", 1},
      {"plant_r1c2", 1}, {"plant_r1c3", 1}, {"plant_r2c1", 1}, {"plant_r3c3", 1}, {"plant_r3c4", 1},
      {"plant_r4c1", 1}, {"plant_r4c2", 1}, {"plant_r4c4", 1}};
  for (const auto& s : sets) {
    int count = 0;
    // Counts up from index 0 and stops at the first gap: files _0, _1 and _3 give 2, and _3 is
    // then not examined below. The cap of 16 bounds the search.
    while (count < 16 && fs::exists(source_root() / ("assets/adventure/" + std::string(s.name) +
                                                     "_" + std::to_string(count) + ".png")))
      ++count;
    // Not fatal, so the pieces that do exist still get their pixel checks.
    EXPECT_GE(count, s.min_count) << s.name;
    for (int i = 0; i < count; ++i) {
      std::string rel =
          "assets/adventure/" + std::string(s.name) + "_" + std::to_string(i) + ".png";
      eng::Image img = load_asset(rel);
      // Fatal: the first piece that does not decode ends the test, and the remaining sets go
      // unchecked.
      ASSERT_FALSE(img.empty()) << rel;
      int soft = 0, fringe = 0, opaque = 0;
      for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
          // Red sits in the top byte and alpha in the lowest, which the shifts below depend on.
          uint32_t c = img.get_rgba(x, y);
          double r = (c >> 24) / 255.0, g = ((c >> 16) & 255) / 255.0, b = ((c >> 8) & 255) / 255.0;
          int a = c & 255;
          // Alpha has to be exactly 0 or 255; anything between counts as soft.
          if (a != 0 && a != 255) ++soft;
          if (a == 255) ++opaque;
          // The map erases dark bluish pixels as a fringe: none of our pixels may be one.
          if (a != 0 && b > r + 0.02 && b >= g - 0.02 && (r + g + b) / 3 < 0.62) ++fringe;
        }
      }
      EXPECT_EQ(soft, 0) << rel << " has half-transparent pixels";
      EXPECT_EQ(fringe, 0) << rel << " has pixels the cleaning would erase";
      // Without this, a fully transparent piece would pass both zero counts above.
      EXPECT_GT(opaque, 40) << rel;
    }
  }
}
