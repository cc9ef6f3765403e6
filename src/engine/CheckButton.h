// A toggle button with an on/off switch after its caption. Theme type "CheckButton" (then
// "Button"): colours "check_color" (the track when on), "check_off_color" (the track when
// off), "check_mark_color" (the knob), constant "check_size" (switch height px, 0 = from the
// font size).
#pragma once
#include "engine/Button.h"

namespace eng {

class CheckButton : public Button {
 public:
  explicit CheckButton(std::string name = {});
  CheckButton(std::string name, std::string text);
  const char* kind() const override { return "CheckButton"; }
  std::span<const char* const> theme_type_chain() const override;

 protected:
  Vec2 _indicator_size() const override;
  bool _indicator_on_right() const override { return true; }
  void _draw_indicator(Rect2 r) override;
};

}  // namespace eng
