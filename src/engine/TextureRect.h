// A control that shows a texture. The texture's size is its minimum size unless the expand
// mode ignores it; the stretch mode says how it fills the rectangle. Lets touches through to
// its parent (filter Pass).
#pragma once
#include <memory>

#include "engine/Control.h"

namespace eng {

class Texture;

enum class ExpandMode : uint8_t {
  KeepSize,   ///< the minimum size is the texture's size
  IgnoreSize  ///< no minimum size from the texture (it scales to whatever it is given)
};

enum class StretchMode : uint8_t {
  Scale,               ///< stretched over the rectangle
  Tile,                ///< repeated at its own size
  Keep,                ///< own size, top-left
  KeepCentered,        ///< own size, centred
  KeepAspect,          ///< as large as fits with its aspect kept, top-left
  KeepAspectCentered,  ///< as large as fits with its aspect kept, centred
  KeepAspectCovered    ///< covers the rectangle with its aspect kept, centred, cropped
};

class TextureRect : public Control {
 public:
  explicit TextureRect(std::string name = {});
  const char* kind() const override { return "TextureRect"; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<Texture> t);
  ExpandMode expand_mode() const { return expand_; }
  void set_expand_mode(ExpandMode m);
  StretchMode stretch_mode() const { return stretch_; }
  void set_stretch_mode(StretchMode m);
  bool flip_h() const { return flip_h_; }
  void set_flip_h(bool on);
  bool flip_v() const { return flip_v_; }
  void set_flip_v(bool on);
  Vec2 _get_minimum_size() const override;

 protected:
  void _draw_builtin() override;

 private:
  std::shared_ptr<Texture> texture_;
  ExpandMode expand_ = ExpandMode::KeepSize;
  StretchMode stretch_ = StretchMode::Scale;
  bool flip_h_ = false, flip_v_ = false;
};

}  // namespace eng
