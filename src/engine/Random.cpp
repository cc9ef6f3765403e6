/*
 * Expands a seed into four state words and derives every roll from next_u64, so the number and
 * order of calls decide what later calls return.
 */
#include "engine/Random.h"

#include <cmath>

#include "engine/Math.h"

namespace eng {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Rng::set_seed(uint64_t seed) {
  seed_ = seed;
  uint64_t x = seed;
  // splitmix advances x, so the four words differ; an all-zero state would yield zeros forever.
  for (auto& s : s_) s = splitmix(x);
}

uint64_t Rng::next_u64() {
  uint64_t result = rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int64_t Rng::randi_range(int64_t lo, int64_t hi) {
  if (hi < lo) std::swap(lo, hi);
  uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
  if (span == 0) return static_cast<int64_t>(next_u64());  // the full 64-bit range
  // Rejection sampling keeps it unbiased.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For a span of 6 the limit is UINT64_MAX - 3, a multiple of 6, so each remainder is equally
  // likely.
  uint64_t r;
  do r = next_u64();
  while (r >= limit);
  return lo + static_cast<int64_t>(r % span);
}

double Rng::randf() {
  // Keeps 53 bits, as many as a double holds exactly, so the result stays below 1.
  return static_cast<double>(next_u64() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::randf_range(double lo, double hi) {
  return lo + (hi - lo) * randf();
}

double Rng::randfn(double mean, double deviation) {
  double u1 = randf(), u2 = randf();
  // randf() can return 0, whose logarithm is infinite.
  if (u1 < 1e-300) u1 = 1e-300;
  return mean + deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(TAU * u2);
}

Rng& global_rng() {
  static Rng r;
  return r;
}

}  // namespace eng
