// The capsule reveal: the show the Capsule Machine plays between a roll and its results. A
// capsule drops onto the middle of the window, rattles three times and bursts open in a white
// flash; the pulled cards come out one at a time (a card with a version stops for the version
// burst) and park in a grid; the roll's shakers pop; "tap to continue" waits for a press.
//
// It only shows what the roll already granted: nothing here changes the game state. It is an
// overlay layer (order 96) on the window root, so the shell's back button may free it at any
// moment; every step runs from this layer's own per-frame callback and every tween belongs to a
// node of the layer, so once the layer is gone nothing of the show runs any more.
//
// Skipping: a press anywhere on the overlay tags its host `cine_skip`. From then on every wait
// returns at once: the remaining steps still run with all their effects and sounds, in the same
// frame, the prompt does not wait, and the overlay fades out (0.28 s).
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Control;
class Tween;
}  // namespace eng
class Game;

class CapsuleReveal : public eng::CanvasLayer {
 public:
  /// Draw order of the overlay (the card reveals' layer).
  static constexpr int LAYER = 96;
  /// Name of the overlay on the window root.
  static constexpr const char* NODE_NAME = "CapsuleReveal";
  /// The tag a press puts on the host.
  static constexpr const char* SKIP_TAG = "cine_skip";
  /// How long the prompt waits for a press at most (s), and how often it looks (s).
  static constexpr double PROMPT_WAIT_S = 5.0, PROMPT_POLL_S = 0.1;
  /// The final fade (s).
  static constexpr double FADE_S = 0.28;

  /// What one roll gave, as the show needs it.
  struct Roll {
    std::vector<std::string> rolled;          ///< card ids in pull order
    std::map<std::string, std::string> fins;  ///< card id -> version it came with
    int64_t pep = 0, sal = 0;                 ///< shakers of the roll
    std::string best_rar;                     ///< highest rarity among the cards, or ""
  };

  /// The stages, in order; the show is at `Gone` once it has removed itself.
  enum class Stage { Dropping, Rattling, Bursting, Dealing, Seasoning, Prompt, Fading, Gone };

  /// Starts the show on the window root of `anchor`'s tree and answers it (nullptr when the
  /// anchor is not in a tree).
  static CapsuleReveal* play(eng::Node* anchor, Game* game, Roll roll);

  /// The centres of the parking slots for n cards in a window of size `vs` (px).
  static std::vector<eng::Vec2> _slots(int n, eng::Vec2 vs);
  /// One shaker's pop at `pos` on the host: the shaker grows, hops, lands, holds and fades.
  static void _shaker_pop(eng::Control* host, eng::Vec2 pos, bool is_pepper);

  CapsuleReveal(Game* game, Roll roll);
  const char* kind() const override { return "CapsuleReveal"; }
  void _enter_tree() override;
  void _process(double delta) override;

  /// The full-window control that takes every press ("Host"), or nullptr.
  eng::Control* host() const;
  /// The player pressed: every later wait is over at once.
  bool skipping() const;
  Stage stage() const { return stage_; }
  /// Cards dealt so far.
  int cards_dealt() const { return dealt_; }
  /// The centre point of the show: half the window's width, 42 % of its height.
  eng::Vec2 mid() const { return mid_; }

 private:
  // One step of the show: does its work and answers the wait after it (s). A negative answer
  // is the prompt's wait for a press.
  using Step = std::function<double()>;

  void _build();
  void _queue_steps();
  double _drop();
  double _rattle(int i);
  double _burst();
  double _deal(int i);
  double _show_version(int i);
  double _park(int i);
  double _season();
  double _prompt();
  void _fade();

  Game* game_;
  Roll roll_;
  eng::Vec2 vs_, mid_;
  std::vector<eng::Vec2> slots_;
  eng::NodeRef host_, capsule_;
  std::vector<eng::NodeRef> cards_;
  std::vector<std::weak_ptr<eng::Tween>> grow_;
  std::deque<Step> steps_;
  double wait_left_ = 0;
  bool prompt_wait_ = false;
  double poll_acc_ = 0;
  int polls_ = 0;
  int dealt_ = 0;
  Stage stage_ = Stage::Dropping;
};
