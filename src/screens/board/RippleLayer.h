// The board's ring ripples (a dot's pop, a table's bounce, a piece set down): a ring that grows
// and fades where something happened. One node on the board layer keeps every live ring as a
// few numbers and its start time, works out each ring's size and opacity only when it draws
// them (in one call), and each frame only counts time and drops the rings that are over; with
// no ring showing it does nothing at all.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/CanvasItem.h"
#include "screens/board/LegClock.h"

namespace eng {
class Texture;
}

namespace board {

class RippleLayer : public eng::Node2D {
 public:
  /// Depth of the rings on the board layer (over the pieces, under the texts).
  static constexpr int Z = 40;

  /// `ring`: the picture of a ring at scale 1 (drawn centred on each ripple).
  explicit RippleLayer(std::shared_ptr<eng::Texture> ring, std::string name = "Ripples");
  const char* kind() const override { return "RippleLayer"; }

  /// A ring at `pos` (px on the parent) tinted `color`, growing from `start_scale` to
  /// `end_scale` (quadratic ease-out) while it fades (sine ease-in) over `secs` seconds.
  void ripple(eng::Vec2 pos, eng::Color color, double start_scale, double end_scale, double secs);
  /// Grows and fades every ring by `dt` seconds; rings that have faded out are dropped.
  void advance(double dt);
  /// Rings showing.
  size_t count() const { return rings_.size(); }
  /// Ring i's centre, scale and opacity now.
  eng::Vec2 centre_of(size_t i) const { return rings_[i].pos; }
  double scale_of(size_t i) const { return _scale(rings_[i]); }
  float alpha_of(size_t i) const { return _alpha(rings_[i]); }

  void _draw() override;

 private:
  /// A ring is its look and its start; its size and opacity are worked out when it is drawn.
  struct Ring {
    eng::Vec2 pos;
    eng::Color color;
    double scale0 = 1.0, scale1 = 1.0;
    double born = 0.0;  ///< the rings' clock when it started, s
    double secs = 0.0;
  };
  /// Ring `r`'s progress by the rings' clock, 0..1.
  double _t(const Ring& r) const { return run_progress(clock_.now - r.born, r.secs); }
  double _scale(const Ring& r) const;
  float _alpha(const Ring& r) const;
  /// The rings' clock.
  EndClock clock_;
  std::shared_ptr<eng::Texture> ring_;
  std::vector<Ring> rings_;
};

}  // namespace board
