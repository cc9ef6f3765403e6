// CPU-side images: 8-bit RGBA pixels with straight alpha, built pixel by pixel or decoded.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Image {
 public:
  Image() = default;
  Image(int w, int h, Color fill = colors::TRANSPARENT);
  int width() const { return w_; }
  int height() const { return h_; }
  bool empty() const { return w_ <= 0 || h_ <= 0; }
  /// Pixel as 0xRRGGBBAA; out-of-range reads give 0.
  uint32_t get_rgba(int x, int y) const;
  void set_rgba(int x, int y, uint32_t rgba);
  Color get_pixel(int x, int y) const;
  void set_pixel(int x, int y, Color c);
  void fill(Color c);
  /// Bytes in R, G, B, A order, row by row (width * 4 per row).
  const std::vector<uint8_t>& bytes() const { return px_; }
  std::vector<uint8_t>& bytes() { return px_; }

  /// Decodes PNG (RGBA, RGB, grey, indexed with or without tRNS) or any format SDL_image reads;
  /// an empty image on failure.
  static Image decode(const uint8_t* data, size_t size);
  static Image decode(const std::vector<uint8_t>& data) { return decode(data.data(), data.size()); }
  /// Rasterises SVG bytes at the given pixel size (0 = the document's size).
  static Image decode_svg(const uint8_t* data, size_t size, int width = 0, int height = 0);
  /// Writes a PNG file; answers false on failure.
  bool save_png(const std::string& path) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<uint8_t> px_;
};

/// Standard base64 (RFC 4648, padded). Text that is not valid base64 gives empty bytes.
std::vector<uint8_t> base64_decode(std::string_view text);
std::string base64_encode(const uint8_t* data, size_t size);

}  // namespace eng
