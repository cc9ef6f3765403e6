// A static body: never moves by itself and blocks rigid bodies (walls, dots, tables, posts).
// Move it by moving the node (it jumps there at the next step).
#pragma once
#include "engine/PhysicsBody.h"

namespace eng {

class StaticBody : public PhysicsBody {
 public:
  explicit StaticBody(std::string name = "StaticBody");
  ~StaticBody() override;
  const char* kind() const override { return "StaticBody"; }
};

}  // namespace eng
