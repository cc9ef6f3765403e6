// Seeded random-number generators (xoshiro256**): the same seed gives the same rolls on every
// machine. One global generator serves code that wants plain uniform numbers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Rng {
 public:
  explicit Rng(uint64_t seed = 0x9E3779B97F4A7C15ull) { set_seed(seed); }
  void set_seed(uint64_t seed);
  uint64_t seed() const { return seed_; }
  /// 64 random bits.
  uint64_t next_u64();
  /// Uniform integer in [lo, hi] (inclusive; swapped when hi < lo).
  int64_t randi_range(int64_t lo, int64_t hi);
  /// Uniform real in [0, 1).
  double randf();
  /// Uniform real in [lo, hi).
  double randf_range(double lo, double hi);
  /// True with probability p.
  bool chance(double p) { return randf() < p; }
  /// Normally distributed real (Box-Muller).
  double randfn(double mean = 0.0, double deviation = 1.0);
  /// A uniformly chosen index into a container of size n (0 when n is 0).
  size_t pick_index(size_t n) {
    return n ? static_cast<size_t>(randi_range(0, static_cast<int64_t>(n) - 1)) : 0;
  }
  template <class T>
  void shuffle(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[pick_index(i)]);
  }

 private:
  uint64_t s_[4]{};
  uint64_t seed_ = 0;
};

/// The process-wide generator (seeded by --seed, or from the clock when unseeded).
Rng& global_rng();

}  // namespace eng
