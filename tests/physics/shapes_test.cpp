// Shapes: every kind deflects a falling ball the way its surface slopes, wherever it sits in its
// body; the layer rule; disabled shapes.
#include <cmath>

#include "engine/Tween.h"
#include "physics_test_util.h"

namespace phys_test {
namespace {

struct SlopeCase {
  const char* name;
  Shape2D shape;
  Vec2 shape_offset;  // the shape's place in its body
  double shape_rot;   // the shape's rotation in its body
  double body_rot;    // the body's own rotation
  int expected_dir;   // sign of the ball's x velocity after landing
};

std::ostream& operator<<(std::ostream& os, const SlopeCase& c) {
  return os << c.name;
}

class SlopeTest : public PhysicsTest, public ::testing::WithParamInterface<SlopeCase> {};

// y grows downward, so a positive rotation lowers the right end: balls roll off to the right.
TEST_P(SlopeTest, BallIsDeflectedDownTheSlope) {
  const SlopeCase& c = GetParam();
  auto* body = world->add<StaticBody>("Slope");
  body->set_rotation(c.body_rot);
  body->add_shape(c.shape, c.shape_offset, c.shape_rot);
  // Drop right above where the shape's centre ends up.
  Vec2 centre = c.shape_offset.rotated(c.body_rot);
  RigidBody* b = ball({centre.x, centre.y - 150}, 10);
  Log hits;
  hits.hook(b->body_entered);
  steps(50);
  ASSERT_EQ(hits.count(body), 1u) << c.name;
  EXPECT_GT(b->velocity().x * c.expected_dir, 60.0) << c.name;
  EXPECT_GT(b->position().x * c.expected_dir, centre.x * c.expected_dir) << c.name;
}

constexpr double TILT = 0.5;
const double HALF_PI = PI / 2;

INSTANTIATE_TEST_SUITE_P(
    Shapes, SlopeTest,
    ::testing::Values(
        SlopeCase{"rect_right", Shape2D::rectangle({300, 20}), {}, TILT, 0, +1},
        SlopeCase{"rect_left", Shape2D::rectangle({300, 20}), {}, -TILT, 0, -1},
        SlopeCase{"rect_body_turned", Shape2D::rectangle({300, 20}), {}, 0, -TILT, -1},
        SlopeCase{"rect_offset_in_body", Shape2D::rectangle({300, 20}), {250, 40}, TILT, 0, +1},
        // A capsule lies along its local y axis: a quarter turn lays it flat.
        SlopeCase{"capsule_right", Shape2D::capsule(15, 300), {}, HALF_PI + TILT, 0, +1},
        SlopeCase{"capsule_left", Shape2D::capsule(15, 300), {}, HALF_PI - TILT, 0, -1},
        SlopeCase{
            "capsule_offset_body_turned", Shape2D::capsule(15, 300), {-200, 0}, HALF_PI, TILT, +1},
        SlopeCase{"segment", Shape2D::segment({-150, -40}, {150, 40}), {}, 0, 0, +1},
        SlopeCase{"segment_left", Shape2D::segment({-150, 40}, {150, -40}), {}, 0, 0, -1},
        SlopeCase{"wedge", Shape2D::polygon({{-150, -40}, {150, 40}, {-150, 40}}), {}, 0, 0, +1},
        SlopeCase{"many_corners",
                  Shape2D::polygon({{-150, -40},
                                    {-75, -20},
                                    {0, 0},
                                    {40, 10},
                                    {75, 20},
                                    {110, 30},
                                    {150, 40},
                                    {150, 60},
                                    {0, 60},
                                    {-75, 60},
                                    {-150, 60},
                                    {-160, 0}}),
                  {},
                  0,
                  0,
                  +1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shape2DTest, HullDropsInnerAndRepeatedCornersAndRejectsSlivers) {
  Shape2D s = Shape2D::polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}, {10, 0.2}, {0, 0}});
  EXPECT_EQ(s.hull().size(), 4u);
  EXPECT_TRUE(s.is_valid());
  EXPECT_FALSE(Shape2D::polygon({{0, 0}, {10, 0}, {20, 0.01}}).is_valid());
  EXPECT_FALSE(Shape2D::polygon({{0, 0}, {10, 0}}).is_valid());
  EXPECT_FALSE(Shape2D::segment({1, 1}, {1, 1}).is_valid());
  EXPECT_FALSE(Shape2D::circle(0).is_valid());
}

// A degenerate shape is skipped rather than turned into something else: the ball falls freely.
TEST_F(PhysicsTest, InvalidShapeCollidesWithNothing) {
  fixed({0, 0}, Shape2D::polygon({{-100, 0}, {0, 0}, {100, 0}}));
  RigidBody* b = ball({0, -100});
  steps(40);
  EXPECT_GT(b->position().y, 100);
}

struct LayerCase {
  uint32_t ball_layer, ball_mask, floor_layer, floor_mask;
  bool collide;
};

class LayerTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

// Either mask naming the other's layer is enough; zero on both sides passes through everything.
TEST_P(LayerTest, EitherMaskDecides) {
  const LayerCase& c = GetParam();
  StaticBody* floor = floor_at(0);
  floor->set_collision_layer(c.floor_layer);
  floor->set_collision_mask(c.floor_mask);
  RigidBody* b = ball({0, -50});
  b->set_collision_layer(c.ball_layer);
  b->set_collision_mask(c.ball_mask);
  steps(60);
  EXPECT_EQ(b->position().y < 0, c.collide);
  EXPECT_EQ(b->can_collide_with(*floor), c.collide);
}

INSTANTIATE_TEST_SUITE_P(Masks, LayerTest,
                         ::testing::Values(LayerCase{1, 1, 1, 1, true},
                                           LayerCase{2, 2, 1, 1, false},
                                           LayerCase{2, 1, 1, 0, true},   // ball sees floor
                                           LayerCase{2, 0, 1, 2, true},   // floor sees ball
                                           LayerCase{0, 0, 1, 1, false},  // "broken" body
                                           LayerCase{1, 1, 0, 0, false}));

// A shape switched off lets balls through; switched on again it blocks the next one.
TEST_F(PhysicsTest, DisabledShapeLetsBallsThrough) {
  StaticBody* dot = fixed({0, 0}, Shape2D::circle(9.5));
  CollisionShape* shape = dot->shapes().at(0);
  shape->set_disabled(true);
  RigidBody* a = ball({0, -60});
  steps(40);
  EXPECT_GT(a->position().y, 50);
  EXPECT_TRUE(a->colliding_bodies().empty());
  shape->set_disabled(false);
  RigidBody* b = ball({3, -60});
  Log hits;
  hits.hook(b->body_entered);
  steps(40);
  EXPECT_EQ(hits.count(dot), 1u);
}

// Moving a shape within its body moves the collision with it.
TEST_F(PhysicsTest, MovedShapeIsFollowed) {
  StaticBody* post = fixed({0, 0}, Shape2D::rectangle({40, 40}));
  post->shapes()[0]->set_position({300, 0});
  RigidBody* b = ball({300, -60});
  steps(40);
  EXPECT_LT(b->position().y, -20);  // resting on the moved box
}

// A body looks at its shapes again only when one of them says it moved or was freed: a shape
// moved (directly, by a tween, or away and back) or freed after the body has been stepping
// idle for a while still changes the collision before the next step.
TEST_F(PhysicsTest, ShapeChangesAfterIdleStepsAreFollowed) {
  enum class Change { Move, Tween, AwayAndBack, Free };
  struct Case {
    Change change;
    double ball_x;  // where the ball falls
    bool blocked;   // the ball comes to rest on the box
  };
  for (const Case& c :
       {Case{Change::Move, 300, true}, Case{Change::Move, 0, false}, Case{Change::Tween, 300, true},
        Case{Change::AwayAndBack, 0, true}, Case{Change::Free, 0, false}}) {
    SCOPED_TRACE(static_cast<int>(c.change));
    StaticBody* post = fixed({0, 0}, Shape2D::rectangle({40, 40}));
    steps(30);  // built and idle
    CollisionShape* shape = post->shapes().at(0);
    switch (c.change) {
      case Change::Move:
        shape->set_position({300, 0});
        break;
      case Change::Tween:
        tree.create_tween(shape)->tween_property(shape, "position:x", 300.0, 0.05);
        steps(5);
        break;
      case Change::AwayAndBack:
        shape->set_position({300, 0});
        shape->set_position({0, 0});
        break;
      case Change::Free:
        shape->queue_free();
        break;
    }
    RigidBody* b = ball({c.ball_x, -60});
    steps(40);
    EXPECT_EQ(b->position().y < -20, c.blocked) << b->position().y;
    b->free_now();
    post->free_now();
    steps(1);
  }
}

}  // namespace
}  // namespace phys_test
