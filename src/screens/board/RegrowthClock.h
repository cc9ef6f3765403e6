// Deadlines of things on a peg board that sleep for a while and then come back (a hit dot that
// grows again). The clock costs nothing per frame while nothing is due: `advance` looks at the
// earliest deadline only, and does any work only on the frame one falls due.
//
// Keys are the caller's (a node id, a slot number). Times are seconds of the board's own clock,
// which counts the frame times handed to `advance`; it starts again at 0 whenever nothing sleeps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace board {

class RegrowthClock {
 public:
  /// Puts `key` to sleep for `secs` seconds from now (a sleeping key starts its sleep again).
  void sleep(uint64_t key, double secs);
  /// True while `key` sleeps.
  bool asleep(uint64_t key) const { return due_.count(key) != 0; }
  /// Seconds until `key` wakes; 0 when it is awake.
  double left(uint64_t key) const;
  /// Number of sleeping keys.
  size_t size() const { return due_.size(); }
  bool empty() const { return due_.empty(); }
  /// Wakes every key at once, without reporting them.
  void clear();
  /// Cuts every sleep short: each sleeper wakes on the next `advance`, reported as usual.
  void wake_all_next();

  /// Moves the clock on by `dt` seconds and calls `wake(key)` for every key whose sleep is over,
  /// in ascending key order among the keys due on the same call (a board that turns bodies back
  /// on in that order steps the same way whatever order they slept in). A key is awake again
  /// when `wake` is called for it.
  template <class Fn>
  void advance(double dt, Fn&& wake) {
    if (due_.empty()) return;
    now_ += dt;
    if (heap_.front().at > now_) return;
    _take_due();
    for (uint64_t key : woken_) wake(key);
    if (due_.empty()) clear();
  }

 private:
  struct Entry {
    double at;        // deadline, seconds of the clock
    uint64_t serial;  // order of the sleeps, to tell stale entries and to break ties
    uint64_t key;
  };
  struct Due {
    double at;
    uint64_t serial;
  };
  Entry _pop();
  /// Moves the keys due by now out of the clock into `woken_`, ascending.
  void _take_due();
  std::vector<Entry> heap_;  // min-heap on (at, serial)
  std::unordered_map<uint64_t, Due> due_;
  std::vector<uint64_t> woken_;
  double now_ = 0.0;
  uint64_t serial_ = 0;
};

}  // namespace board
