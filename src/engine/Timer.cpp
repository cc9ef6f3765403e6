#include "engine/Timer.h"

namespace eng {

void Timer::start(double seconds) {
  left_ = seconds > 0 ? seconds : wait_time_;
  stopped_ = false;
  set_process(true);
}

void Timer::stop() {
  stopped_ = true;
  set_process(false);
}

void Timer::_ready() {
  if (autostart_) start();
}

void Timer::_process(double delta) {
  if (stopped_) return;
  left_ -= delta;
  // A long frame can cover several periods; fire once per period, bounded.
  for (int guard = 0; left_ <= 1e-9 && !stopped_ && guard < 8; ++guard) {
    if (one_shot_) {
      stop();
    } else {
      left_ += wait_time_;
    }
    NodeRef self(this);
    timeout.emit();
    if (!self.valid()) return;
  }
  if (!stopped_ && left_ <= 0) left_ = wait_time_;
}

}  // namespace eng
