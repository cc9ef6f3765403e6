// One level node of the Story Road: a button with the house icon over its text, in one of five
// looks (boss, checkpoint, current, past, future). Only the current level's node is enabled.
//
// Its press timing: a release over the node less than TAP_MS after the press is a tap; a press
// still held when the HOLD_S timer fires is a hold (the preview). A release between the two does
// nothing, and the release that ends a hold starts nothing either, since it comes later still.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Math.h"

namespace road {

class LevelNode : public eng::Button {
 public:
  enum class Look { Boss, Checkpoint, Current, Past, Future };
  static constexpr uint64_t TAP_MS = 450;  ///< a release before this is a tap
  static constexpr double HOLD_S = 0.5;    ///< a press held this long opens the preview

  /// The look of level l for checkpoint cur; `boss` when the level has bosses.
  static Look look_of(int64_t l, int64_t cur, bool boss);
  /// The node's text: "☠ %d", "⚑ %d" or the bare level number.
  static std::string text_of(int64_t l, Look look);
  /// Side of the node's square in px.
  static double side_of(Look look) { return look <= Look::Checkpoint ? 140 : 104; }

  /// The node of level l centred on `centre`; `bosses` are the titles of its bosses.
  LevelNode(int64_t l, int64_t cur, eng::Vec2 centre, const std::vector<std::string>& bosses);
  const char* kind() const override { return "LevelNode"; }
  int64_t level() const { return level_; }
  Look look() const { return look_; }
  /// The pulse of this look: peak scale and seconds each way (peak 0: none).
  std::pair<double, double> pulse() const;

  std::function<void()> on_tap;   ///< a tap (release before TAP_MS)
  std::function<void()> on_hold;  ///< a hold (still down when the HOLD_S timer fires)

 private:
  void _down();
  int64_t level_;
  Look look_;
  uint64_t hold_t_ = 0;  ///< millisecond clock at the last press
  bool held_ = false;
  uint64_t press_serial_ = 0;
};

}  // namespace road
