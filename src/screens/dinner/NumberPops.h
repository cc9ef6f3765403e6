// The number pops of the Dinner's board: a short text (with an optional coin after it) that
// springs up at a board point, rises 30 px and fades, then frees itself 0.64 s after it started.
// Pops that start at one spot within moments of each other stack upwards instead of piling.
//
// Each pop is a node of its own (its text is laid out once) rather than an animation per node:
// a pop is its start time, its node is put where its spring, rise and fade stand only when it
// is shown (`show`, as the board is drawn), and each frame only counts time and frees the pops
// that are over.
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

  /// A pop on its way: its node, where it starts and rises to, and when it started.
  struct Live {
    eng::Ref<BoardDraw> node;
    double born = 0.0;  ///< the pops' clock when it started, s
    eng::Vec2 scale0;
    double y0 = 0.0, y1 = 0.0;
    float a0 = 1.0f;
  };
  /// Whether pop `p` is over by the pops' clock.
  bool _over(const Live& p) const;
  /// Puts the pop's node where its spring, rise and fade stand by the pops' clock.
  void _put(const Live& p) const;
  /// Seconds counted since the live pops began (back to 0 whenever none are left).
  double now_ = 0.0;
  std::vector<Live> live_;
};
