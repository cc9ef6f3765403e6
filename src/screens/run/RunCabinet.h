// The run's cabinet board: its geometry (the slot grid and the exit holes as pure functions of
// the board size, so tests and the benchmark read them without a tree), and the fixed part of the
// board built once per visit: the field drawing, the neon frame with its marquee, the walls,
// lane, deflector, corner cut, exit-lock bar, and the exit holes with their posts and triggers.
//
// Board coordinates: px from the board rectangle's top-left, y down; the board is W x H and the
// play width left of the lane is HW = W - LANE_W.
#pragma once
#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/board/ExitHoleRow.h"

namespace eng {
class Node;
class Node2D;
class PhysicsBody;
class StaticBody;
}  // namespace eng
class BoardDraw;

class RunCabinet {
 public:
  static constexpr double LANE_W = 50.0;           ///< launch lane width, px
  static constexpr double SLOT_CLEAR_GAP = 200.0;  ///< rows stop this far above the foot, px
  static constexpr int GRID_COLS = 7;
  static const eng::Color NEON_A;  ///< teal neon
  static const eng::Color NEON_B;  ///< gold neon
  static const eng::Color NEON_P;  ///< pink neon: the launch arc
  static const eng::Color NEON_V;  ///< violet neon
  static const eng::Color BOARD_COL;
  static const eng::Color BAND_COL;

  /// Dot slots of a W x H board, row by row from the top, left to right (7 columns on even rows,
  /// 6 on odd rows half a gap across; rows from y = 104 while y < H - 200).
  static std::vector<eng::Vec2> grid_for(double w, double h);
  /// Number of exit holes for the Dinner's owned holes: never fewer than 2.
  static int hole_count(int64_t slots_owned);
  /// The holes of a play width cut into n equal parts.
  static std::vector<board::ExitHoleRow::Hole> holes_for(double hw, int n);

  /// Builds the fixed board under `layer` (the board layer, inside its physics world); a
  /// customer entering hole i calls `on_hole(body, i)` while `owner` lives.
  void build(eng::Node2D* layer, double w, double h, int holes,
             std::function<void(eng::PhysicsBody*, int)> on_hole, eng::Node* owner);
  /// Turns the exit-lock bar solid or open.
  void set_exit_lock(bool on);
  bool exit_lock() const { return lock_on_; }
  /// Called every physics step: the frame redraws every fourth step.
  void step(int step_index);
  /// Redraws the hole capsules with their multipliers (every step).
  void redraw_holes();
  /// Multiplier shown on hole i (set by the screen).
  std::function<int(int)> hole_mult;

  double w() const { return w_; }
  double h() const { return h_; }
  double hw() const { return w_ - LANE_W; }
  const std::vector<board::ExitHoleRow::Hole>& holes() const { return holes_.holes(); }

 private:
  void _build_field(eng::Node2D* layer);
  void _build_frame(eng::Node2D* layer);
  void _build_bodies(eng::Node2D* layer);
  std::vector<eng::Vec2> _marquee_path() const;

  double w_ = 0, h_ = 0;
  board::ExitHoleRow holes_;
  eng::Ref<eng::StaticBody> lock_bar_;
  eng::Ref<BoardDraw> frame_, hole_look_;
  bool lock_on_ = false;
};
