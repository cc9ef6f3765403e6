// A scene tree's pending layout: containers that must place their children and anchored
// controls whose rectangle must follow a new minimum size wait here until the next flush (once
// per frame from the tree's `pre_draw`, or `Control::flush_layout`). Each tree owns one
// (`SceneTree::layout()`), so laying out one tree never runs or drops another tree's work. A
// control that is in no tree keeps what it owes on itself and hands it to the queue of the tree
// it enters.
//
// The flush also tells the tree's controls when any theme changed since its last flush (themes
// are shared resources: their change counter is process-wide, what a tree has seen is its own).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Node.h"

namespace eng {

class Control;
class SceneTree;

class LayoutQueue {
 public:
  /// Kinds of work, as bits.
  static constexpr int SORT = 1;     ///< a container places its children
  static constexpr int ANCHORS = 2;  ///< a control recomputes its rectangle from its anchors

  explicit LayoutQueue(SceneTree& tree);
  LayoutQueue(const LayoutQueue&) = delete;
  LayoutQueue& operator=(const LayoutQueue&) = delete;

  /// Queues `kind` for `c` (a control of this tree); once per control and flush.
  void push(Control* c, int kind);
  /// Runs every queued sort and anchor update now, parents first, until nothing is left.
  void flush();
  /// Controls queued and not yet laid out.
  size_t pending() const { return items_.size(); }

 private:
  struct Item {
    NodeRef ref;
    int kind = 0;
  };
  struct Job {
    int depth = 0;
    size_t order = 0;  // place in the batch: equal depths run in the order they were queued
    Control* c = nullptr;
    int kind = 0;
  };

  SceneTree& tree_;
  // What is queued, once per control (the control keeps its index: Control::_layout_slot).
  std::vector<Item> items_;
  // A flush's round works on `batch_` and `jobs_` while new work queues in `items_`; all three
  // keep their capacity, so a flush allocates nothing once they have grown.
  std::vector<Item> batch_;
  std::vector<Job> jobs_;
  bool flushing_ = false;
  uint64_t theme_gen_;
};

}  // namespace eng
