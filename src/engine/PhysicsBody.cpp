/*
 * Keeps a scene node and its Box2D body in step. Entering the tree under a PhysicsWorld creates
 * the b2Body and builds fixtures from the shape children; leaving destroys it. Before a step,
 * _pre_step carries the game's node moves and shape edits into Box2D; after it, _post_step carries
 * the simulated pose back. Both directions share synced_pos_ and synced_rot_, the node's values at
 * the last sync: a direct child that differs from them was moved by the game. Lengths pass through
 * m() towards Box2D and px() back.
 */
#include "engine/PhysicsBody.h"

#include <cmath>

#include "engine/CollisionShape.h"
#include "engine/PhysicsB2.h"
#include "engine/PhysicsMaterial.h"
#include "engine/PhysicsWorld.h"

namespace eng {

using b2conv::m;
using b2conv::px;

namespace {

void add_fixture(b2Body* body, const b2Shape& shape, bool sensor, PhysicsBody* owner) {
  b2FixtureDef fd;
  fd.shape = &shape;
  // Rigid bodies override the mass with their own; a density keeps Box2D's own mass resets
  // (which it does on some changes) from ever leaving a body weightless.
  fd.density = 1.0f;
  fd.isSensor = sensor;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(owner);
  // Friction and bounce are mixed afresh on every contact (PreSolve); these are only starts.
  fd.friction = static_cast<float>(PhysicsMaterial::DEFAULT_FRICTION);
  fd.restitution = 0.0f;
  fd.restitutionThreshold = m(PhysicsWorld::BOUNCE_THRESHOLD);
  // CreateFixture clones the shape, so callers can pass one that lives on their stack.
  body->CreateFixture(&fd);
}

// Twice the area by the shoelace sum, with the winding's sign dropped: a 10 by 4 px rectangle
// gives 80. An empty list gives 0, as the modulo is never reached.
double area2(const std::vector<Vec2>& pts) {
  double a = 0;
  for (size_t i = 0; i < pts.size(); ++i) a += pts[i].cross(pts[(i + 1) % pts.size()]);
  return std::abs(a);
}

void add_polygon(b2Body* body, const std::vector<Vec2>& pts, bool sensor, PhysicsBody* owner) {
  // Box2D cannot form a polygon from too few or too many corners, or from corners nearly in a
  // line, so such input adds no fixture. The last test drops areas under half a square pixel.
  if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices || area2(pts) < 1.0) return;
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < pts.size(); ++i) v[i] = m(pts[i]);
  b2PolygonShape poly;
  poly.Set(v, static_cast<int32>(pts.size()));
  add_fixture(body, poly, sensor, owner);
}

void add_circle(b2Body* body, double radius, Vec2 centre, bool sensor, PhysicsBody* owner) {
  b2CircleShape c;
  c.m_radius = m(radius);
  c.m_p = m(centre);
  add_fixture(body, c, sensor, owner);
}

/// Turns one shape, placed by `xf` (rotation and offset, no scale) within the body, into fixtures.
void build_shape(b2Body* body, const Shape2D& s, const Transform2D& xf, bool sensor,
                 PhysicsBody* owner) {
  // Box2D gives polygons and segments a skin this thick (metres); boxes are shrunk by it so their
  // outer surface sits where the game asked for it.
  const float skin = b2_polygonRadius;
  const float rot = static_cast<float>(xf.rotation());
  switch (s.kind) {
    case ShapeKind::Circle:
      add_circle(body, s.radius, xf.origin(), sensor, owner);
      break;
    case ShapeKind::Capsule: {
      // Two end circles joined by a box as wide as the circles.
      double half = s.height / 2 - s.radius;
      // half is the distance from the middle to each end circle: radius 20 and height 170 give 85
      // - 20 = 65. Near zero or below, the box would have no length, so one circle stands for the
      // whole shape.
      if (half < 0.05) {
        add_circle(body, s.radius, xf.origin(), sensor, owner);
        break;
      }
      for (double end : {-half, half})
        add_circle(body, s.radius, xf.xform({0, end}), sensor, owner);
      float hx = m(s.radius);
      // Only the width gives up the skin, to lie flush with the circles; the box's ends are inside
      // them. The test keeps thin boxes from shrinking to nothing.
      if (hx > 2 * skin) hx -= skin;
      b2PolygonShape box;
      box.SetAsBox(hx, m(half), m(xf.origin()), rot);
      add_fixture(body, box, sensor, owner);
      break;
    }
    case ShapeKind::Rectangle: {
      float hx = m(s.size.x / 2), hy = m(s.size.y / 2);
      if (hx > 2 * skin && hy > 2 * skin) {
        hx -= skin;
        hy -= skin;
      }
      b2PolygonShape box;
      box.SetAsBox(hx, hy, m(xf.origin()), rot);
      add_fixture(body, box, sensor, owner);
      break;
    }
    case ShapeKind::Segment: {
      b2EdgeShape e;
      e.SetTwoSided(m(xf.xform(s.a)), m(xf.xform(s.b)));
      add_fixture(body, e, sensor, owner);
      break;
    }
    case ShapeKind::Polygon: {
      std::vector<Vec2> h = s.hull();
      for (Vec2& p : h) p = xf.xform(p);
      const size_t n = h.size();
      if (n <= static_cast<size_t>(b2_maxPolygonVertices)) {
        add_polygon(body, h, sensor, owner);
        break;
      }
      // A fan of convex pieces around the first corner, each at most 8 corners.
      for (size_t i = 1; i + 1 < n; i += b2_maxPolygonVertices - 2) {
        // Stepping by the maximum less 2 makes neighbouring pieces share an edge from corner 0, so
        // no gap opens. Ten corners give the pieces 0,1..7 and 0,7,8,9.
        std::vector<Vec2> piece{h[0]};
        for (size_t j = i; j < n && piece.size() < static_cast<size_t>(b2_maxPolygonVertices); ++j)
          piece.push_back(h[j]);
        add_polygon(body, piece, sensor, owner);
      }
      break;
    }
  }
}

/// a - b folded into [-pi, pi]: node and simulation may count whole turns differently.
double angle_diff(double a, double b) {
  // For a = 3.1 and b = -3.1 the plain difference 6.2 folds to about -0.083, the short way round.
  return std::remainder(a - b, TAU);
}

// Areas are static bodies with sensor fixtures. Box2D makes contacts only for pairs with at least
// one dynamic body, so an area notices unfrozen rigid bodies but not static, kinematic or other
// area bodies.
b2BodyType b2_type_for(BodyKind k, bool frozen) {
  switch (k) {
    case BodyKind::Rigid:
      return frozen ? b2_staticBody : b2_dynamicBody;
    case BodyKind::Kinematic:
      return b2_kinematicBody;
    case BodyKind::Static:
    case BodyKind::Area:
      return b2_staticBody;
  }
  return b2_staticBody;
}

}  // namespace

PhysicsBody::PhysicsBody(BodyKind kind, std::string name) : Node2D(std::move(name)), kind_(kind) {
  _add_trait(TRAIT_PHYSICS_BODY);
}

// A body that already left or was detached has no world_. One still joined must destroy its
// b2Body, whose user data points at this object.
PhysicsBody::~PhysicsBody() {
  if (world_) _leave_world();
}

void PhysicsBody::_enter_tree() {
  Node2D::_enter_tree();
  PhysicsWorld* w = nullptr;
  for (Node* p = parent(); p && !w; p = p->parent()) w = node_cast<PhysicsWorld>(p);
  if (!w) return;
  world_ = w;
  // A direct child's position is already in the world's frame; a deeper body needs the transforms
  // in between on each read and write.
  direct_child_ = parent() == w;
  _join_world();
}

void PhysicsBody::_exit_tree() {
  Node2D::_exit_tree();
  if (world_) _leave_world();
}

void PhysicsBody::_join_world() {
  world_->_register(this);
  Vec2 pos;
  double rot;
  _read_pose(pos, rot);
  b2BodyDef def;
  def.type = b2_type_for(kind_, _is_frozen());
  def.position = m(pos);
  def.angle = static_cast<float>(rot);
  def.enabled = enabled_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  b2_ = world_->_b2()->CreateBody(&def);
  // Recorded so that the first _pre_step does not take a direct child's placement for a move.
  synced_pos_ = position();
  synced_rot_ = rotation();
  _rebuild_fixtures();
  _setup_b2();
}

void PhysicsBody::_leave_world() {
  // Runs while b2_ is still valid, so an override can read from it. b2_ is then cleared ahead of
  // DestroyBody, which reports ended contacts to the listener: in_simulation() is already false by
  // then.
  _before_leave();
  if (b2_) {
    b2World* w = world_->_b2();
    b2Body* b = b2_;
    b2_ = nullptr;
    w->DestroyBody(b);  // its touching contacts end here: the world drops this body's pairs next
  }
  built_.clear();
  kinematic_moving_ = false;
  stepped_ = false;
  world_->_unregister(this);
  world_ = nullptr;
  reported_count_ = 0;
}

// The b2World owns its bodies and frees them with itself, so only pointers are dropped. With
// world_ null, _exit_tree and the destructor later skip _leave_world.
void PhysicsBody::_detach_from_world() {
  b2_ = nullptr;
  world_ = nullptr;
  built_.clear();
  reported_count_ = 0;
}

void PhysicsBody::_rebuild_fixtures(const CollisionShape* leaving) {
  if (!b2_) return;
  // Box2D forbids fixture changes during a step, so the flag leaves the work to the next
  // _pre_step.
  if (world_->_locked()) {
    fixtures_dirty_ = true;
    return;
  }
  fixtures_dirty_ = false;
  // Our own rebuild must not read as the pair parting: hold touching pairs a few steps.
  if (b2_->GetFixtureList()) world_->_hold_pairs(this);
  // Box2D adjusts the velocity when the centre of mass shifts, so it is saved before the first
  // fixture goes.
  const bool dynamic = b2_->GetType() == b2_dynamicBody;
  b2Vec2 v = b2_->GetLinearVelocity();
  float w = b2_->GetAngularVelocity();
  while (b2Fixture* f = b2_->GetFixtureList()) b2_->DestroyFixture(f);
  built_.clear();
  for (const auto& c : children()) {
    auto* cs = node_cast<CollisionShape>(c.get());
    if (!cs || cs == leaving || !cs->is_inside_tree() || cs->is_queued_for_deletion()) continue;
    // Recorded ahead of the disabled test, so _pre_step also notices when a disabled shape moves
    // or is freed.
    built_.push_back({cs, NodeRef(cs), cs->position(), cs->rotation()});
    if (cs->disabled() || !cs->shape().is_valid()) continue;
    build_shape(b2_, cs->shape(), Transform2D::make(cs->position(), cs->rotation(), {1, 1}),
                kind_ == BodyKind::Area, this);
  }
  _after_rebuild();
  if (dynamic) {
    // A new centre of mass must not change how the body moves.
    b2_->SetLinearVelocity(v);
    b2_->SetAngularVelocity(w);
  }
}

void PhysicsBody::_shapes_changed(const CollisionShape* leaving) {
  if (b2_) _rebuild_fixtures(leaving);
}

// Expects the body to be in a world, and dt above zero because a kinematic journey divides by it.
// Shapes are rebuilt before the pose is handled, and _before_step comes last.
bool PhysicsBody::_pre_step(double dt) {
  if (is_queued_for_deletion()) {
    _leave_world();
    return false;
  }
  if (!b2_) return true;
  // A shape queued for freeing drops out (its handle tells without reading the shape); one
  // that moved is looked at only when it said so.
  bool rebuild = fixtures_dirty_;
  for (size_t i = 0; i < built_.size() && !rebuild; ++i) rebuild = !built_[i].ref.valid();
  // Reading s.shape relies on the loop above: one invalid handle sets rebuild, and this loop is
  // skipped before it can follow a dead pointer.
  for (size_t i = 0; i < built_.size() && !rebuild && shapes_moved_; ++i) {
    const BuiltShape& s = built_[i];
    rebuild = s.shape->position() != s.pos || s.shape->rotation() != s.rot;
  }
  shapes_moved_ = false;
  if (rebuild) _rebuild_fixtures();

  // Did the game move the node?
  Vec2 pos;
  double rot;
  bool moved;
  if (direct_child_) {
    // Exact comparison works because the synced values were read back from the node itself.
    moved = position() != synced_pos_ || rotation() != synced_rot_;
    pos = position();
    rot = rotation();
  } else {
    // Going through the transforms also catches a moved parent, but it rounds, so small
    // differences are tolerated.
    _read_pose(pos, rot);
    Vec2 cur = px(b2_->GetPosition());
    moved =
        pos.distance_to(cur) > 1e-3 || std::abs(rot - static_cast<double>(b2_->GetAngle())) > 1e-6;
  }
  if (moved) {
    if (kind_ == BodyKind::Kinematic && stepped_) {
      // Travel there during this step, so whatever the body meets is shoved or carried.
      b2Vec2 own = b2_->GetLinearVelocity();
      kin_v_[0] = own.x;
      kin_v_[1] = own.y;
      kin_w_ = b2_->GetAngularVelocity();
      Vec2 cur = px(b2_->GetPosition());
      double cur_rot = b2_->GetAngle();
      // The journey is added to the body's own velocity: 10 px to cover at dt = 1/60 adds 600 px/s
      // for this one step.
      b2_->SetLinearVelocity(own + m((pos - cur) / dt));
      b2_->SetAngularVelocity(kin_w_ + static_cast<float>(angle_diff(rot, cur_rot) / dt));
      kinematic_moving_ = true;
    } else {
      b2_->SetTransform(m(pos), static_cast<float>(rot));
      // SetTransform does not wake a body, and a sleeping one would hang at its new place.
      if (b2_->GetType() == b2_dynamicBody) b2_->SetAwake(true);
    }
    synced_pos_ = position();
    synced_rot_ = rotation();
  }
  _before_step();
  stepped_ = true;
  return true;
}

// Unlike _pre_step, this makes a kinematic body jump as well. Syncing afterwards means the next
// step sees no move left to travel.
void PhysicsBody::_follow_node() {
  if (!b2_) return;
  Vec2 pos;
  double rot;
  _read_pose(pos, rot);
  if (direct_child_ ? (position() == synced_pos_ && rotation() == synced_rot_)
                    : pos.distance_to(px(b2_->GetPosition())) <= 1e-3 &&
                          std::abs(angle_diff(rot, b2_->GetAngle())) <= 1e-6)
    return;
  b2_->SetTransform(m(pos), static_cast<float>(rot));
  synced_pos_ = position();
  synced_rot_ = rotation();
}

void PhysicsBody::_post_step() {
  if (!b2_ || kind_ == BodyKind::Static || kind_ == BodyKind::Area) return;
  if (kinematic_moving_) {
    kinematic_moving_ = false;
    // The journey's speed was meant for one step; left in place, it would carry the body on past
    // its target.
    b2_->SetLinearVelocity(b2Vec2(kin_v_[0], kin_v_[1]));
    b2_->SetAngularVelocity(kin_w_);
  } else if (!b2_->IsAwake() || b2_->GetType() == b2_staticBody) {
    return;  // asleep or frozen: the pose has not changed
  }
  _write_pose(px(b2_->GetPosition()), b2_->GetAngle());
}

void PhysicsBody::_read_pose(Vec2& pos, double& rot) const {
  if (!world_ || direct_child_) {
    pos = position();
    rot = rotation();
    return;
  }
  Transform2D t = world_->global_transform().inverse() * global_transform();
  pos = t.origin();
  rot = t.rotation();
}

void PhysicsBody::_write_pose(Vec2 pos, double rot) {
  if (!world_ || direct_child_) {
    set_position(pos);
    set_rotation(rot);
  } else {
    Transform2D parent_in_world;
    if (auto* pc = node_cast<CanvasItem>(parent()))
      parent_in_world = world_->global_transform().inverse() * pc->global_transform();
    // Takes the parent's pose out again: under an unrotated, unscaled parent at (100, 0) in the
    // world, a simulated (130, 20) becomes the local (30, 20).
    Transform2D local = parent_in_world.inverse() * Transform2D::make(pos, rot, {1, 1});
    set_position(local.origin());
    set_rotation(local.rotation());
  }
  // Read back from the node so the next _pre_step does not mistake this write for a move by the
  // game.
  synced_pos_ = position();
  synced_rot_ = rotation();
}

// --- Filter, material, shapes, state -------------------------------------------------------------

void PhysicsBody::set_collision_layer(uint32_t bits) {
  if (bits == layer_) return;
  layer_ = bits;
  // add_fixture puts no layer bits in the fixtures, so there is nothing to update in them;
  // Refilter makes Box2D test existing contacts again.
  if (b2_)
    for (b2Fixture* f = b2_->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsBody::set_collision_mask(uint32_t bits) {
  if (bits == mask_) return;
  mask_ = bits;
  if (b2_)
    for (b2Fixture* f = b2_->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsBody::set_material(std::shared_ptr<PhysicsMaterial> mat) {
  material_ = std::move(mat);
}

void PhysicsBody::set_bounce_friction(double bounce, double friction) {
  // A new object, so bodies sharing the previous material keep theirs unchanged.
  material_ = PhysicsMaterial::make(bounce, friction);
}

CollisionShape* PhysicsBody::add_shape(const Shape2D& shape, Vec2 offset, double rotation,
                                       std::string name) {
  auto s = std::make_unique<CollisionShape>(shape, std::move(name));
  s->set_position(offset);
  s->set_rotation(rotation);
  return static_cast<CollisionShape*>(add_child(std::move(s)));
}

std::vector<CollisionShape*> PhysicsBody::shapes() const {
  std::vector<CollisionShape*> out;
  for (const auto& c : children())
    if (auto* cs = node_cast<CollisionShape>(c.get())) out.push_back(cs);
  return out;
}

void PhysicsBody::set_enabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (b2_ && !world_->_locked()) b2_->SetEnabled(on);
}

Vec2 PhysicsBody::velocity() const {
  if (!b2_ || kind_ == BodyKind::Static || kind_ == BodyKind::Area) return {};
  return px(b2_->GetLinearVelocity());
}

double PhysicsBody::angular_velocity() const {
  if (!b2_ || kind_ == BodyKind::Static || kind_ == BodyKind::Area) return 0;
  return b2_->GetAngularVelocity();
}

void PhysicsBody::teleport(Vec2 position) {
  teleport(position, rotation());
}

void PhysicsBody::teleport(Vec2 position, double rotation) {
  set_position(position);
  set_rotation(rotation);
  // The parameters hide the methods of the same name, hence this->. Syncing here keeps a direct
  // kinematic child from travelling to the new place and shoving things on the way.
  synced_pos_ = this->position();
  synced_rot_ = this->rotation();
  if (!b2_) return;
  Vec2 pos;
  double rot;
  _read_pose(pos, rot);
  kinematic_moving_ = false;
  b2_->SetTransform(m(pos), static_cast<float>(rot));
  if (b2_->GetType() == b2_dynamicBody) b2_->SetAwake(true);
}

}  // namespace eng
