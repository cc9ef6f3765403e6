// PNG variants from bytes, images built pixel by pixel, base64.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TextTestUtil.h"
#include "engine/Image.h"
#include "engine/Texture.h"

using eng::Image;

namespace {

// A 4 x 3 picture over a palette with opaque, half-transparent and clear entries.
const std::vector<uint8_t> PALETTE = {255, 0, 0, 0, 200, 40, 20, 30, 250, 245, 185, 61, 0, 0, 0};
const std::vector<uint8_t> ALPHAS = {255, 255, 128, 255, 0};
// Row by row, 4 to a row. The count must stay 12, and each index must stay below 5, because
// rgba_of reads PALETTE[i * 3 + 2] without a bounds check.
const std::vector<uint8_t> INDICES = {0, 1, 2, 3, 4, 3, 2, 1, 0, 0, 4, 4};

// Expands INDICES to the RGBA bytes a decoder should produce. An index past the end of alphas
// counts as opaque, as with a tRNS chunk shorter than its palette, so an empty list gives a fully
// opaque picture. With ALPHAS, index 2 becomes 20, 30, 250, 128.
std::vector<uint8_t> rgba_of(const std::vector<uint8_t>& alphas) {
  std::vector<uint8_t> px;
  for (uint8_t i : INDICES) {
    px.insert(px.end(), {PALETTE[i * 3], PALETTE[i * 3 + 1], PALETTE[i * 3 + 2]});
    px.push_back(i < alphas.size() ? alphas[i] : 255);
  }
  return px;
}

/// Same pixels; the colour of fully transparent pixels does not count.
void expect_same_pixels(const Image& img, const std::vector<uint8_t>& rgba, const char* what) {
  // A failed ASSERT returns from this helper alone, so the caller goes on to its next case. An
  // image that failed to decode stops here, before its pixels are read.
  ASSERT_EQ(img.width(), 4) << what;
  ASSERT_EQ(img.height(), 3) << what;
  for (int i = 0; i < 12; ++i) {
    uint32_t got = img.get_rgba(i % 4, i / 4);
    const uint8_t* e = &rgba[i * 4];
    // get_rgba packs a pixel as 0xRRGGBBAA: alpha is the low byte, and shifting right by 8 leaves
    // the colour.
    EXPECT_EQ(got & 255, e[3]) << what << " alpha at " << i;
    if (e[3] == 0) continue;
    EXPECT_EQ(got >> 8, (uint32_t(e[0]) << 16) | (e[1] << 8) | e[2]) << what << " colour at " << i;
  }
}

}  // namespace

TEST(Png, VariantsDecodeToTheSamePixels) {
  using testutil::encode_png;
  auto with_alpha = rgba_of(ALPHAS);
  auto opaque = rgba_of({});
  // One fully transparent entry and the rest opaque: decoders often treat it as a colour key.
  std::vector<uint8_t> key_alphas = {255, 255, 255, 255, 0};
  auto keyed = rgba_of(key_alphas);
  struct Case {
    const char* name;
    std::vector<uint8_t> png;
    // Points at the vectors above, which outlive the table. Several encodings share one expected
    // picture.
    const std::vector<uint8_t>* expect;
  } cases[] = {
      {"RGBA", encode_png(4, 3, 6, with_alpha), &with_alpha},
      {"RGBA + sRGB", encode_png(4, 3, 6, with_alpha, true), &with_alpha},
      {"indexed + tRNS", encode_png(4, 3, 3, INDICES, false, PALETTE, ALPHAS), &with_alpha},
      {"indexed + tRNS + sRGB", encode_png(4, 3, 3, INDICES, true, PALETTE, ALPHAS), &with_alpha},
      {"indexed + colour-key tRNS", encode_png(4, 3, 3, INDICES, false, PALETTE, key_alphas),
       &keyed},
      {"indexed, opaque", encode_png(4, 3, 3, INDICES, false, PALETTE), &opaque},
      {"RGBA, opaque", encode_png(4, 3, 6, opaque), &opaque},
  };
  for (const auto& c : cases) expect_same_pixels(Image::decode(c.png), *c.expect, c.name);
}

TEST(Png, BrokenBytesGiveAnEmptyImage) {
  auto good = testutil::encode_png(4, 3, 6, rgba_of(ALPHAS));
  // 40 bytes cover the 8-byte signature, the 25-byte IHDR chunk and 7 bytes more, so the size can
  // be read but no pixel data follows.
  std::vector<uint8_t> truncated(good.begin(), good.begin() + 40);
  std::vector<uint8_t> not_png = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0};
  for (const auto& bytes : {truncated, not_png, std::vector<uint8_t>{}}) {
    EXPECT_TRUE(Image::decode(bytes).empty());
  }
}

TEST(ImageBuild, PixelByPixelBecomesATexture) {
  Image img(3, 2);
  EXPECT_EQ(img.get_rgba(0, 0), 0u);  // starts clear
  // Six hex digits carry no alpha; the pixel reads back with FF.
  img.set_pixel(0, 0, eng::Color::hex("f5b93d"));
  img.set_rgba(2, 1, 0x11223344);
  img.set_rgba(5, 5, 0xFFFFFFFF);  // outside: ignored
  EXPECT_EQ(img.get_rgba(0, 0), 0xF5B93DFFu);
  EXPECT_EQ(img.get_rgba(2, 1), 0x11223344u);
  EXPECT_EQ(img.get_rgba(-1, 0), 0u);
  auto tex = eng::Texture::from_image(img);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 3);
  EXPECT_EQ(tex->height(), 2);
  EXPECT_EQ(tex->image().get_rgba(2, 1), 0x11223344u);
  EXPECT_EQ(eng::Texture::from_image(Image()), nullptr);
}

TEST(Base64, DecodesStandardTextAndRejectsBadText) {
  auto text = [](const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); };
  EXPECT_EQ(text(eng::base64_decode("Zm9vYmFy")), "foobar");
  EXPECT_EQ(text(eng::base64_decode("Zm9vYg==")), "foob");
  EXPECT_EQ(text(eng::base64_decode("Zm9v\nYmFy\n")), "foobar");
  // In order: a length that is no multiple of four, a character outside the alphabet, padding
  // inside a group, data after padding, padding alone, the URL-safe '-', and non-ASCII bytes. The
  // last literal is split because \xa9 would otherwise take the F after it as another hex digit.
  for (const char* bad : {"Zm9", "Zm9v!mFy", "Zm=vYmFy", "Zg==Zg==", "====", "Zm9vYmF-",
                          "Zm9vY\xc3\xa9"
                          "Fy"})
    EXPECT_TRUE(eng::base64_decode(bad).empty()) << bad;
  // An embedded PNG survives the round trip.
  auto png = testutil::encode_png(4, 3, 6, rgba_of(ALPHAS));
  auto back = eng::base64_decode(eng::base64_encode(png.data(), png.size()));
  EXPECT_EQ(back, png);
  expect_same_pixels(Image::decode(back), rgba_of(ALPHAS), "base64 PNG");
}

// A coverage image stores one byte per pixel and reads back as white with that alpha; writes
// keep the alpha alone, and its RGBA expansion and PNG carry the same pixels.
TEST(ImageBuild, CoverageImageIsWhiteWithOneByteOfAlphaPerPixel) {
  Image img = Image::coverage(5, 3);
  EXPECT_EQ(img.channels(), 1);
  EXPECT_EQ(img.bytes().size(), 15u);
  EXPECT_EQ(img.get_rgba(4, 2), 0xFFFFFF00u);  // starts clear
  img.set_rgba(1, 2, 0x11223380);
  // Opaque black reads back as opaque white, since only the alpha is stored.
  img.set_pixel(3, 0, eng::Color(0.f, 0.f, 0.f, 1.f));
  img.set_rgba(9, 9, 0xFFFFFFFF);  // outside: ignored
  EXPECT_EQ(img.get_rgba(1, 2), 0xFFFFFF80u);
  EXPECT_EQ(img.get_rgba(3, 0), 0xFFFFFFFFu);
  // Outside the image the result is 0, unlike a clear pixel inside, which is 0xFFFFFF00.
  EXPECT_EQ(img.get_rgba(-1, 0), 0u);

  std::vector<uint8_t> scratch;
  const uint8_t* rgba = img.rgba_data(scratch);
  // Repacks each four bytes in R, G, B, A order to compare with get_rgba. Pixel (1, 2) is i = 11,
  // so bytes 44 to 47 must be FF FF FF 80.
  for (int i = 0; i < 15; ++i) {
    const uint32_t want = img.get_rgba(i % 5, i / 5);
    EXPECT_EQ((uint32_t(rgba[i * 4]) << 24) | (rgba[i * 4 + 1] << 16) | (rgba[i * 4 + 2] << 8) |
                  rgba[i * 4 + 3],
              want)
        << i;
  }
  Image plain(2, 2, eng::Color(0.5f, 0.25f, 1.f, 1.f));
  EXPECT_EQ(plain.channels(), 4);
  EXPECT_EQ(plain.rgba_data(scratch), plain.bytes().data());  // its own bytes, no copy

  const std::string path = ::testing::TempDir() + "coverage.png";
  ASSERT_TRUE(img.save_png(path));
  std::ifstream in(path, std::ios::binary);
  // The empty braces make a default iterator, which marks the end of the stream.
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), {});
  Image back = Image::decode(png);
  ASSERT_EQ(back.width(), 5);
  for (int i = 0; i < 15; ++i) {
    const uint32_t want = img.get_rgba(i % 5, i / 5);
    // Clear pixels are skipped because their colour does not count. That leaves the two written
    // above, i = 3 and i = 11.
    if ((want & 255) == 0) continue;
    EXPECT_EQ(back.get_rgba(i % 5, i / 5), want) << i;
  }
}
