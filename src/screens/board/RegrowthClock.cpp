/*
 * Keeps each key's current sleep in a map and orders the sleeps by deadline in a heap.
 */
#include "screens/board/RegrowthClock.h"

#include <algorithm>

namespace board {

namespace {
// The heap keeps the earliest deadline at the front (ties: the earlier sleep first).
struct Later {
  template <class E>
  bool operator()(const E& a, const E& b) const {
    // The standard heap puts its greatest element in front, so the comparison is reversed.
    return a.at != b.at ? a.at > b.at : a.serial > b.serial;
  }
};
}  // namespace

// Sleeping again replaces the map entry but leaves the old heap entry, which `advance` discards
// because its serial no longer matches.
void RegrowthClock::sleep(uint64_t key, double secs) {
  const Entry e{now_ + secs, ++serial_, key};
  due_[key] = {e.at, e.serial};
  heap_.push_back(e);
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

double RegrowthClock::left(uint64_t key) const {
  auto it = due_.find(key);
  return it == due_.end() ? 0.0 : std::max(0.0, it->second.at - now_);
}

void RegrowthClock::clear() {
  due_.clear();
  heap_.clear();
  now_ = 0.0;
}

RegrowthClock::Entry RegrowthClock::_pop() {
  std::pop_heap(heap_.begin(), heap_.end(), Later{});
  const Entry e = heap_.back();
  heap_.pop_back();
  return e;
}

}  // namespace board
