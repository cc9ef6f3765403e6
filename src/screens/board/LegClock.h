// The clock of one leg of a board effect (a ring's growth, a mote's flight): a wait, then a run
// of `secs` seconds. It counts frame times exactly as the engine's tweeners do, so an effect
// driven by it lands on the same values in the same frames as the tween it stands in for, and
// the time left over when a leg ends can flow into the next leg within the same frame.
#pragma once
#include <algorithm>
#include <limits>
#include <vector>

namespace board {

struct LegClock {
  /// Seconds of waiting before the run, and of the run itself.
  double delay = 0.0, secs = 0.0;
  /// Seconds counted so far (wait included).
  double elapsed = 0.0;
  /// The run has reached its end.
  bool done = false;

  /// Counts up to `dt` seconds; answers the run's progress in [0, 1], or -1 while still waiting.
  /// `used` gets the seconds taken (less than `dt` only when the run ended within it).
  /// Inline: every live board effect steps one or more of these each frame.
  double step(double dt, double& used) {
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
};

/// Legs run one after the other, as the steps of a tween sequence: the time left over when a
/// leg ends flows into the next one within the same step.
struct LegChain {
  int leg = 0;         ///< the running leg
  bool begun = false;  ///< the running leg has begun (its clock is set)
  LegClock clock;      ///< the running leg's

  /// Runs a chain of `legs` legs for `dt` seconds. `secs(i)` is leg i's length; `begin(i)` is
  /// called as leg i begins (to take where its node stands then) and `apply(i, t)` after each
  /// of its steps with its progress. Answers true once the last leg has ended.
  template <class Secs, class Begin, class Apply>
  bool run(double dt, int legs, Secs secs, Begin begin, Apply apply) {
    while (true) {
      if (!begun) {
        begun = true;
        clock = {};
        clock.secs = secs(leg);
        begin(leg);
      }
      double used = 0.0;
      const double t = clock.step(dt, used);
      apply(leg, t);
      dt = std::max(0.0, dt - used);
      if (t < 1.0) return false;
      if (leg + 1 >= legs) return true;
      ++leg;
      begun = false;
    }
  }
};

/// A run's progress in [0, 1] after `run` seconds of its `secs`, as a LegClock that counted
/// them would answer it (within a nanosecond of the end counts as the end; no time run yet is
/// 0). For effects worked out from their start time when drawn rather than stepped every frame.
inline double run_progress(double run, double secs) {
  if (!(run > 0.0)) return 0.0;
  return secs > 0 && secs - run > 1e-9 ? run / secs : 1.0;
}

/// The clock of a list of effects worked out from their start times (rings, motes): it counts
/// the seconds since the live ones began and knows when the next one may end, so a frame only
/// looks the list over once one may have.
struct EndClock {
  /// Seconds counted since the live effects began (back to 0 whenever none are left).
  double now = 0.0;
  /// The clock at which the next one may end (no effect is looked at before).
  double next_end = 0.0;

  /// An effect ending at `end` joins `list` (call before it is added).
  template <class T>
  void started(const std::vector<T>& list, double end) {
    next_end = list.empty() ? end : std::min(next_end, end);
  }
  /// Counts `dt` seconds; once one may have ended, drops the effects `ended(e)` answers true
  /// for and finds the next end among the others (`end_of(e)`).
  template <class T, class Ended, class EndOf>
  void advance(double dt, std::vector<T>& list, Ended ended, EndOf end_of) {
    now += dt;
    if (now < next_end - 1e-6) return;
    std::erase_if(list, ended);
    next_end = std::numeric_limits<double>::infinity();
    for (const T& e : list) next_end = std::min(next_end, end_of(e));
    if (list.empty()) now = next_end = 0.0;
  }
};

}  // namespace board
