// The number pops of the Dinner's board: a short text (with an optional coin after it) that
// springs up at a board point, rises 30 px and fades, then frees itself 0.64 s after it started.
// Pops that start at one spot within moments of each other stack upwards instead of piling.
//
// Each pop is a node of its own (its text is laid out once), timed by this part's one loop over
// the live pops rather than by an animation per node; the nodes are put where their pops stand
// only when they are shown (`show`, as the board is drawn).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/board/LegClock.h"

namespace eng {
class Node2D;
class ShapedText;
}  // namespace eng
class BoardDraw;

class NumberPops {
 public:
  /// Depth of the pops on the board layer (over every piece).
  static constexpr int Z = 50;
  /// Clock ms during which a pop still pushes later ones at its spot upwards.
  static constexpr uint64_t STACK_MS = 600;

  /// The board points a pop may start at: lo.x..hi.x by lo.y..hi.y, px.
  struct Room {
    eng::Vec2 lo, hi;
  };
  /// A pop on `layer` at board point `pos` (its top-left, held inside `room`), text `txt` at
  /// font size `fs` px in colour `col`, with a coin after it when `with_coin`.
  void pop(eng::Node2D* layer, Room room, eng::Vec2 pos, const std::string& txt, int fs,
           eng::Color col, bool with_coin);
  /// Moves every live pop on by `dt` seconds (every frame, after anything that starts them);
  /// a pop that has faded out is freed.
  void advance(double dt);
  /// Puts every live pop's node where its spring, rise and fade stand now.
  void show();
  /// Pops still running (their nodes alive).
  size_t live() const { return live_.size(); }

 private:
  /// Where a pop of font size `fs` at `pos` starts once it stepped up over the recent ones at
  /// that spot (never above `top`); remembers it.
  eng::Vec2 _stacked(eng::Vec2 pos, int fs, double top);

  /// Where and when (clock ms) the pops of the last moments started.
  std::vector<std::pair<eng::Vec2, uint64_t>> recent_;

  /// Text `txt` at font size `fs` laid out for a pop, kept for the next pops of the same text
  /// (pops say a handful of different things: "+2", "+5" and the like).
  std::shared_ptr<eng::ShapedText> _text(const std::string& txt, int fs);
  /// A laid-out pop text and what it says.
  struct Shaped {
    std::string txt;
    int fs = 0;
    std::shared_ptr<eng::ShapedText> text;
  };
  /// At most this many texts are kept.
  static constexpr size_t KEPT_TEXTS = 24;
  std::vector<Shaped> texts_;

  /// A pop on its way: its node, the spring of its scale, its rise and its fade (with their
  /// progress, 0..1; the fade's is -1 while it waits).
  struct Live {
    eng::Ref<BoardDraw> node;
    board::LegClock spring, rise, fade;
    double t_spring = 0.0, t_rise = 0.0, t_fade = -1.0;
    eng::Vec2 scale0;
    double y0 = 0.0, y1 = 0.0;
    float a0 = 1.0f;
    bool began = false, fading = false;
    bool moved = false;  ///< its clocks went on since the node was last put
  };
  /// Runs one pop's clocks for `dt`; answers true once it is over (or its node is gone).
  static bool _run(Live& p, double dt);
  /// Puts the pop's node where its clocks stand, if they moved since.
  static void _put(Live& p);
  std::vector<Live> live_;
};
