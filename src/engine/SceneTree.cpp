#include "engine/SceneTree.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

#include "engine/Clock.h"
#include "engine/CounterShaper.h"
#include "engine/GlyphAtlas.h"
#include "engine/GuiInput.h"
#include "engine/HeapRelease.h"
#include "engine/LayoutQueue.h"
#include "engine/Tween.h"

namespace eng {

namespace {
SceneTree* g_current = nullptr;
// The calling thread's CPU time, microseconds, and how often it waited and was preempted so far
// (zeros where the platform cannot tell).
struct ThreadUse {
  double cpu_us = 0;
  long waits = 0, preempted = 0;
};
ThreadUse thread_use() {
  ThreadUse u;
#if defined(CLOCK_THREAD_CPUTIME_ID)
  timespec ts{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts) == 0)
    u.cpu_us = double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
#endif
#if defined(RUSAGE_THREAD)
  rusage r{};
  if (getrusage(RUSAGE_THREAD, &r) == 0) {
    u.waits = r.ru_nvcsw;
    u.preempted = r.ru_nivcsw;
  }
#endif
  return u;
}
std::vector<SceneTree*>& live_list() {
  static std::vector<SceneTree*> v;
  return v;
}
}  // namespace

SceneTree* SceneTree::current() {
  return g_current;
}

const std::vector<SceneTree*>& SceneTree::live_trees() {
  return live_list();
}

SceneTree::SceneTree() {
  g_current = this;
  live_list().push_back(this);
  root_ = std::make_unique<Node>("root");
  layout_ = std::make_unique<LayoutQueue>(*this);
  gui_ = std::make_unique<GuiInput>(*this);
  root_->_propagate_enter(this);
  root_->_propagate_ready();
}

SceneTree::~SceneTree() {
  // Tear the tree down while this tree is still current, so exit handlers can reach it.
  if (root_) {
    root_->_propagate_exit();
    root_.reset();
  }
  _flush_frees();
  graveyard_.clear();
  tweens_.clear();
  timers_.clear();
  gui_.reset();
  layout_.reset();
  std::erase(live_list(), this);
  // The newest tree still alive runs next (trees need not die in the order they were made).
  g_current = live_list().empty() ? nullptr : live_list().back();
}

void SceneTree::set_canvas_size(Vec2 s) {
  if (s == canvas_size_) return;
  canvas_size_ = s;
  canvas_resized.emit();
}

int SceneTree::steps_for_delta(double scaled_delta) {
  accumulator_ += scaled_delta;
  const double step = 1.0 / PHYSICS_HZ;
  int n = 0;
  // A tiny epsilon keeps 1/60 s frames from missing a step to rounding.
  while (accumulator_ + 1e-9 >= step && n < MAX_STEPS_PER_FRAME) {
    accumulator_ -= step;
    ++n;
  }
  if (n == MAX_STEPS_PER_FRAME && accumulator_ > step) accumulator_ = 0;  // drop the backlog
  if (accumulator_ < 0) accumulator_ = 0;
  return n;
}

void SceneTree::iteration(double real_delta) {
  ++frame_;
  if (real_delta < 0) real_delta = 0;
  if (real_delta > 0.25) real_delta = 0.25;  // a stall (breakpoint, suspend) is not game time
  const double dt = real_delta * time_scale_;

  // The clock is read four times a frame for the fixed and the other update time; the split
  // by step (last_phases) reads it after every step, so only while the stats are on.
  using SteadyClock = std::chrono::steady_clock;
  auto us_between = [](SteadyClock::time_point a, SteadyClock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
  };
  const bool split_steps = thread_use_stats_;
  const ThreadUse use_start = split_steps ? thread_use() : ThreadUse{};
  const auto t_start = SteadyClock::now();
  // Each step's wall time, measured from the end of the step before.
  auto lap = t_start;
  auto split = [&](double& into) {
    if (!split_steps) return;
    const auto now = SteadyClock::now();
    into = us_between(lap, now);
    lap = now;
  };
  // 1. Input.
  while (!input_queue_.empty()) {
    InputEvent ev = input_queue_.front();
    input_queue_.pop_front();
    deliver_input(ev);
    if (quit_requested_) break;
  }

  // 2. Fixed steps.
  const auto t_fixed = SteadyClock::now();
  const double before_fixed = us_between(t_start, t_fixed);
  int steps = steps_for_delta(dt);
  for (int i = 0; i < steps; ++i) _run_fixed_step(1.0 / PHYSICS_HZ);
  const auto t_rest = SteadyClock::now();
  last_fixed_us_ = us_between(t_fixed, t_rest);
  if (split_steps) {
    phases_.input_us = before_fixed;
    phases_.fixed_us = last_fixed_us_;
    lap = t_rest;
  }

  // 3. Process.
  _run_process(dt);
  split(phases_.process_us);

  // 4. Tweens and timers.
  _advance_tweens(dt, real_delta);
  split(phases_.tweens_us);
  _advance_timers(dt, real_delta);
  split(phases_.timers_us);

  // 5. Deferred calls, then frees.
  _flush_deferred();
  split(phases_.deferred_us);
  _flush_frees();
  split(phases_.frees_us);

  // A few glyphs that counters will need, rasterised ahead (GlyphAtlas::queue_warm), and a
  // few of their numbers' neighbours shaped ahead (CounterShaper::queue_learning).
  GlyphAtlas::shared().warm_some();
  CounterShaper::shared().learn_some();

  // 6. Layout.
  pre_draw.emit();
  _flush_frees();
  split(phases_.layout_us);
  _bury(BURY_NODES_PER_FRAME);
  const auto t_end = SteadyClock::now();
  if (split_steps) phases_.bury_us = us_between(lap, t_end);
  last_process_us_ = before_fixed + us_between(t_rest, t_end);
  if (split_steps) {
    const ThreadUse use_end = thread_use();
    phases_.cpu_us = use_end.cpu_us - use_start.cpu_us;
    phases_.waits = use_end.waits - use_start.waits;
    phases_.preempted = use_end.preempted - use_start.preempted;
  }
}

void SceneTree::deliver_input(const InputEvent& ev) {
  if (ev.is_pointer()) pointer_ = ev.position;
  if (ev.type == InputType::Back) {
    input_hook.emit(ev);
    back_requested.emit();
    return;
  }
  if (ev.type == InputType::Close) {
    input_hook.emit(ev);
    close_requested.emit();
    return;
  }
  input_hook.emit(ev);
  bool taken = gui_dispatch ? gui_dispatch(ev) : false;
  if (!taken && !ev.handled) unhandled_input.emit(ev);
}

void SceneTree::_collect(Node* n) {
  if (n->is_queued_for_deletion()) return;
  if (n->is_processing()) process_list_.emplace_back(n);
  if (n->is_physics_processing()) physics_list_.emplace_back(n);
  for (auto& c : n->children()) _collect(c.get());
}

void SceneTree::_refresh_lists() {
  if (!lists_dirty_) return;
  lists_dirty_ = false;
  process_list_.clear();
  physics_list_.clear();
  _collect(root_.get());  // one walk fills both lists
}

// Runs one pass over a kept list. Only _refresh_lists rebuilds the lists, so nodes added
// during the pass wait for the next one; entries whose node left, was freed or stopped
// processing are dropped afterwards.
template <class Call>
void SceneTree::_run_list(std::vector<NodeRef>& list, bool physics, Call call) {
  size_t gone = 0;
  const size_t count = list.size();
  const bool outer = std::exchange(in_pass_, true);
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    Node* n = list[i].get();
    if (n && n->is_inside_tree() && (physics ? n->is_physics_processing() : n->is_processing()))
      call(n);
    else
      ++gone;
  }
  in_pass_ = outer;
  if (gone > 0 && !lists_dirty_) {
    std::erase_if(list, [physics](const NodeRef& r) {
      Node* n = r.get();
      return !n || !n->is_inside_tree() ||
             !(physics ? n->is_physics_processing() : n->is_processing());
    });
  }
}

void SceneTree::_run_fixed_step(double step) {
  ++physics_frame_;
  _refresh_lists();
  _run_list(physics_list_, true, [step](Node* n) { n->_physics_process(step); });
  std::erase_if(steppers_, [](const Stepper& s) { return !s.owner.valid(); });
  auto snap = steppers_;
  for (auto& s : snap) {
    if (s.owner.valid()) s.fn(step);
  }
}

void SceneTree::_run_process(double dt) {
  _refresh_lists();
  _run_list(process_list_, false, [dt](Node* n) { n->_process(dt); });
}

void SceneTree::_advance_tweens(double dt, double real_dt) {
  // New tweens made during this pass start next frame (they are appended after `count`), and
  // nothing leaves the list before the pass is over, so each tween stays alive while it steps.
  const size_t count = tweens_.size();
  constexpr size_t AHEAD = 3;
  for (size_t i = 0; i < AHEAD && i < count; ++i) __builtin_prefetch(tweens_[i].get());
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (i + AHEAD < count) {
      // A tween a few places on, and its first tweener (inside it): a couple of cache lines
      // that arrive while the tweens before it step.
      const char* ahead = reinterpret_cast<const char*>(tweens_[i + AHEAD].get());
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    t->step(t->ignores_time_scale() ? real_dt : dt);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->is_valid(); });
}

void SceneTree::_advance_timers(double dt, double real_dt) {
  // Timers made during the pass are appended after `count` and wait for the next frame;
  // nothing leaves the list before the pass is over.
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    SceneTimer* t = timers_[i].get();
    if (t->cancelled) continue;
    t->time_left -= t->ignore_time_scale ? real_dt : dt;
    if (t->time_left <= 1e-9) {
      t->cancelled = true;  // one-shot
      t->timeout.emit();
    }
  }
  std::erase_if(timers_, [](const std::shared_ptr<SceneTimer>& t) { return t->cancelled; });

  if (!frame_waits_.empty()) {
    std::vector<std::function<void()>> due;
    for (auto& w : frame_waits_)
      if (--w.frames <= 0) due.push_back(std::move(w.fn));
    std::erase_if(frame_waits_, [](const FrameWait& w) { return w.frames <= 0; });
    for (auto& f : due)
      if (f) f();
  }
}

void SceneTree::_flush_deferred() {
  // Calls deferred by deferred calls run in the same flush (bounded, so a self-requeue ends).
  for (int round = 0; round < 16 && !deferred_.empty(); ++round) {
    auto calls = std::move(deferred_);
    deferred_.clear();
    for (auto& f : calls)
      if (f) f();
  }
}

void SceneTree::_flush_frees() {
  for (int round = 0; round < 16 && !free_queue_.empty(); ++round) {
    auto q = std::move(free_queue_);
    free_queue_.clear();
    // Every queued node is alive here. A node whose ancestor is queued too goes with it.
    std::vector<Node*> tops;
    tops.reserve(q.size());
    for (Node* n : q) {
      bool ancestor_queued = false;
      for (Node* p = n->parent(); p && !ancestor_queued; p = p->parent())
        ancestor_queued = p->is_queued_for_deletion();
      if (!ancestor_queued) tops.push_back(n);
    }
    std::vector<Node*>* outer = std::exchange(freeing_, &tops);
    for (Node*& slot : tops) {
      // An exit handler of an earlier node may have freed this one already (cleared here).
      Node* n = std::exchange(slot, nullptr);
      if (!n || n == root_.get()) continue;
      n->in_free_queue_ = false;
      if (Node* p = n->parent()) {
        const bool spread = n->spread_free_;
        std::unique_ptr<Node> own = p->remove_child(n);
        if (spread && own)
          graveyard_.push_back(std::move(own));  // out of the tree; deleted over the next frames
        own.reset();
      } else {
        delete n;  // an orphan that was never added to a parent
      }
    }
    freeing_ = outer;
  }
}

std::shared_ptr<SceneTimer> SceneTree::create_timer(double seconds, std::function<void()> fn,
                                                    bool ignore_time_scale) {
  auto t = std::make_shared<SceneTimer>();
  t->time_left = seconds;
  t->ignore_time_scale = ignore_time_scale;
  if (fn) t->timeout.connect(std::move(fn));
  timers_.push_back(t);
  return t;
}

void SceneTree::call_deferred(std::function<void()> fn) {
  deferred_.push_back(std::move(fn));
}

void SceneTree::wait_frames(int frames, std::function<void()> fn) {
  frame_waits_.push_back({std::max(1, frames), std::move(fn)});
}

std::shared_ptr<Tween> SceneTree::create_tween(Node* owner) {
  auto t = std::make_shared<Tween>(owner);
  tweens_.push_back(t);
  return t;
}

void SceneTree::add_physics_stepper(Node* owner, std::function<void(double)> fn) {
  steppers_.push_back({NodeRef(owner), std::move(fn)});
}

void SceneTree::_queue_delete(Node* n) {
  // The lists stay: a queued node's handle is invalid at once, so the passes skip it.
  free_queue_.push_back(n);
  n->in_free_queue_ = true;
}

void SceneTree::_forget_queued(Node* n) {
  // Called as a queued node is deleted: it must not be reached again, from the queue or from
  // the round being freed.
  if (!n->in_free_queue_) return;
  n->in_free_queue_ = false;
  std::erase(free_queue_, n);
  if (freeing_) std::replace(freeing_->begin(), freeing_->end(), n, static_cast<Node*>(nullptr));
}

void SceneTree::queue_free_spread(Node* n) {
  if (!n || n->is_queued_for_deletion() || n == root_.get()) return;
  n->queue_free();
  if (n->free_queue_tree_ == this) n->spread_free_ = true;
}

void SceneTree::_bury(size_t budget) {
  const bool had_nodes = !graveyard_.empty();
  for (; budget > 0 && !graveyard_.empty(); --budget) {
    std::unique_ptr<Node> n = std::move(graveyard_.back());
    graveyard_.pop_back();
    // Its children wait on the stack in order, so the last of them comes up next.
    for (std::unique_ptr<Node>& c : n->children_) {
      c->parent_ = nullptr;
      graveyard_.push_back(std::move(c));
    }
    n->children_.clear();
    n.reset();
  }
  // The last of a left screen's nodes gone: its freed pages go back to the system, so they do
  // not stay resident under the next screen's.
  if (had_nodes && graveyard_.empty()) release_free_heap();
}

void SceneTree::_delete_orphan(Node* n) {
  delete n;
}

namespace {

// True when `a` comes before `b` in tree order (a walk from the root, parents before their
// children, children in order). Both are in the same tree.
bool tree_order_before(const Node* a, const Node* b) {
  if (a == b) return false;
  auto depth = [](const Node* n) {
    int d = 0;
    for (const Node* p = n->parent(); p; p = p->parent()) ++d;
    return d;
  };
  int da = depth(a), db = depth(b);
  const Node *x = a, *y = b;
  for (; da > db; --da) x = x->parent();
  for (; db > da; --db) y = y->parent();
  if (x == y) return x == a;  // one holds the other: the holder comes first
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  return x->index_in_parent() < y->index_in_parent();
}

}  // namespace

// Puts `n` in a kept list at its place in tree order: after the last entry that still processes
// in this tree and comes before it (entries that left, were freed or stopped processing are
// passed over: the next pass drops them). Most nodes that begin to process come after all the
// others, so the search starts at the back. False when the list is too long, or the place too
// far from the back, for the search to beat a walk of the tree.
bool SceneTree::_place_in_list(std::vector<NodeRef>& list, Node* n, bool physics) {
  constexpr size_t MAX_LISTED = 128;
  constexpr int MAX_COMPARED = 16;
  const NodeRef ref(n);
  std::erase(list, ref);  // a node switched off and on again, or back in the tree
  if (list.size() > MAX_LISTED) return false;
  size_t at = 0;
  int compared = 0;
  for (size_t i = list.size(); i-- > 0;) {
    const Node* e = list[i].get();
    if (!e || e->tree() != this || !(physics ? e->is_physics_processing() : e->is_processing()))
      continue;
    if (++compared > MAX_COMPARED) return false;
    if (tree_order_before(e, n)) {
      at = i + 1;
      break;
    }
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), ref);
  return true;
}

void SceneTree::_began_processing(Node* n) {
  // A node that begins to process is placed in the kept lists at once; while a pass walks
  // them, or when they are to be gathered anyway, the next pass gathers them again. A queued
  // node is gone for the passes already (a walk would pass it over too).
  if (lists_dirty_ || n->is_queued_for_deletion()) return;
  if (in_pass_) {
    lists_dirty_ = true;
    return;
  }
  if (n->is_processing() && !_place_in_list(process_list_, n, false)) lists_dirty_ = true;
  if (n->is_physics_processing() && !_place_in_list(physics_list_, n, true)) lists_dirty_ = true;
}

void SceneTree::_node_added(Node* n) {
  // Only a node that processes has to be placed in the lists, in tree order.
  if (n->is_processing() || n->is_physics_processing()) _began_processing(n);
  ++nodes_in_tree_;
  node_added.emit(n);
}

void SceneTree::_node_removed(Node* n) {
  // A node that left is skipped and dropped by the next pass; no new lists needed.
  if (nodes_in_tree_) --nodes_in_tree_;
  node_removed.emit(n);
}

}  // namespace eng
