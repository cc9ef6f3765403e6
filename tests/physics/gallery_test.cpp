// The gallery page builds, runs and draws: balls rain in, reach the holes and are removed.
#include "engine/PhysicsDebugDraw.h"
#include "engine/PhysicsGallery.h"
#include "engine/Random.h"
#include "physics_test_util.h"

namespace phys_test {
namespace {

TEST(PhysicsGallery, RunsAndDrawsEveryShape) {
  global_rng().set_seed(7);
  SceneTree tree;
  build_physics_gallery(tree.root());
  auto* world = tree.root()->get<PhysicsWorld>("PhysicsGallery/GalleryWorld");
  ASSERT_NE(world, nullptr);
  auto* draw = world->get<PhysicsDebugDraw>("PhysicsDebugDraw");
  ASSERT_NE(draw, nullptr);
  for (int i = 0; i < 1500; ++i) tree.iteration(1.0 / 60);
  int guests = 0;
  for (PhysicsBody* b : world->bodies()) guests += b->has_meta("guest");
  EXPECT_GT(guests, 5);
  EXPECT_GT(world->entered_delivered(), 100u);
  size_t seated = 1500 / 20;
  EXPECT_LT(static_cast<size_t>(guests), seated);  // some left through the holes
  draw->update_draw_commands();
  size_t verts = 0;
  for (const DrawCmd& c : draw->draw_commands()) verts += c.verts.size();
  EXPECT_GT(verts, 1000u);
}

}  // namespace
}  // namespace phys_test
