#include "engine/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/Font.h"
#include "engine/FontImpl.h"
#include "engine/Texture.h"

namespace eng {

namespace {

constexpr int MAX_GLYPH_EDGE = GlyphAtlas::MAX_GLYPH_EDGE;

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
  _drop_last_stroke();
  if (stroker_) FT_Stroker_Done(stroker_);
}

void GlyphAtlas::_drop_last_stroke() {
  if (last_stroke_) FT_Done_Glyph(last_stroke_);
  last_stroke_ = nullptr;
}

void GlyphAtlas::set_reuse_strokes(bool on) {
  reuse_strokes_ = on;
  _drop_last_stroke();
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
  rasterise_us_ = 0;
  warmed_.clear();
  warm_queue_.clear();
  _drop_last_stroke();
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
  // The sub-pixel phase shifts the outline right by a quarter pixel (16 units of 1/64 px).
  FT_Vector shift{phase * 64 / SUBPIXEL_STEPS, 0};
  const bool reuse = reuse_strokes_ && outline_26_6 > 0;
  if (phase > 0 && !reuse) FT_Outline_Translate(&face->glyph->outline, shift.x, 0);
  FT_Glyph base = nullptr;
  if (FT_Get_Glyph(face->glyph, &base) != 0) return false;

  Coverage fill;
  FT_Glyph fill_g = nullptr;
  bool ok = FT_Glyph_Copy(base, &fill_g) == 0;
  if (ok && reuse && phase > 0) FT_Glyph_Transform(fill_g, nullptr, &shift);
  ok = ok && to_coverage(fill_g, fill);
  Coverage result;
  if (ok && outline_26_6 > 0 && stroker_) {
    // The outline glyph is the fill grown by the radius: the union of the fill and a stroke
    // of both borders. Taking the union (instead of the stroke's outside border alone) stays
    // solid where a thick stroke closes a counter.
    Coverage ring;
    FT_Glyph st = nullptr;
    bool stroked = false;
    if (reuse) {
      // Stroking is most of an outlined glyph's cost, and the stroker's sums and halvings keep
      // a shift by whole 1/64 px units exact: so a glyph's phases share one stroke of the
      // unshifted outline, each moved to its phase afterwards (the same pixels as stroking
      // each shifted outline, which reuse_strokes(false) still does). Warming a counter asks
      // for a glyph's phases one after another, so the last stroke is the one kept.
      const StrokeKey sk{font->uid, glyph, size_26_6, outline_26_6};
      if (!last_stroke_ || !(last_stroke_key_ == sk)) {
        if (last_stroke_) FT_Done_Glyph(last_stroke_);
        last_stroke_ = nullptr;
        FT_Glyph fresh = nullptr;
        FT_Stroker_Set(stroker_, outline_26_6, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        if (FT_Glyph_Copy(base, &fresh) == 0) {
          if (FT_Glyph_Stroke(&fresh, stroker_, 1) == 0) {
            last_stroke_ = fresh;
            last_stroke_key_ = sk;
          } else {
            FT_Done_Glyph(fresh);
          }
        }
      }
      if (last_stroke_ && FT_Glyph_Copy(last_stroke_, &st) == 0) {
        if (phase > 0) FT_Glyph_Transform(st, nullptr, &shift);
        stroked = to_coverage(st, ring);  // consumes st
      }
    } else {
      FT_Stroker_Set(stroker_, outline_26_6, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                     0);
      if (FT_Glyph_Copy(base, &st) == 0) {
        if (FT_Glyph_Stroke(&st, stroker_, 1) == 0)
          stroked = to_coverage(st, ring);  // consumes st
        else
          FT_Done_Glyph(st);
      }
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

void GlyphAtlas::_new_page(Page& p, int size, bool color) {
  // White everywhere (a coverage page is white by its kind): filtering at glyph edges then
  // blends towards transparent white, never towards black, so scaled text gets no dark fringe.
  // The page starts a few rows tall and grows as shelves fill it (see _grow).
  const int rows = std::min(size, FIRST_ROWS);
  p.tex = std::make_shared<Texture>(color ? Image(size, rows, Color(1, 1, 1, 0))
                                          : Image::coverage(size, rows));
  p.color = color;
  p.size = size;
  p.next_y = 0;
  p.shelves.clear();
  p.keys.clear();
  p.last_used = tick_;
}

void GlyphAtlas::_grow(Page& p, int rows) {
  int h = p.tex->height();
  if (rows <= h) return;
  while (h < rows) h *= 2;
  h = std::min(h, p.size);
  // A taller copy: the same texels in the same place, blank below. Draw lists recorded before
  // keep the old texture (their texture coordinates are fractions of its height), which stays
  // correct; superseding it makes their items record again on their next draw, so they move to
  // the new page and let the old one go. Glyphs handed out from now on name the new one.
  Image img = p.color ? Image(p.size, h, Color(1, 1, 1, 0)) : Image::coverage(p.size, h);
  const std::vector<uint8_t>& old = p.tex->image().bytes();
  std::copy(old.begin(), old.end(), img.bytes().begin());
  p.tex->supersede();
  p.tex = std::make_shared<Texture>(std::move(img));
  for (const Key& k : p.keys) {
    auto it = map_.find(k);
    if (it != map_.end()) it->second.glyph.page = p.tex;
  }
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
    _grow(p, p.next_y);
  }
  x = best->x;
  y = best->y;
  best->x += w;
  return true;
}

bool GlyphAtlas::_place(int w, int h, bool color, int& page, int& x, int& y) {
  // Newest pages first: older ones are usually full.
  for (int i = static_cast<int>(pages_.size()) - 1; i >= 0; --i) {
    if (pages_[i].color == color && _place_in(pages_[i], w, h, x, y)) {
      page = i;
      return true;
    }
  }
  int need = page_size_;
  while (need < w || need < h) need *= 2;
  if (need > MAX_GLYPH_EDGE * 2) return false;
  if (static_cast<int>(pages_.size()) < max_pages_) {
    pages_.emplace_back();
    _new_page(pages_.back(), need, color);
    page = static_cast<int>(pages_.size()) - 1;
  } else {
    // Full: replace the page used least recently. Its texture lives on in draw lists that
    // still hold it; its glyphs are rasterised again on their next request.
    page = 0;
    for (int i = 1; i < static_cast<int>(pages_.size()); ++i)
      if (pages_[i].last_used < pages_[page].last_used) page = i;
    for (const Key& k : pages_[page].keys) map_.erase(k);
    _new_page(pages_[page], need, color);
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
  const auto t0 = std::chrono::steady_clock::now();
  bool ok = font->color ? _rasterise_color(font, glyph, size_26_6, outline, silhouette, cov, rgba,
                                           w, h, left, top)
                        : _rasterise(font, glyph, size_26_6, outline, phase, cov, w, h, left, top);
  if (ok && w > 0 && h > 0) {
    int page = -1, x = 0, y = 0;
    if (_place(w + 2 * PADDING, h + 2 * PADDING, rgba, page, x, y)) {
      Page& p = pages_[page];
      Image& img = p.tex->edit_image();
      std::vector<uint8_t>& px = img.bytes();
      const size_t bpp = rgba ? 4 : 1;  // the page is of the glyph's kind
      const size_t iw = static_cast<size_t>(img.width());
      for (int row = 0; row < h; ++row) {
        uint8_t* dst = &px[((static_cast<size_t>(y + PADDING + row)) * iw + x + PADDING) * bpp];
        std::memcpy(dst, &cov[static_cast<size_t>(row) * w * bpp], static_cast<size_t>(w) * bpp);
      }
      e.page = page;
      e.glyph.color = rgba;
      e.glyph.page = p.tex;
      e.glyph.src = Rect2(x + PADDING, y + PADDING, w, h);
      p.keys.push_back(key);
      p.last_used = tick_;
    }
  }
  rasterise_us_ +=
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
  e.glyph.left = left;
  e.glyph.top = top;
  e.glyph.width = e.glyph.page ? w : 0;
  e.glyph.height = e.glyph.page ? h : 0;
  return map_.emplace(key, std::move(e)).first->second.glyph;
}

// ===== Warm-up ==================================================================================

void GlyphAtlas::queue_warm(std::shared_ptr<Font> face, std::span<const uint32_t> glyphs,
                            long size_26_6, long outline_26_6, bool all_phases) {
  if (!face || face->is_color() || size_26_6 <= 0) return;
  const int phases = all_phases ? SUBPIXEL_STEPS : 1;
  for (uint32_t g : glyphs)
    for (int phase = 0; phase < phases; ++phase)
      warm_queue_.push_back({face, g, size_26_6, outline_26_6, phase});
}

int GlyphAtlas::warm_some(int max_glyphs) {
  const int before = rasterised_;
  while (!warm_queue_.empty() && rasterised_ - before < max_glyphs) {
    const WarmGlyph w = std::move(warm_queue_.front());
    warm_queue_.pop_front();
    get(w.face->impl(), w.glyph, w.size, w.outline, w.phase);
  }
  return rasterised_ - before;
}

bool GlyphAtlas::claim_warm_up(uint32_t font_uid, long size_26_6, long outline_26_6) {
  const Key k{font_uid, 0, static_cast<uint32_t>(size_26_6), static_cast<uint32_t>(outline_26_6)};
  if (std::find(warmed_.begin(), warmed_.end(), k) != warmed_.end()) return false;
  warmed_.push_back(k);
  return true;
}

}  // namespace eng
