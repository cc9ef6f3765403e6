// The Dinner's waves: the banner read-outs above the board (the caption, the wave's gold and its
// fed guests) and the tracking that banks a wave, with a save, when the last body has left the
// board.
//
// A body counts as fed once, in any frame it is on the board, its happiness level is 1 or more;
// it is counted into the wave when it leaves. Every rise of the gold while a wave runs counts,
// whatever caused it; a fall never lowers the score.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/dinner/ByBodyId.h"
#include "screens/dinner/FrameBodies.h"

namespace eng {
class Control;
class Label;
class Node2D;
class RigidBody;
}  // namespace eng
class Game;

class Waves {
 public:
  /// What the tracker needs from the board: the shake request (seconds).
  struct Hooks {
    std::function<void(double)> shake;
  };
  explicit Waves(Hooks hooks);

  /// Builds the caption, score and happy read-outs in the top banner of a board `w` wide on
  /// `layer`; `wall_t` is the frame band's width, px.
  void build_banner(eng::Node2D* layer, const Game& g, double w, double wall_t);
  /// One guest was seated into the running wave.
  void guest_seated() { ++out_; }
  /// Per-frame tracking: gold, fed guests (a guest is fed at happiness level 1 or more; any
  /// other body never is) and the bank when `bodies` (every body on the board) is empty after
  /// a wave ran. The bank's texts go on `area` (skipped when null), centred on a board `w` wide.
  void tick(Game& g, const FrameBodies& bodies, eng::Control* area, double w);

  /// Gold gained, guests fed and guests seated in the running wave; the wave's number (from 1).
  int score() const { return score_; }
  int fed() const { return fed_; }
  int out() const { return out_; }
  int number() const { return n_; }

  /// The caption of the banner: "LUNCH RUSH", with the adventure level's wave while one runs.
  static std::string caption(const Game& g);

 private:
  void _refresh_readouts();

  Hooks hooks_;
  int score_ = 0, fed_ = 0, out_ = 0, n_ = 1;
  /// The gold seen last frame (-1 before the first).
  int64_t coins_prev_ = -1;
  /// Bodies seen on the board by id and whether each was seen fed.
  struct Seen {
    uint64_t key = 0;  ///< the body's id
    bool fed = false;
    uint64_t frame = 0;  ///< the last tick that saw the body
  };
  ByBodyId<Seen> ball_fed_;
  uint64_t frame_ = 0;
  /// The read-outs (weak; gone with the board layer).
  eng::Ref<eng::Label> caption_lbl_, score_lbl_, happy_lbl_;
  /// What the read-outs show now, so an unchanged frame writes nothing.
  int shown_score_ = -1, shown_fed_ = -1, shown_out_ = -1;
};
