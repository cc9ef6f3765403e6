// The exit holes: the row of chutes along the bottom of the board through which every guest
// leaves. Each hole has a trigger that hands the guest to the exit handler with the hole's index,
// and a neon capsule showing its gold multiplier. The count and multipliers are the singleton's.
#include <algorithm>
#include <cmath>

#include "screens/BattleScreen.h"

using eng::Vec2;

BattleScreen::HoleSpan BattleScreen::hole_span(int i, int n, double w) {
  const double sw = (w - LANE_W - 2.0 * WALL_T) / std::max(1, n);
  const double x0 = WALL_T + i * sw;
  return {x0, x0 + sw, x0 + sw / 2.0, sw};
}
