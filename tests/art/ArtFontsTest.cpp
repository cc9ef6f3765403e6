// The two embedded fonts: the body font is an uncompressed OpenType font with CFF outlines and
// the metrics and coverage the interface is laid out for; the button font is a single-face WOFF2
// font with TrueType outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/ArtCatalog.h"
#include "art/FileInfo.h"
#include "engine/Image.h"

namespace {

using arttest::be16;
using arttest::be32;

// Returns a pointer into the caller's vector, or null when the tag is absent. The vector must
// outlive the pointer and must not grow meanwhile.
const arttest::SfntTable* table(const std::vector<arttest::SfntTable>& t, const char* tag) {
  for (const auto& e : t)
    if (e.tag == tag) return &e;
  return nullptr;
}

TEST(ArtFonts, BodyFontIsCffOpenTypeWithItsMetrics) {
  std::vector<uint8_t> b = eng::base64_decode(art::FONT_B64);
  ASSERT_GT(b.size(), 10000u);
  // An sfnt file with CFF outlines starts with this tag, which is why "CFF " must be present and
  // "glyf" absent below.
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "OTTO");
  auto tables = arttest::sfnt_tables(b);
  for (const char* tag : {"CFF ", "OS/2", "cmap", "head", "hhea", "hmtx", "maxp", "name", "post"})
    EXPECT_NE(table(tables, tag), nullptr) << tag;
  EXPECT_EQ(table(tables, "glyf"), nullptr);

  const auto* head = table(tables, "head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(be16(&b[head->offset + 18]), 1000);  // units per em
  const auto* hhea = table(tables, "hhea");
  ASSERT_NE(hhea, nullptr);
  // be16 returns an unsigned value, so signed metrics need the cast: the descent of -237 would
  // otherwise read as 65299.
  EXPECT_EQ(int16_t(be16(&b[hhea->offset + 4])), 1027);  // ascent
  EXPECT_EQ(int16_t(be16(&b[hhea->offset + 6])), -237);  // descent
  const auto* os2 = table(tables, "OS/2");
  ASSERT_NE(os2, nullptr);
  EXPECT_EQ(be16(&b[os2->offset + 4]), 800);  // weight class: extra bold
  // The last field read starts at byte 88 and takes two bytes, so the table must have at least 90.
  ASSERT_GE(os2->length, 90u);
  EXPECT_EQ(int16_t(be16(&b[os2->offset + 86])), 476);  // x-height
  EXPECT_EQ(int16_t(be16(&b[os2->offset + 88])), 731);  // cap height
}

TEST(ArtFonts, BodyFontCoversTheInterfaceCharacters) {
  std::vector<uint8_t> b = eng::base64_decode(art::FONT_B64);
  auto tables = arttest::sfnt_tables(b);
  const auto* cmap = table(tables, "cmap");
  ASSERT_NE(cmap, nullptr);
  std::vector<uint32_t> cps = arttest::cmap4_code_points(b, *cmap);
  std::vector<uint32_t> need;
  // 95 ASCII characters, 96 from Latin-1 and 9 punctuation marks make 200 in all. The control
  // codes between the two ranges are left out.
  for (uint32_t c = 0x20; c <= 0x7E; ++c) need.push_back(c);
  for (uint32_t c = 0xA0; c <= 0xFF; ++c) need.push_back(c);
  for (uint32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x2022, 0x2026})
    need.push_back(c);
  for (uint32_t c : need)
    EXPECT_NE(std::find(cps.begin(), cps.end(), c), cps.end()) << "U+" << std::hex << c;
}

TEST(ArtFonts, ButtonFontIsSingleFaceTrueTypeWoff2) {
  std::vector<uint8_t> b = eng::base64_decode(art::BTN_B64);
  // A WOFF2 header takes 48 bytes, so the reads at fixed offsets below stay inside the data.
  ASSERT_GT(b.size(), 48u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "wOF2");
  EXPECT_EQ(be32(&b[4]), 0x00010000u) << "TrueType outlines, one face (not a collection)";
  // A file cut short or with bytes appended fails here.
  EXPECT_EQ(be32(&b[8]), b.size()) << "the header's length is the whole file";
  EXPECT_GE(be16(&b[12]), 10) << "table count";
}

TEST(ArtFonts, EmptyOrDamagedTextGivesNoBytes) {
  EXPECT_TRUE(eng::base64_decode("").empty());
  // 64 characters are a whole number of four-character groups, so the '*' is what makes the text
  // invalid, not its length. The decoder must then return nothing rather than the bytes before the
  // bad character.
  std::string damaged(art::BTN_B64.substr(0, 64));
  damaged[10] = '*';
  EXPECT_TRUE(eng::base64_decode(damaged).empty());
}

}  // namespace
