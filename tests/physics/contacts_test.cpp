// Contact events: once per body pair, delivered after the step, and safe against handlers that
// free, spawn, refilter and reshape bodies.
#include "physics_test_util.h"

namespace phys_test {
namespace {

// An area built of two overlapping boxes reports each falling body once on the way in and once
// on the way out, whatever number of shapes the body or the area has; static and kinematic
// bodies inside it are never reported.
TEST_F(PhysicsTest, AreaReportsEachBodyOncePerVisit) {
  auto* area = world->add<Area>("Hole");
  area->set_position({0, 200});
  area->add_shape(Shape2D::rectangle({400, 60}));
  area->add_shape(Shape2D::rectangle({300, 80}), {20, 10});
  fixed({100, 200}, Shape2D::circle(10));  // a static dot inside the area
  auto* pusher = world->add<KinematicBody>("Pusher");
  pusher->set_position({-100, 200});
  pusher->add_shape(Shape2D::rectangle({30, 30}));

  RigidBody* plain = ball({-50, 0});
  plain->set_collision_mask(0);  // falls through the dot
  RigidBody* pill = world->add<RigidBody>("Pill");
  pill->set_position({0, -40});
  pill->add_shape(Shape2D::capsule(10, 60));  // three fixtures
  pill->set_collision_mask(0);
  RigidBody* twin = world->add<RigidBody>("Twin");
  twin->set_position({50, -80});
  twin->add_shape(Shape2D::circle(10), {-8, 0});
  twin->add_shape(Shape2D::circle(10), {8, 0});
  twin->set_collision_mask(0);

  Log in, out;
  in.hook(area->body_entered);
  out.hook(area->body_exited);
  bool seen_all_inside = false;
  for (int i = 0; i < 90; ++i) {
    steps(1);
    if (area->overlapping_bodies().size() == 3) seen_all_inside = true;
  }
  EXPECT_TRUE(seen_all_inside);
  for (PhysicsBody* b : std::vector<PhysicsBody*>{plain, pill, twin}) {
    EXPECT_EQ(in.count(b), 1u) << b->name();
    EXPECT_EQ(out.count(b), 1u) << b->name();
  }
  EXPECT_EQ(in.bodies.size(), 3u);
  EXPECT_TRUE(area->overlapping_bodies().empty());
  // The rigid bodies do not hear about the area itself.
  EXPECT_TRUE(plain->colliding_bodies().empty());
}

// Handlers run after the step: one frees the other body, spawns a new one and drops its own
// filter, and all of it takes effect at the next step.
TEST_F(PhysicsTest, HandlerMayFreeSpawnAndRefilter) {
  StaticBody* floor = floor_at(0);
  RigidBody* a = ball({-100, -40});
  RigidBody* victim = ball({100, -40});
  Ref<RigidBody> victim_ref(victim);
  Ref<RigidBody> spawned;
  int calls = 0;
  auto handler = [&](RigidBody* self, PhysicsBody* other) {
    ++calls;
    EXPECT_EQ(other, floor);
    RigidBody* peer = self == a ? victim : a;
    peer->queue_free();  // the peer touches the floor in the same step: its event must go
    spawned = ball({0, -300});
    self->set_collision_mask(0);
    self->set_collision_layer(0);
  };
  a->body_entered.connect([&](PhysicsBody* o) { handler(a, o); });
  victim->body_entered.connect([&](PhysicsBody* o) { handler(victim, o); });
  steps(30);
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(spawned.valid());
  RigidBody* survivor = victim_ref.valid() ? victim : a;
  EXPECT_FALSE(victim_ref.valid() && Ref<RigidBody>(a).valid());
  steps(60);
  EXPECT_GT(survivor->position().y, 100);        // fell through the floor
  EXPECT_NEAR(spawned->position().y, -13, 2.0);  // landed on it
  EXPECT_EQ(world->bodies().size(), 3u);         // floor, survivor, spawned
}

// A handler may free the other body outright, and its own body with it.
TEST_F(PhysicsTest, HandlerMayFreeBothBodiesNow) {
  world->set_gravity({0, 0});
  RigidBody* a = ball({0, 0});
  RigidBody* b = ball({100, 0});
  a->set_velocity({600, 0});
  int calls = 0;
  a->body_entered.connect([&](PhysicsBody* other) {
    ++calls;
    other->free_now();
    a->queue_free();
  });
  b->body_entered.connect([&](PhysicsBody*) { ++calls; });
  steps(20);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(world->bodies().empty());
}

// A handler that frees the whole board (the world with every body in it) ends the world's
// part in the frame: the other bodies that touched the floor in the same step hear nothing, and
// the frame's later steps (four a frame here) do not run, so not even a body the handler drops
// onto the floor of the dying world is reported.
TEST_F(PhysicsTest, HandlerThatFreesTheWorldEndsItsSteps) {
  floor_at(0);
  int calls = 0, late = 0;
  for (double x : {-200.0, 0.0, 200.0}) {
    RigidBody* b = ball({x, -40});
    b->body_entered.connect([&](PhysicsBody*) {
      ++calls;
      world->queue_free();
      RigidBody* dropped = ball({400, -12});  // already on the floor
      dropped->body_entered.connect([&](PhysicsBody*) { ++late; });
    });
  }
  Ref<PhysicsWorld> alive(world);
  for (int i = 0; i < 60 && alive.valid(); ++i) tree.iteration(4.0 / 60.0);
  EXPECT_FALSE(alive.valid());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(late, 0);
}

// A paused world holds every body still and reports nothing, however many frames run; once
// resumed it carries on from where it stopped.
TEST_F(PhysicsTest, PausedWorldHoldsStillAndStaysQuiet) {
  floor_at(0);
  RigidBody* b = ball({0, -60});
  b->set_velocity({120, 0});
  Log in;
  in.hook(b->body_entered);
  world->set_paused(true);
  steps(60);
  EXPECT_EQ(b->position(), Vec2(0, -60));
  EXPECT_EQ(world->steps_run(), 0u);
  EXPECT_TRUE(in.bodies.empty());
  world->set_paused(false);
  steps(60);
  EXPECT_EQ(world->steps_run(), 60u);
  EXPECT_GT(b->position().x, 50);
  EXPECT_EQ(in.bodies.size(), 1u);  // landed on the floor
}

// A body asleep on the floor wakes when the gravity changes: turned upwards, it falls up.
TEST_F(PhysicsTest, GravityChangeWakesSleepingBodies) {
  floor_at(0);
  RigidBody* b = ball({0, -13});
  b->set_can_sleep(true);
  for (int i = 0; i < 600 && !b->is_sleeping(); ++i) steps(1);
  ASSERT_TRUE(b->is_sleeping());
  const double rest_y = b->position().y;
  world->set_gravity({0, -980});
  EXPECT_FALSE(b->is_sleeping());
  steps(30);
  EXPECT_LT(b->position().y, rest_y - 100);
}

// A body freed in a handler stays readable until the end of the frame but is never simulated
// again, even by a second step in the same frame.
TEST_F(PhysicsTest, QueuedBodyIsNotSimulatedAgain) {
  floor_at(0);
  RigidBody* b = ball({0, -200});
  Ref<RigidBody> ref(b);
  Vec2 at_free;
  b->body_entered.connect([&](PhysicsBody*) {
    at_free = b->position();
    b->queue_free();
  });
  struct Watcher : Node {
    RigidBody* body = nullptr;
    Ref<RigidBody>* ref = nullptr;
    std::vector<Vec2> seen;
    void _physics_process(double) override {
      if (body && !ref->valid()) seen.push_back(body->position());
    }
  };
  auto* w = tree.root()->add<Watcher>();
  w->set_physics_process(true);
  w->body = b;
  w->ref = &ref;
  for (int i = 0; i < 200 && ref.valid(); ++i) tree.iteration(4.0 / 60.0);  // 4 steps a frame
  EXPECT_FALSE(ref.valid());
  w->body = nullptr;
  ASSERT_FALSE(w->seen.empty());
  for (Vec2 p : w->seen) EXPECT_EQ(p, at_free);
}

// The contact monitor caps how many bodies are reported at a time.
TEST_F(PhysicsTest, ContactMonitorCapsReportedBodies) {
  world->set_gravity({0, 0});
  RigidBody* hub = ball({0, 0}, 20);
  hub->set_contact_monitor(true, 2);
  for (int i = 0; i < 4; ++i) {
    Vec2 d = Vec2::from_angle(i * PI / 2) * 29.5;
    fixed(d, Shape2D::circle(10));
  }
  Log in;
  in.hook(hub->body_entered);
  steps(5);
  EXPECT_EQ(in.bodies.size(), 2u);
  EXPECT_EQ(hub->colliding_bodies().size(), 2u);
}

// Rebuilding a body's shapes while it touches something (a boss growing on a table, a ball
// inside an area) is not an exit and a new entry.
TEST_F(PhysicsTest, ReshapingATouchingBodyReportsNothing) {
  floor_at(0);
  auto* area = world->add<Area>();
  area->add_shape(Shape2D::rectangle({200, 200}));
  RigidBody* b = ball({0, -20});
  Log b_in, b_out, a_in, a_out;
  b_in.hook(b->body_entered);
  b_out.hook(b->body_exited);
  a_in.hook(area->body_entered);
  a_out.hook(area->body_exited);
  steps(20);
  ASSERT_EQ(b_in.bodies.size(), 1u);
  ASSERT_EQ(a_in.bodies.size(), 1u);
  b->shapes()[0]->set_shape(Shape2D::circle(20));
  steps(20);
  b->set_bounce_friction(0.2, 0.5);  // a material change is no contact change either
  steps(10);
  EXPECT_EQ(b_in.bodies.size(), 1u);
  EXPECT_TRUE(b_out.bodies.empty());
  EXPECT_EQ(a_in.bodies.size(), 1u);
  EXPECT_TRUE(a_out.bodies.empty());
}

// Events arrive after the step that made them, with the positions already written back.
TEST_F(PhysicsTest, EventsSeeThePoseOfTheirStep) {
  floor_at(0);
  RigidBody* b = ball({0, -100});
  double y_at_event = 0;
  uint64_t step_at_event = 0;
  b->body_entered.connect([&](PhysicsBody*) {
    y_at_event = b->position().y;
    step_at_event = world->steps_run();
  });
  steps(60);
  ASSERT_GT(step_at_event, 0u);
  EXPECT_NEAR(y_at_event, -13, 3.0);
  EXPECT_EQ(world->entered_delivered(), 1u);
}

// Switching a body off ends its contacts (an exit), switching it on resumes where it was.
TEST_F(PhysicsTest, DisabledBodyLeavesAndComesBack) {
  auto* area = world->add<Area>();
  area->add_shape(Shape2D::rectangle({400, 400}));
  world->set_gravity({0, 0});
  RigidBody* b = ball({0, 0});
  b->set_velocity({30, 0});
  Log in, out;
  in.hook(area->body_entered);
  out.hook(area->body_exited);
  steps(5);
  ASSERT_EQ(in.bodies.size(), 1u);
  Vec2 p = b->position();
  b->set_enabled(false);
  steps(10);
  EXPECT_EQ(out.bodies.size(), 1u);
  EXPECT_EQ(b->position(), p);
  b->set_enabled(true);
  steps(10);
  EXPECT_EQ(in.bodies.size(), 2u);
  EXPECT_NEAR(b->velocity().x, 30, 1e-3);
  EXPECT_GT(b->position().x, p.x);
}

}  // namespace
}  // namespace phys_test
