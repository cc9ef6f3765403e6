#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace eng {

namespace {
const auto g_start = std::chrono::steady_clock::now();

// The calendar form of a moment: UTC for a manual (test) clock, so tests do not depend on the
// machine's time zone; local time otherwise.
std::tm broken_down(double unix_seconds, bool manual) {
  std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm tm{};
  if (manual)
    gmtime_r(&t, &tm);
  else
    localtime_r(&t, &tm);
  return tm;
}
}  // namespace

Clock& clock() {
  static Clock c;
  return c;
}

double Clock::unix_seconds() const {
  if (manual_) return manual_unix_;
  using namespace std::chrono;
  return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

uint64_t Clock::msec() const {
  if (manual_) return static_cast<uint64_t>(manual_elapsed_ * 1000.0);
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now() - g_start).count());
}

TimeOfDay Clock::local_time() const {
  const std::tm tm = broken_down(unix_seconds(), manual_);
  return {tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int64_t Clock::seconds_to_midnight() const {
  TimeOfDay d = local_time();
  int64_t s = 86400 - (d.hour * 3600 + d.minute * 60 + d.second);
  return s <= 0 ? 86400 : s;
}

int64_t Clock::local_day() const {
  const std::tm tm = broken_down(unix_seconds(), manual_);
  // Days from the civil date (proleptic Gregorian), so the date and the time of day come from
  // the same broken-down time.
  int64_t y = static_cast<int64_t>(tm.tm_year) + 1900;
  const int64_t m = tm.tm_mon + 1, d = tm.tm_mday;
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void Clock::set_manual(double unix_start) {
  manual_ = true;
  manual_unix_ = unix_start;
}

void Clock::set_real() {
  manual_ = false;
}

void Clock::advance(double dt) {
  manual_unix_ += dt;
  if (dt > 0) manual_elapsed_ += dt;
}

void Clock::set_unix(double unix) {
  manual_unix_ = unix;
}

}  // namespace eng
