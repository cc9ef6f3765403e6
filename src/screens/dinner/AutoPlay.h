// Auto-play's switch and clocks on the Dinner: while on, it seats a guest every AP_SEAT_S and
// runs the board's build step every AP_BUILD_S (what a build step does is the floor layout's:
// SpotShop::autoplay_build). It lives as long as the screen and is never saved; its clocks
// stand still while it is off and while an adventure level runs.
#pragma once
#include <functional>

class AutoPlay {
 public:
  /// Seat and build periods, seconds (a clock must exceed its period).
  static constexpr double AP_SEAT_S = 1.1, AP_BUILD_S = 4.0;

  /// Switches auto-play; answers the new state.
  bool toggle() { return on_ = !on_; }
  bool on() const { return on_; }
  /// One frame (d in seconds): `seat` and `build` run when their clocks come due. Nothing
  /// moves while off or when `held` (an adventure level runs, the board is not built).
  void tick(double d, bool held, const std::function<void()>& seat,
            const std::function<void()>& build);
  /// Seconds on the seat and build clocks.
  double seat_clock() const { return seat_t_; }
  double build_clock() const { return build_t_; }

 private:
  bool on_ = false;
  double seat_t_ = 0.0, build_t_ = 0.0;
};
