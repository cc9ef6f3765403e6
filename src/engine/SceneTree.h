// The scene tree and main loop: the window root, per-frame and fixed-rate updates, one-shot
// timers, deferred calls, queued frees, tweens, the time scale and input delivery.
//
// One frame (`iteration`):
//   1. queued input events: the pre-GUI hook, then the GUI dispatcher, then unhandled_input;
//   2. fixed steps (0..N at 60 Hz game time): _physics_process in tree order, then each
//      physics stepper (worlds step and deliver their buffered contacts);
//   3. _process in tree order;
//   4. tweens, then scene timers and frame waits;
//   5. deferred calls, then queued frees;
//   6. pre_draw (layout of dirty containers); drawing is the platform's job afterwards (the
//      renderer emits `drawing` before it reads the tree).
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Signal.h"

namespace eng {

class GuiInput;
class LayoutQueue;
class Tween;

/// A one-shot timer bound to no node: it outlives screens. Its callback must check that its
/// targets still exist (capture NodeRefs, never raw pointers).
class SceneTimer {
 public:
  /// Seconds left before it fires.
  double time_left = 0;
  bool ignore_time_scale = false;
  bool cancelled = false;
  Signal<> timeout;
  void cancel() { cancelled = true; }
};

class SceneTree {
 public:
  /// Fixed step rate of the fixed-rate updates and physics (Hz).
  static constexpr double PHYSICS_HZ = 60.0;
  /// Upper bound on fixed steps per frame, so a long stall does not spiral.
  static constexpr int MAX_STEPS_PER_FRAME = 8;

  SceneTree();
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  /// The tree being run (the last one created that is still alive).
  static SceneTree* current();
  /// Every live tree, oldest first.
  static const std::vector<SceneTree*>& live_trees();

  /// The window root: holds Game, Main and the popups added later, in order.
  Node* root() const { return root_.get(); }

  /// Runs one frame of `real_delta` wall seconds (see the file comment for the order).
  void iteration(double real_delta);

  // --- Time -----------------------------------------------------------------------------
  /// Game speed: scales process delta, the fixed step, tweens and timers (1, 2, 3 ...).
  void set_time_scale(double s) { time_scale_ = s > 0 ? s : 1.0; }
  double time_scale() const { return time_scale_; }
  /// Frames run so far.
  uint64_t frame() const { return frame_; }
  /// Fixed steps run so far.
  uint64_t physics_frame() const { return physics_frame_; }
  /// The fixed step's length in game seconds (1/60).
  double physics_step() const { return 1.0 / PHYSICS_HZ; }
  /// CPU microseconds the last iteration spent in fixed steps and in everything else.
  double last_fixed_us() const { return last_fixed_us_; }
  double last_process_us() const { return last_process_us_; }
  /// Fixed steps that a run of frame deltas produces (same accumulator rule as iteration()).
  int steps_for_delta(double scaled_delta);
  /// Where the last iteration's time went: wall microseconds per step of the frame, and the
  /// game thread's own CPU microseconds over the whole iteration (well below the wall time
  /// when the thread waited for a processor the machine gave to something else). Filled only
  /// while set_thread_use_stats is on; otherwise it keeps the last figures taken.
  struct Phases {
    double input_us = 0, fixed_us = 0, process_us = 0, tweens_us = 0, timers_us = 0,
           deferred_us = 0, frees_us = 0, layout_us = 0, bury_us = 0;
    double cpu_us = 0;
    /// Times the game thread gave up its processor during the iteration: waiting for
    /// something (a lock, a worker) and taken off it for another thread or process.
    long waits = 0, preempted = 0;
  };
  const Phases& last_phases() const { return phases_; }
  /// Whether iterations also fill last_phases(): the clock after every step, the thread's CPU
  /// time and its wait counts (off by default: the reads are a few microseconds a frame in all,
  /// the CPU-time ones system calls). last_fixed_us and last_process_us are always exact.
  void set_thread_use_stats(bool on) { thread_use_stats_ = on; }

  // --- Scheduling -----------------------------------------------------------------------
  /// A one-shot timer that fires after `seconds` of game time (or wall time when
  /// ignore_time_scale). The callback runs once unless the timer is cancelled.
  std::shared_ptr<SceneTimer> create_timer(double seconds, std::function<void()> fn = {},
                                           bool ignore_time_scale = false);
  /// Runs fn at the end of this frame (before queued frees).
  void call_deferred(std::function<void()> fn);
  /// queue_free for a big subtree (a screen that leaves): its handles die at once and it
  /// leaves the tree with this frame's frees (every exit handler runs then), but its nodes are
  /// deleted over the following frames, at most BURY_NODES_PER_FRAME a frame, each before its
  /// children (children last to first, as a whole subtree's delete goes). A node's destructor
  /// must not rely on its children still being attached. The frame that deletes the last of
  /// them hands the heap's freed pages back to the system (release_free_heap).
  void queue_free_spread(Node* n);
  /// Nodes deleted a frame from the subtrees queue_free_spread left behind.
  static constexpr size_t BURY_NODES_PER_FRAME = 160;
  /// Nodes out of the tree waiting for their delete (queue_free_spread), their children counted
  /// as they come up.
  size_t nodes_to_bury() const { return graveyard_.size(); }
  /// Runs fn after `frames` more frames (1 = next frame).
  void wait_frames(int frames, std::function<void()> fn);
  /// A tween bound to `owner`: it dies with the node. See Tween.h.
  std::shared_ptr<Tween> create_tween(Node* owner);
  /// Live tweens (for tests and stats).
  size_t tween_count() const { return tweens_.size(); }
  size_t timer_count() const { return timers_.size(); }

  /// Registers a fixed-step callback owned by `owner` (dies with it); physics worlds use it to
  /// step after the _physics_process pass.
  void add_physics_stepper(Node* owner, std::function<void(double)> fn);

  // --- Input ----------------------------------------------------------------------------
  /// Queues an input event for the next iteration.
  void push_input(const InputEvent& ev) { input_queue_.push_back(ev); }
  /// Delivers an input event right now (used by iteration and by tests).
  void deliver_input(const InputEvent& ev);
  /// Sees every event first and never consumes it.
  Signal<const InputEvent&> input_hook;
  /// The GUI dispatcher (set by the controls layer): answers true when a control took it.
  std::function<bool(const InputEvent&)> gui_dispatch;
  /// Events that no control took.
  Signal<const InputEvent&> unhandled_input;
  /// The platform's back request (Android back, Escape) and close request.
  Signal<> back_requested;
  Signal<> close_requested;
  /// Emitted when the app goes to the background (or the window loses focus on desktop).
  Signal<> focus_lost;
  /// Last pointer position in canvas px.
  Vec2 pointer_position() const { return pointer_; }

  // --- Canvas ---------------------------------------------------------------------------
  /// Logical canvas size in px (1080 wide, height from the window aspect).
  Vec2 canvas_size() const { return canvas_size_; }
  void set_canvas_size(Vec2 s);
  Signal<> canvas_resized;
  /// Called at the end of each iteration, before drawing (the controls layer's layout flush).
  Signal<> pre_draw;
  /// Emitted by the renderer as it starts drawing this tree, before it reads any item: motions
  /// that are worked out only when seen put their nodes in place here.
  Signal<> drawing;

  // --- GUI ------------------------------------------------------------------------------
  /// This tree's input router (hover, focus, presses, drags, tooltips).
  GuiInput& gui() { return *gui_; }
  /// This tree's pending layout.
  LayoutQueue& layout() const { return *layout_; }

  // --- Quit -----------------------------------------------------------------------------
  void quit(int code = 0) {
    quit_requested_ = true;
    exit_code_ = code;
  }
  bool quit_requested() const { return quit_requested_; }
  int exit_code() const { return exit_code_; }
  /// Emitted once when quit() is acted on by the platform, before the tree is torn down.
  Signal<> about_to_quit;

  /// Emitted for every node that enters the tree (the "node added" hook).
  Signal<Node*> node_added;
  /// Emitted for every node that leaves the tree.
  Signal<Node*> node_removed;
  /// Nodes currently inside the tree.
  size_t node_count() const { return nodes_in_tree_; }

  // Internal: used by Node.
  void _queue_delete(Node* n);
  void _delete_orphan(Node* n);
  void _forget_queued(Node* n);
  void _node_added(Node* n);
  void _node_removed(Node* n);
  /// The tree's order changed: the lists of nodes to process are gathered again before the
  /// next pass.
  void _order_changed() { lists_dirty_ = true; }
  /// `n`, inside this tree, began to process or physics-process.
  void _began_processing(Node* n);

 private:
  void _run_fixed_step(double dt);
  void _run_process(double dt);
  void _advance_tweens(double dt, double real_dt);
  void _advance_timers(double dt, double real_dt);
  void _flush_deferred();
  void _flush_frees();
  void _collect(Node* n);

  std::unique_ptr<Node> root_;
  double time_scale_ = 1.0;
  double accumulator_ = 0.0;
  uint64_t frame_ = 0;
  uint64_t physics_frame_ = 0;
  std::vector<std::shared_ptr<SceneTimer>> timers_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  struct FrameWait {
    int frames;
    std::function<void()> fn;
  };
  std::vector<FrameWait> frame_waits_;
  std::vector<std::function<void()>> deferred_;
  // The queued nodes (each marks itself in_free_queue_ while it waits here), and while a flush
  // runs, the nodes it frees this round (one freed early by an exit handler is cleared there).
  std::vector<Node*> free_queue_;
  std::vector<Node*>* freeing_ = nullptr;
  // queue_free_spread: the nodes out of the tree waiting for their delete (from the back).
  std::vector<std::unique_ptr<Node>> graveyard_;
  void _bury(size_t budget);
  struct Stepper {
    NodeRef owner;
    std::function<void(double)> fn;
  };
  std::vector<Stepper> steppers_;
  std::deque<InputEvent> input_queue_;
  Vec2 pointer_{540, 900};
  Vec2 canvas_size_{1080, 1920};
  bool quit_requested_ = false;
  int exit_code_ = 0;
  size_t nodes_in_tree_ = 0;
  // The nodes that process and physics-process, in tree order, kept between passes so an
  // unchanged tree is not walked every frame (a board holds hundreds of idle nodes).
  std::vector<NodeRef> process_list_, physics_list_;
  bool lists_dirty_ = true;
  // A pass walks a list: nothing may be put into one until it is over.
  bool in_pass_ = false;
  void _refresh_lists();
  bool _place_in_list(std::vector<NodeRef>& list, Node* n, bool physics);
  template <class Call>
  void _run_list(std::vector<NodeRef>& list, bool physics, Call call);
  double last_fixed_us_ = 0, last_process_us_ = 0;
  Phases phases_;
  bool thread_use_stats_ = false;
  std::unique_ptr<LayoutQueue> layout_;
  std::unique_ptr<GuiInput> gui_;
};

}  // namespace eng
