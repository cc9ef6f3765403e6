// The neon of a cabinet frame, shared by every board: the flicker of its tubes, the chasing
// marquee bulbs placed along a path, and one bulb's look.
//
// The chase: bulb n is lit when (n + step) is a multiple of 3, the step being the whole part
// of 6 x t, so the lights walk at six steps a second.
#pragma once
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/Math.h"

namespace board {

/// Tube flicker factor at t seconds: 0.86 + 0.14 x sin(23 t) x sin(7.3 t).
double neon_flicker(double t);
/// The chase step at t seconds (six a second).
int chase_step(double t);
/// Whether bulb n is lit at chase step `step`.
inline bool chase_lit(int n, int step) {
  return (n + step) % 3 == 0;
}
/// Points every `spacing` px of path length along the polyline, the first `spacing` px from
/// its start (bulb positions).
std::vector<eng::Vec2> points_along(const std::vector<eng::Vec2>& path, double spacing);
/// One marquee bulb drawn at `at`: a lit bulb glows in `col` with a white glint; an unlit one
/// is a plain disc in `unlit`.
void draw_bulb(eng::CanvasItem& c, eng::Vec2 at, eng::Color col, bool lit, eng::Color unlit);

}  // namespace board
