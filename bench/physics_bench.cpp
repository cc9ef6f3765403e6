// Physics benchmark: a board like the Dinner's (walls, a ceiling slab, about 250 dots of radius
// 9.5, ten round bumpers, five exit sensors between dividers) with a guest ball (radius 13,
// bounce 0.6) seated every 10 steps while fewer than the cap are live; balls that enter an exit
// or fall under the board are removed. Runs a fixed number of 60 Hz steps and prints the mean
// time per step and the contact events delivered.
//
//   physics_bench [--cap 40] [--steps 3600] [--bare]
//
// Without --bare the scene runs through the engine (SceneTree, PhysicsWorld, body nodes, contact
// signals); with --bare the same scene runs on Box2D directly, for comparison. Both roll the
// same seeded spawns. us_per_step is the world step (ours: pre-step, Box2D step, pose sync,
// event delivery and handlers; bare: Box2D step, the listener and the removals); us_per_frame
// (ours only) is the whole tree iteration.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Area.h"
#include "engine/PhysicsMaterial.h"
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"

namespace {

using Clock = std::chrono::steady_clock;

// Lengths are pixels with y growing downwards. Between the left wall and the lane at the right,
// the field is 1080 - 46 - 52 - 46 = 936 wide.
constexpr double W = 1080, H = 1500;
constexpr double WALL_T = 46, TOPB = 92, LANE_W = 52;
constexpr double BALL_R = 13, DOT_R = 9.5;
constexpr int HOLES = 5;

// --- The board, as plain data shared by both runs ------------------------------------------------

struct Circle {
  double x, y, r;
};
struct Seg {
  double x0, y0, x1, y1;
};
// Centre and full width and height; Box2D's SetAsBox takes half sizes, so run_bare halves them.
struct Box {
  double cx, cy, w, h;
};

// Both runs build their bodies from this same data, so a change to the layout reaches the two of
// them alike.
struct Board {
  std::vector<Seg> walls;
  std::vector<Box> slabs;  // ceiling and dividers
  std::vector<Circle> dots, bumpers;
  std::vector<Box> exits;
};

Board make_board() {
  Board b;
  // Left wall, the lane's inner wall, right wall. The inner one starts at y = 156, which leaves a
  // 64 px opening under the ceiling (y = 92). A guest that bounces through it into the lane meets
  // no exit sensor there and leaves by the fall-out rule.
  b.walls = {{WALL_T, 0, WALL_T, H + 40},
             {W - WALL_T - LANE_W, TOPB + 64, W - WALL_T - LANE_W, H + 40},
             {W - WALL_T, 0, W - WALL_T, H + 40}};
  // Centred at y = -88 and 360 high, so its lower face lies at 92, which is TOPB.
  b.slabs.push_back({W / 2, -268 + 180, W - 84, 360});
  const double field = W - WALL_T - LANE_W - WALL_T;
  // Four dividers part the field into five exits of 936 / 5 = 187.2 px: the first stands at x =
  // 233.2, the next at 420.4. Changing HOLES moves dividers and sensors together.
  for (int i = 1; i < HOLES; ++i) b.slabs.push_back({WALL_T + field * i / HOLES, H - 16, 14, 116});
  for (int i = 0; i < HOLES; ++i) {
    double x0 = WALL_T + field * i / HOLES, x1 = WALL_T + field * (i + 1) / HOLES;
    b.exits.push_back({(x0 + x1) / 2, H + 2, x1 - x0 - 10, 46});
  }
  const double bx[10] = {180, 420, 660, 880, 300, 540, 780, 200, 480, 760};
  const double by[10] = {420, 380, 440, 400, 700, 660, 720, 1000, 960, 1020};
  const double br[10] = {24, 26.4, 25, 28.8, 24.96, 39.36, 27.84, 24, 32.64, 26.4};
  for (int i = 0; i < 10; ++i) b.bumpers.push_back({bx[i], by[i], br[i]});
  // Rows 64 * 0.866 = 55.4 px apart, with odd rows shifted by 32, put neighbouring dots 64 px from
  // each other in all directions (equilateral triangles). An odd row runs from x = 114 to 946,
  // which leaves 26.5 px between its last dot and the lane's inner wall, just over a guest's
  // diameter of 26.
  const double gap = 64;
  int row = 0;
  for (double y = 158; y <= H - 186; y += gap * 0.866, ++row) {
    for (double x = 82 + (row % 2) * gap / 2; x <= W - 128; x += gap) {
      // A dot is left out when its centre is less than 40 px from a bumper's rim. The nearest one
      // kept leaves 40 - 9.5 = 30.5 px, so a guest of 26 px still passes between them.
      bool covered = false;
      for (const Circle& c : b.bumpers)
        covered = covered || std::hypot(c.x - x, c.y - y) < c.r + 40;
      if (!covered) b.dots.push_back({x, y, DOT_R});
    }
  }
  return b;
}

struct Spawn {
  double x, y, vx, vy;
};

// Starts a guest at x = 959, just left of the lane's inner wall, moving left and slightly up. The
// braced list is evaluated from left to right, so the three draws come in the order y, vx, vy;
// with the same seed, the n-th guest starts alike in both runs, though it may be seated at a
// different step.
Spawn roll_spawn(eng::Rng& rng) {
  return {W - WALL_T - LANE_W - BALL_R - 10, TOPB + BALL_R + 26 + rng.randf_range(0, 16),
          -rng.randf_range(260, 720), -rng.randf_range(10, 45)};
}

struct Result {
  // The bare run has no scene tree to time and leaves us_per_frame at 0.
  double us_per_step = 0, us_per_frame = 0;
  uint64_t contacts = 0, seated = 0, exited = 0, fell = 0;
  size_t dots = 0;
};

// --- Through the engine
// ----------------------------------------------------------------------------

Result run_ours(const Board& board, int cap, int steps) {
  using namespace eng;
  Result res;
  SceneTree tree;
  auto* world = tree.root()->add<PhysicsWorld>("Board");
  // These bounces, and the guests' friction of 0.85, are repeated as literals in run_bare. Change
  // both places together, or the two runs no longer play the same scene.
  auto walls = PhysicsMaterial::make(0.45);
  auto dots = PhysicsMaterial::make(0.8);
  auto bumpers = PhysicsMaterial::make(0.85);
  auto guests = PhysicsMaterial::make(0.6, 0.85);
  for (const Seg& s : board.walls) {
    auto* b = world->add<StaticBody>("Wall");
    b->add_shape(Shape2D::segment({s.x0, s.y0}, {s.x1, s.y1}));
    b->set_material(walls);
  }
  for (const Box& s : board.slabs) {
    auto* b = world->add<StaticBody>("Slab");
    b->set_position({s.cx, s.cy});
    b->add_shape(Shape2D::rectangle({s.w, s.h}));
    b->set_material(walls);
  }
  for (const Circle& c : board.dots) {
    auto* b = world->add<StaticBody>("Dot");
    b->set_position({c.x, c.y});
    b->add_shape(Shape2D::circle(c.r));
    b->set_material(dots);
    b->set_meta("dot", true);
  }
  for (const Circle& c : board.bumpers) {
    auto* b = world->add<StaticBody>("Peg");
    b->set_position({c.x, c.y});
    b->add_shape(Shape2D::circle(c.r));
    b->set_material(bumpers);
  }
  // Guests seated and not yet out. It is counted apart from `balls`, which can still hold an entry
  // for a guest that has already left through an exit.
  int live = 0;
  for (const Box& e : board.exits) {
    auto* a = world->add<Area>("Exit");
    a->set_position({e.cx, e.cy});
    a->add_shape(Shape2D::rectangle({e.w, e.h}));
    a->body_entered.connect([&](PhysicsBody* body) {
      // The mark makes a guest count once, even if it enters a second sensor before its queued
      // removal happens; without it `live` would drop twice and the cap would let in too many.
      if (body->has_meta("done")) return;
      body->set_meta("done", true);
      body->queue_free();
      --live;
      ++res.exited;
    });
  }
  res.dots = board.dots.size();
  Rng rng(42);
  std::vector<Ref<RigidBody>> balls;
  double step_us = 0, frame_us = 0;
  for (int i = 0; i < steps; ++i) {
    if (i % 10 == 0 && live < cap) {
      Spawn s = roll_spawn(rng);
      auto* b = world->add<RigidBody>("Guest");
      b->set_position({s.x, s.y});
      b->add_shape(Shape2D::circle(BALL_R));
      b->set_material(guests);
      b->set_mass(1.0);
      b->set_bullet(true);
      b->set_can_sleep(false);
      b->set_contact_monitor(true, 6);
      b->set_velocity({s.vx, s.vy});
      b->body_entered.connect([&res](PhysicsBody*) { ++res.contacts; }, b);
      balls.emplace_back(b);
      ++live;
      ++res.seated;
    }
    auto t0 = Clock::now();
    tree.iteration(1.0 / 60.0);
    frame_us += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    step_us += world->last_step_us();
    // Fall-out rule: a ball under the board leaves.
    std::erase_if(balls, [&](const Ref<RigidBody>& r) {
      RigidBody* b = r.get();
      // An empty reference is a guest whose node is already gone. The exit handler has lowered
      // `live` for it, so here the entry is just dropped.
      if (!b) return true;
      if (b->position().y <= H + 60) return false;
      b->queue_free();
      --live;
      ++res.fell;
      return true;
    });
  }
  res.us_per_step = step_us / steps;
  res.us_per_frame = frame_us / steps;
  // The figure reported is the world's own total, which replaces the tally kept by the guests'
  // handlers.
  res.contacts = world->entered_delivered();
  return res;
}

// --- Bare Box2D ----------------------------------------------------------------------------------

constexpr float M = 100.0f;  // px per metre, as in the engine

// The same material rule as the engine's, on every contact: bounce = clamped sum, friction =
// the smaller. Each fixture keeps its own bounce in `restitution` and friction in `friction`.
class BareListener : public b2ContactListener {
 public:
  // Box2D calls this for touching solid contacts before it solves them, so the values set here
  // replace its default mixing (the larger bounce, the geometric mean of the frictions). A guest
  // on a wall gets 0.6 + 0.45 = 1.05, clamped to 1, and friction min(0.85, 1) = 0.85.
  void PreSolve(b2Contact* c, const b2Manifold*) override {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    c->SetRestitution(std::min(1.0f, fa->GetRestitution() + fb->GetRestitution()));
    c->SetFriction(std::min(fa->GetFriction(), fb->GetFriction()));
  }
  std::vector<b2Body*> exited;
  uint64_t contacts = 0;
  // The world is locked while it steps, so a body must not be destroyed in this callback. Guests
  // that touch an exit are noted in `exited`, and run_bare removes them after the step. A
  // user-data pointer of 1 marks a guest's fixture; a contact between two guests counts once.
  void BeginContact(b2Contact* c) override {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    bool ball_a = fa->GetUserData().pointer == 1, ball_b = fb->GetUserData().pointer == 1;
    if (!ball_a && !ball_b) return;
    ++contacts;
    if (fa->IsSensor() && ball_b) exited.push_back(fb->GetBody());
    if (fb->IsSensor() && ball_a) exited.push_back(fa->GetBody());
  }
};

Result run_bare(const Board& board, int cap, int steps) {
  Result res;
  // Gravity is positive because y grows downwards; 9.8 m/s2 is 980 px/s2 at 100 px per metre.
  b2World world(b2Vec2(0, 9.8f));
  BareListener listener;
  world.SetContactListener(&listener);
  // CreateFixture clones the shape, so callers may pass one that lives on their stack.
  auto add_static = [&](const b2Shape& shape, b2Vec2 at, float restitution, bool sensor) {
    b2BodyDef bd;
    bd.position = at;
    b2Body* body = world.CreateBody(&bd);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.restitution = restitution;
    // Approaches slower than 0.2 m/s (20 px/s) are solved without bounce.
    fd.restitutionThreshold = 0.2f;
    fd.friction = 1.0f;
    fd.isSensor = sensor;
    body->CreateFixture(&fd);
  };
  for (const Seg& s : board.walls) {
    b2EdgeShape e;
    e.SetTwoSided(b2Vec2(s.x0 / M, s.y0 / M), b2Vec2(s.x1 / M, s.y1 / M));
    add_static(e, b2Vec2(0, 0), 0.45f, false);
  }
  for (const Box& s : board.slabs) {
    b2PolygonShape p;
    // Box2D keeps a thin skin of b2_polygonRadius around solid polygons. Taking it off the half
    // sizes puts the surface a guest touches at the size given in the board.
    p.SetAsBox(s.w / 2 / M - b2_polygonRadius, s.h / 2 / M - b2_polygonRadius);
    add_static(p, b2Vec2(s.cx / M, s.cy / M), 0.45f, false);
  }
  for (const Circle& c : board.dots) {
    b2CircleShape cs;
    cs.m_radius = c.r / M;
    add_static(cs, b2Vec2(c.x / M, c.y / M), 0.8f, false);
  }
  for (const Circle& c : board.bumpers) {
    b2CircleShape cs;
    cs.m_radius = c.r / M;
    add_static(cs, b2Vec2(c.x / M, c.y / M), 0.85f, false);
  }
  for (const Box& e : board.exits) {
    b2PolygonShape p;
    p.SetAsBox(e.w / 2 / M, e.h / 2 / M);
    add_static(p, b2Vec2(e.cx / M, e.cy / M), 0, true);
  }
  res.dots = board.dots.size();
  eng::Rng rng(42);
  std::vector<b2Body*> balls;
  double step_us = 0;
  for (int i = 0; i < steps; ++i) {
    if (i % 10 == 0 && static_cast<int>(balls.size()) < cap) {
      Spawn s = roll_spawn(rng);
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position = b2Vec2(s.x / M, s.y / M);
      bd.linearVelocity = b2Vec2(s.vx / M, s.vy / M);
      // Box2D already sweeps moving bodies against static ones; the bullet flag extends this to
      // guests meeting other guests.
      bd.bullet = true;
      bd.allowSleep = false;
      b2Body* b = world.CreateBody(&bd);
      b2CircleShape cs;
      cs.m_radius = BALL_R / M;
      b2FixtureDef fd;
      fd.shape = &cs;
      fd.density = 1.0f;
      fd.restitution = 0.6f;
      fd.restitutionThreshold = 0.2f;
      fd.friction = 0.85f;
      fd.userData.pointer = 1;
      b->CreateFixture(&fd);
      // Mass 1 kg and the inertia of a solid disc, 0.5 * 0.13 * 0.13 = 0.00845. This has to follow
      // CreateFixture, which works out the mass anew from the density and would overwrite it.
      b2MassData md{1.0f, b2Vec2(0, 0), 0.5f * (BALL_R / M) * (BALL_R / M)};
      b->SetMassData(&md);
      balls.push_back(b);
      ++res.seated;
    }
    auto t0 = Clock::now();
    world.Step(1.0f / 60.0f, 8, 3);
    for (b2Body* b : listener.exited) {
      // A guest that began touching two sensors in one step is listed twice. The search compares
      // pointers without following them, so the second entry is skipped and the body is not
      // destroyed again.
      auto it = std::find(balls.begin(), balls.end(), b);
      if (it == balls.end()) continue;  // already removed this step
      balls.erase(it);
      world.DestroyBody(b);
      ++res.exited;
    }
    // Entries must not outlive their step: Box2D reuses freed memory, so an old pointer could
    // match a guest seated later and remove it.
    listener.exited.clear();
    std::erase_if(balls, [&](b2Body* b) {
      if (b->GetPosition().y * M <= H + 60) return false;
      world.DestroyBody(b);
      ++res.fell;
      return true;
    });
    step_us += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
  }
  res.us_per_step = step_us / steps;
  res.contacts = listener.contacts;
  return res;
}

}  // namespace

int main(int argc, char** argv) {
  int cap = 40, steps = 3600;
  bool bare = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--cap") && i + 1 < argc) {
      cap = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--steps") && i + 1 < argc) {
      steps = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--bare")) {
      bare = true;
    } else {
      std::fprintf(stderr, "usage: physics_bench [--cap N] [--steps N] [--bare]\n");
      return 2;
    }
  }
  // Text that is not a number becomes 0 in atoi and is refused here, which also keeps the division
  // by `steps` in both runs away from zero.
  if (cap < 1 || steps < 1) {
    std::fprintf(stderr, "physics_bench: --cap and --steps must be positive\n");
    return 2;
  }
  Board board = make_board();
  Result r = bare ? run_bare(board, cap, steps) : run_ours(board, cap, steps);
  std::printf(
      "mode=%s cap=%d steps=%d dots=%zu us_per_step=%.1f us_per_frame=%.1f contacts=%llu "
      "seated=%llu exited=%llu fell=%llu\n",
      bare ? "bare" : "ours", cap, steps, r.dots, r.us_per_step, r.us_per_frame,
      static_cast<unsigned long long>(r.contacts), static_cast<unsigned long long>(r.seated),
      static_cast<unsigned long long>(r.exited), static_cast<unsigned long long>(r.fell));
  return 0;
}
