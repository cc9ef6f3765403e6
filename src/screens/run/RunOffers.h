// The run's offers after a clear: up to three pieces, foodies or modifiers, each rolled on the
// run's four-step rarity, shown as cards on the rewards overlay; one is taken, or SKIP pays
// 10 gold per level. The roll is a pure function of a generator and the account level, so tests
// draw it many times without a board.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Button;
class Control;
class Rng;
}  // namespace eng
class Game;
class RunScreen;

struct RunOfferCard {
  std::string kind;  ///< "piece" or "mod"
  std::string id;    ///< a piece id, "foodie" for a dish, or a modifier id
  std::string dish;  ///< the dish of a foodie, else ""
  int rar = 0;       ///< the rarity shown, 0..3
  bool operator==(const RunOfferCard&) const = default;
};

class RunOffers {
 public:
  static constexpr int MAX_TRIES = 60;
  /// "COMMON", "UNCOMMON", "RARE", "EPIC".
  static const char* rarity_name(int r);
  static eng::Color rarity_color(int r);
  /// Up to n distinct offers within MAX_TRIES passes (fewer when candidates run out).
  static std::vector<RunOfferCard> roll(int n, eng::Rng& rng, int account_level);
  static std::string name(const RunOfferCard& o);
  static std::string desc(const RunOfferCard& o, const Game& g);
  /// Gold of SKIP: 10 x the level (gold_rush does not raise it).
  static int64_t skip_gold(int64_t level);

  explicit RunOffers(RunScreen& s) : s_(s) {}
  /// The rewards overlay after a paid clear: the title, the pay, PICK 1, the cards, SKIP.
  void show(int64_t gold, int64_t gems, bool boss_level);
  /// Takes an offer: a modifier moves on, a piece opens place mode.
  void take(const RunOfferCard& o);
  /// SKIP: the gold, then the next level.
  void skip();
  /// The offers the open overlay shows.
  const std::vector<RunOfferCard>& shown() const { return shown_; }

 private:
  eng::Button* _card(eng::Control* parent, const RunOfferCard& o, double w);
  RunScreen& s_;
  std::vector<RunOfferCard> shown_;
};
