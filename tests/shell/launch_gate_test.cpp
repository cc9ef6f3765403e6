// The launch gate: held starts run once, in order, when the probe says the workers have settled,
// when the time bound is up, or when the gate is opened by hand; never for an owner that is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "shell/LaunchGate.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct GateTest : testing::Test {
  eng::Node root{"Root"};
  std::vector<std::string> ran;
  bool settled = false;
  LaunchGate gate{[this] { return settled; }};

  eng::Node* node(const std::string& name) { return root.add<eng::Node>(name); }
  void hold(eng::Node* owner, const std::string& tag) {
    ASSERT_TRUE(gate.hold(owner, [this, tag] { ran.push_back(tag); })) << tag;
  }
  /// Frames of 1/60 s; answers how many ran before the gate opened (all of them when it stays
  /// shut).
  int frames_until_open(int limit) {
    for (int f = 0; f < limit; ++f) {
      gate.step(FRAME);
      if (gate.is_open()) return f + 1;
    }
    return limit;
  }
};

TEST_F(GateTest, OpensWhenTheProbeSaysTheWorkersHaveSettled) {
  eng::Node* a = node("A");
  eng::Node* b = node("B");
  hold(a, "a1");
  hold(b, "b");
  hold(a, "a2");
  EXPECT_TRUE(gate.holds(a));
  EXPECT_EQ(frames_until_open(20), 20);
  EXPECT_TRUE(ran.empty());  // the probe said no twenty times
  settled = true;
  EXPECT_EQ(frames_until_open(20), 1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b", "a2"}));  // once each, in order
  EXPECT_FALSE(gate.holds(a));
  // Open for good: nothing more is held, and nothing runs again.
  EXPECT_FALSE(gate.hold(a, [this] { ran.push_back("late"); }));
  gate.release();
  gate.step(FRAME);
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(GateTest, OpensAfterTheTimeBoundWhateverTheProbeSays) {
  struct Case {
    const char* what;
    LaunchGate::Probe probe;
  } cases[] = {{"probe never settles", [] { return false; }}, {"no probe", {}}};
  const int bound = static_cast<int>(LaunchGate::MAX_HOLD_S * 60.0 + 0.5);
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    LaunchGate g(c.probe);
    int runs = 0;
    ASSERT_TRUE(g.hold(&root, [&runs] { ++runs; }));
    int opened = 0;
    for (int f = 1; f <= bound + 5 && !opened; ++f) {
      g.step(FRAME);
      if (g.is_open()) opened = f;
    }
    EXPECT_NEAR(opened, bound, 1);
    EXPECT_EQ(runs, 1);
  }
}

TEST_F(GateTest, AStartWhoseOwnerLeftNeverRuns) {
  eng::Node* gone = node("Gone");
  eng::Node* stays = node("Stays");
  hold(gone, "gone");
  hold(stays, "stays");
  gone->queue_free();  // its handles die at once
  EXPECT_FALSE(gate.holds(gone));
  gate.release();
  EXPECT_EQ(ran, (std::vector<std::string>{"stays"}));
  EXPECT_FALSE(gate.hold(nullptr, [] {}));
}

}  // namespace
