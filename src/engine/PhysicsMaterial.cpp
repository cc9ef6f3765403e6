/*
 * Creates shared materials and blends two surfaces into one contact value, without looking at any
 * body.
 */
#include "engine/PhysicsMaterial.h"

#include <algorithm>

namespace eng {

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::make(double bounce, double friction) {
  auto m = std::make_shared<PhysicsMaterial>();
  m->bounce = bounce;
  m->friction = friction;
  return m;
}

MixedMaterial mix_materials(const PhysicsMaterial* a, const PhysicsMaterial* b) {
  static const PhysicsMaterial defaults;
  if (!a) a = &defaults;
  if (!b) b = &defaults;
  MixedMaterial m;
  // An absorbent 0.3 against a plain 0.8 gives 0.5; two plain 0.8 surfaces add to 1.6 and are
  // capped at 1.
  double ba = a->absorbent ? -a->bounce : a->bounce;
  double bb = b->absorbent ? -b->bounce : b->bounce;
  m.bounce = std::clamp(ba + bb, 0.0, 1.0);
  double fa = std::max(0.0, a->friction), fb = std::max(0.0, b->friction);
  m.friction = (a->rough || b->rough) ? std::max(fa, fb) : std::min(fa, fb);
  return m;
}

}  // namespace eng
