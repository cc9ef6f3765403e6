// The light trails behind the Dinner's guests: one trail per guest however the frame lists
// them, and a fade once the guest has left.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "screens/dinner/GuestTrails.h"

namespace {

struct GuestTrailsTest : testing::Test {
  eng::SceneTree tree;
  eng::Node2D* layer = nullptr;
  GuestTrails trails;

  void SetUp() override {
    eng::global_rng().set_seed(5);
    layer = tree.root()->add<eng::Node2D>("Board");
  }
  eng::RigidBody* guest(eng::Vec2 at) {
    auto* b = layer->add<eng::RigidBody>("Guest");
    b->set_position(at);
    return b;
  }
  /// Trail lines on the board, fading ones included.
  int lines() const {
    int n = 0;
    for (const auto& c : layer->children())
      if (c->name() == "Trail" && !c->is_queued_for_deletion()) ++n;
    return n;
  }
};

TEST_F(GuestTrailsTest, EveryGuestKeepsOneTrailWhateverOrderTheFrameListsThemIn) {
  eng::RigidBody* a = guest({10, 10});
  eng::RigidBody* b = guest({20, 10});
  eng::RigidBody* c = guest({30, 10});
  const std::vector<std::vector<eng::RigidBody*>> frames = {
      {a, b, c}, {c, a, b}, {b, c, a}, {a, b, c}, {c, b, a}};
  for (const auto& list : frames) {
    trails.tick(layer, list);
    EXPECT_EQ(trails.size(), 3u);
    EXPECT_EQ(trails.fading(), 0u);
    EXPECT_EQ(lines(), 3);
  }
}

TEST_F(GuestTrailsTest, AGuestThatLeftFadesOutWhileNewOnesJoin) {
  eng::RigidBody* a = guest({10, 10});
  eng::RigidBody* b = guest({20, 10});
  trails.tick(layer, {a, b});
  eng::RigidBody* c = guest({30, 10});
  trails.tick(layer, {b, c});  // a left, c joined
  EXPECT_EQ(trails.size(), 2u);
  EXPECT_EQ(trails.fading(), 1u);
  EXPECT_EQ(lines(), 3);
  for (int i = 0; i < 30; ++i) {
    trails.tick(layer, {b, c});
    trails.fade(1.0 / 60.0);
  }
  EXPECT_EQ(trails.fading(), 0u);
  EXPECT_EQ(lines(), 2);
  trails.tick(layer, {});
  EXPECT_EQ(trails.size(), 0u);
  EXPECT_EQ(trails.fading(), 2u);
}

}  // namespace
