// The shell's reward pool: rewards reported by the singleton are summed per kind and flown as one
// fly-in per kind once the first of them has waited WAIT_S, so a busy board launches at most one
// fly-in per kind every 0.40 s.
//
// Also the fly-in kinds: which pill each reward kind flies to, its colour, icon and word.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

/// The top-bar pill a fly-in lands in.
enum class FlyTarget { Coin, Gem, Level };

/// How one reward kind flies in.
struct FlyKind {
  const char* kind;   ///< "gold", "gem", "exp", "rep" or "mat"
  FlyTarget target;   ///< the pill it flies to
  eng::Color color;   ///< tokens, puff and word
  const char* icon;   ///< token picture (a toolkit icon path), or nullptr for coloured squares
  const char* word;   ///< printf pattern of the word at the origin ("+%s gold")
  int base_size;      ///< the word's base size
  const char* sound;  ///< "coin" or "pop"
  /// The word's size: three quarters of the base, halves up (30 -> 23, 34 -> 26).
  int word_size() const { return (base_size * 3 + 2) / 4; }
};

class RewardPool {
 public:
  /// Seconds from the first amount of a burst to its flush.
  static constexpr double WAIT_S = 0.40;
  /// The five kinds, in table order.
  static const std::vector<FlyKind>& kinds();
  /// The record of a kind; any kind not listed flies as "gold" but sounds "pop".
  static FlyKind fly_kind(std::string_view kind);
  /// Tokens of a fly-in: 3 + amount / 6 (whole division), held to 3..9.
  static int token_count(int64_t amount);

  /// Adds an amount under its kind; amounts of 0 or less are ignored.
  void add(const std::string& kind, int64_t amount);
  /// Advances the wait by dt seconds (only while something waits). Once WAIT_S is reached the
  /// wait restarts at 0 and the whole pool is handed back, kinds in the order they first came,
  /// and emptied; otherwise the answer is empty.
  std::vector<std::pair<std::string, int64_t>> step(double dt);
  /// Empties the pool and hands back its contents now.
  std::vector<std::pair<std::string, int64_t>> take();
  /// Nothing is waiting.
  bool empty() const { return pending_.empty(); }
  /// Seconds the current burst has waited.
  double waited() const { return t_; }
  /// The amount waiting under a kind (0 when none).
  int64_t pending(std::string_view kind) const;

 private:
  std::vector<std::pair<std::string, int64_t>> pending_;
  double t_ = 0;
};
