// The toolkit's pure rules: colour rules, outline widths, lips, number formats, stamps.
#include <gtest/gtest.h>

#include "ui/UILib.h"

using eng::Color;

// Pins exact hex results of bright_ink and then its two edge rules: repeated passes keep
// lightening, and one pass has a lower bound. A change to the rule means recomputing the out
// column, since hex6 compares whole 8-bit channels.
TEST(ToolkitRules, BrightInkOfTheKnownColours) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"000000", "c7c7c7"},  // black lightened by the cap of 0.78
      {"2a2440", "bab8c1"},  // INK
      {"ffffff", "ffffff"},  // already light: unchanged
      {"f5b93d", "f5b93d"},  // GOLD is light enough
      {"f07850", "f1845f"},  // just below 0.62: lightened a little
  };
  for (const auto& c : cases)
    EXPECT_EQ(UILib::hex6(UILib::bright_ink(Color::hex(c.in))), c.out) << c.in;
  // A colour just below 0.62 creeps lighter with every pass; alpha is kept.
  Color twice = UILib::bright_ink(UILib::bright_ink(Color::hex("f07850")));
  // One pass gives f1845f and two give f28864, so bright_ink is not idempotent below the
  // threshold. Code that restyles the same label repeatedly can't expect a fixed colour, only one
  // that never gets darker.
  EXPECT_EQ(UILib::hex6(twice), "f28864");
  EXPECT_GT(UILib::luminance(UILib::bright_ink(twice)), UILib::luminance(twice));
  EXPECT_FLOAT_EQ(UILib::bright_ink(Color(0, 0, 0, 0.25f)).a, 0.25f);
  // The result never reads darker than about 0.585.
  for (int v = 0; v < 256; v += 5) {
    // Sweeps 52 mixes from green-blue to red, with v / 2 as integer division. The bound sits below
    // the 0.62 threshold because a single pass moves a dark colour towards it without having to
    // reach it.
    EXPECT_GE(UILib::luminance(UILib::bright_ink(Color::rgb8(v, 255 - v, v / 2))), 0.58) << v;
  }
}

TEST(ToolkitRules, FatOutlineAndDepthLip) {
  // The width stays between 5 and 28: sizes 0 and 12 both give 5, and 92 and 200 both give 28.
  // Between those ends it grows with the size.
  const std::pair<int, int> outline[] = {{22, 8}, {29, 10}, {40, 13}, {92, 28}, {200, 28},
                                         {12, 5}, {0, 5},   {25, 9},  {26, 9}};
  for (auto [size, want] : outline) EXPECT_EQ(UILib::fat_outline(size), want) << size;
  // Half the lip, with halves rounded up: 9 gives 4.5 and so 5, 3 gives 1.5 and so 2. A lip of 0
  // stays 0.
  const std::pair<int, int> lips[] = {{14, 7}, {12, 6}, {10, 5}, {9, 5}, {6, 3}, {3, 2}, {0, 0}};
  for (auto [lip, want] : lips) EXPECT_EQ(UILib::depth_half_lip(lip), want) << lip;
}

TEST(ToolkitRules, ColourOperations) {
  Color c(0.2f, 0.4f, 0.8f, 0.5f);
  // Lightening moves each colour channel a share of the way to 1: 0.2 + 0.8 * 0.5 = 0.6 for red
  // and 0.8 + 0.2 * 0.5 = 0.9 for blue. Alpha stays out of it.
  Color l = UILib::lightened(c, 0.5);
  EXPECT_NEAR(l.r, 0.6, 1e-6);
  EXPECT_NEAR(l.b, 0.9, 1e-6);
  EXPECT_FLOAT_EQ(l.a, 0.5f);
  // Darkening scales the colour channels by 1 - amount, so green is 0.4 * 0.75 = 0.3.
  Color d = UILib::darkened(c, 0.25);
  EXPECT_NEAR(d.g, 0.3, 1e-6);
  EXPECT_FLOAT_EQ(d.a, 0.5f);
  Color m = UILib::mixed(c, Color(1, 1, 1, 1), 0.5);  // alpha mixes too
  EXPECT_NEAR(m.a, 0.75, 1e-6);
  EXPECT_NEAR(UILib::luminance(Color(1, 0, 0)), 0.2126, 1e-6);
}

TEST(ToolkitRules, NumberFormats) {
  struct Case {
    int64_t n;
    const char* num;
    const char* amt;
  };
  // The unit is picked before rounding, so 999,999 shows as 1000k and not 1M. Amounts below 10,000
  // in size are written in full, and exact multiples of the unit drop their decimals. Otherwise
  // thousands get one decimal up to 100k and none above, while millions go from two to one to
  // none: 1.23M, 10.1M, 1000M. Negatives mirror positives. INT64_MIN is listed because its
  // magnitude does not fit in int64_t, so simply negating it would overflow.
  const Case cases[] = {
      {0, "0", "0"},
      {19000, "19,000", "19k"},
      {9999, "9,999", "9,999"},
      {10000, "10,000", "10k"},
      {10050, "10,050", "10.1k"},
      {12345, "12,345", "12.3k"},
      {99950, "99,950", "100k"},
      {100500, "100,500", "101k"},
      {999500, "999,500", "1000k"},
      {999999, "999,999", "1000k"},
      {1000000, "1,000,000", "1M"},
      {1100000, "1,100,000", "1.10M"},
      {1234567, "1,234,567", "1.23M"},
      {2500000, "2,500,000", "2.50M"},
      {9999999, "9,999,999", "10M"},
      {10050000, "10,050,000", "10.1M"},
      {999500000, "999,500,000", "1000M"},
      {999999999, "999,999,999", "1000M"},
      {1000000000, "1,000,000,000", "1B"},
      {12345678901, "12,345,678,901", "12.35B"},
      {-12345, "-12,345", "-12.3k"},
      {-5000, "-5,000", "-5,000"},
      {-1100000, "-1,100,000", "-1.10M"},
      {INT64_MIN, "-9,223,372,036,854,775,808", "-9223372036.85B"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UILib::num_txt(c.n), c.num) << c.n;
    EXPECT_EQ(UILib::amt_txt(c.n), c.amt) << c.n;
  }
}

TEST(ToolkitRules, Percentages) {
  struct Case {
    double v, m;
    int pct;
  };
  // Halves round up (1 of 200 is 0.5%, shown as 1) and the result is held to 0..100. A maximum of
  // zero or less counts as full, even for 0 of 0, which also avoids the division.
  const Case cases[] = {{1, 3, 33},  {2, 3, 67},  {1, 200, 1},  {12, 10, 100},
                        {-1, 10, 0}, {5, 0, 100}, {5, -2, 100}, {0, 0, 100}};
  for (const auto& c : cases) EXPECT_EQ(UILib::pct_of(c.v, c.m), c.pct) << c.v << "/" << c.m;
  EXPECT_EQ(UILib::pct_txt(0, 1), "0%");
  EXPECT_EQ(UILib::pct_txt(1, 3), "33%");
}

TEST(ToolkitRules, StampTable) {
  struct Case {
    const char* in;
    int size;
    const char* text;
    int out_size;
    bool stamped;
  };
  // Matching is case-sensitive, and a match replaces the whole message, so "+20" or "+50" after
  // the key is dropped. The stamp's size is a minimum: 26 grows to 36 for MEH, while 50 stays 50
  // for YAY. Without a match, text and size come back as given. In the escapes, 2665 is a heart,
  // 2715 a cross, 00d7 a times sign and 21bb a clockwise arrow.
  const Case cases[] = {
      {"HOLO CRIT!", 26, "CRIT", 42, true},
      {"CRIT! +20", 26, "CRIT", 42, true},
      {"Can't afford!", 26, "$\u2715", 40, true},
      {"Too close to another table!", 26, "\u2715", 44, true},
      {"TABLE BROKE!", 26, "TABLE BROKE!", 26, false},  // "BROKEN" is not its prefix
      {"BROKEN - tap to repair", 26, "FIX!", 38, true},
      {"crit! lower case", 26, "crit! lower case", 26, false},
      {"meh... +5 gold", 26, "MEH", 36, true},
      {"HAPPY! +10 XP", 50, "YAY", 50, true},  // a bigger size is kept
      {"LOVES IT!", 26, "\u2665!", 42, true},
      {"BELOVED DISH!", 26, "\u2665\u00d72", 40, true},
      {"FAVORITE!", 26, "\u2665\u00d73", 40, true},
      {"Rotated!", 26, "\u21bb", 44, true},
      {"FULL HOUSE x3", 26, "\u2665\u2665", 42, true},
      {"Restaurant is FULL", 26, "FULL", 40, true},
      {"MASTERCLASS +50", 26, "XP+", 38, true},
      {"GOLD RUSH!", 26, "$$$", 42, true},
      {"", 26, "", 26, false},
      {"+50% bonus", 26, "+50% bonus", 26, false},
  };
  for (const auto& c : cases) {
    auto s = UILib::_apply_stamp(c.in, c.size);
    EXPECT_EQ(s.text, c.text) << c.in;
    EXPECT_EQ(s.size, c.out_size) << c.in;
    EXPECT_EQ(s.stamped, c.stamped) << c.in;
  }
  // The rows above reach only some of the stamps, so this count is what notices an entry added or
  // dropped elsewhere in the table.
  EXPECT_EQ(UILib::STAMPS.size(), 27u);
}
