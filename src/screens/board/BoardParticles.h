// The board's small flying bits drawn by one node: splinters of a table hit or break and the
// puffs of a bounce. A board may carry hundreds at once; each is a few numbers advanced by the
// layer's own per-frame step instead of a node with animations of its own, so they cost next to
// nothing to run and draw in one batch.
#pragma once
#include <string>
#include <vector>

#include "engine/CanvasItem.h"

/// The particle layer of the board (one per board layer, drawn at depth 20).
class BoardParticles : public eng::Node2D {
 public:
  explicit BoardParticles(std::string name = "Particles");
  const char* kind() const override { return "BoardParticles"; }

  /// A splinter: a square of `size` px at `pos`, turned 45 degrees when `star`, else to `rot0`;
  /// it flies to `to` in 0.28 s (quadratic ease-out), then drops 90 px in 0.4 s (quadratic
  /// ease-in) while fading, turning by `spin` rad over 0.6 s, and goes when the turn ends.
  void splinter(eng::Vec2 pos, eng::Vec2 to, eng::Color col, double size, double rot0, double spin);
  /// A puff square of 10 x 10 px turned `rot`, flying from `pos` to `to` in 0.35 s (cubic
  /// ease-out) while fading to transparent.
  void puff(eng::Vec2 pos, eng::Vec2 to, eng::Color col, double rot);
  /// Live bits.
  size_t count() const { return bits_.size(); }

  void _process(double delta) override;
  void _draw() override;

 private:
  struct Bit {
    eng::Vec2 from, to;
    eng::Color col;
    double size = 10, rot0 = 0, spin = 0, t = 0;
    bool puff = false;
  };
  std::vector<Bit> bits_;
};
