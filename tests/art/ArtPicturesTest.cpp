// The embedded pictures: every constant is canonical base64 of one whole PNG of the form its
// callers rely on (size, colour type, palette, chunks), decodes through the engine, and shows the
// layout the callers build around (boxes, margins, transparency).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "art/ArtCatalog.h"
#include "art/FileInfo.h"
#include "engine/Image.h"

namespace {

using arttest::PngInfo;
using arttest::read_png;

// The expected form of one picture. b64 is a view and owns nothing, so the text it refers to must
// outlive the record.
struct PictureForm {
  std::string name;
  std::string_view b64;
  int width, height;
  int colour_type;  // 6 = RGBA, 3 = indexed
  int palette;      // palette (and tRNS) entries of an indexed picture
  bool trns;
};

// The RGBA rows have palette 0 and no tRNS because their alpha is stored in the pixels. Indexed
// pictures with transparency carry it in tRNS instead.
std::vector<PictureForm> pictures() {
  std::vector<PictureForm> v = {
      {"PICK_B64", art::PICK_B64, 200, 200, 6, 0, false},
      {"PICK_DARK_B64", art::PICK_DARK_B64, 200, 200, 6, 0, false},
      {"ART_COIN", art::ART_COIN, 104, 104, 3, 96, true},
      {"ART_GEM", art::ART_GEM, 104, 104, 3, 96, true},
      {"ART_EVT_AWARDS", art::ART_EVT_AWARDS, 132, 132, 3, 96, true},
      {"ART_EVT_QUESTS", art::ART_EVT_QUESTS, 132, 132, 3, 96, true},
      {"ART_EVT_DAILY", art::ART_EVT_DAILY, 132, 132, 3, 96, true},
      {"ART_EVT_ADVENTURE", art::ART_EVT_ADVENTURE, 132, 132, 3, 96, true},
      {"ART_EVT_ITEMS", art::ART_EVT_ITEMS, 132, 132, 3, 96, true},
      {"BRAMBLO_B64", art::BRAMBLO_B64, 137, 175, 6, 0, false},
      {"POT_B64", art::POT_B64, 160, 165, 3, 128, true},
      {"LOGO_B64", art::LOGO_B64, 380, 176, 3, 128, true},
      {"FACE_XEYES_B64", art::FACE_XEYES_B64, 72, 72, 6, 0, false},
  };
  // The floor tiles have a palette but no tRNS, so they can't hold transparent pixels.
  for (size_t i = 0; i < art::BG_B64.size(); ++i) {
    v.push_back({"BG_B64[" + std::to_string(i) + "]", art::BG_B64[i], 256, 256, 3, 64, false});
  }
  return v;
}

std::vector<uint8_t> bytes_of(std::string_view b64) {
  return eng::base64_decode(b64);
}
eng::Image image_of(std::string_view b64) {
  return eng::Image::decode(bytes_of(b64));
}

// Checks length, alphabet and padding. Stray bits in the last character pass here: "QR==" has the
// right form but stands for the same byte as "QQ==". The re-encoding in the form test settles
// that.
bool is_canonical_base64(std::string_view t) {
  if (t.empty() || t.size() % 4 != 0) return false;
  // For "QQ==" the last other character is at index 1, so pad is 4 - 1 - 1 = 2. Text made of '='
  // alone finds none, and the unsigned wrap-around then makes pad the whole length: "====" gives 4
  // and is refused.
  size_t pad = t.size() - t.find_last_not_of('=') - 1;
  if (pad > 2) return false;
  // Padding in the middle fails in this loop: "Q=Q=" has pad 1, and the '=' at index 1 is not in
  // the alphabet.
  for (size_t i = 0; i < t.size() - pad; ++i) {
    char c = t[i];
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '+' || c == '/';
    if (!ok) return false;
  }
  return true;
}

// Inclusive box of pixels whose alpha is at least `min_alpha`.
struct Box {
  // The box starts inside out, so the first matching pixel sets all four sides. If no pixel
  // matches, x1 stays -1, below x0.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
// Pixels are packed as RGBA with alpha in the lowest byte. The default of 1 counts each pixel that
// isn't fully clear, and 255 counts just the opaque ones. Both ends belong to the box, so its
// width is x1 - x0 + 1.
Box alpha_box(const eng::Image& im, int min_alpha = 1) {
  Box b;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x)
      if (int(im.get_rgba(x, y) & 0xFF) >= min_alpha) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
      }
  return b;
}
int alpha(const eng::Image& im, int x, int y) {
  return int(im.get_rgba(x, y) & 0xFF);
}

TEST(ArtPictures, EveryConstantIsOneWholePngOfItsForm) {
  for (const auto& p : pictures()) {
    // Adds the picture's name to each failure inside the loop.
    SCOPED_TRACE(p.name);
    ASSERT_TRUE(is_canonical_base64(p.b64));
    std::vector<uint8_t> bytes = bytes_of(p.b64);
    ASSERT_FALSE(bytes.empty());
    // The text is the one standard encoding of the bytes: re-encoding gives it back exactly.
    EXPECT_EQ(eng::base64_encode(bytes.data(), bytes.size()), p.b64);

    PngInfo png = read_png(bytes);
    ASSERT_TRUE(png.ok) << "not a whole PNG ending at its IEND chunk";
    for (const auto& c : png.chunks) EXPECT_TRUE(c.crc_ok) << c.type;
    EXPECT_EQ(png.width, uint32_t(p.width));
    EXPECT_EQ(png.height, uint32_t(p.height));
    EXPECT_EQ(png.bit_depth, 8);
    EXPECT_EQ(png.colour_type, p.colour_type);
    EXPECT_EQ(png.interlace, 0);

    // The list is compared whole and in order, so an extra text chunk or a second IDAT fails as
    // well.
    std::vector<std::string> want = {"IHDR"};
    if (p.colour_type == 3) want.push_back("PLTE");
    if (p.trns) want.push_back("tRNS");
    want.insert(want.end(), {"IDAT", "IEND"});
    EXPECT_EQ(png.types(), want);
    if (p.colour_type == 3) {
      // PLTE has three bytes per entry, 288 for 96 colours, and tRNS one alpha byte per entry,
      // here 96.
      EXPECT_EQ(png.find("PLTE")->data.size(), size_t(p.palette) * 3);
      if (p.trns) {
        EXPECT_EQ(png.find("tRNS")->data.size(), size_t(p.palette));
      }
    }

    // The header fields above come from the tests' own reader. This checks that the engine's
    // decoder arrives at the same size.
    eng::Image im = eng::Image::decode(bytes);
    EXPECT_EQ(im.width(), p.width);
    EXPECT_EQ(im.height(), p.height);
  }
}

TEST(ArtPictures, FloorListHoldsSixOpaqueTiers) {
  EXPECT_EQ(art::BG_B64.size(), size_t(art::BG_TIER_COUNT));
  EXPECT_EQ(art::BG_TIER_COUNT, 6);
  // string_view compares by content, so two equal tiles would shrink the set.
  std::set<std::string_view> distinct(art::BG_B64.begin(), art::BG_B64.end());
  EXPECT_EQ(distinct.size(), art::BG_B64.size());
  for (auto b64 : art::BG_B64) {
    eng::Image im = image_of(b64);
    ASSERT_FALSE(im.empty());
    // The sampling below steps by 7 and ends at x = 252. This line reaches the last column, where
    // it needs at least one opaque pixel.
    EXPECT_EQ(alpha_box(im, 255).x1, 255);
    // 52 rows by 37 columns give 1924 samples per tile.
    for (int y = 0; y < 256; y += 5)
      for (int x = 0; x < 256; x += 7) ASSERT_EQ(alpha(im, x, y), 255);
  }
}

TEST(ArtPictures, CoinDiscSpansTheCanvasWidth) {
  eng::Image im = image_of(art::ART_COIN);
  ASSERT_EQ(im.width(), 104);
  Box b = alpha_box(im);
  EXPECT_EQ(b.x0, 0);
  EXPECT_EQ(b.x1, 103);
  // Rows 2 to 101 make the disc 100 high in a 104 px canvas, with two clear rows above and two
  // below, while the width has no margin.
  EXPECT_EQ(b.y0, 2);
  EXPECT_EQ(b.y1, 101);
  // Full width across the middle rows: the coin pusher takes the picture's width as the disc's.
  for (int y = 40; y <= 64; ++y) {
    EXPECT_GT(alpha(im, 0, y), 0) << y;
    EXPECT_GT(alpha(im, 103, y), 0) << y;
  }
  // Round: the corners are clear, the middle is solid gold.
  EXPECT_EQ(alpha(im, 0, 2), 0);
  EXPECT_EQ(alpha(im, 103, 101), 0);
  // The packed value is 0xRRGGBBAA: red is in the top byte, and blue sits just above alpha.
  uint32_t mid = im.get_rgba(30, 52);
  EXPECT_EQ(mid & 0xFF, 0xFFu);
  EXPECT_GT(int(mid >> 24), 0xE0);  // red high, blue low: yellow
  EXPECT_LT(int((mid >> 8) & 0xFF), 0x60);
}

TEST(ArtPictures, GemFillsTheWidthWithClearBandsAboveAndBelow) {
  eng::Image im = image_of(art::ART_GEM);
  Box b = alpha_box(im);
  EXPECT_EQ(b.x0, 0);
  EXPECT_EQ(b.x1, 103);
  // Rows 8 to 95 leave eight clear rows at the top and eight at the bottom.
  EXPECT_EQ(b.y0, 8);
  EXPECT_EQ(b.y1, 95);
  // The point at the bottom is narrow, the girdle wide.
  int bottom = 0, girdle = 0;
  // Each comparison adds 0 or 1. The lower row counts opaque pixels and the girdle row counts any
  // visible ones, so soft edges count for the width but not for the point.
  for (int x = 0; x < 104; ++x) {
    bottom += alpha(im, x, 94) == 255;
    girdle += alpha(im, x, 40) > 0;
  }
  EXPECT_LE(bottom, 20);
  EXPECT_EQ(girdle, 104);
}

TEST(ArtPictures, FaceHasHardEdgesAndAnEightPixelMargin) {
  eng::Image im = image_of(art::FACE_XEYES_B64);
  Box b = alpha_box(im);
  EXPECT_EQ(b.x0, 8);
  EXPECT_EQ(b.y0, 8);
  // 72 - 1 - 63 = 8, so the right and bottom margins match those at the left and top.
  EXPECT_EQ(b.x1, 63);
  EXPECT_EQ(b.y1, 63);
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 72; ++x) {
      int a = alpha(im, x, y);
      // No partly transparent pixel is allowed, which is what makes the edge hard.
      ASSERT_TRUE(a == 0 || a == 255) << x << "," << y;
    }
  EXPECT_EQ(alpha(im, 35, 35), 255);
  // (9, 9) is inside the 8 to 63 box but about 37 px from its centre, beyond the disc's radius of
  // 28.
  EXPECT_EQ(alpha(im, 9, 9), 0);  // a disc, not a square
}

TEST(ArtPictures, DarkPickaxeIsTheLightOneDarkened) {
  eng::Image light = image_of(art::PICK_B64), dark = image_of(art::PICK_DARK_B64);
  ASSERT_EQ(light.width(), 200);
  ASSERT_EQ(dark.width(), 200);
  Box b = alpha_box(light);
  EXPECT_EQ(b.x0, 0);
  EXPECT_EQ(b.y0, 0);
  EXPECT_EQ(b.x1, 199);
  EXPECT_EQ(b.y1, 199);
  long visible = 0;
  double sum_light = 0, sum_dark = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      uint32_t l = light.get_rgba(x, y), d = dark.get_rgba(x, y);
      // Both pictures must have the same outline, so one can replace the other without a shift.
      ASSERT_EQ(l & 0xFF, d & 0xFF) << "alpha differs at " << x << "," << y;
      if ((l & 0xFF) == 0) {
        EXPECT_EQ(l, 0u) << "clear pixels are stored as transparent black";
        EXPECT_EQ(d, 0u);
        continue;
      }
      ++visible;
      int lr = l >> 24, lg = (l >> 16) & 0xFF, lb = (l >> 8) & 0xFF;
      int dr = d >> 24, dg = (d >> 16) & 0xFF, db = (d >> 8) & 0xFF;
      // Brightness is compared as the sum of the three channels. Sums from 1 to 60 get no check of
      // their own, but they still count in the totals below.
      if (lr + lg + lb == 0) {
        EXPECT_EQ(dr + dg + db, 0) << "pure black stays black";
      } else if (lr + lg + lb > 60) {
        EXPECT_LT(dr + dg + db, lr + lg + lb) << x << "," << y;
      }
      sum_light += lr + lg + lb;
      sum_dark += dr + dg + db;
    }
  // The pickaxe must cover between 8000 and 16000 of the 40000 pixels.
  double share = double(visible) / (200 * 200);
  EXPECT_GT(share, 0.2);
  EXPECT_LT(share, 0.4);
  // The ratio of the totals must lie between 0.56 and 0.68. Bright pixels weigh more in it than
  // dark ones.
  EXPECT_NEAR(sum_dark / sum_light, 0.62, 0.06);
}

TEST(ArtPictures, MascotHeadIsCroppedTightWithClearLowerRight) {
  eng::Image im = image_of(art::BRAMBLO_B64);
  Box b = alpha_box(im);
  EXPECT_EQ(b.x0, 0);
  EXPECT_EQ(b.y0, 0);
  EXPECT_EQ(b.x1, 136);
  EXPECT_EQ(b.y1, 174);
  // The whole pixel must be 0, colour included, and not just its alpha.
  EXPECT_EQ(im.get_rgba(136, 174), 0u);  // beside the chin
  EXPECT_EQ(alpha(im, 68, 90), 255);     // the face
  // Averages the column numbers with alpha as weight, so clear pixels count nothing. The middle
  // column of 137 is 68, and 60 to 76 passes.
  double wx = 0, w = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) {
      wx += x * alpha(im, x, y);
      w += alpha(im, x, y);
    }
  EXPECT_NEAR(wx / w, 68, 8) << "the head's weight sits on the middle of the width";
}

TEST(ArtPictures, PotIsASoftRoundVignette) {
  eng::Image im = image_of(art::POT_B64);
  for (auto [x, y] : {std::pair{0, 0}, {159, 0}, {0, 164}, {159, 164}})
    EXPECT_EQ(alpha(im, x, y), 0);
  EXPECT_GE(alpha(im, 80, 82), 250);
  // Soft rim: opacity falls gradually along the middle row towards the side.
  int last = 255, steps = 0;
  // Walks from the centre to the left edge. Alpha may rise by at most 2 from one pixel to the
  // next.
  for (int x = 80; x >= 0; --x) {
    int a = alpha(im, x, 82);
    EXPECT_LE(a, last + 2);
    // Counts the partly transparent pixels of the rim. A hard edge would leave this near 0.
    if (a > 0 && a < 250) ++steps;
    last = a;
  }
  EXPECT_GE(steps, 6);
}

TEST(ArtPictures, LogoUsesEveryPaletteEntryAndFillsItsFrame) {
  eng::Image im = image_of(art::LOGO_B64);
  ASSERT_EQ(im.width(), 380);
  // Colours are compared with their alpha, so the same shade at two opacities counts twice. The
  // picture has 128 palette entries, so 128 distinct values mean that each entry is used and none
  // repeats.
  std::set<uint32_t> colours;
  long clear = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) {
      uint32_t c = im.get_rgba(x, y);
      colours.insert(c);
      clear += (c & 0xFF) == 0;
    }
  EXPECT_EQ(colours.size(), 128u);
  Box b = alpha_box(im);
  EXPECT_EQ(b.x0, 0);
  EXPECT_EQ(b.y0, 0);
  EXPECT_EQ(b.x1, 379);
  EXPECT_EQ(b.y1, 175);
  // The clear part must be between 8% and 25% of the 66880 pixels.
  double share = double(clear) / (380 * 176);
  EXPECT_GT(share, 0.08);
  EXPECT_LT(share, 0.25);
}

TEST(ArtPictures, EventTilesSpanTheirHeightCentredAcross) {
  struct Tile {
    std::string_view b64;
    int x0, x1;
  };
  // The side margins are equal or differ by one: 4 to 127 leaves 4 on each side of the 132 px,
  // while 7 to 123 leaves 7 and 8.
  for (const Tile& t : {Tile{art::ART_EVT_AWARDS, 4, 127}, Tile{art::ART_EVT_QUESTS, 2, 129},
                        Tile{art::ART_EVT_DAILY, 6, 125}, Tile{art::ART_EVT_ADVENTURE, 7, 123},
                        Tile{art::ART_EVT_ITEMS, 7, 123}}) {
    eng::Image im = image_of(t.b64);
    Box b = alpha_box(im);
    EXPECT_EQ(b.x0, t.x0);
    EXPECT_EQ(b.x1, t.x1);
    EXPECT_EQ(b.y0, 0);
    EXPECT_EQ(b.y1, 131);
    // The centre is opaque and the corner clear, although the box touches the top row.
    EXPECT_EQ(alpha(im, 66, 66), 255);
    EXPECT_EQ(alpha(im, 0, 0), 0);
  }
}

}  // namespace
