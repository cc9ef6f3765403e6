/*
 * Queues starts while closed and runs them once, in order, when step or a caller releases the
 * gate.
 */
#include "shell/LaunchGate.h"

#include <algorithm>
#include <utility>

LaunchGate::LaunchGate(Probe settled) : settled_(std::move(settled)) {}

bool LaunchGate::hold(eng::Node* owner, std::function<void()> start) {
  if (open_ || !owner || !start) return false;
  // One owner may hold several starts; they run in the order added.
  held_.push_back({eng::NodeRef(owner), std::move(start)});
  return true;
}

bool LaunchGate::holds(const eng::Node* owner) const {
  const eng::NodeRef ref(owner);
  return owner && std::any_of(held_.begin(), held_.end(),
                              [&](const Held& h) { return h.owner == ref && h.owner.valid(); });
}

void LaunchGate::step(double delta) {
  if (open_) return;
  waited_ += std::max(0.0, delta);
  if (waited_ >= MAX_HOLD_S || (settled_ && settled_())) release();
}

void LaunchGate::release() {
  if (open_) return;
  // Set first, so a start that calls hold or release finds the gate already open.
  open_ = true;
  // A start may build a whole screen; nothing it does comes back to this list.
  std::vector<Held> due = std::move(held_);
  held_.clear();
  // Checked at each turn, since an earlier start may free a later owner.
  for (Held& h : due)
    if (h.owner.valid()) h.start();
}
