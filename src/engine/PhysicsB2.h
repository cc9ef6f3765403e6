// Internal to the engine's physics sources (never include it from game code): the Box2D headers
// and the one conversion between the game's pixels and Box2D's metres.
#pragma once
#include <box2d/box2d.h>

#include "engine/Math.h"

namespace eng::b2conv {

/// Pixels per Box2D metre. Box2D is tuned for objects of 0.1 to 10 m: our 10 to 1000 px.
constexpr double PX_PER_M = 100.0;

/// px -> m.
inline float m(double px) {
  return static_cast<float>(px / PX_PER_M);
}
/// A px point or px/s velocity -> metres (per second).
inline b2Vec2 m(Vec2 px) {
  return {m(px.x), m(px.y)};
}
/// m -> px.
inline double px(float metres) {
  return static_cast<double>(metres) * PX_PER_M;
}
/// A point or velocity in metres -> px.
inline Vec2 px(const b2Vec2& v) {
  return {px(v.x), px(v.y)};
}

}  // namespace eng::b2conv
