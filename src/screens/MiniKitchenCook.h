// MiniKitchenCook: the timing rules of one cook in the Mini Kitchen, without any drawing. Five
// steps play in turn; in each a marker sweeps a bar back and forth at the step's speed until the
// player taps once. The tap is judged by the marker's distance from the middle (off, in bar
// lengths): PERFECT within 0.38 x the step's zone, GOOD within the zone, else MISS. A 0.85 s
// pause follows every verdict, then the next step (or the end). The end pays
// pct = 6 x perfects + 2 x goods and secs = 180 + 45 x perfects + 15 x goods, with +10 % and
// +120 s for five PERFECTs, and 60 + 40 x perfects gold when anything was earned.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

class MiniKitchenCook {
 public:
  struct Step {
    const char* key;
    const char* name;
    const char* hint;
    eng::Color color;
    double speed;  ///< marker speed, bar lengths per second
    double zone;   ///< half-width of the golden zone, share of the bar
  };
  static constexpr int STEPS_N = 5;
  static constexpr std::array<Step, STEPS_N> STEPS{{
      {"chop", "CHOP IT", "Tap as the knife hits the board!", eng::Color::rgb8(0x7e, 0xc9, 0x6b),
       0.85, 0.150},
      {"stir", "STIR IT", "Tap as the ladle sweeps the middle!", eng::Color::rgb8(0x6d, 0xb9, 0xe8),
       1.0, 0.135},
      {"season", "SEASON IT", "Tap right on the pinch!", eng::Color::rgb8(0xf2, 0xa9, 0x3b), 1.15,
       0.120},
      {"sizzle", "SIZZLE IT", "Tap at the top of the flame!", eng::Color::rgb8(0xf0, 0x78, 0x50),
       1.3, 0.105},
      {"plate", "PLATE UP", "Tap as the dish lands centre!", eng::Color::rgb8(0xc8, 0x8a, 0xe0),
       1.45, 0.095},
  }};
  static constexpr double PERFECT_CORE = 0.38;  ///< share of the zone that is PERFECT
  static constexpr double PAUSE_S = 0.85;       ///< pause after a verdict
  /// Verdicts at a boundary count for the better one despite rounding in the phase.
  static constexpr double EDGE_EPS = 1e-9;

  enum class Verdict { Perfect, Good, Miss };
  static const char* verdict_text(Verdict v);  ///< "PERFECT!", "GOOD!", "MISS!"
  /// The verdict of a marker at distance `off` from the middle in a step with half-zone `zone`.
  static Verdict judge_off(double off, double zone);

  /// What a finished cook earns.
  struct Payout {
    int64_t pct = 0, secs = 0, gold = 0;
    bool flawless = false;
    bool paid() const { return pct > 0; }
  };
  static Payout payout(int perfects, int goods);

  /// Starts a cook at step 0 (nothing while one is under way).
  void begin();
  /// True from begin to the end (running steps and pauses).
  bool cooking() const { return step_ >= 0; }
  /// The marker moves and a tap is judged.
  bool running() const { return running_; }
  int step() const { return step_; }
  double phase() const { return phase_; }
  /// Moves the marker (while running) or the pause (after a verdict); answers true when this
  /// call finished the fifth step's pause (the cook is over: the caller ends it).
  bool advance(double dt);
  /// Judges the current step now; nothing (false) unless the marker runs. A second press of
  /// the same tap finds the marker stopped and is ignored.
  bool tap(Verdict* out = nullptr);
  /// Ends the cook (the fifth pause or SKIP): the pending pause is dropped. Answers its pay.
  Payout finish();

  int perfects() const { return perfects_; }
  int goods() const { return goods_; }
  const std::vector<std::string>& results() const { return results_; }
  /// "%s   ·   %d perfect · %d good" for the score line.
  std::string score_text() const;
  /// Sets the marker (tests, and a screen restoring nothing else).
  void _set_phase(double p) { phase_ = p; }

 private:
  void _begin_step();

  int step_ = -1;
  double phase_ = 0;
  int dir_ = 1;
  bool running_ = false;
  double pause_ = 0;
  int perfects_ = 0, goods_ = 0;
  std::vector<std::string> results_;
};
