// The injectable clock: wall-clock Unix seconds, local time of day and an unscaled millisecond
// counter. Real mode reads the system; manual mode (tests, headless runs) only moves when told.
#pragma once
#include <cstdint>

namespace eng {

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  /// Wall-clock Unix seconds (with fractions).
  double unix_seconds() const;
  /// Whole Unix seconds.
  int64_t unix_time() const { return static_cast<int64_t>(unix_seconds()); }
  /// Milliseconds since the game started; the time scale does not change it.
  uint64_t msec() const;
  /// Local time of day (in manual mode: of the manual Unix time, in UTC).
  TimeOfDay local_time() const;
  /// Seconds until the next local midnight.
  int64_t seconds_to_midnight() const;
  /// The local calendar date as whole days since 1970-01-01 (in manual mode: of the manual
  /// Unix time, in UTC). It moves on exactly when seconds_to_midnight wraps to a new day.
  int64_t local_day() const;

  /// Switches to manual mode starting at `unix_start` seconds.
  void set_manual(double unix_start);
  /// Back to the system clock.
  void set_real();
  bool is_manual() const { return manual_; }
  /// Manual mode: moves the clock forward (or backward with a negative dt) by dt seconds.
  /// The millisecond counter never runs backwards.
  void advance(double dt);
  /// Manual mode: jumps the wall clock to `unix` seconds (the millisecond counter stays).
  void set_unix(double unix);

 private:
  bool manual_ = false;
  double manual_unix_ = 0;
  double manual_elapsed_ = 0;
};

/// The process-wide clock.
Clock& clock();

}  // namespace eng
