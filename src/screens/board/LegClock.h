// The clock of one leg of a board effect (a ring's growth, a mote's flight): a wait, then a run
// of `secs` seconds. It counts frame times exactly as the engine's tweeners do, so an effect
// driven by it lands on the same values in the same frames as the tween it stands in for, and
// the time left over when a leg ends can flow into the next leg within the same frame.
#pragma once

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
  double step(double dt, double& used);
};

}  // namespace board
