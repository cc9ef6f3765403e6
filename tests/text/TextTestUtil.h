// Shared helpers of the text and image tests: font files, a tiny PNG writer, a software canvas.
#pragma once
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"

namespace testutil {

inline const std::string BODY_OTF = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
inline const std::string NOTO_TTF = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
inline const std::string SYMBOLS2_TTF =
    "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf";
inline const std::string BUTTON_WOFF2 =
    std::string(GLIMMY_SOURCE_DIR) + "/tests/text/data/NotoSansBold-ascii.woff2";

// A file that cannot be opened yields an empty vector and no error, so a wrong path shows up only
// when the bytes are used.
inline std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
}

inline void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

/// Keeps the engine-wide default font as it was when the test began.
struct DefaultFontGuard {
  std::shared_ptr<eng::Font> saved = eng::Font::default_font();
  ~DefaultFontGuard() { eng::Font::set_default(saved); }
};

// --- A minimal PNG writer (stored deflate blocks, so no compressor is needed) ------------

inline uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
  // Complementing on entry and on exit lets a caller pass an earlier result as `crc` and carry on
  // over the next bytes.
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    // The subtraction gives an all-ones mask when the low bit is set and zero otherwise, so the
    // polynomial is applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Most significant byte first, as PNG and the zlib trailer need: 0x01020304 is stored as 01 02 03
// 04.
inline void put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

inline void chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  // The length counts the data alone, while the CRC below covers the four type bytes as well.
  put32(png, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  put32(png, crc32(body.data(), body.size()));
}

inline std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t pos = 0;
  // Runs at least once, so empty input still gets the final block that ends the stream.
  do {
    // A stored block's length field has 16 bits. 70000 bytes become a block of 65535 with flag 0,
    // then one of 4465 with flag 1.
    size_t n = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    // Length, then its complement, low byte first: 4465 (0x1171) gives 71 11 8E EE.
    z.push_back(n & 255);
    z.push_back(n >> 8);
    z.push_back(~n & 255);
    z.push_back((~n >> 8) & 255);
    z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the raw bytes, without the block headers; a single byte 5 gives 0x00060006.
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);
  return z;
}

/// A PNG of 8-bit samples: colour type 6 (RGBA, `channels` 4) or 3 (indexed, `channels` 1).
/// `palette` is RGB triples, `trns` the palette's alphas (may be shorter or empty).
inline std::vector<uint8_t> encode_png(int w, int h, int color_type, const std::vector<uint8_t>& px,
                                       bool srgb = false, const std::vector<uint8_t>& palette = {},
                                       const std::vector<uint8_t>& trns = {}) {
  int channels = color_type == 6 ? 4 : 1;
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  put32(ihdr, w);
  put32(ihdr, h);
  ihdr.insert(ihdr.end(), {8, static_cast<uint8_t>(color_type), 0, 0, 0});
  chunk(png, "IHDR", ihdr);
  if (srgb) chunk(png, "sRGB", {0});
  // PLTE has to come before tRNS, and both before IDAT.
  if (color_type == 3) chunk(png, "PLTE", palette);
  if (!trns.empty()) chunk(png, "tRNS", trns);
  std::vector<uint8_t> raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // filter: none
    // `px` must hold at least w * h * channels bytes. For 2x2 RGBA, row 1 copies bytes 8 to 15,
    // and `raw` ends at 18 bytes with its two filter bytes.
    raw.insert(raw.end(), px.begin() + static_cast<ptrdiff_t>(y) * w * channels,
               px.begin() + static_cast<ptrdiff_t>(y + 1) * w * channels);
  }
  chunk(png, "IDAT", zlib_stored(raw));
  chunk(png, "IEND", {});
  return png;
}

}  // namespace testutil
