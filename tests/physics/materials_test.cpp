// Bounce and friction: the mixing rule, restitution measured on real contacts, and materials
// changed while bodies touch.
#include "physics_test_util.h"

namespace phys_test {
namespace {

TEST(MaterialMix, SumsBouncesAndTakesTheSmallerFriction) {
  auto a = PhysicsMaterial::make(0.6, 0.85);
  auto b = PhysicsMaterial::make(0.8, 0.3);
  MixedMaterial m = mix_materials(a.get(), b.get());
  EXPECT_DOUBLE_EQ(m.bounce, 1.0);  // clamped
  EXPECT_DOUBLE_EQ(m.friction, 0.3);
  m = mix_materials(a.get(), nullptr);  // defaults: bounce 0, friction 1
  EXPECT_DOUBLE_EQ(m.bounce, 0.6);
  EXPECT_DOUBLE_EQ(m.friction, 0.85);
  b->absorbent = true;
  b->rough = true;
  m = mix_materials(a.get(), b.get());
  EXPECT_DOUBLE_EQ(m.bounce, 0.0);  // 0.6 - 0.8, clamped
  EXPECT_DOUBLE_EQ(m.friction, 0.85);
}

struct BounceCase {
  const char* name;
  double ball_bounce;
  double dot_bounce;  // < 0: the dot has no material of its own
  bool dot_absorbent;
  double speed;     // thrown at this speed (px/s) without gravity; 0: dropped under gravity
  double expected;  // rebound / impact
};

std::ostream& operator<<(std::ostream& os, const BounceCase& c) {
  return os << c.name;
}

class BounceTest : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

// A ball thrown (no gravity: the rebound is the contact's alone) or dropped straight down onto
// a static dot comes back at the mixed restitution and reports the dot exactly once.
TEST_P(BounceTest, ReboundSpeedFollowsTheMixedBounce) {
  const BounceCase& c = GetParam();
  const bool dropped = c.speed == 0;
  if (!dropped) world->set_gravity({0, 0});
  StaticBody* dot = fixed({0, 0}, Shape2D::circle(9.5));
  if (c.dot_bounce >= 0) {
    dot->set_bounce_friction(c.dot_bounce, 1.0);
    dot->material()->absorbent = c.dot_absorbent;
  }
  RigidBody* b = ball({0, dropped ? -200.0 : -120.0});
  b->set_bounce_friction(c.ball_bounce, 0.85);
  b->set_velocity({0, c.speed});
  Log entered, exited;
  entered.hook(b->body_entered);
  exited.hook(b->body_exited);
  double impact = 0, rebound = 0;
  // Under gravity: up to the top of the first bounce (a second fall would touch again).
  for (int i = 0; i < (dropped ? 60 : 240); ++i) {
    steps(1);
    if (entered.bodies.empty())
      impact = std::max(impact, b->velocity().y);
    else
      rebound = std::min(rebound, b->velocity().y);
  }
  // One step of gravity (16 px/s) blurs the dropped case a little.
  EXPECT_NEAR(-rebound / impact, c.expected, dropped ? 0.04 : 0.02) << c.name;
  ASSERT_EQ(entered.bodies.size(), 1u) << c.name;
  EXPECT_EQ(entered.bodies[0], dot);
  EXPECT_EQ(exited.bodies.size(), c.expected > 0 ? 1u : 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BounceTest,
                         ::testing::Values(BounceCase{"sum", 0.3, 0.4, false, 600, 0.7},
                                           BounceCase{"clamped", 0.6, 0.8, false, 600, 1.0},
                                           BounceCase{"default dot", 0.5, -1, false, 600, 0.5},
                                           BounceCase{"absorbent", 0.9, 0.4, true, 600, 0.5},
                                           BounceCase{"dead", 0.0, 0.0, false, 600, 0.0},
                                           BounceCase{"slow bounce still bounces", 0.4, 0.4, false,
                                                      40, 0.8},
                                           BounceCase{"dropped", 0.3, 0.4, false, 0, 0.7},
                                           BounceCase{"dropped guest", 0.6, 0.8, false, 0, 1.0}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

// Friction is mixed afresh on every step: a box sliding on ice stops soon after its material
// turns grippy, while it is touching the floor all along.
TEST_F(PhysicsTest, MaterialChangedWhileTouchingActsAtOnce) {
  floor_at(0);
  auto* box = world->add<RigidBody>("Box");
  box->set_position({0, -20});
  box->add_shape(Shape2D::rectangle({40, 40}));
  auto ice = PhysicsMaterial::make(0.0, 0.0);
  box->set_material(ice);
  steps(10);  // settle
  box->set_velocity({300, 0});
  steps(30);
  EXPECT_NEAR(box->velocity().x, 300, 1.0);
  ice->friction = 1.0;  // the same shared object
  steps(10);
  // Friction 1 with gravity 980 px/s^2 takes about 16 px/s a step.
  EXPECT_LT(box->velocity().x, 180);
  EXPECT_GE(box->velocity().x, 0);
}

}  // namespace
}  // namespace phys_test
