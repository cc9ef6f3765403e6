// Tweens: property animation with easing, chained and parallel steps, delays, callbacks, loops.
//
//   auto tw = tree->create_tween(card);            // bound to `card`: dies with it
//   tw->tween_property(card, "scale", Vec2{1.2, 1.2}, 0.15).trans(Trans::Back).ease(Ease::Out);
//   tw->tween_property(card, "modulate:a", 0.0, 0.3);   // runs after the first step
//   tw->parallel().tween_property(card, "position:y", -40.0, 0.3).relative();
//   tw->tween_callback([ref = NodeRef(card)] { if (auto* c = ref.get()) c->queue_free(); });
//
// Steps run one after another; `parallel()` makes the next step run together with the previous
// one, and `set_parallel(true)` makes every following step do so. Durations are game seconds
// (scaled by the time scale unless `set_ignore_time_scale`).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/TweenProp.h"

namespace eng {

class Node;

enum class Trans { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Ease { In, Out, InOut, OutIn };

/// Up to four real components: a real, a Vec2 or a Color.
struct TweenValue {
  double v[4] = {0, 0, 0, 0};
  int n = 1;
  TweenValue() = default;
  TweenValue(double d) {
    v[0] = d;
    n = 1;
  }  // NOLINT
  TweenValue(int d) {
    v[0] = d;
    n = 1;
  }  // NOLINT
  TweenValue(Vec2 p) {
    v[0] = p.x;
    v[1] = p.y;
    n = 2;
  }  // NOLINT
  TweenValue(Color c) {
    v[0] = c.r;
    v[1] = c.g;
    v[2] = c.b;
    v[3] = c.a;
    n = 4;
  }  // NOLINT
  /// Copies the `n` components into a property getter's out-parameters; always true.
  bool read_out(double out[4], int& count) const {
    for (int i = 0; i < n; ++i) out[i] = v[i];
    count = n;
    return true;
  }
  Vec2 vec2() const { return {v[0], v[1]}; }
  Color color() const {
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
            static_cast<float>(v[3])};
  }
};

/// A vector property is three keys in a row, the whole and then its x and y (Position,
/// PositionX, PositionY): where `prop` falls among those starting at `whole`, 0 the whole, 1 x,
/// 2 y, or -1 when it is none of them.
inline int vec2_prop_part(TweenProp prop, TweenProp whole) {
  const int d = static_cast<int>(prop) - static_cast<int>(whole);
  return d >= 0 && d <= 2 ? d : -1;
}
/// The part of `v` that `part` names (see vec2_prop_part).
inline TweenValue vec2_part(Vec2 v, int part) {
  return part == 0 ? TweenValue(v) : TweenValue(part == 1 ? v.x : v.y);
}
/// `v` with the part that `part` names set from `in` (the other axis kept); false, and `v`
/// untouched, when the whole is asked for with fewer than two values.
inline bool set_vec2_part(Vec2& v, int part, const double in[4], int n) {
  if (part == 0) {
    if (n < 2) return false;
    v = {in[0], in[1]};
  } else {
    (part == 1 ? v.x : v.y) = in[0];
  }
  return true;
}

class Tween;

/// One animated thing inside a step. Setters return *this for chaining; the reference stays
/// valid as long as its tween lives.
class Tweener {
 public:
  Tweener& trans(Trans t) {
    trans_ = t;
    has_trans_ = true;
    return *this;
  }
  Tweener& ease(Ease e) {
    ease_ = e;
    has_ease_ = true;
    return *this;
  }
  /// Waits this many seconds before starting (within its step).
  Tweener& delay(double s) {
    delay_ = s;
    return *this;
  }
  /// Start value instead of the property's value when the step starts.
  Tweener& from(TweenValue v) {
    from_ = v;
    has_from_ = true;
    return *this;
  }
  /// The final value is added to the start value.
  Tweener& relative() {
    relative_ = true;
    return *this;
  }

 protected:
  friend class Tween;
  enum class Kind : uint8_t { Property, Method, Callback, Interval };
  // What every frame reads comes first: a playing property tweener is read and written within
  // its first two cache lines.
  Kind kind_ = Kind::Interval;
  bool starts_step_ = true;  // false: plays together with the tweener before it
  bool started_ = false, done_ = false;
  bool has_trans_ = false, has_ease_ = false;
  bool has_from_ = false, relative_ = false;
  Trans trans_ = Trans::Linear;
  Ease ease_ = Ease::InOut;
  TweenProp prop_ = TweenProp::Unknown;  // looked up once, when the tweener is made
  double delay_ = 0, duration_ = 0, elapsed_ = 0;
  NodeRef target_;
  TweenValue start_, to_;
  // Read when the tweener starts or calls out.
  TweenValue from_;
  std::function<void(TweenValue)> method_;
  std::function<void()> callback_;
};

class Tween : public std::enable_shared_from_this<Tween> {
  // What every frame reads comes first (the rest of the private state is at the end).
  bool killed_ = false, paused_ = false, finished_ = false;
  bool has_owner_ = false;
  bool ignore_time_scale_ = false;
  NodeRef owner_;
  // The first tweener of the step that plays now, and the first one after that step (kept
  // while the step and the tweener count stay: a callback may add tweeners to the last step).
  size_t current_ = 0;
  size_t step_first_ = 0, step_end_ = 0, step_count_ = SIZE_MAX;
  // The tweeners in the order they were added; a step is a tweener with starts_step_ and those
  // after it without. They never move once made, so references stay valid while more are
  // added: the first few sit inside the tween (most tweens have one to three, and a one-shot
  // tween is then one allocation, read in the same cache lines as the tween), the rest in
  // chunks of their own.
  static constexpr size_t INLINE_TWEENERS = 3;
  static constexpr size_t CHUNK_TWEENERS = 8;
  size_t count_ = 0;
  Tweener inline_[INLINE_TWEENERS];
  std::vector<std::unique_ptr<Tweener[]>> chunks_;
  Tweener& _at(size_t k) {
    if (k < INLINE_TWEENERS) return inline_[k];
    k -= INLINE_TWEENERS;
    return chunks_[k / CHUNK_TWEENERS][k % CHUNK_TWEENERS];
  }
  const Tweener& _at(size_t k) const { return const_cast<Tween*>(this)->_at(k); }

 public:
  explicit Tween(Node* owner);

  /// Animates `prop` of `target` to `to` over `duration` seconds.
  Tweener& tween_property(Node* target, std::string_view prop, TweenValue to, double duration);
  /// Calls fn with values from `from` to `to` over `duration` seconds.
  Tweener& tween_method(std::function<void(double)> fn, double from, double to, double duration);
  Tweener& tween_method_value(std::function<void(TweenValue)> fn, TweenValue from, TweenValue to,
                              double duration);
  /// Calls fn once when the step is reached.
  Tweener& tween_callback(std::function<void()> fn);
  /// Waits `seconds`.
  Tweener& tween_interval(double seconds);

  /// The next step runs together with the previous one.
  Tween& parallel() {
    next_parallel_ = true;
    return *this;
  }
  /// Every following step runs together with the previous one (until chain()).
  Tween& set_parallel(bool on = true) {
    all_parallel_ = on;
    return *this;
  }
  /// The next step starts a new sequential step even in parallel mode.
  Tween& chain() {
    next_chain_ = true;
    return *this;
  }
  /// Runs the whole sequence n times; 0 loops forever.
  Tween& set_loops(int n = 0) {
    loops_ = n;
    return *this;
  }
  /// Defaults for tweeners that set none.
  Tween& set_trans(Trans t) {
    def_trans_ = t;
    return *this;
  }
  Tween& set_ease(Ease e) {
    def_ease_ = e;
    return *this;
  }
  Tween& set_ignore_time_scale(bool on = true) {
    ignore_time_scale_ = on;
    return *this;
  }
  bool ignores_time_scale() const { return ignore_time_scale_; }

  void kill() { killed_ = true; }
  void pause() { paused_ = true; }
  void play() { paused_ = false; }
  /// Running: not finished, not killed, not paused, owner alive.
  bool is_running() const { return is_valid() && !paused_; }
  /// Not finished and not killed (paused counts as valid).
  bool is_valid() const { return !killed_ && !finished_ && (!has_owner_ || owner_.valid()); }
  int loops_done() const { return loops_done_; }

  /// Emitted once when the whole tween (all loops) has finished.
  Signal<> finished;
  /// Emitted after each loop.
  Signal<int> loop_finished;

  /// Advances by dt seconds; answers false once the tween is over. Called by the tree.
  bool step(double dt);

  /// The eased value at t in [0, 1] (0 maps to 0 and 1 to 1 for every curve).
  static double ease_value(Trans t, Ease e, double x);

 private:
  static double _ease(Trans t, Ease e, double x);

 private:
  /// A new tweener in the last step, or in a new step after it.
  Tweener& _add();
  bool _run_step(size_t first, double& dt);
  /// The first tweener after the step that plays now.
  size_t _current_end() {
    return step_first_ == current_ && step_count_ == count_ ? step_end_ : _find_current_end();
  }
  size_t _find_current_end();
  void _reset_loop();

  int loops_ = 1, loops_done_ = 0;
  bool next_parallel_ = false, all_parallel_ = false, next_chain_ = false;
  Trans def_trans_ = Trans::Linear;
  Ease def_ease_ = Ease::InOut;
};

}  // namespace eng
