// The board's regrowth clock: sleepers wake in deadline order on the frame their time is up,
// a sleeper put to sleep again keeps only its new deadline, and a clear wakes all silently.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screens/board/RegrowthClock.h"

using board::RegrowthClock;

namespace {
/// Runs `frames` frames of `dt` and answers the keys woken, frame by frame (frame, key).
std::vector<std::pair<int, uint64_t>> run(RegrowthClock& c, int frames, double dt) {
  std::vector<std::pair<int, uint64_t>> woke;
  for (int f = 1; f <= frames; ++f)
    c.advance(dt, [&](uint64_t key) {
      EXPECT_FALSE(c.asleep(key));  // awake by the time it is reported
      woke.emplace_back(f, key);
    });
  return woke;
}
}  // namespace

TEST(RegrowthClock, SleepersWakeInDeadlineOrderOnTheirFrame) {
  RegrowthClock c;
  c.sleep(7, 0.5);
  c.advance(0.25, [](uint64_t) { FAIL() << "nothing is due yet"; });
  c.sleep(3, 0.1);   // later, but due first
  c.sleep(9, 0.25);  // due together with 7: reported after it
  EXPECT_EQ(c.size(), 3u);
  EXPECT_DOUBLE_EQ(c.left(7), 0.25);
  EXPECT_DOUBLE_EQ(c.left(3), 0.1);
  EXPECT_DOUBLE_EQ(c.left(42), 0.0);
  const auto woke = run(c, 3, 0.125);
  const std::vector<std::pair<int, uint64_t>> want = {{1, 3}, {2, 7}, {2, 9}};
  EXPECT_EQ(woke, want);
  EXPECT_TRUE(c.empty());
}

TEST(RegrowthClock, SleepingAgainKeepsOnlyTheNewDeadline) {
  RegrowthClock c;
  c.sleep(1, 0.25);
  c.advance(0.125, [](uint64_t) {});
  c.sleep(1, 0.5);  // starts again: due at 0.625 in all, not 0.25
  const auto woke = run(c, 5, 0.125);
  const std::vector<std::pair<int, uint64_t>> want = {{4, 1}};
  EXPECT_EQ(woke, want);
}

TEST(RegrowthClock, ClearWakesEverySleeperWithoutReportingIt) {
  RegrowthClock c;
  for (uint64_t k = 0; k < 5; ++k) c.sleep(k, 1.0 + k);
  c.clear();
  EXPECT_TRUE(c.empty());
  EXPECT_FALSE(c.asleep(2));
  EXPECT_TRUE(run(c, 400, 0.05).empty());
  // The clock starts again from nothing: a new sleep keeps its full length.
  c.sleep(4, 0.5);
  EXPECT_DOUBLE_EQ(c.left(4), 0.5);
}
