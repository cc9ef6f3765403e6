#include "engine/Texture.h"

namespace eng {

namespace detail {
void release_gpu_texture(void* handle, uint64_t gen);  // Renderer.cpp
}

Texture::Texture(Image img) : image_(std::move(img)) {}

Texture::~Texture() {
  if (gpu_) detail::release_gpu_texture(gpu_, gpu_gen_);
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
