/*
 * Pairs an image with its renderer-made GPU copy: changing the pixels only marks that copy stale
 * and raises the version.
 */
#include "engine/Texture.h"

#include <atomic>

namespace eng {

namespace detail {
void release_gpu_texture(void* handle, const std::weak_ptr<GpuOwner>& owner);  // Renderer.cpp
}

Texture::Texture(Image img) : image_(std::move(img)) {}

namespace {
std::atomic<uint64_t> g_superseded{0};
}

void Texture::supersede() {
  // Repeated calls must not raise the process-wide count, which tells draw lists to check their
  // textures again.
  if (superseded_) return;
  superseded_ = true;
  g_superseded.fetch_add(1, std::memory_order_relaxed);
}

uint64_t Texture::superseded_count() {
  return g_superseded.load(std::memory_order_relaxed);
}

Texture::~Texture() {
  if (gpu_) detail::release_gpu_texture(gpu_, gpu_owner_);
}

std::shared_ptr<Texture> Texture::from_image(Image img) {
  if (img.empty()) return nullptr;
  return std::make_shared<Texture>(std::move(img));
}

void Texture::update(Image img) {
  image_ = std::move(img);
  stale_ = true;
  ++version_;
}

}  // namespace eng
