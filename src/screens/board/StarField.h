// A field of small stars drawn by one node, for the night sky of a board. Stars are placed
// once from a roll the board chooses (its shared generator, or a seeded one so they never
// move between visits) and either twinkle with the clock or hold still.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/CanvasItem.h"

namespace board {

class StarField : public eng::Node2D {
 public:
  struct Star {
    double x, y, r, phase;
  };
  /// A uniform real in [lo, hi).
  using Roll = std::function<double(double, double)>;

  explicit StarField(std::string name = "Stars") : Node2D(std::move(name)) {}
  const char* kind() const override { return "StarField"; }

  /// n stars inside [inset, w - inset] x [inset, h - inset], radius r_lo..r_hi; each star
  /// rolls x, y, radius and phase in that order.
  void scatter(int n, double w, double h, double inset, double r_lo, double r_hi, const Roll& roll);
  /// Twinkling stars follow the wall clock (redraw them to animate); still ones do not.
  bool twinkle = true;
  /// Brightness of still stars.
  float still_alpha = 0.55f;
  const std::vector<Star>& stars() const { return stars_; }

  void _draw() override;

 private:
  std::vector<Star> stars_;
};

}  // namespace board
