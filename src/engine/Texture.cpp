#include "engine/Texture.h"

namespace eng {

namespace detail {
void release_gpu_texture(void* handle, const std::weak_ptr<GpuOwner>& owner);  // Renderer.cpp
}

Texture::Texture(Image img) : image_(std::move(img)) {}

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
}

}  // namespace eng
