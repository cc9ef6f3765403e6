// Per-guest records in body id order: a pass finds each guest's record whatever order the
// guests come in, makes one only for a new guest, and keeps the list in id order for the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "screens/dinner/ByBodyId.h"

namespace {

struct Rec {
  uint64_t key = 0;
  int seen = 0;
};

TEST(ByBodyId, EachKeyHasOneRecordWhateverOrderThePassesComeIn) {
  ByBodyId<Rec> recs;
  const std::vector<std::vector<uint64_t>> passes = {
      {3, 5, 9}, {9, 3, 5, 12}, {1, 5, 3, 9, 12}, {12, 9, 5, 3, 1}, {3, 5, 7, 9}};
  std::vector<uint64_t> known;
  int pass_no = 0;
  for (const auto& keys : passes) {
    ++pass_no;
    recs.begin();
    for (uint64_t k : keys) {
      bool made = false;
      Rec& r = recs.at(k, &made);
      const bool fresh = std::find(known.begin(), known.end(), k) == known.end();
      EXPECT_EQ(made, fresh) << "pass " << pass_no << " key " << k;
      if (fresh) known.push_back(k);
      EXPECT_EQ(r.key, k);
      ++r.seen;
    }
    recs.end();
    EXPECT_EQ(recs.size(), known.size());
  }
  const int expect_seen[][2] = {{1, 2}, {3, 5}, {5, 5}, {7, 1}, {9, 5}, {12, 3}};
  for (const auto& [k, n] : expect_seen) {
    const Rec* r = recs.find(static_cast<uint64_t>(k));
    ASSERT_NE(r, nullptr) << k;
    EXPECT_EQ(r->seen, n) << k;
  }
  recs.erase_if([](const Rec& r) { return r.seen < 3; });
  EXPECT_EQ(recs.size(), 4u);
  EXPECT_EQ(recs.find(1), nullptr);
  EXPECT_NE(recs.find(12), nullptr);
}

}  // namespace
