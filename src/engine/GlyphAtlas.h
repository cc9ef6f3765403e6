// The shared glyph atlas: every glyph that text draws, rasterised once per face, pixel size,
// outline and glyph, packed into texture pages. Outline glyphs are coverage (white RGB, coverage
// in alpha, tinted when drawn); colour glyphs are straight-alpha RGBA scaled from their face's
// strike, drawn untinted, and their outlines are the alpha silhouette grown by the outline's
// radius, stored as coverage like any other outline.
//
// Outline glyphs live on coverage pages (one byte per px), colour glyphs on RGBA pages; each
// glyph goes to a page of its own kind. Pages are filled shelf by shelf; a page starts
// FIRST_ROWS tall and doubles its height (to its full edge at most) when a new shelf needs the
// room, so a page holding a few glyphs costs a few rows, not a square. A grown page is a new
// texture with the old texels in the same place: draws recorded against the old one keep it and
// stay correct, and the old one is superseded (Texture::supersede), so their items record again
// on their next draw and every text batches on the one new page. New pages are added until
// `max_pages`; after that the page used least recently is replaced by a fresh, empty one. The old
// page's texture is not touched: items whose draw lists still point at it keep drawing correctly
// (they hold it) and let it go when they redraw, so eviction never shows wrong glyphs.
//
// Text that shows changing numbers can have glyphs rasterised ahead of need (queue_warm): they
// wait in a queue that the scene tree works off a few a frame, and land in the pages like any
// other glyph, with the same pixels.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

typedef struct FT_StrokerRec_* FT_Stroker;
typedef struct FT_GlyphRec_* FT_Glyph;

namespace eng {

class Font;
class Texture;
struct FontImpl;

/// One glyph image in the atlas, in raster px (canvas px times the oversampling).
struct AtlasGlyph {
  /// The page holding the glyph; null for glyphs without ink (space).
  std::shared_ptr<Texture> page;
  /// Where the glyph lies in the page, px.
  Rect2 src;
  /// Offset of the bitmap's top-left from the pen position (x right, y down), px.
  int left = 0, top = 0;
  int width = 0, height = 0;
  /// True for a colour image (RGBA, draw it untinted); false for coverage (tint it).
  bool color = false;
};

class GlyphAtlas {
 public:
  /// Page edge in px and the most pages kept, of both kinds (a full coverage page is 1 MB at
  /// the default 1024, a full RGBA page 4 MB).
  static constexpr int DEFAULT_PAGE_SIZE = 1024;
  static constexpr int DEFAULT_MAX_PAGES = 8;
  /// Rows a new page starts with, px (it grows by doubling).
  static constexpr int FIRST_ROWS = 64;
  /// Space left between glyphs so filtering never bleeds a neighbour in, px.
  static constexpr int PADDING = 1;
  /// Largest glyph bitmap edge accepted, px (240 px text with a 28 px outline at 4x
  /// oversampling stays well below it).
  static constexpr int MAX_GLYPH_EDGE = 4096;

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// The atlas every shaped text draws from.
  static GlyphAtlas& shared();

  /// Horizontal pen positions are kept to this fraction of a px for small text, so letters
  /// keep even spacing where rounding each pen to a whole px would show.
  static constexpr int SUBPIXEL_STEPS = 4;
  /// Raster sizes up to this many px get sub-pixel variants; larger ones snap to whole px.
  static constexpr double SUBPIXEL_MAX_SIZE = 36;

  /// The glyph `glyph` of `font` at `size_26_6` (1/64 px), grown by an outline of
  /// `outline_26_6` (1/64 px, 0 = the plain fill), shifted right by `phase` /
  /// SUBPIXEL_STEPS px, rasterised on first request. For a colour face the plain fill is its
  /// colour image; `silhouette` (or any outline) asks for its coverage instead (phase unused).
  AtlasGlyph get(FontImpl* font, uint32_t glyph, long size_26_6, long outline_26_6, int phase = 0,
                 bool silhouette = false);

  /// Drops every page and glyph and sets new limits (tests use tiny pages).
  void reset(int page_size = DEFAULT_PAGE_SIZE, int max_pages = DEFAULT_MAX_PAGES);
  int page_count() const { return static_cast<int>(pages_.size()); }
  int max_pages() const { return max_pages_; }
  /// Glyphs held now (with or without ink).
  int glyph_count() const { return static_cast<int>(map_.size()); }
  /// Pages replaced because the atlas was full, since the last reset.
  int evictions() const { return evictions_; }
  /// True while `page` is one of the atlas's live pages (false once it was replaced).
  bool owns_page(const Texture* page) const;
  /// Glyphs rasterised since the last reset.
  int rasterised() const { return rasterised_; }
  /// Whether an outlined glyph's sub-pixel phases share one stroke of its outline (the
  /// default; the same pixels, a quarter of the stroking when a counter warms all its phases).
  /// Off strokes every phase's shifted outline anew, as a reference.
  void set_reuse_strokes(bool on);
  /// Time spent rasterising them (FreeType and the copy into the page), us.
  double rasterise_us() const { return rasterise_us_; }

  /// Queues `glyphs` of `face` at `size_26_6` and `outline_26_6` (as get takes them) for
  /// rasterising ahead of need, at every sub-pixel phase when `all_phases` (else phase 0 only):
  /// text whose numbers change moves its glyphs between phases, and warming them ahead keeps
  /// that rasterising out of the frames where a number changes. The queue is worked off a few
  /// glyphs per frame (warm_some), so warming never stalls the frame that asked for it. Colour
  /// faces are skipped (their glyphs have no phases).
  void queue_warm(std::shared_ptr<Font> face, std::span<const uint32_t> glyphs, long size_26_6,
                  long outline_26_6, bool all_phases);
  /// Glyphs warm_some rasterises per call by default (the scene tree calls it once a frame):
  /// about half a millisecond of outlined text.
  static constexpr int WARM_GLYPHS_PER_FRAME = 16;
  /// Rasterises up to `max_glyphs` queued warm-up glyphs (those already held cost only a
  /// look-up and do not count); answers how many it rasterised.
  int warm_some(int max_glyphs = WARM_GLYPHS_PER_FRAME);
  /// Warm-up glyphs still queued.
  int warm_queued() const { return static_cast<int>(warm_queue_.size()); }
  /// Claims the warm-up of one set (a text's font `font_uid`, size and outline, 1/64 px): true
  /// the first time since the last reset, false after. The caller then warms the set's glyphs;
  /// glyphs of a claimed set that an eviction drops are rasterised again on their next request.
  bool claim_warm_up(uint32_t font_uid, long size_26_6, long outline_26_6);
  /// Warm-up sets claimed since the last reset.
  int warm_up_sets() const { return static_cast<int>(warmed_.size()); }

 private:
  struct Key {
    uint32_t font, glyph, size, outline;  // outline's low 2 bits: the sub-pixel phase
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    AtlasGlyph glyph;
    int page = -1;
  };
  struct Shelf {
    int y, height, x;
  };
  struct Page {
    std::shared_ptr<Texture> tex;
    int size = 0;
    int next_y = 0;
    std::vector<Shelf> shelves;
    std::vector<Key> keys;
    uint64_t last_used = 0;
    bool color = false;  // RGBA (colour glyphs) or coverage
  };

  /// Rasterises into `coverage` (w*h bytes); false when the glyph cannot be loaded.
  bool _rasterise(FontImpl* font, uint32_t glyph, long size_26_6, long outline_26_6, int phase,
                  std::vector<uint8_t>& coverage, int& w, int& h, int& left, int& top);
  /// (GlyphAtlasColor.cpp) A colour face's glyph scaled to `size_26_6`: straight-alpha RGBA
  /// (`rgba`, w*h*4 bytes) when `silhouette` is false and there is no outline, else coverage (w*h
  /// bytes) of its alpha grown by the outline.
  bool _rasterise_color(FontImpl* font, uint32_t glyph, long size_26_6, long outline_26_6,
                        bool silhouette, std::vector<uint8_t>& px, bool& rgba, int& w, int& h,
                        int& left, int& top);
  /// Finds room for a w x h box (padding included) on a page of the kind; answers the page
  /// and position.
  bool _place(int w, int h, bool color, int& page, int& x, int& y);
  bool _place_in(Page& p, int w, int h, int& x, int& y);
  void _new_page(Page& p, int size, bool color);
  /// Makes `p` at least `rows` tall (doubling, up to its edge), re-pointing its glyphs.
  void _grow(Page& p, int rows);

  std::unordered_map<Key, Entry, KeyHash> map_;
  std::vector<Page> pages_;
  int page_size_ = DEFAULT_PAGE_SIZE;
  int max_pages_ = DEFAULT_MAX_PAGES;
  int evictions_ = 0;
  int rasterised_ = 0;
  double rasterise_us_ = 0;
  std::vector<Key> warmed_;  // claimed warm-up sets (glyph unused)
  struct WarmGlyph {
    std::shared_ptr<Font> face;  // kept alive until its glyphs are warm
    uint32_t glyph;
    long size, outline;
    int phase;
  };
  std::deque<WarmGlyph> warm_queue_;
  uint64_t tick_ = 0;
  FT_Stroker stroker_ = nullptr;
  /// The last outline stroke made (unshifted), for the glyph's other phases.
  struct StrokeKey {
    uint32_t font = 0, glyph = 0;
    long size = 0, outline = 0;
    bool operator==(const StrokeKey&) const = default;
  };
  bool reuse_strokes_ = true;
  FT_Glyph last_stroke_ = nullptr;
  StrokeKey last_stroke_key_;
  void _drop_last_stroke();
};

}  // namespace eng
