// Draws the canvas items of a tree through an SDL renderer as indexed SDL_RenderGeometry calls.
// Works the same with the software renderer used headless.
//
// Order: CanvasLayers by layer number (the main canvas is layer 0); within a layer, tree order
// re-sorted by effective z-index; an item's `_draw_over` commands come after its descendants.
//
// With SDL's software renderer (headless) the batches are drawn by our own SoftRaster (SDL's
// cuts vertices to whole pixels) and the frame is copied to the renderer in one call; the
// batches, and so `last_submissions()`, are the same either way.
//
// Batching: each command is one piece with a key (texture, blend mode, clip rectangle). A piece
// joins the earliest batch with its key that no later batch overlaps (drawing it there instead
// of last changes no pixel), so a list of buttons costs a few submissions rather than two per
// button. Small sprites key by the SpriteAtlas page they were packed into, so faces of different
// pictures share batches too.
//
// A renderer shares nothing with another: the textures it uploaded hold a weak reference to it
// (detail::GpuOwner), so two renderers in one process release only what each made.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/SoftRaster.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture.h"

namespace eng {

class Renderer {
 public:
  /// How many batches back a piece may join (bounds the cost per piece).
  static constexpr int BATCH_LOOKBACK = 24;
  /// Boxes kept per batch to tell where it paints (more are merged into the nearest).
  static constexpr size_t BATCH_REGIONS = 16;
  /// Buffer bytes the batches may hold beyond twice a frame's need before they are trimmed.
  static constexpr size_t BATCH_SLACK_BYTES = 1u << 20;

  /// `sdl_renderer` is an SDL_Renderer*; kept opaque so game code never sees SDL.
  explicit Renderer(void* sdl_renderer);
  ~Renderer();

  /// Draws every visible canvas item below `root`, scaling canvas px to `output_px`.
  void draw_tree(Node* root, Vec2 canvas_size, Vec2 output_px,
                 Color clear = {0.08f, 0.07f, 0.12f, 1});
  /// SDL_RenderGeometry calls made by the last draw_tree.
  int last_submissions() const { return submissions_; }
  /// CPU time the last frame spent building its geometry (collecting, sorting, batching), us;
  /// the rasterising of the software path is left out.
  double last_geometry_us() const { return geometry_us_; }
  /// The part of that spent in the tree's `drawing` signal (motions worked out only when
  /// seen), us.
  double last_shown_us() const { return shown_us_; }
  /// Canvas items drawn by the last draw_tree.
  int last_items() const { return items_; }
  /// SDL textures this renderer holds for canvas textures (the GPU path; 0 in software).
  size_t gpu_textures() const;
  /// Vertices and indices sent by the last draw_tree.
  size_t last_vertices() const { return vertices_; }
  size_t last_indices() const { return indices_; }
  /// Turns the batch merging off (every key change submits; for comparisons).
  void set_merge_batches(bool on) { merge_ = on; }
  /// Turns packing small sprites into shared atlas pages off (for comparisons).
  void set_sprite_atlas(bool on) { use_atlas_ = on; }
  /// Turns keeping items' output vertices between frames off (every frame transforms every
  /// vertex; for comparisons).
  void set_geometry_reuse(bool on) { reuse_ = on; }
  /// Whether the renderer is SDL's software renderer.
  bool is_software() const { return software_; }
  /// With the software renderer: draw with our rasteriser (default) or SDL's own geometry.
  void set_software_raster(bool on) { soft_raster_ = on; }
  bool software_raster() const { return software_ && soft_raster_; }
  /// Threads our rasteriser draws a frame on (1 = the caller alone; 0 = one per core).
  void set_raster_threads(int n) { soft_.set_threads(n); }
  /// The threads the next software frame is drawn on.
  int raster_threads() const { return soft_.threads(); }
  /// With the software renderer over a surface: its RGBA32 pixels, pitch in bytes and size.
  /// Frames of that size are then written into it directly instead of through a texture.
  void set_frame_target(void* pixels, int pitch, int w, int h) {
    target_pixels_ = pixels;
    target_pitch_ = pitch;
    target_w_ = w;
    target_h_ = h;
  }

 private:
  struct Entry {
    CanvasItem* item;
    Transform2D xform;
    Color modulate;
    std::optional<Rect2> clip;  // output px
    int layer;
    int z;
    int order;
    bool over;  // the item's _draw_over commands
  };
  struct Batch {
    Texture* texture = nullptr;
    BlendMode blend = BlendMode::Mix;
    std::optional<Rect2> clip;
    std::vector<RasterVertex> verts;  // laid out as SDL_Vertex
    std::vector<int> indices;
    size_t vert_count = 0;
    std::vector<Rect2> regions;  // output px: where the batch paints (a few boxes)
    double hull[4] = {};         // x0, y0, x1, y1 around every box added
    // Textured batches: which texels each run of indices samples, with the atlas slot of the
    // run (null: the batch's own texture) and the first vertex of the run.
    std::vector<RasterRun> runs;
    std::vector<const SpriteAtlas::Slot*> run_slots;
    std::vector<size_t> run_verts;
    bool overlaps(const Rect2& r) const;
    void add_region(const Rect2& r);
    void _grow_hull(const Rect2& g);
  };
  // One emitted piece of an item as it was last put out: its vertices in output px (before any
  // clip) and their bounds, kept for the modulate they were coloured with.
  struct Piece {
    bool valid = false;
    Color mod;
    Rect2 bounds;
    std::vector<RasterVertex> verts;
  };
  // An item's (or its over list's) pieces, good while its recording, transform and the output
  // scale hold: then the next frame copies them instead of transforming every vertex again.
  struct ItemGeom {
    uint64_t stamp = 0;
    Transform2D xform;
    Vec2 scale;
    bool shifted = false;
    uint64_t frame = 0;
    std::vector<Piece> pieces;
  };
  /// The kept pieces of `e`, made ready for this frame (invalidated when they went stale).
  ItemGeom& _geom_for(const Entry& e);
  /// Drops the kept pieces of items this frame did not draw.
  void _trim_geometry();
  /// Fills `entries_` from the shared canvas walk (CanvasWalk.h): hit testing sees the same.
  void _collect(Node* root);
  /// Transforms and colours a command's vertices into `piece` (output px).
  void _put_out(const DrawCmd& cmd, const Transform2D& xf, Color mod, bool textured,
                Piece& piece) const;
  void _emit(const DrawCmd& cmd, const Entry& e, Color mod, BlendMode blend, Piece& piece);
  void _submit(Batch& b);
  void _trim_batches();
  void* _gpu_texture(Texture* t);

  void* r_;
  std::shared_ptr<detail::GpuOwner> owner_;  // textures uploaded here hold it weakly
  std::vector<RasterVertex> scratch_;        // one command's vertices in output px
  Vec2 scale_{1, 1};
  std::vector<Entry> entries_;
  int order_ = 0;
  int submissions_ = 0;
  double geometry_us_ = 0;
  double shown_us_ = 0;
  int items_ = 0;
  size_t vertices_ = 0, indices_ = 0;
  bool merge_ = true;
  bool use_atlas_ = true;
  bool reuse_ = true;
  bool software_ = false;
  bool soft_raster_ = true;
  SoftRaster soft_;
  SpriteAtlas atlas_;          // small sprites share pages, so they share batches
  void* frame_tex_ = nullptr;  // SDL_Texture* the soft frame is copied through
  int frame_w_ = 0, frame_h_ = 0;
  void* target_pixels_ = nullptr;  // see set_frame_target
  int target_pitch_ = 0, target_w_ = 0, target_h_ = 0;
  std::vector<Batch> batches_;
  size_t batch_count_ = 0;
  // Kept pieces per drawn item, keyed by the item's address with the low bit set for its over
  // list; an address reused by a new item never matches, its recording stamp being new.
  std::unordered_map<uintptr_t, ItemGeom> geom_;
  uint64_t frame_ = 0;
};

}  // namespace eng
