// Idle service on the Dinner: guests waiting in line are seated on their own, one every
// interval the singleton sets, through the ordinary seating operation (so a full board refuses
// exactly as a tap would). Its on/off switch and its accumulator are the singleton's; the switch
// is saved when toggled.
#pragma once
#include <cstdint>
#include <functional>

namespace eng {
class Node2D;
}
class Game;

class IdleService {
 public:
  /// Most idle seats tried in one frame.
  static constexpr int MAX_PER_FRAME = 6;

  /// The accumulator step: adds d (seconds) to `timer` and tries a seat per due interval (at
  /// most MAX_PER_FRAME), stopping and zeroing the timer when `waiting()` is 0 or less. Answers
  /// the seats tried. `interval` (seconds) is raised to at least 0.05 s.
  static int seat_step(double& timer, double d, double interval,
                       const std::function<int64_t()>& waiting, const std::function<void()>& seat);

  /// Switches idle service, saving the switch; refuses below the account level that opens it.
  /// Its texts float on `layer` (skipped when null), centred on a board `w` wide.
  static void toggle(Game& g, eng::Node2D* layer, double w);
  /// One frame of idle service (d in seconds): `seat` seats one waiting guest.
  static void tick(Game& g, double d, const std::function<void()>& seat);
};
