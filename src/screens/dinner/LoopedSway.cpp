#include "screens/dinner/LoopedSway.h"

#include <algorithm>

#include "engine/CanvasItem.h"

std::vector<LoopedSway::Loop>::iterator LoopedSway::_place(uint64_t id) {
  return std::lower_bound(loops_.begin(), loops_.end(), id,
                          [](const Loop& l, uint64_t k) { return l.id < k; });
}

const LoopedSway::Loop* LoopedSway::_find(uint64_t id) const {
  auto it = std::lower_bound(loops_.begin(), loops_.end(), id,
                             [](const Loop& l, uint64_t k) { return l.id < k; });
  return it != loops_.end() && it->id == id ? &*it : nullptr;
}

void LoopedSway::start(eng::Node2D* node, std::vector<Leg> legs) {
  if (!node || legs.empty()) return;
  const uint64_t id = node->id();
  auto it = _place(id);
  if (it == loops_.end() || it->id != id) it = loops_.insert(it, Loop{});
  Loop& l = *it;
  _put(l);  // a running loop restarts from where it stands
  l = Loop{};
  l.id = id;
  l.node = eng::NodeRef(node);
  l.legs = std::move(legs);
}

void LoopedSway::stop(uint64_t id) {
  if (auto it = _place(id); it != loops_.end() && it->id == id) {
    _put(*it);
    loops_.erase(it);
  }
}

void LoopedSway::hold(uint64_t id, bool held) {
  if (auto it = _place(id); it != loops_.end() && it->id == id) {
    if (held) _put(*it);  // a held loop shows where it stopped
    it->held = held;
  }
}

void LoopedSway::clear() {
  for (Loop& l : loops_) _put(l);
  loops_.clear();
}

void LoopedSway::show() {
  for (Loop& l : loops_) _put(l);
}

void LoopedSway::_put(Loop& l) {
  if (!l.moved) return;
  l.moved = false;
  auto* n = static_cast<eng::Node2D*>(l.node.get());  // only Node2Ds are started
  if (!n) return;
  const Leg& leg = l.legs[l.leg];
  if (!leg.rotation && !leg.scale && !leg.modulate) return;
  // The leg's progress as its clock's last step answered it (the leg runs with no wait).
  const board::LegClock& c = l.clock;
  const double t = c.done ? 1.0 : board::run_progress(c.elapsed, c.secs);
  const double k = eng::Tween::ease_value(leg.trans, leg.ease, t);
  if (leg.rotation) n->set_rotation(eng::lerp(l.rot0, *leg.rotation, k));
  if (leg.scale) n->set_scale(l.scale0.lerp(*leg.scale, k));
  if (leg.modulate) n->set_modulate(eng::lerp(l.mod0, *leg.modulate, k));
}

bool LoopedSway::running(uint64_t id) const {
  const Loop* l = _find(id);
  return l && !l->held;
}

void LoopedSway::tick(double dt) {
  std::erase_if(loops_, [this, dt](Loop& l) {
    auto* n = static_cast<eng::Node2D*>(l.node.get());  // only Node2Ds are started
    if (!n) return true;
    if (l.held) return false;
    // Most frames fall inside a leg: its clock counts the frame exactly as a step would
    // (nothing left over, the end not within reach).
    board::LegClock& c = l.clock;
    if (l.begun && !c.done && c.delay == 0.0 && dt < c.secs - c.elapsed &&
        c.secs - (c.elapsed + dt) > 1e-9) {
      c.elapsed += dt;
      l.moved = true;
      return false;
    }
    _advance(l, n, dt);
    return false;
  });
}

bool LoopedSway::_run_leg(Loop& l, eng::Node2D* n, double& dt) {
  const Leg& leg = l.legs[l.leg];
  if (!l.begun) {
    l.begun = true;
    l.rot0 = n->rotation();
    l.scale0 = n->scale();
    l.mod0 = n->modulate();
    l.clock = {};
    l.clock.secs = leg.secs;
  }
  double used = 0.0;
  const double t = l.clock.step(dt, used);
  l.moved = true;
  dt = std::max(0.0, dt - used);
  if (t < 1.0) return false;
  _put(l);  // the next leg starts from where this one ends
  return true;
}

void LoopedSway::_advance(Loop& l, eng::Node2D* n, double dt) {
  int empty_passes = 0;
  while (true) {
    const double before = dt;
    while (l.leg < l.legs.size()) {
      if (!_run_leg(l, n, dt)) return;
      ++l.leg;
      l.begun = false;
    }
    l.leg = 0;
    // A loop of zero length must not spin inside one tick.
    if (before - dt <= 0 && ++empty_passes > 1) return;
    if (dt <= 0) return;
  }
}
