// A toggle button with a check box in front of its caption. Theme type "CheckBox" (then
// "Button"): colours "check_color" (the ticked box), "check_off_color" (the empty box),
// "check_mark_color" (the tick), constant "check_size" (px, 0 = from the font size).
#pragma once
#include "engine/Button.h"

namespace eng {

class CheckBox : public Button {
 public:
  explicit CheckBox(std::string name = {});
  CheckBox(std::string name, std::string text);
  const char* kind() const override { return "CheckBox"; }
  std::span<const char* const> theme_type_chain() const override;

 protected:
  Vec2 _indicator_size() const override;
  void _draw_indicator(Rect2 r) override;
};

}  // namespace eng
