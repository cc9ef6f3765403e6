// Textures: an image that the renderer uploads on first draw. Safe to create without a window.
#pragma once
#include <memory>
#include <string>

#include "engine/Image.h"

namespace eng {

namespace detail {
/// What a renderer shares with the textures it uploaded (defined in Renderer.cpp): it dies with
/// the renderer, so a texture outliving its renderer knows its GPU copy is already gone.
struct GpuOwner;
}  // namespace detail

class Texture {
 public:
  explicit Texture(Image img);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::shared_ptr<Texture> from_image(Image img);
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  Vec2 size() const { return {static_cast<double>(width()), static_cast<double>(height())}; }
  const Image& image() const { return image_; }
  /// Replaces the pixels (same or new size); the GPU copy is refreshed on the next draw.
  void update(Image img);
  /// The pixels for writing in place (the glyph atlas adds glyphs this way without copying a
  /// whole page); marks the GPU copy stale, so the next draw uploads the image again. Do not
  /// change the image's size through it.
  Image& edit_image() {
    stale_ = true;
    ++version_;
    return image_;
  }
  /// Counts changes of the pixels (update, edit_image): copies of them compare it.
  uint64_t version() const { return version_; }

  /// Marks this texture as replaced by a newer copy of itself with the same texels where they
  /// were (a glyph page that grew): items whose draw lists still name it record themselves again
  /// on their next draw, so they sample the replacement, batch with what else uses it, and let
  /// this copy go.
  void supersede();
  bool superseded() const { return superseded_; }
  /// How many textures have been superseded in the process so far: a draw list checked at the
  /// current count names no superseded texture it has not seen.
  static uint64_t superseded_count();

  /// Renderer-side handle (an SDL_Texture*), created lazily by the renderer.
  void* gpu_handle() const { return gpu_; }
  /// The renderer that made the handle (expired once that renderer is gone).
  const std::weak_ptr<detail::GpuOwner>& gpu_owner() const { return gpu_owner_; }
  void set_gpu_handle(void* h, std::weak_ptr<detail::GpuOwner> owner) {
    gpu_ = h;
    gpu_owner_ = std::move(owner);
  }
  bool gpu_stale() const { return stale_; }
  void clear_stale() { stale_ = false; }

 private:
  Image image_;
  void* gpu_ = nullptr;
  std::weak_ptr<detail::GpuOwner> gpu_owner_;
  bool stale_ = true;
  uint64_t version_ = 0;
  bool superseded_ = false;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace eng
