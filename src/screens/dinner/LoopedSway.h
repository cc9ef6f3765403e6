// The Dinner's endless idle motions (a dish's wobble, an exit capsule's colour pulse) driven by
// one per-frame tick instead of a looping tween per node. Each motion is a loop of legs; a leg
// eases the node's rotation, scale and/or modulate from where they stand when the leg begins to
// its targets (a leg with no target is a pause). Timing follows the engine's tweens exactly:
// the time left over when a leg ends flows into the next one in the same tick.
//
// The tick only counts time: a node is put where its leg stands when it is shown (`show`, as
// the board is drawn), when its loop is held or stopped, and at each leg's end (where the next
// leg starts from). Between those, the node's own rotation, scale and modulate lag behind.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "screens/board/LegClock.h"

namespace eng {
class Node2D;
}

class LoopedSway {
 public:
  /// One leg of a loop.
  struct Leg {
    double secs = 0.0;
    std::optional<double> rotation;
    std::optional<eng::Vec2> scale;
    std::optional<eng::Color> modulate;
    eng::Trans trans = eng::Trans::Sine;
    eng::Ease ease = eng::Ease::InOut;
  };

  /// Starts (or restarts) `node`'s loop; it runs until stopped or the node is gone.
  void start(eng::Node2D* node, std::vector<Leg> legs);
  /// Stops the node's loop where it stands.
  void stop(uint64_t id);
  /// Holds or resumes the node's loop (a held loop keeps its place in the leg).
  void hold(uint64_t id, bool held);
  /// The node has a loop that is not held.
  bool running(uint64_t id) const;
  /// The node has a loop, held or not.
  bool has(uint64_t id) const { return _find(id) != nullptr; }
  /// Advances every running loop by `dt` seconds; loops of freed nodes are dropped.
  void tick(double dt);
  /// Puts every node whose loop moved since it was last put where its leg stands now (before
  /// the nodes are drawn or read).
  void show();
  /// Forgets every loop (each node left where it stands).
  void clear();
  size_t size() const { return loops_.size(); }

 private:
  struct Loop {
    uint64_t id = 0;  ///< the node's
    eng::NodeRef node;
    std::vector<Leg> legs;
    size_t leg = 0;
    board::LegClock clock;  ///< the current leg's
    bool begun = false, held = false;
    bool moved = false;  ///< the leg went on since the node was last put
    double rot0 = 0.0;
    eng::Vec2 scale0;
    eng::Color mod0;
  };
  /// Runs the current leg for up to `dt`; answers whether it ended, and takes the time used.
  static bool _run_leg(Loop& l, eng::Node2D* n, double& dt);
  /// Puts the node where its loop's leg stands, if it moved since.
  static void _put(Loop& l);
  void _advance(Loop& l, eng::Node2D* n, double dt);
  /// Where node `id`'s loop is or would go.
  std::vector<Loop>::iterator _place(uint64_t id);
  const Loop* _find(uint64_t id) const;
  /// The loops in node id order (a plain list: the tick walks it every frame).
  std::vector<Loop> loops_;
};
