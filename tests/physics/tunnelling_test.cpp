// Fast bodies never pass through thin things: a guest at the speed ceiling (3400 px/s, about
// 57 px a step) against a 9.5 px dot, a zero-thickness wall line and a 14 px post, from many
// angles.
#include <cmath>

#include "physics_test_util.h"

namespace phys_test {
namespace {

constexpr double FAST = 3400.0;
constexpr double BALL_R = 13.0;
constexpr double DOT_R = 9.5;

enum class Target { StaticDot, LooseDot };

struct DotCase {
  const char* name;
  Target target;
  bool bullet;
};

std::ostream& operator<<(std::ostream& os, const DotCase& c) {
  return os << c.name;
}

class DotTunnelTest : public PhysicsTest, public ::testing::WithParamInterface<DotCase> {};

// Aimed to hit (centre offsets up to 90% of the sum of radii), from 72 directions: every shot
// reports the dot, is turned aside, and never gets its centre inside the dot.
TEST_P(DotTunnelTest, FastBallAlwaysHitsTheDot) {
  const DotCase& c = GetParam();
  world->set_gravity({0, 0});
  int shots = 0, missed = 0;
  for (int k = 0; k < 72; ++k) {
    for (double frac : {0.0, 0.45, 0.9}) {
      const double angle = k * TAU / 72 + 0.013;
      const Vec2 dir = Vec2::from_angle(angle);
      const Vec2 side{-dir.y, dir.x};
      PhysicsBody* dot;
      if (c.target == Target::StaticDot) {
        dot = fixed({0, 0}, Shape2D::circle(DOT_R));
      } else {
        auto* loose = world->add<RigidBody>("LooseDot");
        loose->add_shape(Shape2D::circle(DOT_R));
        dot = loose;
      }
      dot->set_bounce_friction(0.8, 1.0);
      // Start 10 to 11 steps away so the dot is met at every phase of a step.
      const double start = 570 + 5.7 * (k % 10);
      RigidBody* b = ball(side * (frac * (BALL_R + DOT_R)) - dir * start);
      b->set_bounce_friction(0.6, 0.85);
      b->set_bullet(c.bullet);
      b->set_velocity(dir * FAST);
      Log hits;
      hits.hook(b->body_entered);
      double closest = 1e9;
      for (int i = 0; i < 16; ++i) {
        steps(1);
        closest = std::min(closest, b->position().distance_to(dot->position()));
      }
      ++shots;
      const bool deflected = b->velocity().dot(dir) < FAST * 0.99;
      if (hits.count(dot) != 1 || !deflected || closest < DOT_R) ++missed;
      b->queue_free();
      dot->queue_free();
      steps(1);
    }
  }
  EXPECT_EQ(shots, 216);
  EXPECT_EQ(missed, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, DotTunnelTest,
                         ::testing::Values(DotCase{"static_dot", Target::StaticDot, false},
                                           DotCase{"static_dot_bullet", Target::StaticDot, true},
                                           DotCase{"loose_dot_bullet", Target::LooseDot, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WallCase {
  const char* name;
  Shape2D shape;
};

std::ostream& operator<<(std::ostream& os, const WallCase& c) {
  return os << c.name;
}

class WallTunnelTest : public PhysicsTest, public ::testing::WithParamInterface<WallCase> {};

// A wall at x = 0 (line or post); shots from the left at angles up to 80 degrees off its normal
// all stay on the left.
TEST_P(WallTunnelTest, FastBallStaysOnItsSide) {
  world->set_gravity({0, 0});
  fixed({0, 0}, GetParam().shape);
  int through = 0;
  for (int k = -16; k <= 16; ++k) {
    const double angle = k * deg_to_rad(5);
    const Vec2 dir = Vec2::from_angle(angle);
    // Start 4 to 5 steps away, so the wall is met at every phase of a step.
    const double start = 230 + 57 * 0.1 * ((k + 16) % 10);
    RigidBody* b = ball({-start * dir.x - 20, -start * dir.y});
    b->set_bounce_friction(0.6, 0.85);
    b->set_velocity(dir * FAST);
    double max_x = -1e9;
    for (int i = 0; i < 12; ++i) {
      steps(1);
      max_x = std::max(max_x, b->position().x);
    }
    if (max_x > -BALL_R + 1.0 || b->velocity().x > 0) ++through;
    b->queue_free();
    steps(1);
  }
  EXPECT_EQ(through, 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Walls, WallTunnelTest,
                         ::testing::Values(WallCase{"line", Shape2D::segment({0, -800}, {0, 800})},
                                           WallCase{"post", Shape2D::rectangle({0.1, 1600})},
                                           WallCase{"divider", Shape2D::rectangle({14, 1600})}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace phys_test
