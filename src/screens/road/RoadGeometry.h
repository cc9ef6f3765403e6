// Where things stand on the Story Road map: one 96 px row per level, level 1 at the bottom,
// the nodes zig-zagging across the width in a pattern that repeats every six levels.
#pragma once
#include <algorithm>
#include <cstdint>

namespace road {

constexpr double ROW_H = 96;         ///< px height of one level row
constexpr double TOP_PAD = 40;       ///< px from the canvas top to the top level's node
constexpr int64_t AHEAD = 100;       ///< levels the map holds above the checkpoint
constexpr double NODE_SQUARE = 132;  ///< px side of the square kept clear around each node
/// The highest checkpoint the map draws up to. A save can name a checkpoint up to the run's own
/// cap; a damaged one must not make the map build millions of rows, so the map stops here.
constexpr int64_t MAP_MAX_CP = 5000;

/// The checkpoint the map shows for a stored one (1..MAP_MAX_CP).
inline int64_t map_cp(int64_t run_cp) {
  return std::clamp<int64_t>(run_cp, 1, MAP_MAX_CP);
}
/// Levels on the map for a checkpoint.
inline int64_t level_count(int64_t cp) {
  return map_cp(cp) + AHEAD;
}
/// px height of the map canvas.
inline double canvas_h(int64_t count) {
  return TOP_PAD + static_cast<double>(count) * ROW_H;
}
/// Node y of level l (px from the canvas top).
inline double lvl_y(int64_t l, int64_t count) {
  return TOP_PAD + static_cast<double>(count - l) * ROW_H;
}
/// Node x of level l for a view `vw` px wide.
inline double node_x(int64_t l, double vw) {
  constexpr double F[6] = {0.22, 0.42, 0.66, 0.8, 0.6, 0.35};
  return vw * 0.85 * F[((l % 6) + 6) % 6] + 20;
}

}  // namespace road
