// The vertical scroll bar of a ScrollContainer. It is not a node of the tree: the container
// owns it, draws it above its content and routes presses on it. It carries the bar's look:
// style boxes "scroll" (the track), "grabber", "grabber_highlight" and "grabber_pressed", the
// constant "minimum_grabber_size", and a custom minimum size (its width is the bar's width).
#pragma once
#include "engine/Control.h"

namespace eng {

class ScrollBar : public Control {
 public:
  explicit ScrollBar(Control* host);
  const char* kind() const override { return "VScrollBar"; }
  std::span<const char* const> theme_type_chain() const override;
  Vec2 _get_minimum_size() const override;
  void _theme_changed() override;
  /// The container the bar belongs to.
  Control* host() const { return host_; }

 private:
  Control* host_;
};

}  // namespace eng
