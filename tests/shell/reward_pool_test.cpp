// The reward pool and the fly-in kinds.
#include <gtest/gtest.h>

#include "shell/RewardPool.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Steps the pool frame by frame until it flushes; answers the frames it took and the flush.
std::pair<int, std::vector<std::pair<std::string, int64_t>>> run_until_flush(RewardPool& p) {
  for (int f = 1; f < 1000; ++f) {
    auto out = p.step(FRAME);
    if (!out.empty()) return {f, out};
  }
  return {-1, {}};
}

TEST(RewardPool, BurstWithinTheWaitFliesAsOneAfterPointFourSeconds) {
  RewardPool p;
  p.add("gold", 5);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(p.step(FRAME).empty());
  p.add("gold", 7);  // later amounts do not restart the wait
  auto [frames, out] = run_until_flush(p);
  EXPECT_EQ(frames + 10, 24);  // 24 frames of 1/60 s = 0.40 s
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].first, "gold");
  EXPECT_EQ(out[0].second, 12);
  EXPECT_EQ(RewardPool::token_count(12), 5);
  EXPECT_TRUE(p.empty());
  EXPECT_EQ(p.waited(), 0.0);
}

TEST(RewardPool, KindsKeepTheOrderTheyFirstCameIn) {
  RewardPool p;
  p.add("exp", 3);
  p.add("gold", 1);
  p.add("exp", 4);
  p.add("rep", 2);
  auto [frames, out] = run_until_flush(p);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], (std::pair<std::string, int64_t>{"exp", 7}));
  EXPECT_EQ(out[1], (std::pair<std::string, int64_t>{"gold", 1}));
  EXPECT_EQ(out[2], (std::pair<std::string, int64_t>{"rep", 2}));
}

TEST(RewardPool, NothingWaitsForZeroOrNegativeAmounts) {
  RewardPool p;
  p.add("gold", 0);
  p.add("gold", -5);
  EXPECT_TRUE(p.empty());
  EXPECT_TRUE(p.step(1.0).empty());
  EXPECT_EQ(p.waited(), 0.0);  // an empty pool does not count time
}

TEST(RewardPool, ANewBurstStartsItsOwnWait) {
  RewardPool p;
  p.add("gold", 1);
  run_until_flush(p);
  p.step(10.0);  // idle time while empty is not banked
  p.add("gold", 2);
  auto [frames, out] = run_until_flush(p);
  EXPECT_EQ(frames, 24);
}

TEST(RewardPool, TokenCounts) {
  struct Case {
    int64_t amount;
    int tokens;
  } cases[] = {{1, 3}, {5, 3}, {6, 4}, {12, 5}, {35, 8}, {36, 9}, {1000000, 9}};
  for (auto c : cases) EXPECT_EQ(RewardPool::token_count(c.amount), c.tokens) << c.amount;
}

TEST(RewardPool, KindTable) {
  struct Case {
    const char* kind;
    FlyTarget target;
    const char* word;
    int word_size;
    const char* sound;
  } cases[] = {
      {"gold", FlyTarget::Coin, "+%s gold", 23, "coin"},
      {"gem", FlyTarget::Gem, "+%s gems", 23, "coin"},
      {"exp", FlyTarget::Level, "+%s EXP", 48, "pop"},
      {"rep", FlyTarget::Level, "+%s REPUTATION", 33, "pop"},
      {"mat", FlyTarget::Gem, "+%s materials", 26, "pop"},
      {"keys", FlyTarget::Coin, "+%s gold", 23, "pop"},  // unlisted: gold, with the pop sound
  };
  for (auto c : cases) {
    FlyKind k = RewardPool::fly_kind(c.kind);
    EXPECT_EQ(k.target, c.target) << c.kind;
    EXPECT_STREQ(k.word, c.word) << c.kind;
    EXPECT_EQ(k.word_size(), c.word_size) << c.kind;
    EXPECT_STREQ(k.sound, c.sound) << c.kind;
  }
  EXPECT_EQ(RewardPool::fly_kind("exp").icon, nullptr);
  EXPECT_NE(RewardPool::fly_kind("gem").icon, nullptr);
}

}  // namespace
