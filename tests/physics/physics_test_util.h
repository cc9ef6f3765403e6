// Shared set-up for the physics tests: a real scene tree with one world, stepped one fixed step
// per iteration, and small builders for bodies.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/Area.h"
#include "engine/CollisionShape.h"
#include "engine/KinematicBody.h"
#include "engine/PhysicsMaterial.h"
#include "engine/PhysicsWorld.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"

namespace phys_test {

using namespace eng;

class PhysicsTest : public ::testing::Test {
 protected:
  SceneTree tree;
  PhysicsWorld* world = tree.root()->add<PhysicsWorld>();

  /// Runs n frames of 1/60 s: one fixed step each.
  void steps(int n) {
    for (int i = 0; i < n; ++i) tree.iteration(1.0 / 60.0);
  }
  /// A rigid ball of radius r at p (monitor on), in `parent` (default: the world).
  RigidBody* ball(Vec2 p, double r = 13.0, Node* parent = nullptr) {
    auto* b = (parent ? parent : world)->add<RigidBody>("Ball");
    b->set_position(p);
    b->add_shape(Shape2D::circle(r));
    b->set_contact_monitor(true);
    b->set_can_sleep(false);
    return b;
  }
  /// A static body at p with one shape.
  StaticBody* fixed(Vec2 p, const Shape2D& s, double rot = 0) {
    auto* b = world->add<StaticBody>("Fixed");
    b->set_position(p);
    b->set_rotation(rot);
    b->add_shape(s);
    return b;
  }
  /// A static floor whose top face is at y = top.
  StaticBody* floor_at(double top, double width = 2000) {
    return fixed({0, top + 50}, Shape2D::rectangle({width, 100}));
  }
};

/// Records the bodies a signal reports, in order.
struct Log {
  std::vector<PhysicsBody*> bodies;
  void hook(Signal<PhysicsBody*>& s) {
    s.connect([this](PhysicsBody* b) { bodies.push_back(b); });
  }
  size_t count(const PhysicsBody* b) const {
    size_t n = 0;
    for (auto* x : bodies) n += x == b;
    return n;
  }
};

}  // namespace phys_test
