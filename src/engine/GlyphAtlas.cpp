#include "engine/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cstring>

#include "engine/FontImpl.h"
#include "engine/Texture.h"

namespace eng {

namespace {

/// Largest glyph bitmap edge accepted, px (240 px text with a 28 px outline at 4x
/// oversampling stays well below it).
constexpr int MAX_GLYPH_EDGE = 4096;

struct Coverage {
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  int left = 0, top = 0;  // FreeType's: top is the distance from the baseline up to row 0
};

/// Renders a loaded outline glyph copy into 8-bit coverage; consumes `g`.
bool to_coverage(FT_Glyph g, Coverage& out) {
  if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
    FT_Done_Glyph(g);
    return false;
  }
  auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
  const FT_Bitmap& bm = bg->bitmap;
  out.w = static_cast<int>(bm.width);
  out.h = static_cast<int>(bm.rows);
  out.left = bg->left;
  out.top = bg->top;
  if (out.w > MAX_GLYPH_EDGE || out.h > MAX_GLYPH_EDGE) {
    FT_Done_Glyph(g);
    return false;
  }
  out.px.assign(static_cast<size_t>(out.w) * out.h, 0);
  for (int y = 0; y < out.h; ++y) {
    const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    uint8_t* dst = &out.px[static_cast<size_t>(y) * out.w];
    if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
      if (bm.num_grays == 256) {
        std::memcpy(dst, row, static_cast<size_t>(out.w));
      } else {
        int maxv = std::max(1, bm.num_grays - 1);
        for (int x = 0; x < out.w; ++x) dst[x] = static_cast<uint8_t>(row[x] * 255 / maxv);
      }
    } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
      for (int x = 0; x < out.w; ++x) dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    }
  }
  FT_Done_Glyph(g);
  return true;
}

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

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
  uint64_t a = (uint64_t(k.font) << 32) | k.glyph;
  uint64_t b = (uint64_t(k.size) << 32) | k.outline;
  uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
  h ^= h >> 29;
  return static_cast<size_t>(h * 0xBF58476D1CE4E5B9ull);
}

GlyphAtlas::GlyphAtlas() {
  if (FT_Library lib = freetype_library()) FT_Stroker_New(lib, &stroker_);
}

GlyphAtlas::~GlyphAtlas() {
  if (stroker_) FT_Stroker_Done(stroker_);
}

GlyphAtlas& GlyphAtlas::shared() {
  // Never destroyed: textures and faces may be released by other statics after main returns.
  static GlyphAtlas* atlas = new GlyphAtlas();
  return *atlas;
}

void GlyphAtlas::reset(int page_size, int max_pages) {
  map_.clear();
  pages_.clear();
  page_size_ = std::clamp(page_size, 32, 4096);
  max_pages_ = std::max(1, max_pages);
  evictions_ = 0;
  rasterised_ = 0;
}

bool GlyphAtlas::owns_page(const Texture* page) const {
  for (const auto& p : pages_)
    if (p.tex.get() == page) return true;
  return false;
}

bool GlyphAtlas::_rasterise(FontImpl* font, uint32_t glyph, long size_26_6, long outline_26_6,
                            int phase, std::vector<uint8_t>& coverage, int& w, int& h, int& left,
                            int& top) {
  if (!font || !font->face || !font->set_ft_size(size_26_6)) return false;
  FT_Face face = font->face;
  // Light hinting snaps only vertical features, so bitmaps match the unhinted advances that
  // shaping uses; embedded bitmaps are skipped so every size comes from the outlines.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 &&
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
    return false;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  if (phase > 0) FT_Outline_Translate(&face->glyph->outline, phase * 64 / SUBPIXEL_STEPS, 0);
  FT_Glyph base = nullptr;
  if (FT_Get_Glyph(face->glyph, &base) != 0) return false;

  Coverage fill;
  FT_Glyph fill_g = nullptr;
  bool ok = FT_Glyph_Copy(base, &fill_g) == 0 && to_coverage(fill_g, fill);
  Coverage result;
  if (ok && outline_26_6 > 0 && stroker_) {
    // The outline glyph is the fill grown by the radius: the union of the fill and a stroke
    // of both borders. Taking the union (instead of the stroke's outside border alone) stays
    // solid where a thick stroke closes a counter.
    Coverage ring;
    FT_Glyph st = nullptr;
    FT_Stroker_Set(stroker_, outline_26_6, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    bool stroked = false;
    if (FT_Glyph_Copy(base, &st) == 0) {
      if (FT_Glyph_Stroke(&st, stroker_, 1) == 0)
        stroked = to_coverage(st, ring);  // consumes st
      else
        FT_Done_Glyph(st);
    }
    if (stroked) {
      if (fill.w == 0 || fill.h == 0) {
        result = std::move(ring);
      } else if (ring.w == 0 || ring.h == 0) {
        result = std::move(fill);
      } else {
        int x0 = std::min(fill.left, ring.left);
        int x1 = std::max(fill.left + fill.w, ring.left + ring.w);
        int t = std::max(fill.top, ring.top);
        int b = std::min(fill.top - fill.h, ring.top - ring.h);
        result.w = x1 - x0;
        result.h = t - b;
        result.left = x0;
        result.top = t;
        result.px.assign(static_cast<size_t>(result.w) * result.h, 0);
        for (const Coverage* c : {&fill, &ring}) {
          int ox = c->left - x0, oy = t - c->top;
          for (int y = 0; y < c->h; ++y) {
            uint8_t* dst = &result.px[static_cast<size_t>(y + oy) * result.w + ox];
            const uint8_t* src = &c->px[static_cast<size_t>(y) * c->w];
            for (int x = 0; x < c->w; ++x) dst[x] = std::max(dst[x], src[x]);
          }
        }
      }
    } else {
      ok = false;
    }
  } else {
    result = std::move(fill);
  }
  FT_Done_Glyph(base);
  if (!ok) return false;
  coverage = std::move(result.px);
  w = result.w;
  h = result.h;
  left = result.left;
  top = -result.top;
  return true;
}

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

void GlyphAtlas::_new_page(Page& p, int size) {
  // White everywhere: filtering at glyph edges then blends towards transparent white, never
  // towards black, so scaled text gets no dark fringe.
  p.tex = std::make_shared<Texture>(Image(size, size, Color(1, 1, 1, 0)));
  p.size = size;
  p.next_y = 0;
  p.shelves.clear();
  p.keys.clear();
  p.last_used = tick_;
}

bool GlyphAtlas::_place_in(Page& p, int w, int h, int& x, int& y) {
  Shelf* best = nullptr;
  for (auto& s : p.shelves) {
    if (s.height < h || s.x + w > p.size) continue;
    // Do not put small glyphs on much taller shelves while a new shelf still fits.
    if (s.height > h * 2 + 4 && p.next_y + h <= p.size) continue;
    if (!best || s.height < best->height) best = &s;
  }
  if (!best) {
    if (p.next_y + h > p.size || w > p.size) return false;
    p.shelves.push_back({p.next_y, h, 0});
    p.next_y += h;
    best = &p.shelves.back();
  }
  x = best->x;
  y = best->y;
  best->x += w;
  return true;
}

bool GlyphAtlas::_place(int w, int h, int& page, int& x, int& y) {
  // Newest pages first: older ones are usually full.
  for (int i = static_cast<int>(pages_.size()) - 1; i >= 0; --i) {
    if (_place_in(pages_[i], w, h, x, y)) {
      page = i;
      return true;
    }
  }
  int need = page_size_;
  while (need < w || need < h) need *= 2;
  if (need > MAX_GLYPH_EDGE * 2) return false;
  if (static_cast<int>(pages_.size()) < max_pages_) {
    pages_.emplace_back();
    _new_page(pages_.back(), need);
    page = static_cast<int>(pages_.size()) - 1;
  } else {
    // Full: replace the page used least recently. Its texture lives on in draw lists that
    // still hold it; its glyphs are rasterised again on their next request.
    page = 0;
    for (int i = 1; i < static_cast<int>(pages_.size()); ++i)
      if (pages_[i].last_used < pages_[page].last_used) page = i;
    for (const Key& k : pages_[page].keys) map_.erase(k);
    _new_page(pages_[page], need);
    ++evictions_;
  }
  return _place_in(pages_[page], w, h, x, y);
}

AtlasGlyph GlyphAtlas::get(FontImpl* font, uint32_t glyph, long size_26_6, long outline_26_6,
                           int phase, bool silhouette) {
  if (!font || size_26_6 <= 0) return {};
  ++tick_;
  phase = std::clamp(phase, 0, SUBPIXEL_STEPS - 1);
  long outline = std::clamp(outline_26_6, 0L, 1L << 24);
  // A colour face keeps its colour image and its silhouettes apart by the glyph id's top bit
  // (glyph ids stay below 65536); it has no sub-pixel variants.
  uint32_t key_glyph = glyph;
  if (font->color) {
    phase = 0;
    if (silhouette || outline > 0) key_glyph |= 0x80000000u;
  }
  Key key{font->uid, key_glyph, static_cast<uint32_t>(size_26_6),
          static_cast<uint32_t>(outline << 2 | phase)};
  auto it = map_.find(key);
  if (it != map_.end()) {
    if (it->second.page >= 0) pages_[it->second.page].last_used = tick_;
    return it->second.glyph;
  }
  std::vector<uint8_t> cov;
  int w = 0, h = 0, left = 0, top = 0;
  bool rgba = false;
  Entry e;
  ++rasterised_;
  bool ok = font->color ? _rasterise_color(font, glyph, size_26_6, outline, silhouette, cov, rgba,
                                           w, h, left, top)
                        : _rasterise(font, glyph, size_26_6, outline, phase, cov, w, h, left, top);
  if (ok && w > 0 && h > 0) {
    int page = -1, x = 0, y = 0;
    if (_place(w + 2 * PADDING, h + 2 * PADDING, page, x, y)) {
      Page& p = pages_[page];
      Image& img = p.tex->edit_image();
      std::vector<uint8_t>& px = img.bytes();
      int iw = img.width();
      for (int row = 0; row < h; ++row) {
        uint8_t* dst = &px[(static_cast<size_t>(y + PADDING + row) * iw + x + PADDING) * 4];
        if (rgba) {
          std::memcpy(dst, &cov[static_cast<size_t>(row) * w * 4], static_cast<size_t>(w) * 4);
          continue;
        }
        const uint8_t* src = &cov[static_cast<size_t>(row) * w];
        for (int col = 0; col < w; ++col) dst[col * 4 + 3] = src[col];
      }
      e.page = page;
      e.glyph.color = rgba;
      e.glyph.page = p.tex;
      e.glyph.src = Rect2(x + PADDING, y + PADDING, w, h);
      p.keys.push_back(key);
      p.last_used = tick_;
    }
  }
  e.glyph.left = left;
  e.glyph.top = top;
  e.glyph.width = e.glyph.page ? w : 0;
  e.glyph.height = e.glyph.page ? h : 0;
  return map_.emplace(key, std::move(e)).first->second.glyph;
}

}  // namespace eng
