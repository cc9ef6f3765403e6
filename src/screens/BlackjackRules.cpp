/*
 * Plays one blackjack hand at a time against a dealer and works out its payout. A hand opens with
 * deal, grows through hit or double_down and closes with settle, which runs the dealer's draws and
 * passes both hands to judge. The in_hand_ flag gates these steps, so a call out of turn changes
 * nothing. Cards come off the back of deck_, and scoring depends only on the cards held, so totals
 * are recomputed rather than stored.
 */
#include "screens/BlackjackRules.h"

#include <algorithm>
#include <cmath>

#include "game/Bundle.h"

const char* BlackjackRules::title_of(Outcome o) {
  switch (o) {
    case Outcome::Bust:
      return "BUST \xE2\x80\x94 the chef keeps it";
    case Outcome::Blackjack:
      return "BLACKJACK!";
    case Outcome::FiveCard:
      return "FIVE-CARD SPECIAL!";
    case Outcome::DealerBust:
      return "The chef busts \xE2\x80\x94 you win!";
    case Outcome::Higher:
      return "You win!";
    case Outcome::Push:
      return "Push \xE2\x80\x94 bet returned";
    case Outcome::ChefWins:
      break;
  }
  return "The chef wins";
}

eng::Color BlackjackRules::colour_of(Outcome o) {
  switch (o) {
    case Outcome::Blackjack:
      return eng::Color::hex("f5c93d");
    case Outcome::FiveCard:
      return eng::Color::hex("c88ae0");
    case Outcome::DealerBust:
    case Outcome::Higher:
      return eng::Color::hex("7ec96b");
    case Outcome::Push:
      return eng::Color::hex("8ecff0");
    case Outcome::Bust:
    case Outcome::ChefWins:
      break;
  }
  return eng::Color::hex("f07850");
}

// Rank 0 is the ace, counted high here; ranks 9 to 12 all give 10.
int BlackjackRules::value(const Card& c) {
  if (c.rank == 0) return 11;
  return std::min(c.rank + 1, 10);
}

namespace {
// The total and how many aces still count 11 in it.
std::pair<int, int> total_and_soft_aces(const BlackjackRules::Hand& h) {
  int sum = 0, elevens = 0;
  for (const auto& c : h) {
    sum += BlackjackRules::value(c);
    if (c.rank == 0) ++elevens;
  }
  // Aces drop from 11 to 1 only while the hand is over 21: A, A, 9 starts at 31 and ends at 21
  // with one ace still high, so it stays soft.
  while (sum > 21 && elevens > 0) {
    sum -= 10;
    --elevens;
  }
  return {sum, elevens};
}
}  // namespace

int BlackjackRules::total(const Hand& h) {
  return total_and_soft_aces(h).first;
}

bool BlackjackRules::soft(const Hand& h) {
  return total_and_soft_aces(h).second > 0;
}

bool BlackjackRules::is_blackjack(const Hand& h) {
  return h.size() == 2 && total(h) == 21;
}

std::vector<BlackjackRules::Card> BlackjackRules::full_deck() {
  std::vector<Card> d;
  d.reserve(SUITS.size() * RANKS.size());
  for (int s = 0; s < static_cast<int>(SUITS.size()); ++s)
    for (int r = 0; r < static_cast<int>(RANKS.size()); ++r) d.push_back({s, r});
  return d;
}

// The order of the tests decides overlapping cases: a bust player loses even if the dealer is over
// 21 too, and a full hand of MAX_PLAYER_CARDS wins before totals are compared. Payouts include the
// stake, so a blackjack on 100 returns 250, a gain of 150.
BlackjackRules::Result BlackjackRules::judge(const Hand& player, const Hand& dealer,
                                             int64_t stake) {
  Result r;
  r.stake = stake;
  r.player_total = total(player);
  r.dealer_total = total(dealer);
  const int pt = r.player_total, dt = r.dealer_total;
  if (pt > 21) {
    r.outcome = Outcome::Bust;
  } else if (is_blackjack(player) && !is_blackjack(dealer)) {
    r.outcome = Outcome::Blackjack;
    r.payout = sat::mulf(stake, 2.5);
    r.gems = 1;
  } else if (player.size() >= MAX_PLAYER_CARDS) {
    r.outcome = Outcome::FiveCard;
    r.payout = sat::mul(stake, 3);
  } else if (dt > 21) {
    r.outcome = Outcome::DealerBust;
    r.payout = sat::mul(stake, 2);
  } else if (pt > dt) {
    r.outcome = Outcome::Higher;
    r.payout = sat::mul(stake, 2);
  } else if (pt == dt) {
    r.outcome = Outcome::Push;
    r.payout = stake;
  } else {
    r.outcome = Outcome::ChefWins;
  }
  return r;
}

void BlackjackRules::set_bet(int64_t amount) {
  if (in_hand_) return;
  if (std::find(BETS.begin(), BETS.end(), amount) == BETS.end()) return;
  bet_ = amount;
}

void BlackjackRules::_shuffle() {
  deck_ = full_deck();
  rng_->shuffle(deck_);
}

BlackjackRules::Card BlackjackRules::_draw() {
  if (deck_.empty()) _shuffle();
  Card c = deck_.back();
  deck_.pop_back();
  return c;
}

// A stacked deck is dealt from its end, player first and then alternating: {7, K, 9, A} gives the
// player A, K and the dealer 9, 7.
void BlackjackRules::deal(std::vector<Card> stacked) {
  if (in_hand_) return;
  if (stacked.empty())
    _shuffle();
  else
    deck_ = std::move(stacked);
  in_hand_ = true;
  doubled_ = false;
  ++hand_no_;
  player_.clear();
  dealer_.clear();
  player_.push_back(_draw());
  dealer_.push_back(_draw());
  player_.push_back(_draw());
  dealer_.push_back(_draw());
}

// True means the hand can take no more cards; it stays open until settle.
bool BlackjackRules::hit() {
  if (!in_hand_) return false;
  player_.push_back(_draw());
  return total(player_) > 21 || player_.size() >= MAX_PLAYER_CARDS;
}

bool BlackjackRules::double_down() {
  if (!can_double()) return false;
  doubled_ = true;
  player_.push_back(_draw());
  return true;
}

// Repeating the call draws nothing more, so it may run before settle, which calls it again.
int BlackjackRules::dealer_play() {
  if (total(player_) > 21) return 0;
  int drawn = 0;
  while (total(dealer_) < DEALER_STANDS) {
    dealer_.push_back(_draw());
    ++drawn;
  }
  return drawn;
}

BlackjackRules::Result BlackjackRules::settle() {
  if (!in_hand_) return Result{};
  in_hand_ = false;
  dealer_play();
  Result r = judge(player_, dealer_, stake());
  // A push leaves the streak as it was.
  if (r.payout > r.stake)
    ++streak_;
  else if (r.payout < r.stake)
    streak_ = 0;
  r.streak = streak_;
  return r;
}
