// Scribble! (screen key "scribble"): a glowing gold path of 40 points on a canvas, traced with a
// finger before 45 s run out, under the minigame frame. The first drag over the canvas starts a
// try (and a drag that goes on after a try ends starts the next one at once). The try is won when
// every path point has a drawn point closer than 46 px; a win pays 60 to 110 gold and one random
// utensil and records best + 1 (no bonus drop); the clock running out gives 10 gold. Each end
// makes a new path.
//
// A canvas narrower than 140 px still gets a path that lies inside it (the margins shrink and the
// circle keeps a small radius), and a win whose utensil grant came back empty says nothing of a
// utensil rather than naming one that was not given.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "screens/MinigameFrame.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Label;
}  // namespace eng

class ScribbleScreen : public eng::Control, public Screen {
 public:
  static constexpr int POINTS = 40;
  static constexpr double BASE_TIME = 45.0;  ///< seconds, whatever the best
  static constexpr double REACH = 46.0;      ///< px a drawn point covers
  static constexpr double WIN_COVERAGE = 0.99;
  static constexpr int64_t GOLD_MIN = 60, GOLD_MAX = 110;
  static constexpr int64_t TIMEOUT_GOLD = 10;
  static constexpr const char* HUD_TEXT =
      "Trace the gold path with your finger \xE2\x80\x94 99% coverage wins!";

  explicit ScribbleScreen(Game& g);
  const char* kind() const override { return "ScribbleScreen"; }

  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  /// The path of `kind` (0 wave, 1 circle, 2 zigzag) on a canvas of `size` px.
  static std::vector<eng::Vec2> make_path(int kind, eng::Vec2 size);
  /// The share of `target` points with a drawn point closer than REACH (0 when nothing drawn).
  static double coverage(const std::vector<eng::Vec2>& target, const std::vector<eng::Vec2>& drawn);

  /// "NEW SCRIBBLE": refused while a try runs, otherwise a new path.
  void _new_target_button();
  /// A new path of a random kind on the canvas (clears the drawing).
  void _new_target();
  /// Sets the path (tests, and `_new_target`); clears the drawing.
  void _set_target(std::vector<eng::Vec2> target);
  /// The canvas's input: only a held drag draws (and may start a try).
  void _gi(const eng::InputEvent& ev);
  double _coverage() const { return coverage(target_, drawn_); }
  void _check_win();

  const std::vector<eng::Vec2>& target() const { return target_; }
  const std::vector<eng::Vec2>& drawn() const { return drawn_; }
  eng::Control* canvas() const;
  const MinigameFrame& frame() const { return frame_; }
  MinigameFrame& frame_mut() { return frame_; }

 private:
  void _time_out();
  void _paint_clock();

  MinigameFrame frame_;
  eng::Rng rng_;
  std::vector<eng::Vec2> target_, drawn_;
  eng::NodeRef canvas_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
