// Small readers for the embedded files' own structure: PNG chunks and IHDR fields, and the table
// directory of an OpenType font, so tests can check a file's form without a full decoder.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace arttest {

inline uint32_t be32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
inline uint16_t be16(const uint8_t* p) {
  return uint16_t((p[0] << 8) | p[1]);
}

inline uint32_t crc32(const uint8_t* data, size_t n) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

struct PngChunk {
  std::string type;
  std::vector<uint8_t> data;
  bool crc_ok = false;
};

/// The chunks of a PNG file in order; `ok` is false when the signature is wrong, a chunk runs
/// past the end, or bytes follow the IEND chunk.
struct PngInfo {
  bool ok = false;
  std::vector<PngChunk> chunks;
  uint32_t width = 0, height = 0;
  int bit_depth = 0, colour_type = -1, interlace = -1;

  std::vector<std::string> types() const {
    std::vector<std::string> t;
    for (const auto& c : chunks) t.push_back(c.type);
    return t;
  }
  const PngChunk* find(std::string_view type) const {
    for (const auto& c : chunks)
      if (c.type == type) return &c;
    return nullptr;
  }
};

inline PngInfo read_png(const std::vector<uint8_t>& b) {
  static const uint8_t SIG[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PngInfo info;
  if (b.size() < 8 || !std::equal(SIG, SIG + 8, b.begin())) return info;
  size_t pos = 8;
  while (pos + 12 <= b.size()) {
    uint32_t n = be32(&b[pos]);
    if (pos + 12 + n > b.size()) return info;
    PngChunk c;
    c.type.assign(reinterpret_cast<const char*>(&b[pos + 4]), 4);
    c.data.assign(b.begin() + pos + 8, b.begin() + pos + 8 + n);
    c.crc_ok = crc32(&b[pos + 4], n + 4) == be32(&b[pos + 8 + n]);
    pos += 12 + n;
    info.chunks.push_back(std::move(c));
    if (info.chunks.back().type == "IEND") break;
  }
  if (info.chunks.empty() || info.chunks.back().type != "IEND" || pos != b.size()) return info;
  const PngChunk& h = info.chunks.front();
  if (h.type != "IHDR" || h.data.size() != 13) return info;
  info.width = be32(&h.data[0]);
  info.height = be32(&h.data[4]);
  info.bit_depth = h.data[8];
  info.colour_type = h.data[9];
  info.interlace = h.data[12];
  info.ok = true;
  return info;
}

/// One table of an sfnt (OpenType/TrueType) font, as the table directory lists it.
struct SfntTable {
  std::string tag;
  uint32_t offset = 0, length = 0;
};

/// The table directory of an uncompressed sfnt font; empty when the bytes are not one.
inline std::vector<SfntTable> sfnt_tables(const std::vector<uint8_t>& b) {
  std::vector<SfntTable> out;
  if (b.size() < 12) return out;
  uint16_t n = be16(&b[4]);
  if (b.size() < 12 + size_t(n) * 16) return out;
  for (uint16_t i = 0; i < n; ++i) {
    const uint8_t* r = &b[12 + size_t(i) * 16];
    SfntTable t{std::string(reinterpret_cast<const char*>(r), 4), be32(r + 8), be32(r + 12)};
    if (size_t(t.offset) + t.length > b.size()) return {};
    out.push_back(t);
  }
  return out;
}

/// Code points mapped by the font's first format-4 cmap subtable (the Basic Multilingual Plane).
inline std::vector<uint32_t> cmap4_code_points(const std::vector<uint8_t>& b,
                                               const SfntTable& cmap) {
  std::vector<uint32_t> out;
  const uint8_t* c = &b[cmap.offset];
  uint16_t n = be16(c + 2);
  for (uint16_t i = 0; i < n; ++i) {
    uint32_t off = be32(c + 4 + i * 8 + 4);
    const uint8_t* s = c + off;
    if (off + 14 > cmap.length || be16(s) != 4) continue;
    uint16_t segs = be16(s + 6) / 2;
    const uint8_t* ends = s + 14;
    const uint8_t* starts = ends + segs * 2 + 2;
    const uint8_t* deltas = starts + segs * 2;
    const uint8_t* ranges = deltas + segs * 2;
    for (uint16_t k = 0; k < segs; ++k) {
      uint16_t start = be16(starts + k * 2), end = be16(ends + k * 2);
      uint16_t delta = be16(deltas + k * 2), range = be16(ranges + k * 2);
      for (uint32_t cp = start; cp <= end && cp != 0xFFFF; ++cp) {
        uint16_t glyph;
        if (range == 0) {
          glyph = uint16_t(cp + delta);
        } else {
          const uint8_t* g = ranges + k * 2 + range + (cp - start) * 2;
          glyph = be16(g);
          if (glyph) glyph = uint16_t(glyph + delta);
        }
        if (glyph) out.push_back(cp);
      }
    }
    return out;
  }
  return out;
}

}  // namespace arttest
