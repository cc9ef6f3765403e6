/*
 * Runs one cook as a small state machine: advance moves the marker until tap stops it, then counts
 * the pause down into the next step. A negative step_ means no cook is under way. Only finish
 * restores that, so the caller must call it once advance answers true.
 */
#include "screens/MiniKitchenCook.h"

#include <cmath>
#include <cstdio>

const char* MiniKitchenCook::verdict_text(Verdict v) {
  switch (v) {
    case Verdict::Perfect:
      return "PERFECT!";
    case Verdict::Good:
      return "GOOD!";
    case Verdict::Miss:
      break;
  }
  return "MISS!";
}

MiniKitchenCook::Verdict MiniKitchenCook::judge_off(double off, double zone) {
  // With a zone of 0.150 the PERFECT limit is 0.057: phase 0.45 is 0.05 off and PERFECT, phase
  // 0.40 is 0.10 off and GOOD.
  if (off <= zone * PERFECT_CORE + EDGE_EPS) return Verdict::Perfect;
  if (off <= zone + EDGE_EPS) return Verdict::Good;
  return Verdict::Miss;
}

MiniKitchenCook::Payout MiniKitchenCook::payout(int perfects, int goods) {
  Payout p;
  p.pct = 6 * perfects + 2 * goods;
  p.secs = 180 + 45 * perfects + 15 * goods;
  // Without a hit even the base 180 s is dropped. Five PERFECTs end at 40 %, 525 s and 260 gold.
  if (p.pct == 0) return {};
  if (perfects == STEPS_N) {
    p.flawless = true;
    p.pct += 10;
    p.secs += 120;
  }
  p.gold = 60 + 40 * static_cast<int64_t>(perfects);
  return p;
}

void MiniKitchenCook::begin() {
  if (cooking()) return;
  perfects_ = goods_ = 0;
  results_.clear();
  step_ = 0;
  _begin_step();
}

void MiniKitchenCook::_begin_step() {
  phase_ = 0;
  dir_ = 1;
  running_ = true;
  pause_ = 0;
}

bool MiniKitchenCook::advance(double dt) {
  if (!cooking()) return false;
  dt = std::max(dt, 0.0);
  if (running_) {
    phase_ += dir_ * dt * STEPS[static_cast<size_t>(step_)].speed;
    if (phase_ >= 1) {
      // Overshoot is discarded, so a long frame cannot carry the marker off the bar.
      phase_ = 1;
      dir_ = -1;
    } else if (phase_ <= 0) {
      phase_ = 0;
      dir_ = 1;
    }
    return false;
  }
  pause_ -= dt;
  if (pause_ > 0) return false;
  if (step_ + 1 >= STEPS_N) return true;
  ++step_;
  _begin_step();
  return false;
}

bool MiniKitchenCook::tap(Verdict* out) {
  if (!running_) return false;
  running_ = false;
  const Verdict v = judge_off(std::abs(phase_ - 0.5), STEPS[static_cast<size_t>(step_)].zone);
  if (v == Verdict::Perfect) ++perfects_;
  if (v == Verdict::Good) ++goods_;
  results_.push_back(verdict_text(v));
  pause_ = PAUSE_S;
  if (out) *out = v;
  return true;
}

MiniKitchenCook::Payout MiniKitchenCook::finish() {
  running_ = false;
  step_ = -1;
  pause_ = 0;
  return payout(perfects_, goods_);
}

std::string MiniKitchenCook::score_text() const {
  std::string joined;
  for (const std::string& r : results_) joined += (joined.empty() ? "" : " ") + r;
  char buf[64];
  std::snprintf(buf, sizeof buf, "   \xC2\xB7   %d perfect \xC2\xB7 %d good", perfects_, goods_);
  return joined + buf;
}
