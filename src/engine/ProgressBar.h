// A horizontal bar filled from the left by value / (max - min). Style boxes "background" and
// "fill" (the fill's own minimum width is kept once the value is above the minimum).
#pragma once
#include "engine/Control.h"

namespace eng {

class ProgressBar : public Control {
 public:
  explicit ProgressBar(std::string name = {});
  const char* kind() const override { return "ProgressBar"; }
  std::span<const char* const> theme_type_chain() const override;
  double min_value() const { return min_; }
  double max_value() const { return max_; }
  double value() const { return value_; }
  void set_min(double v);
  void set_max(double v);
  /// Sets the value, kept within min..max.
  void set_value(double v);
  /// value as a fraction of the range, 0..1.
  double ratio() const;
  /// Prints the percentage over the bar (off by default).
  bool show_percentage() const { return show_pct_; }
  void set_show_percentage(bool on);
  /// Emitted with the new value when it changes.
  Signal<double> value_changed;
  Vec2 _get_minimum_size() const override;
  bool get_tween_prop(TweenProp prop, double out[4], int& n) const override;
  bool set_tween_prop(TweenProp prop, const double in[4], int n) override;

 protected:
  void _draw_builtin() override;

 private:
  double min_ = 0, max_ = 100, value_ = 0;
  bool show_pct_ = false;
};

}  // namespace eng
