/*
 * Draws a world's Box2D fixtures each frame, outlined and filled in a colour that tells the body's
 * kind and state. _process queues a redraw, and _draw then walks the world's bodies and their
 * fixtures, turning body-local points in metres into world-frame pixels. It reads the simulation
 * and changes nothing in it.
 */
#include "engine/PhysicsDebugDraw.h"

#include "engine/PhysicsB2.h"
#include "engine/PhysicsBody.h"
#include "engine/PhysicsWorld.h"
#include "engine/RigidBody.h"

namespace eng {

using b2conv::px;

namespace {

Color body_colour(const PhysicsBody* b) {
  switch (b->body_kind()) {
    case BodyKind::Static:
      return Color::hex("8fa3c8");
    case BodyKind::Kinematic:
      return Color::hex("ffa94d");
    case BodyKind::Area:
      return Color::hex("ffd24a");
    case BodyKind::Rigid: {
      // The cast relies on the kind: bodies reporting Rigid must be RigidBody objects. Frozen is
      // tested before sleeping, so it wins when both hold.
      auto* r = static_cast<const RigidBody*>(b);
      if (r->frozen()) return Color::hex("8ecff0");
      if (r->is_sleeping()) return Color::hex("5f8f66");
      return Color::hex("7ec96b");
    }
  }
  return colors::WHITE;
}

}  // namespace

PhysicsDebugDraw::PhysicsDebugDraw(std::string name) : Node2D(std::move(name)) {}

PhysicsWorld* PhysicsDebugDraw::world() const {
  // A world set by hand wins; when there is none, or its handle has become empty, the ancestors
  // are searched.
  if (PhysicsWorld* w = world_.get()) return w;
  for (Node* p = parent(); p; p = p->parent())
    if (auto* w = dynamic_cast<PhysicsWorld*>(p)) return w;
  return nullptr;
}

void PhysicsDebugDraw::_ready() {
  Node2D::_ready();
  set_process(true);
}

void PhysicsDebugDraw::_process(double) {
  queue_redraw();
}

void PhysicsDebugDraw::_draw() {
  PhysicsWorld* w = world();
  if (!w) return;
  // Draw in the world's frame whatever our own place.
  draw_set_transform_matrix(global_transform().inverse() * w->global_transform());
  const double lw = line_width_;
  for (PhysicsBody* body : w->bodies()) {
    b2Body* b = body->_b2();
    // Bodies outside the simulation have no fixtures to read.
    if (!b || !body->enabled()) continue;
    const Color c = body_colour(body);
    const Color fill = c.with_alpha(body->body_kind() == BodyKind::Area ? 0.18f : 0.30f);
    const b2Transform& xf = b->GetTransform();
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      const b2Shape* s = f->GetShape();
      switch (s->GetType()) {
        case b2Shape::e_circle: {
          auto* cs = static_cast<const b2CircleShape*>(s);
          Vec2 centre = px(b2Mul(xf, cs->m_p));
          double r = px(cs->m_radius);
          draw_circle(centre, r, fill);
          // One segment per whole pixel of radius, at least 12: radius 40.5 gives 40, radius 5
          // gives 12.
          draw_arc(centre, r, 0, TAU, std::max(12, static_cast<int>(r)), c, lw);
          break;
        }
        case b2Shape::e_polygon: {
          auto* ps = static_cast<const b2PolygonShape*>(s);
          std::vector<Vec2> pts;
          for (int i = 0; i < ps->m_count; ++i) pts.push_back(px(b2Mul(xf, ps->m_vertices[i])));
          draw_colored_polygon(pts, fill);
          // Repeats the first corner to close the outline, after the fill was drawn without it.
          pts.push_back(pts.front());
          draw_polyline(pts, c, lw);
          break;
        }
        case b2Shape::e_edge: {
          auto* es = static_cast<const b2EdgeShape*>(s);
          draw_line(px(b2Mul(xf, es->m_vertex1)), px(b2Mul(xf, es->m_vertex2)), c, lw * 1.5);
          break;
        }
        default:
          break;
      }
    }
    if (body->body_kind() == BodyKind::Rigid) {
      // This is the centre of mass, which can lie away from the node's position.
      Vec2 centre = px(b->GetWorldCenter());
      Vec2 tip = centre + Vec2::from_angle(b->GetAngle()) * 10.0;
      draw_line(centre, tip, c.lightened(0.5f), lw);
    }
  }
}

}  // namespace eng
