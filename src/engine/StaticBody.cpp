/*
 * Builds the physics body with the static kind.
 */
#include "engine/StaticBody.h"

namespace eng {

StaticBody::StaticBody(std::string name) : PhysicsBody(BodyKind::Static, std::move(name)) {}

StaticBody::~StaticBody() = default;

}  // namespace eng
