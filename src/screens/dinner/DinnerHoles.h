// The Dinner's exit holes: the row of chutes along the bottom of the board through which every
// guest leaves. Each hole has a trigger (the board kit's ExitHoleRow) that hands the guest to the
// exit handler with the hole's index, and a neon capsule showing its gold multiplier. The count
// and multipliers are the singleton's; the row owns nothing but weak handles to its nodes, which
// live on the board layer.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Node;
class Node2D;
class PhysicsBody;
}  // namespace eng
class Game;
class LoopedSway;

class DinnerHoles {
 public:
  /// Left edge, right edge, centre and width of one hole, board px.
  struct Span {
    double x0, x1, cx, sw;
  };
  /// Hole i of n on a board `w` px wide: the room between the left band and the lane, split
  /// evenly.
  static Span span(int i, int n, double w);
  /// The hole a guest that fell out under the board is paid as: `slots_owned` div 2, held to
  /// the row of n holes; -1 (nobody is paid) when the row has no holes.
  static int fallout_hole(int64_t slots_owned, int n);

  /// What a build needs: the board layer and its size (px), the singleton, the exit handler and
  /// the node the triggers' connections die with.
  struct Setup {
    eng::Node2D* layer = nullptr;
    eng::Vec2 size;
    const Game* game = nullptr;
    std::function<void(eng::PhysicsBody*, int)> on_enter;
    eng::Node* owner = nullptr;
    /// Drives the capsules' colour pulse; without it they stand still.
    LoopedSway* sway = nullptr;
  };
  /// Frees the row (at the end of the frame) and builds it again from the singleton's current
  /// holes; builds nothing without a layer, a singleton or holes.
  void build(const Setup& s);
  /// Frees every node of the row (at the end of the frame).
  void clear();
  /// Forgets the row's nodes without freeing them (their layer is going anyway).
  void forget() { nodes_.clear(); }
  /// Every node of the row: posts, triggers, throats, lips, capsules and labels.
  const std::vector<eng::NodeRef>& nodes() const { return nodes_; }

 private:
  std::vector<eng::NodeRef> nodes_;
};
