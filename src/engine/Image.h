// CPU-side images: 8-bit RGBA pixels with straight alpha, built pixel by pixel or decoded, or
// coverage images that store alpha alone (one byte per pixel) and read back as white with that
// alpha, a quarter of the memory for masks such as text glyphs.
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
  /// A transparent coverage image: alpha only, the colour is always white.
  static Image coverage(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }
  bool empty() const { return w_ <= 0 || h_ <= 0; }
  /// Bytes per pixel: 4 (R, G, B, A) or 1 (coverage: alpha of a white pixel).
  int channels() const { return channels_; }
  /// Pixel as 0xRRGGBBAA; out-of-range reads give 0.
  uint32_t get_rgba(int x, int y) const;
  /// Sets a pixel; a coverage image keeps only its alpha.
  void set_rgba(int x, int y, uint32_t rgba);
  Color get_pixel(int x, int y) const;
  void set_pixel(int x, int y, Color c);
  void fill(Color c);
  /// Bytes row by row, channels() per pixel (R, G, B, A order; coverage: alpha alone).
  const std::vector<uint8_t>& bytes() const { return px_; }
  std::vector<uint8_t>& bytes() { return px_; }
  /// The pixels as R, G, B, A bytes (width * 4 per row): the image's own for an RGBA image, a
  /// white expansion written into `scratch` for a coverage image.
  const uint8_t* rgba_data(std::vector<uint8_t>& scratch) const;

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
  int channels_ = 4;
  std::vector<uint8_t> px_;
};

/// Standard base64 (RFC 4648, padded). Text that is not valid base64 gives empty bytes.
std::vector<uint8_t> base64_decode(std::string_view text);
std::string base64_encode(const uint8_t* data, size_t size);

}  // namespace eng
