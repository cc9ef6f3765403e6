// The light trails behind the Dinner's guests: one trail per guest however the frame lists
// them, and a fade once the guest has left.
#include <gtest/gtest.h>

#include <vector>

#include "engine/CanvasItem.h"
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

TEST_F(GuestTrailsTest, ATrailHoldsTheLastPointsNewestBrightestAndRestsWithItsGuest) {
  eng::RigidBody* a = guest({0, 50});
  auto line = [&]() -> eng::CanvasItem* {
    for (const auto& c : layer->children())
      if (c->name() == "Trail") return eng::node_cast<eng::CanvasItem>(c.get());
    return nullptr;
  };
  // Twenty steps right, one px each: the trail keeps the last POINTS of them.
  for (int x = 0; x < 20; ++x) {
    a->set_position({static_cast<double>(x), 50});
    trails.tick(layer, {a});
  }
  ASSERT_NE(line(), nullptr);
  line()->update_draw_commands();
  float lo = 1e9f, hi = -1e9f, a_lo = 0, a_hi = 0;
  for (const eng::DrawCmd& cmd : line()->draw_commands())
    cmd.for_each_vertex([&](const eng::Vertex& v) {
      if (v.x < lo) lo = v.x, a_lo = v.color.a;
      if (v.x > hi) hi = v.x, a_hi = v.color.a;
    });
  const double oldest = 20.0 - GuestTrails::POINTS;
  EXPECT_GT(lo, oldest - GuestTrails::WIDTH);
  EXPECT_LE(lo, oldest);
  EXPECT_GE(hi, 19.0);
  EXPECT_LT(hi, 19.0 + GuestTrails::WIDTH);
  EXPECT_GT(a_hi, a_lo);  // the newest end is the bright one
  // At rest: the trail gathers on the spot, then stops asking to be redrawn.
  for (size_t i = 0; i + 1 < GuestTrails::POINTS; ++i) {
    line()->update_draw_commands();
    trails.tick(layer, {a});
    EXPECT_TRUE(line()->draw_dirty()) << i;
  }
  for (int i = 0; i < 3; ++i) {
    line()->update_draw_commands();
    trails.tick(layer, {a});
    EXPECT_FALSE(line()->draw_dirty()) << i;
  }
  a->set_position({30, 50});  // moving again
  trails.tick(layer, {a});
  EXPECT_TRUE(line()->draw_dirty());
}

}  // namespace
