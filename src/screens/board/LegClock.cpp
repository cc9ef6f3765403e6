#include "screens/board/LegClock.h"

#include <algorithm>

namespace board {

double LegClock::step(double dt, double& used) {
  used = 0.0;
  if (done) return 1.0;
  double avail = dt;
  if (elapsed < delay) {
    const double d = std::min(avail, delay - elapsed);
    elapsed += d;
    avail -= d;
    used += d;
    if (elapsed < delay) return -1.0;
  }
  double run = elapsed - delay;
  const double d = std::min(avail, secs - run);
  run += d;
  elapsed += d;
  used += d;
  // Frame times rarely sum exactly to a run's length: within a nanosecond counts as done.
  const double t = secs > 0 && secs - run > 1e-9 ? run / secs : 1.0;
  if (t >= 1.0) done = true;
  return t;
}

}  // namespace board
