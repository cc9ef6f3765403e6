// The colours, draw layers and clock the customers' two source files share (their movement
// and pay in RunCustomers.cpp, their hits and zones in RunCustomers_hits.cpp).
#pragma once
#include <cstdint>

#include "engine/Clock.h"
#include "engine/Math.h"

namespace run_look {

inline const eng::Color ORANGE = eng::Color::hex("ff8a3d");
inline const eng::Color RED = eng::Color::hex("ff5a4d");
inline const eng::Color PINK = eng::Color::hex("ff8fc8");
inline const eng::Color CREAM = eng::Color::hex("fff4dc");
constexpr int TAG_Z = 50;  ///< z of a customer's tag
constexpr int POP_Z = 60;  ///< z of score pops, over the tags

/// Monotonic milliseconds: hit cooldowns and the wind never follow the settable wall clock.
inline uint64_t now_ms() {
  return eng::clock().msec();
}

}  // namespace run_look
