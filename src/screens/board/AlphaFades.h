// Opacity fades of board pieces (a dot going to sleep or growing back, a trail fading out) run
// by their owner's one per-frame step instead of an animation apiece. Each fade eases a node's
// opacity from where it stands when the fade first moves to its target, on the same clock as
// the engine's tweens; fades run in the order they started, so a later fade of the same node
// has the last word. A node gone meanwhile simply drops its fade.
//
// Fades whose nodes only matter when drawn may be put in place only then (`show_when_drawn`):
// each frame then only counts time, and `show` writes the opacities as the board is drawn (a
// fade also lands its node when it ends, and before a later fade of the node reads it).
#pragma once
#include <cstddef>
#include <vector>

#include "engine/Handle.h"
#include "engine/Tween.h"
#include "screens/board/LegClock.h"

namespace eng {
class CanvasItem;
}

namespace board {

class AlphaFades {
 public:
  /// Fades `node`'s opacity to `to` over `secs` seconds by `trans`/`ease`; with `free_at_end`
  /// the node is freed once the fade is over.
  void start(eng::CanvasItem* node, double to, double secs, eng::Trans trans = eng::Trans::Linear,
             eng::Ease ease = eng::Ease::InOut, bool free_at_end = false);
  /// Moves every fade on by `dt` seconds; fades that ended are dropped.
  void advance(double dt);
  /// From now on the opacities are written by `show` (and when a fade ends) rather than by
  /// every `advance`.
  void show_when_drawn() { when_drawn_ = true; }
  /// Puts every node whose fade moved since it was last put at its opacity now.
  void show();
  /// Fades running.
  size_t size() const { return fades_.size(); }
  bool empty() const { return fades_.empty(); }
  /// Drops every fade where it stands.
  void clear() {
    show();
    fades_.clear();
  }

 private:
  struct Fade {
    eng::NodeRef node;
    LegClock clock;
    double to = 0.0;
    eng::Trans trans = eng::Trans::Linear;
    eng::Ease ease = eng::Ease::InOut;
    float a0 = 1.0f;
    double t = 0.0;  ///< progress as the clock last answered it
    bool began = false, free_at_end = false;
    bool moved = false;  ///< stepped since its node was last put
  };
  /// Writes fade `f`'s opacity to `item` if it moved since.
  static void _put(Fade& f, eng::CanvasItem* item);
  std::vector<Fade> fades_;
  bool when_drawn_ = false;
};

}  // namespace board
