// BlackjackRules: one hand of Chef's blackjack at a time, without any drawing. It holds the deck,
// both hands, the bet, the double and the visit's win streak, and settles a hand by the house
// table below. The screen asks it what to show and moves the gold through the singleton.
//
// Settlement, first matching row wins (the payout includes the returned stake):
//   1 player above 21                       0            "BUST — the chef keeps it"
//   2 player natural, dealer none           stake x 2.5  "BLACKJACK!" (+1 gem)
//   3 five player cards, 21 or less         stake x 3    "FIVE-CARD SPECIAL!"
//   4 dealer above 21                       stake x 2    "The chef busts — you win!"
//   5 player above dealer                   stake x 2    "You win!"
//   6 equal totals                          stake        "Push — bet returned"
//   7 otherwise                             0            "The chef wins"
// The dealer draws to 17 and stands on every 17, soft or hard; after a player bust it keeps its
// two cards. A win raises the streak, a loss resets it, a push leaves it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"

class BlackjackRules {
 public:
  /// A food suit: its dish id (the picture), its name and the tint of its rank text.
  struct Suit {
    const char* id;
    const char* name;
    eng::Color color;
  };
  static constexpr std::array<Suit, 4> SUITS{{
      {"burgz", "Burgers", eng::Color::rgb8(0xf2, 0xa9, 0x3b)},
      {"cuppy", "Cakes", eng::Color::rgb8(0xf6, 0xa5, 0xc0)},
      {"nana", "Fruit", eng::Color::rgb8(0x7e, 0xc9, 0x6b)},
      {"steaky", "Meat", eng::Color::rgb8(0xf2, 0x6d, 0x8d)},
  }};
  static constexpr std::array<const char*, 13> RANKS{"A", "2", "3",  "4", "5", "6", "7",
                                                     "8", "9", "10", "J", "Q", "K"};
  /// The three bets, gold.
  static constexpr std::array<int64_t, 3> BETS{50, 250, 1000};
  static constexpr int DEALER_STANDS = 17;
  static constexpr size_t MAX_PLAYER_CARDS = 5;

  struct Card {
    int suit = 0;  ///< index into SUITS
    int rank = 0;  ///< index into RANKS (0 = ace)
    bool operator==(const Card&) const = default;
  };
  using Hand = std::vector<Card>;

  /// How a settled hand ended (the row of the house table).
  enum class Outcome { Bust, Blackjack, FiveCard, DealerBust, Higher, Push, ChefWins };
  /// What a settlement pays.
  struct Result {
    Outcome outcome = Outcome::ChefWins;
    int64_t payout = 0;  ///< gold back to the player, the stake included
    int64_t gems = 0;
    int64_t stake = 0;
    int player_total = 0;
    int dealer_total = 0;
    int streak = 0;  ///< the streak after this hand
    bool won() const { return payout > stake; }
  };
  static const char* title_of(Outcome o);
  static eng::Color colour_of(Outcome o);

  // --- Card values ---------------------------------------------------------------------------
  /// An ace counts 11, the others their index + 1, at most 10.
  static int value(const Card& c);
  /// The sum, with aces dropping to 1 while it is above 21.
  static int total(const Hand& h);
  /// An ace still counts 11 in the total.
  static bool soft(const Hand& h);
  /// Exactly two cards making 21.
  static bool is_blackjack(const Hand& h);
  /// The 52 cards, every suit with every rank, in order.
  static std::vector<Card> full_deck();
  /// The house table for settled hands (no dealer play here).
  static Result judge(const Hand& player, const Hand& dealer, int64_t stake);

  explicit BlackjackRules(eng::Rng& rng) : rng_(&rng) {}

  // --- A hand --------------------------------------------------------------------------------
  /// Chooses a bet (ignored during a hand; any other amount than BETS is ignored too).
  void set_bet(int64_t amount);
  int64_t bet() const { return bet_; }
  /// The stake: the bet, twice it after a double.
  int64_t stake() const { return doubled_ ? bet_ * 2 : bet_; }
  /// Starts a hand from a fresh shuffled deck (the caller has taken the bet): player, dealer,
  /// player, dealer. `stacked` (tests) replaces the shuffle: cards are taken from its end.
  void deal(std::vector<Card> stacked = {});
  /// One card to the player; true when that ends the hand (bust or fifth card).
  bool hit();
  /// Doubling is allowed now (two cards, in a hand); gold is the caller's check.
  bool can_double() const { return in_hand_ && player_.size() == 2; }
  /// Doubles (the caller has taken the second bet) and draws exactly one card; the hand is
  /// then over. False (nothing changes) when doubling is not allowed.
  bool double_down();
  /// Ends the hand: the dealer plays, the table decides, the streak follows. Only in a hand.
  Result settle();
  /// The dealer draws to 17 (nothing after a player bust); answers the cards it drew.
  int dealer_play();

  bool in_hand() const { return in_hand_; }
  bool doubled() const { return doubled_; }
  int hand_no() const { return hand_no_; }
  int streak() const { return streak_; }
  const Hand& player() const { return player_; }
  const Hand& dealer() const { return dealer_; }
  size_t deck_left() const { return deck_.size(); }

 private:
  Card _draw();
  void _shuffle();

  eng::Rng* rng_;
  std::vector<Card> deck_;
  Hand player_, dealer_;
  int64_t bet_ = BETS[0];
  bool in_hand_ = false;
  bool doubled_ = false;
  int hand_no_ = 0;
  int streak_ = 0;
};
