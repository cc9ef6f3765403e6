// Draws the canvas items of a tree through an SDL renderer, batched by texture, blend mode and
// clip rectangle into SDL_RenderGeometry calls. Works the same with the software renderer.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/CanvasItem.h"

namespace eng {

class Renderer {
 public:
  /// `sdl_renderer` is an SDL_Renderer*; kept opaque so game code never sees SDL.
  explicit Renderer(void* sdl_renderer);
  ~Renderer();

  /// Draws every visible canvas item below `root`, scaling canvas px to `output_px`.
  void draw_tree(Node* root, Vec2 canvas_size, Vec2 output_px,
                 Color clear = {0.08f, 0.07f, 0.12f, 1});
  /// SDL_RenderGeometry calls made by the last draw_tree.
  int last_submissions() const { return submissions_; }
  /// Canvas items drawn by the last draw_tree.
  int last_items() const { return items_; }

 private:
  struct Entry {
    CanvasItem* item;
    Transform2D xform;
    Color modulate;
    std::optional<Rect2> clip;  // output px
    int layer;
    int z;
    int order;
  };
  void _collect(Node* n, int layer, const Transform2D& parent_xf, const Color& parent_mod,
                std::optional<Rect2> clip, bool parent_is_canvas, int parent_z);
  void _flush();
  void* _gpu_texture(Texture* t);

  void* r_;
  uint64_t gen_;
  double scale_ = 1;
  std::vector<Entry> entries_;
  int order_ = 0;
  int submissions_ = 0;
  int items_ = 0;
  // Current batch.
  std::vector<uint8_t> batch_;  // SDL_Vertex array (opaque here)
  Texture* batch_tex_ = nullptr;
  BlendMode batch_blend_ = BlendMode::Mix;
  std::optional<Rect2> batch_clip_;
  size_t batch_count_ = 0;
};

}  // namespace eng
