// Body records held at fixed addresses in id order: look-ups in any order find the right record,
// a record joining or leaving in the middle of a pass leaves every other record where it was,
// and a pass after a change still finds each one.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "screens/dinner/StableById.h"

namespace {

struct Rec {
  int seen = 0;
};

TEST(StableById, RecordsStayPutAndAreFoundInAnyOrderAsBodiesComeAndGo) {
  StableById<Rec> recs;
  std::map<uint64_t, Rec*> where;  // each record's address when made
  std::map<uint64_t, int> seen;    // what every live record must hold
  // Each pass looks its keys up in order; "+k" makes a record mid-pass, "-k" drops one.
  const std::vector<std::vector<int64_t>> passes = {
      {+3, +5, +9},      {3, 5, 9, +12}, {3, -5, 9, 12},     {12, 9, 3},        {+1, 3, 9, 12},
      {1, 3, +7, 9, 12}, {9, -1, 3, 12}, {3, 7, 9, 12, +20}, {20, 12, -3, 9, 7}};
  for (const auto& pass : passes) {
    for (int64_t step : pass) {
      const uint64_t k = static_cast<uint64_t>(step < 0 ? -step : step);
      if (step < 0) {
        EXPECT_TRUE(recs.erase(k)) << k;
        EXPECT_FALSE(recs.erase(k)) << k;
        where.erase(k);
        seen.erase(k);
        continue;
      }
      bool made = false;
      Rec* r = recs.find(k);
      if (!r) {
        r = &recs.of(k, &made);
        EXPECT_TRUE(made) << k;
        where[k] = r;
      }
      EXPECT_EQ(r, where[k]) << k;
      ++r->seen;
      ++seen[k];
    }
    ASSERT_EQ(recs.size(), where.size());
    for (const auto& [k, addr] : where) {
      EXPECT_EQ(recs.find(k), addr) << k;
      EXPECT_EQ(addr->seen, seen[k]) << k;
    }
  }
  for (uint64_t gone : {1u, 2u, 3u, 5u, 100u}) EXPECT_EQ(recs.find(gone), nullptr) << gone;
  recs.erase_if([](uint64_t k, const Rec& r) { return k == 20 || r.seen > 8; });
  EXPECT_EQ(recs.find(20), nullptr);
  EXPECT_EQ(recs.find(9), nullptr);  // seen in every pass
  EXPECT_EQ(recs.find(7), where[7]);
  EXPECT_EQ(recs.find(12), where[12]);
  EXPECT_EQ(recs.size(), 2u);
}

}  // namespace
