/*
 * Plays tweeners as a sequence of steps. The tween_* builders append through _add, which decides
 * whether a tweener joins the step before it; step() then spends each time delta on the current
 * step through _run_step and carries what is left into the next step or loop. User code runs in
 * the middle of this and may add tweeners or kill the tween, so the step's end and killed_ are
 * read again after such calls.
 */
#include "engine/Tween.h"

#include <cmath>

#include "engine/Node.h"

namespace eng {

namespace {

// "In" curves on [0, 1]; Out and the mixed forms are derived from them.
inline double ease_in(Trans t, double x) {
  switch (t) {
    case Trans::Linear:
      return x;
    case Trans::Sine:
      return 1.0 - std::cos(x * PI / 2.0);
    case Trans::Quad:
      return x * x;
    case Trans::Cubic:
      return x * x * x;
    case Trans::Quart:
      return x * x * x * x;
    case Trans::Quint:
      return x * x * x * x * x;
    case Trans::Expo:
      // The power gives about 0.001 at x = 0, so zero is returned outright.
      return x <= 0 ? 0.0 : std::pow(2.0, 10.0 * (x - 1.0));
    case Trans::Circ:
      return 1.0 - std::sqrt(std::max(0.0, 1.0 - x * x));
    case Trans::Back: {
      constexpr double s = 1.70158;
      // Dips below 0 before rising: x = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
      return x * x * ((s + 1.0) * x - s);
    }
    case Trans::Elastic: {
      if (x <= 0) return 0;
      if (x >= 1) return 1;
      constexpr double p = 0.3;
      double a = -std::pow(2.0, 10.0 * (x - 1.0));
      return a * std::sin(((x - 1.0) - p / 4.0) * TAU / p);
    }
    case Trans::Bounce: {
      // In = mirror of the out-bounce
      double y = 1.0 - x;
      // Four parabolas, and 7.5625 is 2.75 squared, so the first reaches 1 at y = 1/2.75. For x =
      // 0.5, y falls in the second: 0.015625 + 0.75 = 0.765625, and the result is 0.234375.
      double out;
      if (y < 1 / 2.75)
        out = 7.5625 * y * y;
      else if (y < 2 / 2.75) {
        y -= 1.5 / 2.75;
        out = 7.5625 * y * y + 0.75;
      } else if (y < 2.5 / 2.75) {
        y -= 2.25 / 2.75;
        out = 7.5625 * y * y + 0.9375;
      } else {
        y -= 2.625 / 2.75;
        out = 7.5625 * y * y + 0.984375;
      }
      return 1.0 - out;
    }
  }
  return x;
}

// The In curve turned about its centre: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
inline double ease_out(Trans t, double x) {
  return 1.0 - ease_in(t, 1.0 - x);
}

}  // namespace

// Clamps the input, not the result: Back and Elastic may leave [0, 1] on the way. InOut with Quad
// gives 0.125 at 0.25 and 0.875 at 0.75.
double Tween::_ease(Trans t, Ease e, double x) {
  x = std::clamp(x, 0.0, 1.0);
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  switch (e) {
    case Ease::In:
      return ease_in(t, x);
    case Ease::Out:
      return ease_out(t, x);
    case Ease::InOut:
      return x < 0.5 ? ease_in(t, x * 2.0) * 0.5 : 0.5 + ease_out(t, x * 2.0 - 1.0) * 0.5;
    case Ease::OutIn:
      return x < 0.5 ? ease_out(t, x * 2.0) * 0.5 : 0.5 + ease_in(t, x * 2.0 - 1.0) * 0.5;
  }
  return x;
}

double Tween::ease_value(Trans t, Ease e, double x) {
  return _ease(t, e, x);
}

// has_owner_ records that an owner was given, so a tween whose owner died can be told from one
// that never had any.
Tween::Tween(Node* owner) : has_owner_(owner != nullptr), owner_(owner) {}

Tweener& Tween::_add() {
  // parallel() wins over chain(), and chain() wins over set_parallel(). The two one-shot flags are
  // cleared for the next tweener.
  bool join = (next_parallel_ || (all_parallel_ && !next_chain_));
  next_parallel_ = false;
  next_chain_ = false;
  join = join && count_ > 0;
  // A chunk is made just before its first slot is needed: at counts 3, 11, 19 and so on.
  if (count_ >= INLINE_TWEENERS && (count_ - INLINE_TWEENERS) % CHUNK_TWEENERS == 0)
    chunks_.push_back(std::make_unique<Tweener[]>(CHUNK_TWEENERS));
  Tweener& tw = _at(count_++);
  tw.starts_step_ = !join;
  return tw;
}

size_t Tween::_find_current_end() {
  // Tweeners were added, or the step moved on: find where the step that plays now ends.
  size_t k = current_ + 1;
  while (k < count_ && !_at(k).starts_step_) ++k;
  // The cached end holds while both current_ and count_ stay the same; _current_end() checks them.
  step_first_ = current_;
  step_end_ = k;
  step_count_ = count_;
  return k;
}

Tweener& Tween::tween_property(Node* target, std::string_view prop, TweenValue to,
                               double duration) {
  Tweener& tw = _add();
  tw.kind_ = Tweener::Kind::Property;
  tw.target_ = NodeRef(target);
  tw.prop_ = tween_prop_of(prop);
  tw.to_ = to;
  tw.duration_ = std::max(0.0, duration);
  return tw;
}

Tweener& Tween::tween_method(std::function<void(double)> fn, double from, double to,
                             double duration) {
  return tween_method_value([fn = std::move(fn)](TweenValue v) { fn(v.v[0]); }, from, to, duration);
}

Tweener& Tween::tween_method_value(std::function<void(TweenValue)> fn, TweenValue from,
                                   TweenValue to, double duration) {
  Tweener& tw = _add();
  tw.kind_ = Tweener::Kind::Method;
  tw.method_ = std::move(fn);
  tw.from_ = from;
  tw.has_from_ = true;
  tw.to_ = to;
  tw.duration_ = std::max(0.0, duration);
  return tw;
}

Tweener& Tween::tween_callback(std::function<void()> fn) {
  Tweener& tw = _add();
  tw.kind_ = Tweener::Kind::Callback;
  tw.callback_ = std::move(fn);
  return tw;
}

Tweener& Tween::tween_interval(double seconds) {
  Tweener& tw = _add();
  tw.kind_ = Tweener::Kind::Interval;
  tw.duration_ = std::max(0.0, seconds);
  return tw;
}

// Runs one step's tweeners for dt; answers true when all are done. `dt` is reduced by the time
// the step consumed so the remainder can flow into the next step.
bool Tween::_run_step(size_t first, double& dt) {
  bool all_done = true;
  // Tweeners of a step each get the full dt, and the step costs as much as the longest: lengths
  // 0.1 and 0.3 with dt 0.5 leave 0.2 for the next step.
  double max_used = 0;
  // The end is checked afresh each time: a callback may add tweeners to this step.
  for (size_t k = first; k < _current_end(); ++k) {
    Tweener& tw = _at(k);
    if (tw.done_) continue;
    double avail = dt;
    double used = 0;
    // elapsed_ includes the delay. With delay 0.2 and dt 0.5, the remaining 0.3 goes into the
    // animation in the same call.
    if (tw.elapsed_ < tw.delay_) {
      double d = std::min(avail, tw.delay_ - tw.elapsed_);
      tw.elapsed_ += d;
      avail -= d;
      used += d;
      if (tw.elapsed_ < tw.delay_) {
        all_done = false;
        max_used = std::max(max_used, used);
        continue;
      }
    }
    // The start value is read here, not when the tweener is made, so it includes what earlier
    // steps did to the property.
    if (!tw.started_) {
      tw.started_ = true;
      if (tw.kind_ == Tweener::Kind::Property) {
        Node* n = tw.target_.get();
        int cnt = 0;
        if (!n || !n->get_tween_prop(tw.prop_, tw.start_.v, cnt)) {
          tw.done_ = true;  // target gone or unknown property: the step simply ends
          continue;
        }
        tw.start_.n = cnt;
        // Must come before the relative sum: from 5 with a relative 10 ends at 15.
        if (tw.has_from_) tw.start_ = tw.from_;
        if (tw.relative_) {
          for (int i = 0; i < 4; ++i) tw.to_.v[i] += tw.start_.v[i];
        }
        tw.to_.n = tw.start_.n;
      } else if (tw.kind_ == Tweener::Kind::Method) {
        tw.start_ = tw.from_;
      }
    }
    if (tw.kind_ == Tweener::Kind::Callback) {
      tw.done_ = true;
      if (tw.callback_) tw.callback_();
      // False here means killed, not unfinished; step() tells the two apart by killed_.
      if (killed_) return false;
      continue;
    }
    double run = tw.elapsed_ - tw.delay_;
    double d = std::min(avail, tw.duration_ - run);
    run += d;
    tw.elapsed_ += d;
    used += d;
    // Frame deltas rarely sum exactly to a duration: within a nanosecond counts as done.
    double t = tw.duration_ > 0 && tw.duration_ - run > 1e-9 ? run / tw.duration_ : 1.0;
    if (tw.kind_ == Tweener::Kind::Property || tw.kind_ == Tweener::Kind::Method) {
      Trans tr = tw.has_trans_ ? tw.trans_ : def_trans_;
      Ease ea = tw.has_ease_ ? tw.ease_ : def_ease_;
      double k = _ease(tr, ea, t);
      TweenValue cur = tw.start_;
      for (int i = 0; i < 4; ++i) cur.v[i] = tw.start_.v[i] + (tw.to_.v[i] - tw.start_.v[i]) * k;
      if (tw.kind_ == Tweener::Kind::Property) {
        // Looked up again on each call because the node may have died since the start. The tweener
        // then still runs out its time, so later steps keep their timing.
        Node* n = tw.target_.get();
        if (n) n->set_tween_prop(tw.prop_, cur.v, cur.n);
      } else if (tw.method_) {
        tw.method_(cur);
      }
      if (killed_) return false;
    }
    if (t >= 1.0)
      tw.done_ = true;
    else
      all_done = false;
    max_used = std::max(max_used, used);
  }
  dt -= max_used;
  if (dt < 0) dt = 0;
  return all_done;
}

// Clearing started_ makes a property tweener read its start value again, so without from() the
// next loop begins where the property stands now.
void Tween::_reset_loop() {
  current_ = 0;
  for (size_t k = 0; k < count_; ++k) {
    Tweener& tw = _at(k);
    tw.elapsed_ = 0;
    tw.started_ = false;
    tw.done_ = false;
  }
}

bool Tween::step(double dt) {
  if (killed_ || finished_) return false;
  // Ends the tween without emitting `finished`. It is tested before the pause so that a paused
  // tween is dropped too when its owner dies.
  if (has_owner_ && !owner_.valid()) {
    killed_ = true;
    return false;
  }
  if (paused_) return true;
  if (count_ == 0) {
    finished_ = true;
    finished.emit();
    return false;
  }
  // Guard against loops of zero total length spinning forever inside one frame.
  int zero_loops = 0;
  while (true) {
    double before = dt;
    while (current_ < count_) {
      if (!_run_step(current_, dt)) return !killed_;
      // Asked for after the step has run, so tweeners added by its callbacks are counted.
      current_ = _current_end();
    }
    ++loops_done_;
    loop_finished.emit(loops_done_);
    if (killed_) return false;
    if (loops_ > 0 && loops_done_ >= loops_) {
      finished_ = true;
      finished.emit();
      return false;
    }
    _reset_loop();
    // A pass that used no time is allowed once per call; the second one waits for the next frame.
    // An endless tween made of plain callbacks thus runs them at most twice per call.
    if (before - dt <= 0) {
      if (++zero_loops > 1) return true;
    }
    if (dt <= 0) return true;
  }
}

}  // namespace eng
