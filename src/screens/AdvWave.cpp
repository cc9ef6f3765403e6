// The adventure level's schedule (see AdvWave.h).
#include "screens/AdvWave.h"

#include <algorithm>

namespace {
/// Slack for times that add up from frame steps (1/60 s) and decimal gaps.
constexpr double EPS = 1e-7;
}  // namespace

AdvWave::AdvWave() {
  for (int k = 0; k < COUNT_STEPS; ++k) _push(Kind::Count, k, k * COUNT_STEP_S);
  _push(Kind::WaveStart, 0, COUNTDOWN_S);
}

void AdvWave::_push(Kind k, int index, double at) {
  // Insert after every event at the same or an earlier time: equal times keep their order.
  auto it = std::upper_bound(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(),
                             at, [](double t, const Event& e) { return t < e.at; });
  events_.insert(it, Event{k, index, at});
}

void AdvWave::set_wave(int guests, int bosses) {
  if (wave_set_) return;
  wave_set_ = true;
  guests = std::max(0, guests);
  bosses = std::max(0, bosses);
  const double t0 = COUNTDOWN_S;
  for (int k = 0; k < guests; ++k) _push(Kind::Guest, k, t0 + GUEST_GAP_S * k);
  const double b0 = t0 + GUEST_GAP_S * guests;
  for (int j = 0; j < bosses; ++j) {
    _push(Kind::Banner, j, b0 + BOSS_GAP_S * j);
    _push(Kind::BossDrop, j, b0 + BOSS_GAP_S * j + BANNER_S);
  }
  _push(Kind::AllSpawned, 0, b0 + BOSS_GAP_S * bosses);
}

void AdvWave::advance(double dt) {
  if (dt > 0) t_ += dt;
}

bool AdvWave::pop(Event& out) {
  if (next_ >= events_.size() || events_[next_].at > t_ + EPS) return false;
  out = events_[next_++];
  return true;
}
