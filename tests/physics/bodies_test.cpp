// Rigid-body settings: freeze and release, explicit mass, impulses, teleports, kinematic
// pushers, separate worlds, and bodies coming and going with the tree.
#include <cmath>

#include "physics_test_util.h"

namespace phys_test {
namespace {

TEST_F(PhysicsTest, FreezeHoldsStillAndReleaseRestoresMotionExactly) {
  RigidBody* b = ball({0, 0});
  b->set_velocity({123.4, -56.7});
  b->set_angular_velocity(3.2);
  steps(7);  // under gravity: some arbitrary motion
  const Vec2 v = b->velocity();
  const double w = b->angular_velocity();
  b->set_freeze(true);
  const Vec2 p = b->position();
  const double r = b->rotation();
  b->apply_impulse({500, 0});  // ignored while frozen
  b->apply_force({0, -5000});
  steps(20);
  EXPECT_EQ(b->position(), p);
  EXPECT_EQ(b->rotation(), r);
  EXPECT_TRUE(b->frozen());
  b->set_freeze(false);
  EXPECT_EQ(b->velocity(), v);
  EXPECT_EQ(b->angular_velocity(), w);
  steps(1);
  EXPECT_NE(b->position(), p);
}

// A velocity set while frozen is the one the body resumes with (a guest waiting in the lane).
TEST_F(PhysicsTest, VelocitySetWhileFrozenIsUsedOnRelease) {
  RigidBody* b = ball({0, 0});
  b->set_freeze(true);  // before joining too
  b->set_velocity({-300, -20});
  steps(10);
  EXPECT_EQ(b->position(), Vec2(0, 0));
  b->set_freeze(false);
  steps(1);
  EXPECT_LT(b->position().x, -4);
}

// A frozen body blocks others like a wall and reports nothing new itself; the other side does.
TEST_F(PhysicsTest, FrozenBodyBlocksAndStaysQuiet) {
  RigidBody* frozen = ball({0, 0});
  frozen->set_freeze(true);
  RigidBody* faller = ball({0, -100});
  Log frozen_in, faller_in;
  frozen_in.hook(frozen->body_entered);
  faller_in.hook(faller->body_entered);
  steps(60);
  EXPECT_EQ(frozen->position(), Vec2(0, 0));
  EXPECT_LT(faller->position().y, -20);  // resting on top
  EXPECT_TRUE(frozen_in.bodies.empty());
  EXPECT_EQ(faller_in.count(frozen), 1u);
}

// Freezing and releasing bodies that rest on a dot or sit in an area is no contact change.
TEST_F(PhysicsTest, FreezeAndReleaseReportNoContactChange) {
  StaticBody* dot = fixed({0, 0}, Shape2D::circle(9.5));
  auto* area = world->add<Area>();
  area->set_position({300, 0});
  area->add_shape(Shape2D::rectangle({200, 200}));
  RigidBody* resting = ball({0, -22.4});
  resting->set_gravity_scale(0);
  RigidBody* inside = ball({300, 0});
  inside->set_gravity_scale(0);
  Log r_in, r_out, a_in, a_out;
  r_in.hook(resting->body_entered);
  r_out.hook(resting->body_exited);
  a_in.hook(area->body_entered);
  a_out.hook(area->body_exited);
  steps(5);
  ASSERT_EQ(r_in.count(dot), 1u);
  ASSERT_EQ(a_in.count(inside), 1u);
  for (int round = 0; round < 3; ++round) {
    resting->set_freeze(true);
    inside->set_freeze(true);
    steps(30);
    resting->set_freeze(false);
    inside->set_freeze(false);
    steps(1 + round * 5);
  }
  steps(10);
  EXPECT_EQ(r_in.bodies.size(), 1u);
  EXPECT_TRUE(r_out.bodies.empty());
  EXPECT_EQ(a_in.bodies.size(), 1u);
  EXPECT_TRUE(a_out.bodies.empty());
  // Teleported out while frozen: the exit comes once the body is released.
  inside->set_freeze(true);
  inside->teleport({900, 0});
  steps(10);
  EXPECT_TRUE(a_out.bodies.empty());
  inside->set_freeze(false);
  steps(10);
  EXPECT_EQ(a_out.count(inside), 1u);
}

// Mass is the game's number, not the shapes' area, and survives shape changes.
TEST_F(PhysicsTest, MassStaysExplicitAcrossShapeChanges) {
  world->set_gravity({0, 0});
  RigidBody* b = ball({0, 0}, 10);
  b->set_mass(2.5);
  auto dv = [&](Vec2 impulse) {
    Vec2 v0 = b->velocity();
    b->apply_impulse(impulse);
    return b->velocity() - v0;
  };
  EXPECT_NEAR(dv({250, 0}).x, 100, 1e-3);
  b->shapes()[0]->set_shape(Shape2D::circle(40));
  EXPECT_NEAR(dv({250, 0}).x, 100, 1e-3);
  b->add_shape(Shape2D::rectangle({100, 30}), {50, 0});
  steps(1);
  EXPECT_NEAR(dv({0, 250}).y, 100, 1e-3);
  EXPECT_DOUBLE_EQ(b->mass(), 2.5);
  // Set before the body joins a world, impulses included.
  auto* late = new RigidBody("Late");
  late->add_shape(Shape2D::circle(5));
  late->set_mass(2.0);
  late->apply_impulse({100, 0});
  world->add_child(std::unique_ptr<Node>(late));
  EXPECT_NEAR(late->velocity().x, 50, 1e-3);
}

// Pushing the top of a ball to the right spins it clockwise on screen (positive).
TEST_F(PhysicsTest, OffCentreImpulseSpins) {
  world->set_gravity({0, 0});
  RigidBody* b = ball({100, 100}, 10);
  b->apply_impulse_at({100, 0}, {100, 90});
  EXPECT_GT(b->angular_velocity(), 0.1);
  EXPECT_NEAR(b->velocity().x, 100, 1e-3);
  steps(10);
  EXPECT_GT(b->rotation(), 0.01);
}

TEST_F(PhysicsTest, ConstantForceAndDampingAct) {
  world->set_gravity({0, 0});
  RigidBody* pushed = ball({0, 0});
  pushed->set_constant_force({600, 0});  // mass 1: 600 px/s^2
  RigidBody* damped = ball({0, 300});
  damped->set_velocity({400, 0});
  damped->set_linear_damp(2.5);
  steps(60);
  EXPECT_NEAR(pushed->velocity().x, 600, 1.0);
  EXPECT_LT(damped->velocity().x, 400 * std::exp(-2.5) * 1.2);
  EXPECT_GT(damped->velocity().x, 0);
}

// Moving the node teleports a rigid body (velocity kept) and moves a static one.
TEST_F(PhysicsTest, NodeMovesAreFollowed) {
  world->set_gravity({0, 0});
  RigidBody* b = ball({0, 0});
  b->set_velocity({60, 0});
  steps(1);
  b->set_position({500, 500});
  steps(1);
  EXPECT_NEAR(b->position().x, 501, 0.01);
  EXPECT_NEAR(b->position().y, 500, 0.01);
  EXPECT_NEAR(b->velocity().x, 60, 1e-3);
  b->teleport({-200, 0}, 1.0);
  EXPECT_EQ(b->position(), Vec2(-200, 0));
  steps(1);
  EXPECT_NEAR(b->position().x, -199, 0.01);
  EXPECT_NEAR(b->rotation(), 1.0, 1e-6);

  world->set_gravity(PhysicsWorld::DEFAULT_GRAVITY);
  StaticBody* plate = fixed({0, 1000}, Shape2D::rectangle({200, 20}));
  RigidBody* c = ball({400, 900});
  plate->set_position({400, 1000});
  steps(60);
  EXPECT_NEAR(c->position().y, 1000 - 10 - 13, 1.5);  // landed on the moved plate
}

// A body under a 2D node under the world works in that node's frame, and follows the node.
TEST_F(PhysicsTest, NestedBodyFollowsItsParent) {
  auto* holder = world->add<Node2D>("Holder");
  holder->set_position({100, 0});
  RigidBody* b = ball({0, 0}, 13, holder);
  b->set_gravity_scale(0);
  b->set_velocity({60, 0});
  steps(60);
  EXPECT_NEAR(b->position().x, 60, 0.5);
  EXPECT_NEAR(b->global_position().x, 160, 0.5);
  StaticBody* floor = world->add<StaticBody>();
  floor->add_shape(Shape2D::rectangle({2000, 20}), {0, 300});
  holder->set_position({100, 200});  // the ball now sits 77 px above the floor's top (290)
  b->set_gravity_scale(1);
  b->set_velocity({});
  steps(90);
  EXPECT_NEAR(b->global_position().y, 290 - 13, 1.5);
}

struct PushCase {
  const char* name;
  bool by_node_moves;  // drive the pusher by moving its node each frame instead of a velocity
};

std::ostream& operator<<(std::ostream& os, const PushCase& c) {
  return os << c.name;
}

class PusherTest : public PhysicsTest, public ::testing::WithParamInterface<PushCase> {};

// The coin pusher: a kinematic block carries the coin on its top and shoves the coin ahead.
TEST_P(PusherTest, KinematicBlockCarriesAndShoves) {
  floor_at(0, 4000);
  auto* pusher = world->add<KinematicBody>("Pusher");
  pusher->set_position({0, -50});
  pusher->add_shape(Shape2D::rectangle({180, 46}));
  RigidBody* rider = ball({0, -73 - 26 - 1}, 26);
  rider->set_fixed_rotation(true);  // a round coin that may turn just rolls off the block
  RigidBody* ahead = ball({200, -26}, 26);
  steps(30);  // settle
  const double rider_x = rider->position().x, ahead_x = ahead->position().x;
  if (!GetParam().by_node_moves) pusher->set_velocity({150, 0});
  for (int i = 0; i < 120; ++i) {
    if (GetParam().by_node_moves) pusher->set_position(pusher->position() + Vec2(150.0 / 60, 0));
    steps(1);
  }
  EXPECT_NEAR(pusher->position().x, 300, 1.0);
  EXPECT_GT(rider->position().x - rider_x, 250);  // rode along
  EXPECT_LT(rider->position().y, -73);            // still on top
  EXPECT_GT(ahead->position().x - ahead_x, 150);  // shoved
  if (GetParam().by_node_moves) {
    EXPECT_EQ(pusher->velocity(), Vec2());
  }
}

INSTANTIATE_TEST_SUITE_P(Drives, PusherTest,
                         ::testing::Values(PushCase{"velocity", false}, PushCase{"node", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each board has its own world: gravity set on one never reaches the other.
TEST(PhysicsWorlds, GravityStaysWithItsWorld) {
  SceneTree tree;
  auto* dinner = tree.root()->add<PhysicsWorld>("Dinner");
  auto* run = tree.root()->add<PhysicsWorld>("Run");
  auto drop = [](PhysicsWorld* w) {
    auto* b = w->add<RigidBody>();
    b->add_shape(Shape2D::circle(10));
    return b;
  };
  RigidBody* a = drop(dinner);
  RigidBody* b = drop(run);
  run->set_gravity(PhysicsWorld::DEFAULT_GRAVITY * 1.35);
  for (int i = 0; i < 60; ++i) tree.iteration(1.0 / 60);
  // Semi-implicit Euler: y = g dt^2 n (n + 1) / 2.
  const double fall = 980.0 / 3600.0 * 60 * 61 / 2;
  EXPECT_NEAR(a->position().y, fall, 0.5);
  EXPECT_NEAR(b->position().y, fall * 1.35, 0.7);
  EXPECT_EQ(dinner->gravity(), PhysicsWorld::DEFAULT_GRAVITY);
  run->queue_free();  // the run screen leaves: the Dinner goes on as before
  for (int i = 0; i < 60; ++i) tree.iteration(1.0 / 60);
  const double fall2 = 980.0 / 3600.0 * 120 * 121 / 2;
  EXPECT_NEAR(a->position().y, fall2, 1.0);
}

// A world freed with bodies in it, or taken out of the tree and put back, stays sound.
TEST(PhysicsWorlds, WorldLifecycle) {
  SceneTree tree;
  auto* w = tree.root()->add<PhysicsWorld>();
  auto* b = w->add<RigidBody>();
  b->add_shape(Shape2D::circle(10));
  b->set_velocity({100, 0});
  w->set_gravity({0, 0});
  for (int i = 0; i < 10; ++i) tree.iteration(1.0 / 60);
  std::unique_ptr<Node> kept = tree.root()->remove_child(w);
  EXPECT_FALSE(b->in_simulation());
  EXPECT_NEAR(b->velocity().x, 100, 1e-3);
  tree.root()->add_child(std::move(kept));
  EXPECT_TRUE(b->in_simulation());
  for (int i = 0; i < 10; ++i) tree.iteration(1.0 / 60);
  EXPECT_NEAR(b->position().x, 2000.0 / 60, 0.1);
  w->queue_free();
  tree.iteration(1.0 / 60);
  // A world that never entered a tree, deleted with its bodies.
  auto orphan = std::make_unique<PhysicsWorld>();
  orphan->add<StaticBody>()->add_shape(Shape2D::circle(3));
  orphan.reset();
}

// The same scene run twice gives the same result to the last bit.
TEST(PhysicsWorlds, Deterministic) {
  auto run = [] {
    SceneTree tree;
    auto* w = tree.root()->add<PhysicsWorld>();
    for (int i = 0; i < 30; ++i) {
      auto* s = w->add<StaticBody>();
      s->set_position({60.0 * (i % 6), 100.0 + 60.0 * (i / 6)});
      s->add_shape(Shape2D::circle(9.5));
      s->set_bounce_friction(0.8, 1);
    }
    std::vector<RigidBody*> balls;
    for (int i = 0; i < 10; ++i) {
      auto* b = w->add<RigidBody>();
      b->set_position({13.0 + 31 * i, 0});
      b->add_shape(Shape2D::circle(13));
      b->set_bounce_friction(0.6, 0.85);
      balls.push_back(b);
    }
    for (int i = 0; i < 240; ++i) tree.iteration(1.0 / 60);
    std::vector<double> out;
    for (auto* b : balls) {
      out.push_back(b->position().x);
      out.push_back(b->position().y);
    }
    return out;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace phys_test
