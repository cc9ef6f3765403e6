// A node timer: counts game seconds while in the tree and emits `timeout`, once or repeatedly.
// It dies with its node, unlike SceneTree::create_timer's one-shot timers.
#pragma once
#include "engine/Node.h"

namespace eng {

class Timer : public Node {
 public:
  explicit Timer(std::string name = {}, double wait_time = 1.0, bool one_shot = false)
      : Node(std::move(name)), wait_time_(wait_time), one_shot_(one_shot) {}
  const char* kind() const override { return "Timer"; }

  /// Seconds between timeouts (game time, scaled by the time scale).
  void set_wait_time(double s) { wait_time_ = s > 0 ? s : 0.001; }
  double wait_time() const { return wait_time_; }
  void set_one_shot(bool on) { one_shot_ = on; }
  /// Starts (or restarts) counting from `wait_time` (or `seconds` when > 0).
  void start(double seconds = -1);
  void stop();
  bool is_stopped() const { return stopped_; }
  double time_left() const { return stopped_ ? 0 : left_; }
  /// Start counting as soon as the timer enters the tree.
  void set_autostart(bool on) { autostart_ = on; }

  Signal<> timeout;

  void _ready() override;
  void _process(double delta) override;

 private:
  double wait_time_;
  bool one_shot_;
  bool autostart_ = false;
  bool stopped_ = true;
  double left_ = 0;
};

}  // namespace eng
