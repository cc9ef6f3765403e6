/*
 * Sets up a physics body that reports overlaps, and answers overlap queries from what its physics
 * world has reported.
 */
#include "engine/Area.h"

#include "engine/PhysicsWorld.h"

namespace eng {

Area::Area(std::string name) : PhysicsBody(BodyKind::Area, std::move(name)) {
  _set_reports(true);
}

Area::~Area() = default;

std::vector<PhysicsBody*> Area::overlapping_bodies() const {
  if (!world()) return {};
  return world()->_reported_others(this);
}

}  // namespace eng
