// The overlay over a guest's head: the satisfaction bubble on its backing, the satisfaction bar,
// the percentage, the happiness level and, during an adventure, the craved class's icon. One
// node draws it all (a board holds dozens of guests); the bounce and satisfaction rules set its
// fields and it redraws. Positions are px relative to the guest's centre; the board keeps the
// node upright over its ball.
#pragma once
#include <memory>
#include <string>

#include "engine/CanvasItem.h"
#include "engine/Font.h"
#include "engine/Texture.h"

class GuestHud : public eng::Node2D {
 public:
  GuestHud();
  const char* kind() const override { return "GuestHud"; }

  /// The bubble's picture (an asset path) and its opacity; a new picture pops from 48 px to
  /// 34 px wide in 0.25 s.
  void set_bubble(const std::string& path, double alpha);
  const std::string& bubble() const { return bubble_path_; }
  double bubble_alpha() const { return bubble_alpha_; }
  /// The satisfaction bar: width 0..48 px and colour.
  void set_bar(double width, eng::Color col);
  double bar_width() const { return bar_w_; }
  eng::Color bar_color() const { return bar_col_; }
  /// The percentage label ("0%").
  void set_percent(const std::string& text);
  const std::string& percent() const { return pct_.text(); }
  /// The happiness label ("" at 0) and its colour.
  void set_happy(const std::string& text, eng::Color col);
  const std::string& happy() const { return happy_.text(); }
  /// The craved class's icon (adventures), or none.
  void set_crave_icon(eng::TextureRef tex) {
    crave_ = std::move(tex);
    queue_redraw();
  }

  void _process(double delta) override;
  void _draw() override;

 private:
  eng::TextureRef bub_bg_, bubble_, crave_;
  std::string bubble_path_;
  double bubble_alpha_ = 0.4;
  double bubble_w_ = 34.0;  ///< drawn width, px (pops to 48 and settles)
  double pop_t_ = -1.0;     ///< seconds into the bubble's pop, -1 when none
  double bar_w_ = 0.0;
  eng::Color bar_col_;
  eng::ShapedText pct_, happy_;
  eng::Color happy_col_;
};
