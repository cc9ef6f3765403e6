#include "engine/SoftRaster.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>

namespace eng {

namespace {

constexpr int64_t SUB = 256;  // fixed-point steps per pixel

int64_t floor_div(int64_t a, int64_t b) {  // b > 0
  int64_t q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return q;
}

int64_t ceil_div(int64_t a, int64_t b) {  // b > 0
  return -floor_div(-a, b);
}

struct Fx {
  int64_t x, y;
};

// Four floats (a pixel's channels) in one register. The arithmetic per lane is exactly the
// scalar arithmetic it stands for (the same operations in the same order), so a pixel comes out
// with the bytes the one-channel-at-a-time code gives.
using F4 = float __attribute__((vector_size(16)));
using I4 = int32_t __attribute__((vector_size(16)));

constexpr float K255 = 1.f / 255.f;

// Round to the nearest 1/SUB px, halves away from zero, as llround does: x * SUB is exact in a
// double and so is adding the half (a float has far fewer digits than a double).
inline int64_t to_sub(float x) {
  const double t = static_cast<double>(x) * SUB;
  return t >= 0 ? static_cast<int64_t>(t + 0.5) : -static_cast<int64_t>(0.5 - t);
}

inline F4 splat(float v) {
  return F4{v, v, v, v};
}

// Writes the 4-byte pixel `word` over `n` pixels from `d`, sixteen at a time.
inline void fill_px(uint8_t* d, int64_t n, uint32_t word) {
  uint32_t run[16];
  for (uint32_t& w : run) w = word;
  for (; n >= 16; n -= 16, d += sizeof run) std::memcpy(d, run, sizeof run);
  std::memcpy(d, run, static_cast<size_t>(n) * 4);
}

// Clamps to 0..255 and rounds each lane to a byte, as a clamp, + 0.5 and a cut to int do.
inline I4 to8(F4 v) {
  v = v < 0.f ? splat(0.f) : v;
  v = v > 255.f ? splat(255.f) : v;
  return __builtin_convertvector(v + 0.5f, I4);
}

inline F4 load4(const uint8_t* p) {
  return F4{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]),
            static_cast<float>(p[3])};
}

// Bilinear sample with clamped edges, premultiplied (0..1). Answers false, leaving `out`
// alone, when all four texels are fully transparent (the sample is then exactly zero).
inline bool sample(const RasterTexture& img, float u, float v, F4& out) {
  const int w = img.w, h = img.h;
  const uint8_t* p = img.px;
  const float fx = u * w - 0.5f, fy = v * h - 0.5f;
  // floor() for the values a texture coordinate takes (a huge or NaN one clamps to an edge).
  int x0 = fx > -1e9f && fx < 1e9f ? static_cast<int>(fx) : 0;
  int y0 = fy > -1e9f && fy < 1e9f ? static_cast<int>(fy) : 0;
  if (static_cast<float>(x0) > fx) --x0;
  if (static_cast<float>(y0) > fy) --y0;
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  const int xa = std::clamp(x0, 0, w - 1), xb = std::clamp(x0 + 1, 0, w - 1);
  const size_t ra = static_cast<size_t>(std::clamp(y0, 0, h - 1)) * img.stride,
               rb = static_cast<size_t>(std::clamp(y0 + 1, 0, h - 1)) * img.stride;
  const size_t at[4] = {ra + xa, ra + xb, rb + xa, rb + xb};
  // A coverage picture (one byte a texel) is white texels with the stored alpha.
  uint8_t white[4][4];
  const uint8_t* t[4];
  if (img.channels == 1) {
    for (int k = 0; k < 4; ++k) {
      white[k][0] = white[k][1] = white[k][2] = 255;
      white[k][3] = p[at[k]];
      t[k] = white[k];
    }
  } else {
    for (int k = 0; k < 4; ++k) t[k] = p + at[k] * 4;
  }
  if ((t[0][3] | t[1][3] | t[2][3] | t[3][3]) == 0) return false;
  const float wts[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
  F4 acc = splat(0.f);
  for (int k = 0; k < 4; ++k) {
    F4 c = load4(t[k]) * K255;
    const float a = c[3] * wts[k];
    c[3] = 1.f;
    acc += c * a;
  }
  out = acc;
  return true;
}

// Writes a premultiplied colour (0..1; alpha in lane 3) over a pixel.
inline void blend(uint8_t* d, F4 p, bool additive) {
  const F4 dst = load4(d);
  if (additive) {
    const I4 r = to8(dst + p * 255.f);
    d[0] = static_cast<uint8_t>(r[0]);
    d[1] = static_cast<uint8_t>(r[1]);
    d[2] = static_cast<uint8_t>(r[2]);
    return;
  }
  const I4 r = to8(p * 255.f + dst * (1.f - p[3]));
  d[0] = static_cast<uint8_t>(r[0]);
  d[1] = static_cast<uint8_t>(r[1]);
  d[2] = static_cast<uint8_t>(r[2]);
  d[3] = static_cast<uint8_t>(r[3]);
}

// A run of `n` pixels under one premultiplied colour, byte for byte as blend() on each.
void steady_span(uint8_t* d, int64_t n, F4 p, bool additive) {
  if (p[3] <= 0) return;  // covers nothing, adds nothing
  const F4 p255 = p * 255.f;
  if (additive) {
    for (int64_t i = 0; i < n; ++i, d += 4) {
      const I4 r = to8(load4(d) + p255);
      d[0] = static_cast<uint8_t>(r[0]);
      d[1] = static_cast<uint8_t>(r[1]);
      d[2] = static_cast<uint8_t>(r[2]);
    }
    return;
  }
  const float k = 1.f - p[3];
  if (k == 0) {
    // Opaque: what is beneath weighs exactly nothing, so every pixel gets the same bytes.
    const I4 r = to8(p255 + splat(0.f));
    const uint8_t c[4] = {static_cast<uint8_t>(r[0]), static_cast<uint8_t>(r[1]),
                          static_cast<uint8_t>(r[2]), static_cast<uint8_t>(r[3])};
    uint32_t word;
    std::memcpy(&word, c, 4);
    fill_px(d, n, word);
    return;
  }
  for (int64_t i = 0; i < n; ++i, d += 4) {
    const I4 r = to8(p255 + load4(d) * k);
    d[0] = static_cast<uint8_t>(r[0]);
    d[1] = static_cast<uint8_t>(r[1]);
    d[2] = static_cast<uint8_t>(r[2]);
    d[3] = static_cast<uint8_t>(r[3]);
  }
}

}  // namespace

void SoftRaster::begin(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  w_ = std::max(0, w);
  h_ = std::max(0, h);
  px_.resize(static_cast<size_t>(w_) * h_ * 4);
  out_ = px_.data();
  pitch_ = static_cast<size_t>(w_) * 4;
  for (size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = r;
    px_[i + 1] = g;
    px_[i + 2] = b;
    px_[i + 3] = 255;
  }
}

bool SoftRaster::_frame_clip(const int* clip, int out[4]) const {
  out[0] = 0;
  out[1] = 0;
  out[2] = w_;
  out[3] = h_;
  if (clip) {
    out[0] = std::max(out[0], clip[0]);
    out[1] = std::max(out[1], clip[1]);
    out[2] = std::min(out[2], clip[2]);
    out[3] = std::min(out[3], clip[3]);
  }
  return out[2] > out[0] && out[3] > out[1];
}

void SoftRaster::draw(const RasterVertex* verts, const int* indices, size_t n,
                      const RasterRun* runs, size_t run_count, bool additive, const int* clip) {
  Queued q{verts, indices, n, runs, run_count, additive, {}};
  if (!_frame_clip(clip, q.clip)) return;
  _draw_rows(q, q.clip[1], q.clip[3], nullptr);
}

void SoftRaster::begin_queued(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t* target,
                              int pitch) {
  w_ = std::max(0, w);
  h_ = std::max(0, h);
  if (target && pitch >= w_ * 4) {
    std::vector<uint8_t>().swap(px_);  // no frame of our own while drawing into the target
    out_ = target;
    pitch_ = static_cast<size_t>(pitch);
  } else {
    px_.resize(static_cast<size_t>(w_) * h_ * 4);
    out_ = px_.data();
    pitch_ = static_cast<size_t>(w_) * 4;
  }
  clear_[0] = r;
  clear_[1] = g;
  clear_[2] = b;
  queue_.clear();
}

void SoftRaster::queue(const RasterVertex* verts, const int* indices, size_t n,
                       const RasterRun* runs, size_t run_count, bool additive, const int* clip) {
  Queued q{verts, indices, n, runs, run_count, additive, {}};
  if (!_frame_clip(clip, q.clip)) return;
  queue_.push_back(q);
}

int SoftRaster::threads() const {
  if (threads_ > 0) return std::min(threads_, 64);
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
}

void SoftRaster::_bound_groups(size_t qi) {
  Queued& q = queue_[qi];
  float* out = group_rows_.data() + 2 * q.group0;
  float lo_all = 1e30f, hi_all = -1e30f;
  const size_t tris = q.n / 3;
  for (size_t g = 0; g * GROUP < tris; ++g) {
    // A NaN y never wins a comparison, so it leaves the bounds alone (such a triangle draws
    // nothing anyway).
    float lo = 1e30f, hi = -1e30f;
    const size_t end = std::min(tris, (g + 1) * GROUP) * 3;
    for (size_t i = g * GROUP * 3; i < end; ++i) {
      const float y = q.verts[q.indices[i]].y;
      lo = y < lo ? y : lo;
      hi = y > hi ? y : hi;
    }
    out[2 * g] = lo;
    out[2 * g + 1] = hi;
    lo_all = std::min(lo_all, lo);
    hi_all = std::max(hi_all, hi);
  }
  q.y_lo = lo_all;
  q.y_hi = hi_all;
}

void SoftRaster::_band(int y0, int y1) {
  const uint8_t c[4] = {clear_[0], clear_[1], clear_[2], 255};
  uint32_t word;
  std::memcpy(&word, c, 4);
  for (int y = y0; y < y1; ++y) {
    uint8_t* p = out_ + static_cast<size_t>(y) * pitch_;
    fill_px(p, w_, word);
  }
  const bool grouped = !group_rows_.empty();
  const float fy0 = static_cast<float>(y0) - 1.f, fy1 = static_cast<float>(y1) + 1.f;
  for (size_t qi = 0; qi < queue_.size(); ++qi) {
    const Queued& q = queue_[qi];
    const int cy0 = std::max(q.clip[1], y0), cy1 = std::min(q.clip[3], y1);
    if (cy1 <= cy0) continue;
    const float* groups = nullptr;
    if (grouped) {
      // The first band to reach a draw bounds its groups; a band that finds another one at it
      // just looks at every triangle (the same pixels, only slower) rather than wait.
      uint8_t state = bounded_[qi].load(std::memory_order_acquire);
      if (state == 0 && bounded_[qi].compare_exchange_strong(state, 1, std::memory_order_acq_rel)) {
        _bound_groups(qi);
        bounded_[qi].store(2, std::memory_order_release);
        state = 2;
      }
      if (state == 2) {
        if (q.y_hi < fy0 || q.y_lo > fy1) continue;  // every vertex above or below the band
        groups = group_rows_.data() + 2 * q.group0;
      }
    }
    _draw_rows(q, cy0, cy1, groups);
  }
}

void SoftRaster::_draw_rows(const Queued& q, int cy0, int cy1, const float* groups) {
  // A triangle wholly above or below the rows (by more than its rounding could move it) is
  // passed over without setting it up, and so is a whole group of them.
  const float fy0 = static_cast<float>(cy0) - 1.f, fy1 = static_cast<float>(cy1) + 1.f;
  size_t run = 0;
  for (size_t i = 0; i + 2 < q.n; i += 3) {
    if (groups && (i / 3) % GROUP == 0) {
      const size_t g = i / 3 / GROUP;
      if (groups[2 * g + 1] < fy0 || groups[2 * g] > fy1) {
        i += 3 * (GROUP - 1);  // the loop steps over the group's last triangle
        continue;
      }
    }
    while (run + 1 < q.run_count && q.runs[run + 1].first <= i) ++run;
    const RasterTexture* tex = q.run_count ? &q.runs[run].tex : nullptr;
    if (tex && (!tex->px || tex->w <= 0 || tex->h <= 0)) continue;
    const RasterVertex& a = q.verts[q.indices[i]];
    const RasterVertex& b = q.verts[q.indices[i + 1]];
    const RasterVertex& c = q.verts[q.indices[i + 2]];
    if ((a.y < fy0 && b.y < fy0 && c.y < fy0) || (a.y > fy1 && b.y > fy1 && c.y > fy1)) continue;
    _triangle(a, b, c, tex, q.additive, q.clip[0], cy0, q.clip[2], cy1);
  }
}

void SoftRaster::finish() {
  if (h_ <= 0 || w_ <= 0) {
    queue_.clear();
    return;
  }
  const int n_threads = std::min(threads(), h_);
  group_rows_.clear();
  if (n_threads <= 1) {
    _band(0, h_);
    queue_.clear();
    return;
  }
  // Each band looks at every queued draw: the draws' groups are bounded once (by whichever
  // band reaches a draw first), so a band passes over what lies wholly outside it cheaply.
  size_t groups = 0;
  for (Queued& q : queue_) {
    q.group0 = groups;
    groups += (q.n / 3 + GROUP - 1) / GROUP;
  }
  group_rows_.resize(2 * std::max<size_t>(groups, 1));
  if (bounded_size_ < queue_.size()) {
    bounded_size_ = queue_.size() * 2;
    bounded_ = std::make_unique<std::atomic<uint8_t>[]>(bounded_size_);
  }
  for (size_t i = 0; i < queue_.size(); ++i) bounded_[i].store(0, std::memory_order_relaxed);
  // More bands than threads, taken in turn, so a band full of work does not hold up the rest.
  const int bands = std::min(h_, n_threads * BANDS_PER_THREAD);
  std::atomic<int> next{0};
  const std::function<void()> draw = [&] {
    for (int k; (k = next.fetch_add(1)) < bands;) _band(h_ * k / bands, h_ * (k + 1) / bands);
  };
  workers_.run(n_threads, draw);
  queue_.clear();
}

void SoftRaster::_triangle(const RasterVertex& va, const RasterVertex& vb0, const RasterVertex& vc0,
                           const RasterTexture* tex, bool additive, int cx0, int cy0, int cx1,
                           int cy1) {
  const RasterVertex* v[3] = {&va, &vb0, &vc0};
  Fx p[3];
  for (int i = 0; i < 3; ++i) {
    if (!(std::abs(v[i]->x) < 1e6f) || !(std::abs(v[i]->y) < 1e6f)) return;  // NaN or absurd
    p[i] = {to_sub(v[i]->x), to_sub(v[i]->y)};
  }
  auto edge = [](Fx a, Fx b, Fx c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  };
  int64_t area = edge(p[0], p[1], p[2]);
  if (area == 0) return;
  if (area < 0) {
    std::swap(p[1], p[2]);
    std::swap(v[1], v[2]);
    area = -area;
  }
  // Pixel bounds, cut to the clip.
  int64_t minx = std::min({p[0].x, p[1].x, p[2].x}), maxx = std::max({p[0].x, p[1].x, p[2].x});
  int64_t miny = std::min({p[0].y, p[1].y, p[2].y}), maxy = std::max({p[0].y, p[1].y, p[2].y});
  int x_lo = static_cast<int>(std::max<int64_t>(cx0, floor_div(minx, SUB)));
  int x_hi = static_cast<int>(std::min<int64_t>(cx1 - 1, floor_div(maxx, SUB)));
  int y_lo = static_cast<int>(std::max<int64_t>(cy0, floor_div(miny, SUB)));
  int y_hi = static_cast<int>(std::min<int64_t>(cy1 - 1, floor_div(maxy, SUB)));
  if (x_lo > x_hi || y_lo > y_hi) return;

  // Edge k runs from p[k] to p[(k+1)%3] and weighs the vertex opposite it, (k+2)%3.
  struct Edge {
    int64_t dx, dy;
    Fx o;
    int64_t bias;
  } e[3];
  for (int k = 0; k < 3; ++k) {
    Fx a = p[k], b = p[(k + 1) % 3];
    e[k].dx = b.x - a.x;
    e[k].dy = b.y - a.y;
    e[k].o = a;
    // Top-left rule: points exactly on an edge belong to one side only.
    bool owns = e[k].dy < 0 || (e[k].dy == 0 && e[k].dx > 0);
    e[k].bias = owns ? 0 : 1;
  }
  const float inv_area = 1.f / static_cast<float>(area);
  const bool uniform = !tex && va.r == vb0.r && va.g == vb0.g && va.b == vb0.b && va.a == vb0.a &&
                       va.r == vc0.r && va.g == vc0.g && va.b == vc0.b && va.a == vc0.a;
  if (uniform && va.a == 0) return;
  for (int y = y_lo; y <= y_hi; ++y) {
    const int64_t Y = int64_t(y) * SUB + SUB / 2;
    // E_k(x) = B_k + A_k * x for pixel column x; inside when E_k - bias_k >= 0.
    int64_t B[3], A[3];
    int64_t xs = x_lo, xe = x_hi;
    for (int k = 0; k < 3; ++k) {
      A[k] = -e[k].dy * SUB;
      B[k] = e[k].dx * (Y - e[k].o.y) - e[k].dy * (SUB / 2 - e[k].o.x);
      int64_t need = e[k].bias - B[k];  // A*x >= need
      if (A[k] > 0)
        xs = std::max(xs, ceil_div(need, A[k]));
      else if (A[k] < 0)
        xe = std::min(xe, floor_div(-need, -A[k]));
      else if (need > 0)
        xs = xe + 1;
    }
    if (xs > xe) continue;
    uint8_t* row = out_ + static_cast<size_t>(y) * pitch_;
    if (uniform) {
      if (va.a == 255 && !additive) {
        // Opaque: plain stores.
        const uint8_t c[4] = {va.r, va.g, va.b, 255};
        uint32_t word;
        std::memcpy(&word, c, 4);
        fill_px(row + xs * 4, xe - xs + 1, word);
        continue;
      }
      // Translucent: integer blend of the premultiplied colour.
      const uint32_t a8 = va.a, k = 255 - a8;
      const uint32_t pr8 = (va.r * a8 + 127) / 255, pg8 = (va.g * a8 + 127) / 255,
                     pb8 = (va.b * a8 + 127) / 255;
      for (int64_t x = xs; x <= xe; ++x) {
        uint8_t* d = row + x * 4;
        if (additive) {
          d[0] = static_cast<uint8_t>(std::min<uint32_t>(255, d[0] + pr8));
          d[1] = static_cast<uint8_t>(std::min<uint32_t>(255, d[1] + pg8));
          d[2] = static_cast<uint8_t>(std::min<uint32_t>(255, d[2] + pb8));
        } else {
          d[0] = static_cast<uint8_t>(pr8 + (d[0] * k + 127) / 255);
          d[1] = static_cast<uint8_t>(pg8 + (d[1] * k + 127) / 255);
          d[2] = static_cast<uint8_t>(pb8 + (d[2] * k + 127) / 255);
          d[3] = static_cast<uint8_t>(a8 + (d[3] * k + 127) / 255);
        }
      }
      continue;
    }
    // Attributes are linear along the row: their value at the span's start and their step.
    const float w2s = static_cast<float>(B[0] + A[0] * xs) * inv_area;
    const float w0s = static_cast<float>(B[1] + A[1] * xs) * inv_area;
    const float w1s = static_cast<float>(B[2] + A[2] * xs) * inv_area;
    const float d2 = static_cast<float>(A[0]) * inv_area, d0 = static_cast<float>(A[1]) * inv_area,
                d1 = static_cast<float>(A[2]) * inv_area;
    auto lin = [&](float a0, float a1, float a2, float& at, float& step) {
      at = w0s * a0 + w1s * a1 + w2s * a2;
      step = d0 * a0 + d1 * a1 + d2 * a2;
    };
    // Colour (lanes 0..2, lane 3 a steady 1) and alpha walk along the row by their steps.
    F4 rgb{0, 0, 0, 1}, rgb_step{0, 0, 0, 0};
    float ca, sa, cu = 0, su = 0, cv = 0, sv = 0;
    lin(v[0]->r * K255, v[1]->r * K255, v[2]->r * K255, rgb[0], rgb_step[0]);
    lin(v[0]->g * K255, v[1]->g * K255, v[2]->g * K255, rgb[1], rgb_step[1]);
    lin(v[0]->b * K255, v[1]->b * K255, v[2]->b * K255, rgb[2], rgb_step[2]);
    lin(v[0]->a * K255, v[1]->a * K255, v[2]->a * K255, ca, sa);
    uint8_t* d = row + xs * 4;
    if (tex) {
      lin(v[0]->u, v[1]->u, v[2]->u, cu, su);
      lin(v[0]->v, v[1]->v, v[2]->v, cv, sv);
      for (int64_t x = xs; x <= xe; ++x, d += 4, rgb += rgb_step, ca += sa, cu += su, cv += sv) {
        const float a = std::clamp(ca, 0.f, 1.f);
        F4 t;
        if (a <= 0 || !sample(*tex, cu, cv, t)) continue;  // adds or covers nothing
        const F4 p = t * rgb * a;
        if (p[3] <= 0 && !additive) continue;
        blend(d, p, additive);
      }
      continue;
    }
    if (rgb_step[0] == 0 && rgb_step[1] == 0 && rgb_step[2] == 0 && sa == 0) {
      // One colour along the whole row (a vertical gradient): the same colour on every pixel.
      steady_span(d, xe - xs + 1, rgb * std::clamp(ca, 0.f, 1.f), additive);
      continue;
    }
    for (int64_t x = xs; x <= xe; ++x, d += 4, rgb += rgb_step, ca += sa) {
      const float a = std::clamp(ca, 0.f, 1.f);
      if (a <= 0) continue;  // pa = 0: covers nothing, adds nothing
      blend(d, rgb * a, additive);
    }
  }
}

}  // namespace eng
