/*
 * Joins each listed body with its guest record and marks, index for index, keeping only a pointer
 * to the list, which must outlive its use.
 */
#include "screens/dinner/FrameBodies.h"

#include "engine/RigidBody.h"
#include "screens/GuestRecord.h"

const std::vector<eng::RigidBody*> FrameBodies::NONE;

void FrameBodies::fill(const std::vector<eng::RigidBody*>& bodies, StableById<GuestRecord>& records,
                       BodyMarks& marks) {
  bodies_ = &bodies;
  list_.resize(bodies.size());
  for (size_t i = 0; i < bodies.size(); ++i) {
    eng::RigidBody* b = bodies[i];
    list_[i] = {b, records.find(b->id()), &marks.of(b)};
  }
}
