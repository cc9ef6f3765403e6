// Bundle: an amount of every currency the economy core moves at once (a price or a gain), and the
// saturating 64-bit arithmetic that every count of the game uses.
//
// A price of {coins 300, materials 2, cards {"sushio": 1}} is paid whole or not at all
// (Game::pay); a gain of the same shape is granted whole (Game::grant). Negative parts are
// invalid: a bundle with any is refused by pay and ignored part by part by grant.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

/// Saturating arithmetic on int64 counts: never wraps, never overflows.
namespace sat {
inline constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
/// a + b, clamped to the int64 range.
inline int64_t add(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? MAX : std::numeric_limits<int64_t>::min();
  return r;
}
/// a * b, clamped to the int64 range.
inline int64_t mul(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r))
    return ((a < 0) != (b < 0)) ? std::numeric_limits<int64_t>::min() : MAX;
  return r;
}
/// round(a * f) for a non-negative factor, clamped to 0..MAX (NaN gives 0).
inline int64_t mulf(int64_t a, double f) {
  double v = static_cast<double>(a) * f;
  if (!(v > 0)) return 0;
  if (v >= 9.2e18) return MAX;
  return static_cast<int64_t>(std::llround(v));
}
/// base * growth^level, rounded, clamped to 0..cap: escalating prices that never wrap.
inline int64_t grow(int64_t base, double growth, int64_t level, int64_t cap = MAX) {
  double v = static_cast<double>(base) * std::pow(growth, static_cast<double>(level));
  if (!(v > 0)) return 0;
  if (v >= static_cast<double>(cap)) return cap;
  return static_cast<int64_t>(std::llround(v));
}
}  // namespace sat

/// Amounts of every kind the economy core moves in one operation.
struct Bundle {
  int64_t coins = 0;                     ///< gold
  int64_t gems = 0;                      ///< gems
  int64_t materials = 0;                 ///< crafting materials
  int64_t essence = 0;                   ///< essence
  int64_t pepper = 0;                    ///< pepper shakers (seasoning)
  int64_t salt = 0;                      ///< salt shakers (seasoning)
  int64_t chests = 0;                    ///< food chests
  int64_t keys = 0;                      ///< chest keys
  std::map<std::string, int64_t> cards;  ///< item id -> copies

  /// No part is above zero.
  bool empty() const {
    if (coins > 0 || gems > 0 || materials > 0 || essence > 0 || pepper > 0 || salt > 0 ||
        chests > 0 || keys > 0)
      return false;
    for (const auto& [id, n] : cards)
      if (n > 0) return false;
    return true;
  }
  /// Some part is below zero (such a price is refused).
  bool has_negative() const {
    if (coins < 0 || gems < 0 || materials < 0 || essence < 0 || pepper < 0 || salt < 0 ||
        chests < 0 || keys < 0)
      return true;
    for (const auto& [id, n] : cards)
      if (n < 0) return true;
    return false;
  }
  static Bundle of_coins(int64_t n) { return Bundle{.coins = n}; }
  static Bundle of_gems(int64_t n) { return Bundle{.gems = n}; }
};

/// How an economy operation persists its change.
enum class Persist {
  Save,   ///< write the save now (purchases, claims, rolls)
  Dirty,  ///< only mark the state dirty: the regular autosave writes it (small frequent gains)
};
