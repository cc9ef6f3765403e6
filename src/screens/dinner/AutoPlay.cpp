/*
 * Runs two independent clocks, each firing at most once per tick and dropping any overshoot by
 * restarting from zero.
 */
#include "screens/dinner/AutoPlay.h"

void AutoPlay::tick(double d, bool held, const std::function<void()>& seat,
                    const std::function<void()>& build) {
  if (!on_ || held) return;
  seat_t_ += d;
  build_t_ += d;
  if (seat_t_ > AP_SEAT_S) {
    seat_t_ = 0.0;
    seat();
  }
  if (build_t_ > AP_BUILD_S) {
    build_t_ = 0.0;
    build();
  }
}
