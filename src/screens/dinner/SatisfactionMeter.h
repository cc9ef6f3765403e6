// Satisfaction on the Dinner: the gain with its damping past full and its cap
// (DinnerRules::sat_after), the five bubble stages and the ten happiness levels shown on the
// guest's HUD, and the walk-in boss's bar. It works on one guest's record and HUD at a time and
// keeps no state of its own.
#pragma once
#include <array>

#include "engine/Math.h"

namespace eng {
class Node;
}
class Game;
class GuestHud;
struct GuestRecord;

class SatisfactionMeter {
 public:
  /// Colours of the satisfaction bar, in order.
  static const std::array<eng::Color, 5> SAT_COLORS;
  /// One satisfaction stage of the guest's bubble: ratio threshold and picture.
  struct BubbleStage {
    double threshold;
    const char* picture;
  };
  /// Satisfaction stages of the guest's bubble, lowest first (thresholds are
  /// DinnerRules::STAGE_FROM; wear and the satisfaction cap live in DinnerRules too).
  static const std::array<BubbleStage, 5> BUBBLE_STAGES;

  /// Stage of a satisfaction ratio (-1 .. 4).
  static int stage_for(double ratio);
  /// The HUD riding on a guest's ball, or nullptr.
  static GuestHud* hud_of(eng::Node* ball);
  /// Adds satisfaction for a power to the record and shows it on `hud` (skipped when null):
  /// bubble, bar, percent and happiness. A new stage plays its sound.
  static void add(Game& g, GuestRecord& rec, GuestHud* hud, int power);
  /// A walk-in boss's bar at `ratio` fed (held to 0..1).
  static void boss_bar(GuestHud* hud, double ratio);
};
