// Deadlines of things on a peg board that sleep for a while and then come back (a hit dot that
// grows again). The clock costs nothing per frame while nothing is due: `advance` looks at the
// earliest deadline only, and does any work only on the frame one falls due.
//
// Keys are the caller's (a node id, a slot index). Times are seconds of the board's own clock,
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

  /// Moves the clock on by `dt` seconds and calls `wake(key)` for every key whose sleep is over,
  /// earliest deadline first (keys due together: in the order they were put to sleep). A key is
  /// awake again when `wake` is called for it.
  template <class Fn>
  void advance(double dt, Fn&& wake) {
    if (due_.empty()) return;
    now_ += dt;
    while (!heap_.empty() && heap_.front().at <= now_) {
      const Entry e = _pop();
      auto it = due_.find(e.key);
      if (it == due_.end() || it->second.serial != e.serial) continue;  // slept again since
      due_.erase(it);
      wake(e.key);
    }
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
  std::vector<Entry> heap_;  // min-heap on (at, serial)
  std::unordered_map<uint64_t, Due> due_;
  double now_ = 0.0;
  uint64_t serial_ = 0;
};

}  // namespace board
