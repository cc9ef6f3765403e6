// A control filled with one colour. Takes touches (filter Stop).
#pragma once
#include "engine/Control.h"

namespace eng {

// Fills its own rectangle with one colour, which a tween can read and write as four numbers in the
// order red, green, blue, alpha. Writes go through set_color, so a tweened colour also asks for a
// redraw; other properties are left to Control.
class ColorRect : public Control {
 public:
  explicit ColorRect(std::string name = {}) : Control(std::move(name)) {}
  ColorRect(std::string name, Color c) : Control(std::move(name)), color_(c) {}
  const char* kind() const override { return "ColorRect"; }
  Color color() const { return color_; }
  void set_color(Color c) {
    color_ = c;
    queue_redraw();
  }
  bool get_tween_prop(TweenProp prop, double out[4], int& n) const override {
    if (prop == TweenProp::Color) {
      out[0] = color_.r, out[1] = color_.g, out[2] = color_.b, out[3] = color_.a, n = 4;
      return true;
    }
    return Control::get_tween_prop(prop, out, n);
  }
  bool set_tween_prop(TweenProp prop, const double in[4], int n) override {
    // A colour given with other than four numbers is not taken here and falls through to Control.
    if (prop == TweenProp::Color && n == 4) {
      set_color({float(in[0]), float(in[1]), float(in[2]), float(in[3])});
      return true;
    }
    return Control::set_tween_prop(prop, in, n);
  }

 protected:
  void _draw_builtin() override { draw_rect({{0, 0}, size()}, color_); }

 private:
  Color color_{1, 1, 1, 1};
};

}  // namespace eng
