/*
 * Keeps pixels in one flat byte vector, four bytes or one per pixel, and converts between that and
 * SDL surfaces; base64 helpers stand beside it. Pixel access by coordinates goes through get_rgba
 * and set_rgba, which check bounds and hide the channel count. Both decoders end in from_surface,
 * which brings any surface to four channels, while save_png goes the other way through rgba_data.
 * Failure comes back as an empty image, empty bytes or false.
 */
#include "engine/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace eng {

Image::Image(int w, int h, Color fill_color) : w_(std::max(0, w)), h_(std::max(0, h)) {
  px_.assign(static_cast<size_t>(w_) * h_ * 4, 0);
  // The buffer is already zero, so only a colour with some non-zero part needs the pass; a clear
  // colour with red in it still keeps its red.
  if (fill_color.a != 0 || fill_color.r != 0 || fill_color.g != 0 || fill_color.b != 0)
    fill(fill_color);
}

Image Image::coverage(int w, int h) {
  Image img;
  img.w_ = std::max(0, w);
  img.h_ = std::max(0, h);
  img.channels_ = 1;
  img.px_.assign(static_cast<size_t>(img.w_) * img.h_, 0);
  return img;
}

uint32_t Image::get_rgba(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  // A stored alpha of 0x80 reads back as 0xFFFFFF80.
  if (channels_ == 1) return 0xFFFFFF00u | px_[static_cast<size_t>(y) * w_ + x];
  const uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void Image::set_rgba(int x, int y, uint32_t c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  if (channels_ == 1) {
    px_[static_cast<size_t>(y) * w_ + x] = c & 255;
    return;
  }
  uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  p[0] = c >> 24;
  p[1] = (c >> 16) & 255;
  p[2] = (c >> 8) & 255;
  p[3] = c & 255;
}

Color Image::get_pixel(int x, int y) const {
  uint32_t c = get_rgba(x, y);
  return Color::rgb8(c >> 24, (c >> 16) & 255, (c >> 8) & 255, c & 255);
}

void Image::set_pixel(int x, int y, Color c) {
  set_rgba(x, y, c.to_rgba32());
}

void Image::fill(Color c) {
  uint32_t v = c.to_rgba32();
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) set_rgba(x, y, v);
}

// The result points into px_ or into `scratch`, so it holds only until that vector is changed or
// destroyed.
const uint8_t* Image::rgba_data(std::vector<uint8_t>& scratch) const {
  if (channels_ == 4) return px_.data();
  // Presetting 255 makes the colour bytes white; the loop then overwrites only each fourth byte
  // with alpha.
  scratch.assign(px_.size() * 4, 255);
  for (size_t i = 0; i < px_.size(); ++i) scratch[i * 4 + 3] = px_[i];
  return scratch.data();
}

namespace {
// Takes ownership of `s` and frees it on every path; null gives an empty image.
Image from_surface(SDL_Surface* s) {
  Image out;
  if (!s) return out;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!conv) return out;
  out = Image(conv->w, conv->h);
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    // Rows are copied one by one because a surface's pitch may exceed width * 4.
    std::memcpy(&out.bytes()[static_cast<size_t>(y) * conv->w * 4],
                static_cast<uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch,
                static_cast<size_t>(conv->w) * 4);
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return out;
}
}  // namespace

Image Image::decode(const uint8_t* data, size_t size) {
  // The upper bound also keeps the cast to int below from overflowing.
  if (!data || size < 8 || size > (1u << 30)) return {};
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return {};
  // The 1 makes SDL_image close `rw` itself, even when loading fails.
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  return from_surface(s);
}

Image Image::decode_svg(const uint8_t* data, size_t size, int width, int height) {
  if (!data || size == 0 || size > (1u << 28)) return {};
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return {};
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
  // The sized SVG loader leaves the stream open, so it is closed here.
  SDL_RWclose(rw);
  return from_surface(s);
}

bool Image::save_png(const std::string& path) const {
  if (empty()) return false;
  std::vector<uint8_t> scratch;
  const uint8_t* rgba = rgba_data(scratch);
  // The surface borrows the pixels instead of copying them, so `scratch` must outlive it; freeing
  // the surface leaves them alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), w_, h_, 32,
                                                      w_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  return rc == 0;
}

namespace {
int b64val(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::vector<uint8_t> base64_decode(std::string_view text) {
  // Line breaks and spaces are tolerated; anything else that is not base64 fails.
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (c != '\n' && c != '\r' && c != ' ' && c != '\t') clean.push_back(c);
  // Empty text passes and also gives empty bytes, so callers can't tell it from a failure.
  if (clean.size() % 4 != 0) return {};
  std::vector<uint8_t> out;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = clean[i + k];
      if (c == '=') {
        // Padding only at the very end, only in the last two places.
        if (i + 4 != clean.size() || k < 2) return {};
        v[k] = 0;
        ++pad;
      } else {
        if (pad) return {};
        v[k] = b64val(c);
        if (v[k] < 0) return {};
      }
    }
    // Four 6-bit values make 24 bits: "TWE=" gives 19, 22, 4, 0, so n is 0x4D6100; one pad drops
    // the last byte, leaving 4D 61.
    uint32_t n = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | v[3];
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>((n >> 8) & 255));
    if (pad < 1) out.push_back(static_cast<uint8_t>(n & 255));
  }
  return out;
}

std::string base64_encode(const uint8_t* data, size_t size) {
  static const char* tbl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  for (size_t i = 0; i < size; i += 3) {
    // Missing bytes count as zero bits: a lone 0x4D gives indices 19 and 16, hence "TQ==".
    uint32_t n = uint32_t(data[i]) << 16;
    if (i + 1 < size) n |= uint32_t(data[i + 1]) << 8;
    if (i + 2 < size) n |= data[i + 2];
    out.push_back(tbl[(n >> 18) & 63]);
    out.push_back(tbl[(n >> 12) & 63]);
    out.push_back(i + 1 < size ? tbl[(n >> 6) & 63] : '=');
    out.push_back(i + 2 < size ? tbl[n & 63] : '=');
  }
  return out;
}

}  // namespace eng
