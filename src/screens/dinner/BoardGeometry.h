// The Dinner board's fixed geometry: its measures, the table radius and neon tables, the board
// layer (a physics world inside the play area) and the solid frame laid on it: the three frame
// bands, the left, right and lane wall lines, the ceiling slab over the top banner and the service
// duct under it. The floor, the neon frame, the lane picture and the banner are the dressing's.
//
// Board coordinates: px from the board rectangle's top-left, y down; the board is w x h.
#pragma once
#include <string_view>

#include "engine/Math.h"

namespace eng {
class Control;
class Node2D;
}  // namespace eng

class BoardGeometry {
 public:
  /// Base guest radius, px: a guest's body is 1.3 x this; the watchdog clamps use it as is.
  static constexpr double BALL_R = 10.0;
  /// Width of the left and right frame bands, px; wall faces at x = 46 and x = w - 46.
  static constexpr double WALL_T = 46.0;
  /// Height of the top banner, px; the ceiling's lower face is at y = 92.
  static constexpr double TOPB = 92.0;
  /// Width of the boost lane inside the right band, px; the lane wall stands at x = w - 98.
  static constexpr double LANE_W = 52.0;
  /// Band above the bottom edge where no table stands, no dot grows and no tap seats, px.
  static constexpr double BOTTOM_KEEPOUT = 160.0;

  /// Base radius of a table or furniture id, px; 38 for any id not listed.
  static double table_r(std::string_view id);
  /// Neon colour of a table id; `fallback` for any other id.
  static eng::Color neon_table(std::string_view id, eng::Color fallback);

  /// A new board layer (a physics world) under the play area `area`; nullptr without one.
  static eng::Node2D* new_layer(eng::Control* area);
  /// Lays the bands (fill `wall` with an `inner` inset), the wall lines and the ceiling slab
  /// (bounce factor `bounce`) and the duct on `layer`, for a board w x h px.
  static void build_frame(eng::Node2D* layer, double w, double h, double bounce, eng::Color wall,
                          eng::Color inner);
};
