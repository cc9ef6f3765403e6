// Currency: one count of the player's wallet (gold, gems, materials ...). Anyone reads it as an
// int64_t (`game->coins >= price`, `std::to_string(game->gems)`); only Game writes it, through
// its economy core (pay, grant and the operations built on them), which caps every count at
// Game::CURRENCY_CAP, marks the state dirty and emits state_changed once. A write elsewhere
// (`g.coins -= 5`) does not compile: use g.pay(...) / g.grant(...), and in tests
// Game::debug_set(...).
//
// A whole state may still be copied (GameState's own assignment, a load, a progress reset), and
// the save codec sets what it read through a key only it can make.
#pragma once
#include <cstdint>

class Game;
class SaveCodec;
struct GameState;

class Currency {
 public:
  /// The permission to set a count read from a save; only the save codec makes one.
  class LoadKey {
    friend class SaveCodec;
    LoadKey() = default;
  };

  constexpr Currency() = default;
  Currency(const Currency&) = default;
  /// The count (0..Game::CURRENCY_CAP).
  constexpr operator int64_t() const { return v_; }
  constexpr int64_t value() const { return v_; }
  /// Sets the count read from a save (the codec has already clamped it into range).
  void load(LoadKey, int64_t v) { v_ = v; }

 private:
  friend class Game;
  friend struct GameState;  // its defaults and its whole-state assignment

  constexpr Currency(int64_t v) : v_(v) {}  // NOLINT: GameState's defaults read `coins = 250`
  Currency& operator=(const Currency&) = default;
  Currency& operator=(int64_t v) {
    v_ = v;
    return *this;
  }
  Currency& operator+=(int64_t n) {
    v_ += n;
    return *this;
  }
  Currency& operator-=(int64_t n) {
    v_ -= n;
    return *this;
  }
  Currency& operator++() {
    ++v_;
    return *this;
  }
  Currency& operator--() {
    --v_;
    return *this;
  }

  int64_t v_ = 0;
};
