// A picture on the board layer: a texture drawn centred on the node (or from its top-left), at
// its own pixel size times the node's scale, tinted by the node's colour.
#pragma once
#include <memory>
#include <utility>

#include "engine/CanvasItem.h"
#include "engine/Texture.h"

/// A texture centred on its node; scale the node to size it. No texture draws nothing.
class BoardSprite : public eng::Node2D {
 public:
  explicit BoardSprite(std::string name = {}, std::shared_ptr<eng::Texture> tex = nullptr)
      : Node2D(std::move(name)), texture_(std::move(tex)) {}
  const char* kind() const override { return "BoardSprite"; }
  const std::shared_ptr<eng::Texture>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<eng::Texture> t) {
    texture_ = std::move(t);
    queue_redraw();
  }
  /// Draw centred on the node (true) or with the texture's top-left at the node (false).
  void set_centered(bool on) {
    centered_ = on;
    queue_redraw();
  }
  /// Additive blending (glows).
  void set_additive(bool on) {
    additive_ = on;
    queue_redraw();
  }
  void _draw() override {
    if (!texture_) return;
    const eng::Vec2 s = texture_->size();
    const eng::Vec2 at = centered_ ? s * -0.5 : eng::Vec2{};
    if (additive_) draw_set_blend(eng::BlendMode::Add);
    draw_texture_rect(texture_, {at, s});
  }

 private:
  std::shared_ptr<eng::Texture> texture_;
  bool centered_ = true;
  bool additive_ = false;
};
