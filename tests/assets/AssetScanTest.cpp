// The helpers that the asset checks rely on: literal scanning and manifest reading.
#include <gtest/gtest.h>

#include "AssetTestUtil.h"

using asset_test::asset_literals;
using asset_test::parse_manifest;

// The scanner knows no C++ syntax, so the coin path in the trailing comment is a real second hit
// and tests the removal of repeats.
TEST(AssetScan, FindsPictureLiteralsOnceAndSkipsPatterns) {
  const std::string code = R"(
    auto a = ui_tex("assets/ui/ic_coin.svg");
    auto b = load("assets/studio/zorb.png"); // again: "assets/ui/ic_coin.svg"
    auto c = fmt("assets/adventure/%s_%d.png", set, i);
    auto d = "assets/ui/";            // a folder, not a picture
    auto e = "textures/assets/x.svg";  // not under assets/
    auto f = "assets/ui/ic gem.svg";   // no blanks in our paths
  )";
  // Results keep the order of first appearance, so the coin comes before the logo.
  EXPECT_EQ(asset_literals(code),
            (std::vector<std::string>{"assets/ui/ic_coin.svg", "assets/studio/zorb.png"}));
}

TEST(AssetScan, ReadsManifestLinesWithDefaultsAndRejectsUnsafeOnes) {
  const std::string text =
      "# comment\n"
      "family\tid\tname\thint\n"
      "\n"
      "dishes\tburgo\tBurgo\tcheeseburger\n"
      "bosses\tkid\tSugar Kid\tkid\r\n"
      "utensils\tu_whisk\tWhisk\twhisk\n"
      "classes\tcls_sweet\tSweet\tcandy\tassets/ui/cls_sweet.svg\n"
      "guests\t../evil\tEvil\tx\n"
      "tables\tok\tOk\tx\t../../etc/passwd.svg\n"
      "spaceships\tzoom\tZoom\tx\n";
  std::vector<std::string> errors;
  auto rows = parse_manifest(text, errors);
  // Of the ten lines, the comment, header and blank are skipped; four of the other seven become
  // rows and three become errors.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].path, "assets/dishes/burgo.svg");
  EXPECT_EQ(rows[0].line, 4);
  // Its line ends in "\r\n"; the carriage return must not end up in a column.
  EXPECT_EQ(rows[1].path, "assets/customers/kid.svg");
  EXPECT_EQ(rows[2].path, "assets/objects/u_whisk.svg");
  // A fifth column replaces the path built from family and id.
  EXPECT_EQ(rows[3].path, "assets/ui/cls_sweet.svg");
  // One each for a bad id, a path outside assets/ and an unknown family.
  EXPECT_EQ(errors.size(), 3u);
}
