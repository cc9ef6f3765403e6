/*
 * Amounts gather in a small list searched from the front, so kinds keep the order in which they
 * first came. step() runs the clock and ends in take(), which empties the list and resets the
 * clock. The static functions touch none of this state; they only look up how a reward is shown.
 */
#include "shell/RewardPool.h"

#include <algorithm>

#include "ui/UILib.h"

const std::vector<FlyKind>& RewardPool::kinds() {
  static const std::vector<FlyKind> k = {
      {"gold", FlyTarget::Coin, UILib::GOLD, UILib::IC_COIN, "+%s gold", 30, "coin"},
      {"gem", FlyTarget::Gem, eng::Color::hex("6db9e8"), UILib::IC_GEM, "+%s gems", 30, "coin"},
      {"exp", FlyTarget::Level, eng::Color::hex("9be86d"), nullptr, "+%s EXP", 64, "pop"},
      {"rep", FlyTarget::Level, eng::Color::hex("f0913a"), nullptr, "+%s REPUTATION", 44, "pop"},
      {"mat", FlyTarget::Gem, eng::Color::hex("c8a24a"), nullptr, "+%s materials", 34, "pop"},
  };
  return k;
}

FlyKind RewardPool::fly_kind(std::string_view kind) {
  for (const FlyKind& k : kinds())
    if (kind == k.kind) return k;
  // A copy, so the new sound does not reach the shared table; gold must stay its first entry.
  FlyKind gold = kinds().front();
  gold.sound = "pop";
  return gold;
}

int RewardPool::token_count(int64_t amount) {
  // Clamped in 64 bits before the cast, so a huge amount cannot wrap: 20 gives 3 + 3 = 6, and 36
  // or more gives 9.
  return static_cast<int>(std::clamp<int64_t>(3 + amount / 6, 3, 9));
}

void RewardPool::add(const std::string& kind, int64_t amount) {
  if (amount <= 0) return;
  for (auto& [k, v] : pending_) {
    if (k == kind) {
      v += amount;
      return;
    }
  }
  pending_.emplace_back(kind, amount);
}

std::vector<std::pair<std::string, int64_t>> RewardPool::step(double dt) {
  if (pending_.empty()) return {};
  t_ += dt;
  // Frame lengths add up with rounding error; 24 frames of 1/60 s count as 0.40 s.
  if (t_ + 1e-9 < WAIT_S) return {};
  t_ = 0;
  return take();
}

std::vector<std::pair<std::string, int64_t>> RewardPool::take() {
  std::vector<std::pair<std::string, int64_t>> out;
  out.swap(pending_);
  // A direct call resets the wait too, so the next burst starts from 0.
  t_ = 0;
  return out;
}

int64_t RewardPool::pending(std::string_view kind) const {
  for (auto& [k, v] : pending_)
    if (k == kind) return v;
  return 0;
}
