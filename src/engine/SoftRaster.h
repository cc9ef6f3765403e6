// A small triangle rasteriser for the headless (software) path: sub-pixel vertex positions
// (1/256 px fixed point, top-left fill rule, so shared edges neither gap nor overlap),
// Gouraud colours, bilinear texture sampling, normal and additive blending, and a clip
// rectangle, into an 8-bit RGBA framebuffer.
//
// SDL's own software renderer cuts vertex positions to whole pixels, which turns the 1 px
// alpha ramps of anti-aliased edges into steps; drawing here keeps headless frames as smooth
// as a GPU draws them.
//
// A frame can also be queued and drawn at once on several threads: the frame is cut into bands
// of rows, each band drawn by one thread through the whole queue in order, so every pixel sees
// the same draws in the same order and the pixels are exactly those of a one-thread draw.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/RasterWorkers.h"

namespace eng {

/// Texels a draw samples: a w x h px picture whose rows lie `stride` px apart, so a sprite
/// inside a shared page samples exactly as its own picture (edges clamp to the sprite). Four
/// bytes a texel (RGBA), or one (coverage: white with that alpha).
struct RasterTexture {
  const uint8_t* px = nullptr;
  int w = 0, h = 0, stride = 0;
  int channels = 4;
};

/// From index `first` of a draw's indices on (a multiple of 3), its triangles sample `tex`.
struct RasterRun {
  size_t first = 0;
  RasterTexture tex;
};

/// Laid out like SDL_Vertex: position (px), colour (0..255), texture coordinate (0..1).
struct RasterVertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

class SoftRaster {
 public:
  /// Starts a frame of w x h px filled with the colour (0..255 channels).
  void begin(int w, int h, uint8_t r, uint8_t g, uint8_t b);
  /// Indexed triangles, textured by `runs` in order (none: vertex colours only; the first run
  /// starts at index 0). `clip` is x0, y0, x1, y1 in px (exclusive end) or null for the whole
  /// frame.
  void draw(const RasterVertex* verts, const int* indices, size_t index_count,
            const RasterRun* runs, size_t run_count, bool additive, const int* clip);
  /// Starts a queued frame: like begin(), but the clear and every queue() waits for finish().
  /// With `target` (RGBA rows `pitch` bytes apart, at least w x h px) the frame is drawn there
  /// instead of into a buffer of our own (pixels() is then empty).
  void begin_queued(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t* target = nullptr,
                    int pitch = 0);
  /// Queues a draw of a queued frame. The arrays (and the texels) must stay alive and unchanged
  /// until finish().
  void queue(const RasterVertex* verts, const int* indices, size_t index_count,
             const RasterRun* runs, size_t run_count, bool additive, const int* clip);
  /// Draws the queued frame (clear, then every queued draw in order) on the threads.
  void finish();
  /// Threads a queued frame is drawn on (1 = on the caller alone; 0 = one per core, at most 16).
  void set_threads(int n) { threads_ = n; }
  /// The threads the next finish() uses.
  int threads() const;
  /// The frame drawn into our own buffer: RGBA bytes, row by row.
  const std::vector<uint8_t>& pixels() const { return px_; }
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  void _triangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                 const RasterTexture* tex, bool additive, int cx0, int cy0, int cx1, int cy1);
  // One queued draw, its clip already cut to the frame.
  struct Queued {
    const RasterVertex* verts;
    const int* indices;
    size_t n;
    const RasterRun* runs;
    size_t run_count;
    bool additive;
    int clip[4];
    // Where its groups' row bounds start in `group_rows_`, and the rows of the whole draw.
    size_t group0 = 0;
    float y_lo = 0, y_hi = 0;
  };
  // Triangles of a queued draw are looked at in groups of this many by a band: a group whose
  // vertices all lie above or below the band is passed over whole.
  static constexpr size_t GROUP = 16;
  // Bands a frame is cut into per thread (taken in turn, so a band full of work does not hold
  // up the rest).
  static constexpr int BANDS_PER_THREAD = 8;
  // Fills the groups' row bounds (lowest and highest vertex y) of queued draw `qi`.
  void _bound_groups(size_t qi);
  // Clears rows [y0, y1) and draws the queue into them.
  void _band(int y0, int y1);
  // Draws one queued draw's triangles into rows [cy0, cy1); `groups` (or null) are its groups'
  // row bounds.
  void _draw_rows(const Queued& q, int cy0, int cy1, const float* groups);
  // Cuts a clip to the frame (false when nothing is left).
  bool _frame_clip(const int* clip, int out[4]) const;
  int w_ = 0, h_ = 0;
  int threads_ = 0;
  uint8_t clear_[3] = {0, 0, 0};
  std::vector<Queued> queue_;
  std::vector<float> group_rows_;  // two a group: lowest and highest vertex y
  // Per queued draw: 0 its groups are not bounded yet, 1 a band is bounding them, 2 bounded.
  std::unique_ptr<std::atomic<uint8_t>[]> bounded_;
  size_t bounded_size_ = 0;
  RasterWorkers workers_;
  std::vector<uint8_t> px_;
  uint8_t* out_ = nullptr;  // the frame being drawn: px_ or the caller's target
  size_t pitch_ = 0;        // bytes from one row of out_ to the next
};

}  // namespace eng
