// The row of exit holes along the foot of a board: a post (a static box) on every inner edge
// and one trigger area per hole that hands the body entering it to the board with the hole's
// index. The Dinner and the run cabinet both build their holes with it; each draws its own
// capsules over them.
#pragma once
#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Node;
class Node2D;
class PhysicsBody;
}  // namespace eng

namespace board {

class ExitHoleRow {
 public:
  /// One hole: left edge, right edge, centre x.
  struct Hole {
    double x0, x1, cx;
  };
  struct Setup {
    std::vector<Hole> holes;
    eng::Vec2 post_size{10, 90};  ///< each post's box
    double post_y = 0;            ///< centre y of the posts
    double trigger_y = 0;         ///< centre y of the triggers
    double trigger_h = 50;        ///< trigger height
    /// Trigger width from the hole's width.
    std::function<double(double)> trigger_w = [](double w) { return w; };
  };
  using OnEnter = std::function<void(eng::PhysicsBody*, int)>;

  /// n holes of equal width over [x0, x0 + width]: edges at x0 + width x i / n.
  static std::vector<Hole> even(double x0, double width, int n);

  /// Frees what an earlier build made, then builds the posts ("Divider") and triggers ("Exit")
  /// under `parent`; a trigger calls `on_enter` while `owner` lives.
  void build(eng::Node2D* parent, const Setup& setup, OnEnter on_enter, eng::Node* owner);
  /// Frees every post and trigger.
  void clear();
  /// Every node built, posts and triggers in building order.
  const std::vector<eng::NodeRef>& nodes() const { return nodes_; }
  /// Holes of the last build.
  const std::vector<Hole>& holes() const { return holes_; }

 private:
  std::vector<eng::NodeRef> nodes_;
  std::vector<Hole> holes_;
};

}  // namespace board
