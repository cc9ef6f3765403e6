// The lane's rising faces and the guests' launches land on the frames and values the engine's
// tweens of the same legs would give, a face or guest gone meanwhile is dropped, and a launch
// that seats another guest does not upset the waiting ones.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "screens/dinner/LaneLaunches.h"

namespace {

struct LaneLaunchesTest : testing::Test {
  eng::SceneTree tree;
  eng::Node2D* layer = nullptr;
  std::vector<uint64_t> sent;  // guests launched, in order
  std::unique_ptr<LaneLaunches> lanes;

  void SetUp() override {
    layer = tree.root()->add<eng::Node2D>("Board");
    lanes = std::make_unique<LaneLaunches>([this](eng::RigidBody* b, eng::Vec2 v) {
      sent.push_back(b->id());
      b->set_velocity(v);
    });
  }
};

TEST_F(LaneLaunchesTest, RisersAndLaunchesKeepTheTweensFrames) {
  auto* face = layer->add<eng::Node2D>("LaneRiser");
  auto* twin = layer->add<eng::Node2D>("Twin");
  for (eng::Node2D* n : {face, twin}) n->set_position({500, 900});
  auto* ball = layer->add<eng::RigidBody>("Guest");
  lanes->rise(face, 132);
  lanes->launch(ball, {-300, -20});
  auto tw = tree.create_tween(twin);
  tw->tween_property(twin, "position:y", 132.0, LaneLaunches::RISE_S)
      .trans(eng::Trans::Quad)
      .ease(eng::Ease::In);
  bool twin_gone = false, twin_launch = false;
  tw->tween_callback([&] { twin_gone = true; });
  auto wait = tree.create_tween(layer);
  wait->tween_interval(LaneLaunches::RISE_S);
  wait->tween_callback([&] { twin_launch = true; });
  const eng::NodeRef face_ref(face);
  for (double dt : {1 / 60.0, 0.05, 0.004, 1 / 30.0, 0.07, 1 / 60.0, 0.03, 1 / 60.0}) {
    const bool rising = face_ref.get() != nullptr;
    lanes->advance(dt);
    tw->step(dt);
    wait->step(dt);
    if (rising && !twin_gone) {
      EXPECT_EQ(face->position(), twin->position());
    }
    EXPECT_EQ(face_ref.get() == nullptr, twin_gone);  // freed in the frame its rise ends
    EXPECT_EQ(sent.size() == 1, twin_launch);
  }
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], ball->id());
  EXPECT_EQ(lanes->size(), 0u);
}

TEST_F(LaneLaunchesTest, GoneGuestsAndFacesAreDroppedAndALaunchMaySeatAnother) {
  auto* a = layer->add<eng::RigidBody>("Guest");
  auto* b = layer->add<eng::RigidBody>("Guest");
  auto* face = layer->add<eng::Node2D>("LaneRiser");
  // The first launch seats a new guest, which waits its own turn.
  eng::RigidBody* c = nullptr;
  lanes = std::make_unique<LaneLaunches>([&](eng::RigidBody* g, eng::Vec2) {
    sent.push_back(g->id());
    if (!c) {
      c = layer->add<eng::RigidBody>("Guest");
      lanes->launch(c, {-3, 0});
    }
  });
  lanes->launch(a, {-1, 0});
  lanes->launch(b, {-2, 0});
  lanes->rise(face, 100);
  b->queue_free();
  face->queue_free();
  lanes->advance(LaneLaunches::RISE_S);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(sent, (std::vector<uint64_t>{a->id()}));
  EXPECT_EQ(lanes->size(), 1u);  // the new guest waits
  lanes->advance(LaneLaunches::RISE_S / 2);
  EXPECT_EQ(sent.size(), 1u);
  lanes->advance(LaneLaunches::RISE_S / 2);
  EXPECT_EQ(sent, (std::vector<uint64_t>{a->id(), c->id()}));
  EXPECT_EQ(lanes->size(), 0u);
}

}  // namespace
