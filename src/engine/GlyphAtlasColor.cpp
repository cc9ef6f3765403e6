// Colour glyphs for the shared atlas: a colour face's strike bitmap scaled to the size asked
// (a tent filter over premultiplied colour), and its silhouette grown by an outline's radius
// with an exact distance transform, so outlines and shadows hug the emoji's shape.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/FontImpl.h"
#include "engine/GlyphAtlas.h"

namespace eng {

namespace {

constexpr int MAX_GLYPH_EDGE = GlyphAtlas::MAX_GLYPH_EDGE;

struct Coverage {
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  int left = 0, top = 0;  // FreeType's: top is the distance from the baseline up to row 0
};

/// Resamples premultiplied RGBA floats (sw x sh) to dw x dh with a separable tent filter as
/// wide as one output px (so shrinking averages every source px it covers, and growing
/// interpolates linearly).
std::vector<float> resample(const std::vector<float>& src, int sw, int sh, int dw, int dh) {
  struct Tap {
    int j0 = 0;
    std::vector<float> w;
  };
  auto taps = [](int n_src, int n_dst) {
    std::vector<Tap> out(n_dst);
    const double scale = double(n_dst) / n_src;  // output px per source px
    const double radius = std::max(1.0, 1.0 / scale);
    for (int i = 0; i < n_dst; ++i) {
      double c = (i + 0.5) / scale - 0.5;
      int j0 = std::max(0, static_cast<int>(std::ceil(c - radius)));
      int j1 = std::min(n_src - 1, static_cast<int>(std::floor(c + radius)));
      Tap& t = out[i];
      t.j0 = j0;
      double sum = 0;
      for (int j = j0; j <= j1; ++j) {
        double w = std::max(0.0, 1.0 - std::abs(j - c) / radius);
        t.w.push_back(static_cast<float>(w));
        sum += w;
      }
      if (sum <= 0) {
        t.j0 = std::clamp(static_cast<int>(std::lround(c)), 0, n_src - 1);
        t.w.assign(1, 1.0f);
      } else {
        for (float& w : t.w) w = static_cast<float>(w / sum);
      }
    }
    return out;
  };
  const std::vector<Tap> tx = taps(sw, dw), ty = taps(sh, dh);
  std::vector<float> mid(static_cast<size_t>(dw) * sh * 4, 0.0f);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < dw; ++x) {
      float* d = &mid[(static_cast<size_t>(y) * dw + x) * 4];
      const Tap& t = tx[x];
      for (size_t k = 0; k < t.w.size(); ++k) {
        const float* p = &src[(static_cast<size_t>(y) * sw + t.j0 + k) * 4];
        for (int c = 0; c < 4; ++c) d[c] += t.w[k] * p[c];
      }
    }
  std::vector<float> out(static_cast<size_t>(dw) * dh * 4, 0.0f);
  for (int y = 0; y < dh; ++y) {
    const Tap& t = ty[y];
    for (size_t k = 0; k < t.w.size(); ++k) {
      const float* row = &mid[static_cast<size_t>(t.j0 + k) * dw * 4];
      float* d = &out[static_cast<size_t>(y) * dw * 4];
      for (int i = 0; i < dw * 4; ++i) d[i] += t.w[k] * row[i];
    }
  }
  return out;
}

/// Squared distance transform of one row or column (Felzenszwalb and Huttenlocher): d[q] =
/// min over p of (q - p)^2 + f[p]. v and z are scratch of n and n + 1 entries.
void distance_1d(const float* f, int n, float* d, int* v, float* z) {
  constexpr float INF = 1e20f;
  int k = 0;
  v[0] = 0;
  z[0] = -INF;
  z[1] = INF;
  for (int q = 1; q < n; ++q) {
    float s = ((f[q] + float(q) * q) - (f[v[k]] + float(v[k]) * v[k])) / (2.0f * q - 2.0f * v[k]);
    while (s <= z[k]) {
      --k;
      s = ((f[q] + float(q) * q) - (f[v[k]] + float(v[k]) * v[k])) / (2.0f * q - 2.0f * v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = INF;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    d[q] = float(q - v[k]) * float(q - v[k]) + f[v[k]];
  }
}

/// Grows a coverage image by `radius` px on every side: the result (w + 2 pad) x (h + 2 pad)
/// holds the image's own coverage and, around it, a band that fades out over one px at
/// `radius` past the silhouette's edge (where coverage crosses one half).
Coverage dilate(const Coverage& in, double radius) {
  const int pad = static_cast<int>(std::ceil(radius)) + 1;
  Coverage out;
  out.w = in.w + 2 * pad;
  out.h = in.h + 2 * pad;
  out.left = in.left - pad;
  out.top = in.top + pad;
  const int W = out.w, H = out.h;
  constexpr float INF = 1e20f;
  std::vector<float> f(static_cast<size_t>(W) * H, INF);
  for (int y = 0; y < in.h; ++y)
    for (int x = 0; x < in.w; ++x)
      if (in.px[static_cast<size_t>(y) * in.w + x] >= 128)
        f[static_cast<size_t>(y + pad) * W + x + pad] = 0;
  const int n = std::max(W, H);
  std::vector<float> line(n), dist(n), z(n + 1);
  std::vector<int> v(n);
  for (int x = 0; x < W; ++x) {
    for (int y = 0; y < H; ++y) line[y] = f[static_cast<size_t>(y) * W + x];
    distance_1d(line.data(), H, dist.data(), v.data(), z.data());
    for (int y = 0; y < H; ++y) f[static_cast<size_t>(y) * W + x] = dist[y];
  }
  for (int y = 0; y < H; ++y) {
    distance_1d(&f[static_cast<size_t>(y) * W], W, dist.data(), v.data(), z.data());
    std::copy(dist.begin(), dist.begin() + W, f.begin() + static_cast<ptrdiff_t>(y) * W);
  }
  out.px.assign(static_cast<size_t>(W) * H, 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // The edge lies about half a px past the centre of the nearest inside px.
      double d = std::sqrt(static_cast<double>(f[static_cast<size_t>(y) * W + x]));
      double c = std::clamp(radius + 1.0 - d, 0.0, 1.0);
      int own = 0;
      int ix = x - pad, iy = y - pad;
      if (ix >= 0 && iy >= 0 && ix < in.w && iy < in.h)
        own = in.px[static_cast<size_t>(iy) * in.w + ix];
      out.px[static_cast<size_t>(y) * W + x] =
          static_cast<uint8_t>(std::max<int>(own, static_cast<int>(std::lround(c * 255))));
    }
  return out;
}

}  // namespace

bool GlyphAtlas::_rasterise_color(FontImpl* font, uint32_t glyph, long size_26_6, long outline_26_6,
                                  bool silhouette, std::vector<uint8_t>& px, bool& rgba, int& w,
                                  int& h, int& left, int& top) {
  if (!font || !font->face || !font->set_ft_size(size_26_6) || !(font->strike_ppem > 0))
    return false;
  FT_Face face = font->face;
  if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP) return false;
  const FT_Bitmap& bm = slot->bitmap;
  const int sw = static_cast<int>(bm.width), sh = static_cast<int>(bm.rows);
  if (sw <= 0 || sh <= 0) {
    w = h = 0;
    left = top = 0;
    return true;  // no ink (a space)
  }
  if (sw > MAX_GLYPH_EDGE || sh > MAX_GLYPH_EDGE) return false;
  // The strike's pixels as premultiplied RGBA floats (FreeType's BGRA is premultiplied; a
  // greyscale or mono strike is white coverage).
  std::vector<float> src(static_cast<size_t>(sw) * sh * 4, 0.0f);
  for (int y = 0; y < sh; ++y) {
    const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    float* d = &src[static_cast<size_t>(y) * sw * 4];
    for (int x = 0; x < sw; ++x, d += 4) {
      if (bm.pixel_mode == FT_PIXEL_MODE_BGRA) {
        d[0] = row[x * 4 + 2] / 255.0f;
        d[1] = row[x * 4 + 1] / 255.0f;
        d[2] = row[x * 4 + 0] / 255.0f;
        d[3] = row[x * 4 + 3] / 255.0f;
      } else {
        float a = 0;
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
          a = row[x] / float(std::max(1, bm.num_grays - 1));
        else if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
          a = (row[x >> 3] & (0x80 >> (x & 7))) ? 1.0f : 0.0f;
        d[0] = d[1] = d[2] = d[3] = a;
      }
    }
  }
  const double scale = (size_26_6 / 64.0) / font->strike_ppem;
  const int dw = std::clamp(static_cast<int>(std::lround(sw * scale)), 1, MAX_GLYPH_EDGE);
  const int dh = std::clamp(static_cast<int>(std::lround(sh * scale)), 1, MAX_GLYPH_EDGE);
  std::vector<float> img = resample(src, sw, sh, dw, dh);
  const int dleft = static_cast<int>(std::lround(slot->bitmap_left * scale));
  const int dtop = static_cast<int>(std::lround(slot->bitmap_top * scale));

  if (!silhouette && outline_26_6 <= 0) {
    // Straight alpha with a clear one-px border; clear px take the colour of their inked
    // neighbours, so filtering at the edges never pulls in white or black.
    rgba = true;
    w = dw + 2;
    h = dh + 2;
    left = dleft - 1;
    top = -(dtop + 1);
    px.assign(static_cast<size_t>(w) * h * 4, 0);
    auto at = [&](int x, int y) -> const float* {
      return &img[(static_cast<size_t>(y) * dw + x) * 4];
    };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t* d = &px[(static_cast<size_t>(y) * w + x) * 4];
        int ix = x - 1, iy = y - 1;
        float a = (ix >= 0 && iy >= 0 && ix < dw && iy < dh) ? at(ix, iy)[3] : 0.0f;
        if (a > 1.0f / 512) {
          const float* p = at(ix, iy);
          for (int c = 0; c < 3; ++c)
            d[c] = static_cast<uint8_t>(std::lround(std::clamp(p[c] / a, 0.0f, 1.0f) * 255));
          d[3] = static_cast<uint8_t>(std::lround(std::min(a, 1.0f) * 255));
          continue;
        }
        float sum[3] = {0, 0, 0}, wsum = 0;
        for (int ny = iy - 1; ny <= iy + 1; ++ny)
          for (int nx = ix - 1; nx <= ix + 1; ++nx) {
            if (nx < 0 || ny < 0 || nx >= dw || ny >= dh) continue;
            const float* p = at(nx, ny);
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            wsum += p[3];
          }
        for (int c = 0; c < 3; ++c)
          d[c] =
              wsum > 1.0f / 512
                  ? static_cast<uint8_t>(std::lround(std::clamp(sum[c] / wsum, 0.0f, 1.0f) * 255))
                  : 255;
        d[3] = 0;
      }
    return true;
  }

  // The silhouette: the alpha as coverage, grown by the outline's radius.
  rgba = false;
  Coverage cov;
  cov.w = dw;
  cov.h = dh;
  cov.left = dleft;
  cov.top = dtop;
  cov.px.resize(static_cast<size_t>(dw) * dh);
  for (size_t i = 0; i < cov.px.size(); ++i)
    cov.px[i] = static_cast<uint8_t>(std::lround(std::clamp(img[i * 4 + 3], 0.0f, 1.0f) * 255));
  if (outline_26_6 > 0) cov = dilate(cov, outline_26_6 / 64.0);
  px = std::move(cov.px);
  w = cov.w;
  h = cov.h;
  left = cov.left;
  top = -cov.top;
  return true;
}

}  // namespace eng
