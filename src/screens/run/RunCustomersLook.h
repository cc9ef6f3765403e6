// The look the run's customers share between their moves (RunCustomers.cpp) and their hits
// (RunCustomers_hits.cpp): tag colours and the draw layers of tags and pops.
#pragma once
#include "engine/Math.h"

namespace run_look {

inline const eng::Color ORANGE = eng::Color::hex("ff8a3d");
inline const eng::Color RED = eng::Color::hex("ff5a4d");
inline const eng::Color PINK = eng::Color::hex("ff8fc8");
inline const eng::Color CREAM = eng::Color::hex("fff4dc");
/// z-index of the tags above a customer.
inline constexpr int TAG_Z = 50;
/// z-index of number pops (above the tags).
inline constexpr int POP_Z = 60;

}  // namespace run_look
