/*
 * Builds a self-running pinball-like page that exercises the physics nodes. build_physics_gallery
 * lays out walls, bumpers, a dot grid, a turning paddle, a frozen ball and a row of exit holes.
 * BallRain then drops balls in from the top, and each hole's sensor frees those that reach it and
 * flashes its glow. The "guest" meta ties the two ends together: BallRain sets and counts it, and
 * the holes react to nothing else.
 */
#include "engine/PhysicsGallery.h"

#include <algorithm>
#include <vector>

#include "engine/Area.h"
#include "engine/CollisionShape.h"
#include "engine/KinematicBody.h"
#include "engine/PhysicsDebugDraw.h"
#include "engine/PhysicsMaterial.h"
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"

namespace eng {

namespace {

constexpr double WALL_X = 46;
constexpr double TOP = 92;
constexpr double BALL_R = 13;
constexpr double DOT_R = 9.5;
constexpr int HOLES = 5;

/// The night-sky backdrop of the page.
class GalleryBackdrop : public Node2D {
 public:
  explicit GalleryBackdrop(Vec2 size) : Node2D("Backdrop"), size_(size) {}
  void _draw() override {
    draw_rect({0, 0, size_.x, size_.y}, Color::hex("120838"));
    draw_rect({0, 0, size_.x, TOP}, Color::hex("2a1f4e"));
  }

 private:
  Vec2 size_;
};

/// A hole's glow: lights up when a ball drops in, then fades.
class HoleGlow : public Node2D {
 public:
  HoleGlow(Rect2 r) : Node2D("HoleGlow"), rect_(r) {}
  void flash() {
    level_ = 1.0;
    queue_redraw();
  }
  void _ready() override { set_process(true); }
  void _process(double dt) override {
    // Once the glow has faded, no more redraws are requested until the next flash.
    if (level_ <= 0) return;
    // A full flash fades in two thirds of a second, taking the alpha in _draw from 0.72 back to
    // its resting 0.12.
    level_ = std::max(0.0, level_ - dt * 1.5);
    queue_redraw();
  }
  void _draw() override {
    draw_rect(rect_, Color::hex("7af0d0").with_alpha(static_cast<float>(0.12 + 0.6 * level_)));
  }

 private:
  Rect2 rect_;
  double level_ = 0;
};

/// Seats a ball every 20 steps at the top while fewer than 30 are in play.
class BallRain : public Node {
 public:
  BallRain(PhysicsWorld* w, double width) : Node("BallRain"), world_(w), width_(width) {}
  void _ready() override { set_physics_process(true); }
  void _physics_process(double) override {
    PhysicsWorld* w = world_.get();
    // The counter is raised before the test, so it passes on steps 1, 21, 41 and so on, and the
    // first ball comes at once. Steps without a world are not counted.
    if (!w || ++steps_ % 20 != 1) return;
    // Counting by the meta leaves out the frozen ball, which is a rigid body too.
    int live = 0;
    for (PhysicsBody* b : w->bodies())
      live += b->body_kind() == BodyKind::Rigid && b->has_meta("guest");
    if (live >= 30) return;
    Rng& rng = global_rng();
    auto* ball = w->add<RigidBody>("Guest");
    ball->set_position({rng.randf_range(WALL_X + 60, width_ - WALL_X - 60), TOP + 30});
    ball->add_shape(Shape2D::circle(BALL_R));
    ball->set_material(material_);
    ball->set_bullet(true);
    ball->set_can_sleep(false);
    ball->set_contact_monitor(true, 6);
    ball->set_velocity({rng.randf_range(-200, 200), rng.randf_range(0, 80)});
    // Without this mark the ball would escape the limit above, and the holes would ignore it.
    ball->set_meta("guest", true);
  }

 private:
  Ref<PhysicsWorld> world_;
  double width_;
  uint64_t steps_ = 0;
  std::shared_ptr<PhysicsMaterial> material_ = PhysicsMaterial::make(0.6, 0.85);
};

// A null mat leaves the body on the default bounce and friction.
StaticBody* add_static(PhysicsWorld* w, const char* name, Vec2 at, const Shape2D& s, double rot = 0,
                       std::shared_ptr<PhysicsMaterial> mat = nullptr) {
  auto* b = w->add<StaticBody>(name);
  b->set_position(at);
  b->set_rotation(rot);
  b->add_shape(s);
  b->set_material(std::move(mat));
  return b;
}

}  // namespace

void build_physics_gallery(Node* parent) {
  Vec2 size{1080, 1920};
  // A parent outside the tree has no canvas to ask, so the size above stands.
  if (SceneTree* t = parent->tree()) size = t->canvas_size();
  const double w = size.x, h = size.y;
  const double board_h = h - 260;  // the hole row's top

  auto* page = parent->add<Node2D>("PhysicsGallery");
  page->add<GalleryBackdrop>(size);
  auto* glows = page->add<Node2D>("HoleGlows");
  auto* world = page->add<PhysicsWorld>("GalleryWorld");

  auto walls = PhysicsMaterial::make(0.45);
  auto dots = PhysicsMaterial::make(0.8);
  auto bumpers = PhysicsMaterial::make(0.85);
  // Frame: two wall lines and a ceiling slab.
  add_static(world, "LeftWall", {}, Shape2D::segment({WALL_X, 0}, {WALL_X, h + 40}), 0, walls);
  add_static(world, "RightWall", {}, Shape2D::segment({w - WALL_X, 0}, {w - WALL_X, h + 40}), 0,
             walls);
  // The slab is 360 high and centred 180 above TOP, so its lower face lies exactly at TOP. Its
  // ends are 42 px from the page sides, 4 px beyond the wall lines, which closes the corners.
  add_static(world, "Ceiling", {w / 2, TOP - 180}, Shape2D::rectangle({w - 84, 360}), 0, walls);

  // Bumpers: two round tables, a long table, a tilted box and a wedge.
  struct Round {
    Vec2 at;
    double r;
  };
  std::vector<Round> rounds{{{w * 0.28, h * 0.36}, 30}, {{w * 0.72, h * 0.36}, 30}};
  for (const Round& r : rounds) add_static(world, "Table", r.at, Shape2D::circle(r.r), 0, bumpers);
  const Vec2 long_at{w * 0.5, h * 0.50};
  // A capsule stands upright along its own y axis: PI / 2 lays it flat and PI / 6 tilts it by 30
  // degrees.
  add_static(world, "LongTable", long_at, Shape2D::capsule(20, 170), PI / 2 + PI / 6, bumpers);
  const Vec2 box_at{w * 0.26, h * 0.62};
  add_static(world, "TiltedBox", box_at, Shape2D::rectangle({180, 22}), 0.45, walls);
  const Vec2 wedge_at{w * 0.76, h * 0.62};
  add_static(world, "Wedge", wedge_at, Shape2D::polygon({{-90, 30}, {90, -30}, {90, 30}}), 0,
             walls);

  // A hexagonal dot grid, skipping dots too near a bumper.
  const Vec2 frozen_at{w * 0.5, h * 0.27};
  const Vec2 paddle_at{w * 0.5, h * 0.72};
  std::vector<Vec2> keep_out{rounds[0].at, rounds[1].at, long_at,  box_at,
                             wedge_at,     frozen_at,    paddle_at};
  const double gap = 66;
  int row = 0;
  // Rows are 66 * 0.866, about 57 px, apart and odd rows shift by 33 px, which puts a dot's
  // neighbours in the next row 66 px away too.
  for (double y = TOP + 90; y < board_h - 120; y += gap * 0.866, ++row) {
    for (double x = WALL_X + 50 + (row % 2) * gap / 2; x < w - WALL_X - 40; x += gap) {
      bool clear = true;
      // Measured between centres: beside a round table of radius 30, a dot of radius 9.5 leaves
      // over 70 px free, ample for a ball 26 px wide.
      for (Vec2 k : keep_out) clear = clear && k.distance_to({x, y}) > 110;
      if (clear) add_static(world, "Dot", {x, y}, Shape2D::circle(DOT_R), 0, dots);
    }
  }

  // A kinematic paddle turning slowly between the bumpers.
  auto* paddle = world->add<KinematicBody>("Paddle");
  paddle->set_position(paddle_at);
  paddle->add_shape(Shape2D::rectangle({160, 16}));
  // At 0.9 rad/s a full turn takes about 7 seconds.
  paddle->set_angular_velocity(0.9);

  // A ball frozen in mid-air: balls bounce off it, it never moves.
  auto* frozen = world->add<RigidBody>("FrozenBall");
  frozen->set_position(frozen_at);
  frozen->add_shape(Shape2D::circle(BALL_R * 1.9));
  // Freezing makes its Box2D body static while body_kind() stays Rigid.
  frozen->set_freeze(true);

  // Exit holes: dividers between them and a sensor in each; a ball that drops in is removed.
  const double span = w - 2 * WALL_X;
  for (int i = 0; i <= HOLES; ++i) {
    double x = WALL_X + span * i / HOLES;
    // The first and last positions fall on the side walls, so five holes need four dividers.
    if (i > 0 && i < HOLES)
      add_static(world, "Divider", {x, board_h + 100}, Shape2D::rectangle({14, 200}), 0, walls);
  }
  for (int i = 0; i < HOLES; ++i) {
    double x0 = WALL_X + span * i / HOLES, x1 = WALL_X + span * (i + 1) / HOLES;
    auto* glow = glows->add<HoleGlow>(Rect2{x0 + 8, board_h + 60, x1 - x0 - 16, 140});
    auto* hole = world->add<Area>("Hole");
    // The sensor covers 120 to 180 px below the row's top, while the dividers reach from 0 to 200,
    // so a ball is well inside one hole before it counts. The 20 px taken off the width keep the
    // sensor clear of the dividers.
    hole->set_position({(x0 + x1) / 2, board_h + 150});
    hole->add_shape(Shape2D::rectangle({x1 - x0 - 20, 60}));
    // The callback holds a handle, not a raw pointer, and checks it before use, so the glow may be
    // freed first.
    Ref<HoleGlow> glow_ref(glow);
    hole->body_entered.connect(
        [glow_ref](PhysicsBody* body) {
          if (!body->has_meta("guest")) return;
          // Only queued here: the ball leaves the simulation in its next _pre_step, not in the
          // middle of this signal.
          body->queue_free();
          if (HoleGlow* g = glow_ref.get()) g->flash();
        },
        hole);
  }

  page->add<BallRain>(world, w);
  // With no world set, it finds this one as its nearest ancestor.
  world->add<PhysicsDebugDraw>();
}

}  // namespace eng
