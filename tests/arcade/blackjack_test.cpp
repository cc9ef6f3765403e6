// Chef's blackjack: the house table in its order, the dealer's stand on 17, doubling, the streak,
// and the screen's money path (bet at the deal, payout and gem at the settlement, one save).
#include <algorithm>

#include "ArcadeFixture.h"
#include "engine/Button.h"
#include "screens/BlackjackRules.h"
#include "screens/BlackjackScreen.h"

namespace {
using Card = BlackjackRules::Card;
using Hand = BlackjackRules::Hand;
using O = BlackjackRules::Outcome;

// Cards by the value printed on them: 1 is the ace, 10 a ten, 13 a king.
Card c(int face, int suit = 0) {
  return {suit, face - 1};
}
Hand hand(std::initializer_list<int> faces) {
  Hand h;
  for (int f : faces) h.push_back(c(f));
  return h;
}
// A deck that deals `draws` in order (cards are taken from the end).
std::vector<Card> stack(std::initializer_list<int> draws) {
  std::vector<Card> d;
  for (int f : draws) d.push_back(c(f));
  std::reverse(d.begin(), d.end());
  return d;
}

TEST(BlackjackRulesTest, TotalsCountAcesHighUntilTheyBust) {
  EXPECT_EQ(BlackjackRules::total(hand({1, 13})), 21);
  EXPECT_EQ(BlackjackRules::total(hand({1, 1})), 12);
  EXPECT_EQ(BlackjackRules::total(hand({1, 1, 9})), 21);
  EXPECT_EQ(BlackjackRules::total(hand({1, 6, 10})), 17);
  EXPECT_TRUE(BlackjackRules::soft(hand({1, 6})));
  EXPECT_FALSE(BlackjackRules::soft(hand({1, 6, 10})));
  EXPECT_EQ(BlackjackRules::value(c(12)), 10);
  EXPECT_TRUE(BlackjackRules::is_blackjack(hand({10, 1})));
  EXPECT_FALSE(BlackjackRules::is_blackjack(hand({7, 7, 7})));
  EXPECT_EQ(BlackjackRules::full_deck().size(), 52u);
}

TEST(BlackjackRulesTest, SettlementTableInItsOrder) {
  struct Row {
    const char* what;
    Hand player, dealer;
    O outcome;
    int64_t payout, gems;
  };
  const int64_t stake = 50;
  const Row rows[] = {
      {"bust beats everything", hand({10, 8, 5}), hand({10, 6, 9}), O::Bust, 0, 0},
      {"five-card bust is a bust", hand({2, 3, 4, 5, 10}), hand({10, 7}), O::Bust, 0, 0},
      {"natural pays 2.5x and a gem", hand({1, 13}), hand({10, 7}), O::Blackjack, 125, 1},
      {"both naturals push", hand({1, 13}), hand({1, 12}), O::Push, 50, 0},
      {"five cards pay 3x against 21", hand({2, 3, 4, 5, 6}), hand({10, 5, 6}), O::FiveCard, 150,
       0},
      {"five cards pay 3x against a natural", hand({2, 2, 2, 2, 2}), hand({1, 10}), O::FiveCard,
       150, 0},
      {"dealer bust", hand({10, 2}), hand({10, 6, 8}), O::DealerBust, 100, 0},
      {"higher wins", hand({10, 9}), hand({10, 8}), O::Higher, 100, 0},
      {"equal totals push", hand({10, 8}), hand({9, 9}), O::Push, 50, 0},
      {"three-card 21 against a natural pushes", hand({7, 7, 7}), hand({1, 10}), O::Push, 50, 0},
      {"lower loses", hand({10, 7}), hand({10, 8}), O::ChefWins, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    BlackjackRules::Result res = BlackjackRules::judge(r.player, r.dealer, stake);
    EXPECT_EQ(res.outcome, r.outcome);
    EXPECT_EQ(res.payout, r.payout);
    EXPECT_EQ(res.gems, r.gems);
  }
  // The natural rounds 2.5x to the nearest whole gold at every bet.
  for (auto [bet, pay] : {std::pair{50, 125}, {250, 625}, {1000, 2500}})
    EXPECT_EQ(BlackjackRules::judge(hand({1, 10}), hand({10, 9}), bet).payout, pay);
}

TEST(BlackjackRulesTest, DealerStandsOnSoft17AndDrawsBelow) {
  eng::Rng rng(1);
  BlackjackRules r(rng);
  r.deal(stack({10, 1, 8, 6}));  // player 10 8, dealer A 6 (soft 17)
  BlackjackRules::Result res = r.settle();
  EXPECT_EQ(r.dealer().size(), 2u);
  EXPECT_EQ(res.dealer_total, 17);
  EXPECT_EQ(res.outcome, O::Higher);

  r.deal(stack({10, 10, 8, 6, 3}));  // dealer 16 draws the 3
  res = r.settle();
  EXPECT_EQ(r.dealer().size(), 3u);
  EXPECT_EQ(res.dealer_total, 19);
  EXPECT_EQ(res.outcome, O::ChefWins);

  r.deal(stack({10, 10, 8, 5, 9}));  // player busts on the hit: the dealer keeps two cards
  EXPECT_TRUE(r.hit());
  res = r.settle();
  EXPECT_EQ(res.outcome, O::Bust);
  EXPECT_EQ(r.dealer().size(), 2u);
  EXPECT_EQ(res.dealer_total, 15);
}

TEST(BlackjackRulesTest, DoubleDrawsOneCardAndStakesTwice) {
  eng::Rng rng(1);
  BlackjackRules r(rng);
  r.set_bet(250);
  r.deal(stack({5, 10, 6, 8, 10}));  // 11 against 18, doubles into 21
  ASSERT_TRUE(r.can_double());
  ASSERT_TRUE(r.double_down());
  EXPECT_EQ(r.player().size(), 3u);
  EXPECT_EQ(r.stake(), 500);
  BlackjackRules::Result res = r.settle();
  EXPECT_EQ(res.payout, 1000);  // four times the bet

  r.deal(stack({5, 10, 6, 8, 2, 3}));
  r.hit();  // a hit closes the double
  EXPECT_FALSE(r.can_double());
  EXPECT_FALSE(r.double_down());
  EXPECT_EQ(r.stake(), 250);
  r.settle();
  EXPECT_FALSE(r.can_double());  // nor outside a hand
  r.set_bet(77);                 // not a chip
  EXPECT_EQ(r.bet(), 250);
}

TEST(BlackjackRulesTest, FifthCardEndsTheHand) {
  eng::Rng rng(1);
  BlackjackRules r(rng);
  r.deal(stack({2, 10, 2, 10, 2, 3}));
  EXPECT_FALSE(r.hit());
  EXPECT_FALSE(r.hit());
  EXPECT_TRUE(r.hit());  // five cards, 11
  EXPECT_EQ(r.settle().outcome, O::FiveCard);
}

TEST(BlackjackRulesTest, StreakRisesOnWinsResetsOnLossesKeepsOnPush) {
  eng::Rng rng(1);
  BlackjackRules r(rng);
  struct Step {
    std::initializer_list<int> deck;
    int streak;
  };
  const Step steps[] = {
      {{10, 10, 9, 8}, 1},  // 19 v 18
      {{1, 10, 13, 7}, 2},  // natural
      {{10, 10, 8, 8}, 2},  // push
      {{10, 10, 7, 8}, 0},  // 17 v 18
      {{10, 10, 9, 8}, 1},
  };
  for (const Step& s : steps) {
    r.deal(stack(s.deck));
    EXPECT_EQ(r.settle().streak, s.streak);
  }
}

// --- The screen -------------------------------------------------------------------------------
using arcade_test::ArcadeTest;
struct BlackjackScreenTest : ArcadeTest {
  BlackjackScreen* open_table(int64_t coins) {
    game->coins = coins;
    return open<BlackjackScreen>();
  }
};

TEST_F(BlackjackScreenTest, NaturalPaysAtTheDealWithAGemAndSaves) {
  BlackjackScreen* s = open_table(1000);
  const int64_t gems = game->gems;
  s->_set_bet(250);
  const int64_t saves = game->save_requests();
  s->_deal(stack({1, 10, 13, 6, 2}));
  // The try (spent at the deal) and the new best save themselves; the settlement saves once.
  EXPECT_EQ(game->save_requests(), saves + 3);
  EXPECT_FALSE(s->rules().in_hand());
  EXPECT_EQ(s->last().outcome, O::Blackjack);
  EXPECT_EQ(game->coins, 1000 - 250 + 625);
  EXPECT_EQ(game->gems, gems + 1);
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(game->minigame_best_of("blackjack"), 1);
  EXPECT_EQ(s->rules().dealer().size(), 3u);  // the dealer still drew to 17 or more
  EXPECT_EQ(disk().coins, 1375);
  step(2);
  EXPECT_EQ(panel_title(), "BLACKJACK!");
}

TEST_F(BlackjackScreenTest, LockHoldsOnlyDuringAHand) {
  BlackjackScreen* s = open_table(500);
  EXPECT_TRUE(game->minigame_active.empty());
  s->_deal(stack({10, 10, 7, 8}));
  EXPECT_EQ(game->minigame_active, "blackjack");
  EXPECT_EQ(game->coins, 450);
  EXPECT_EQ(s->status_text(), "Hand 1  \xC2\xB7  bet 50g  \xC2\xB7  win streak 0");
  s->_stand();
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(game->coins, 450);  // 17 against 18 loses
  EXPECT_EQ(game->arcade_left("blackjack"), 9);
}

TEST_F(BlackjackScreenTest, LeavingMidHandDropsItWithTheBetTaken) {
  BlackjackScreen* s = open_table(500);
  s->_deal(stack({10, 10, 9, 8}));
  ASSERT_EQ(game->minigame_active, "blackjack");
  s->queue_free();
  step(1);
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(game->coins, 450);
  EXPECT_EQ(game->arcade_left("blackjack"), 9);
  EXPECT_EQ(game->minigame_best_of("blackjack"), 0);
}

TEST_F(BlackjackScreenTest, GoldAndTriesGateTheKeys) {
  BlackjackScreen* s = open_table(50);
  step(1);
  EXPECT_FALSE(s->button("DealButton")->disabled());  // exactly the bet
  s->_deal(stack({5, 10, 6, 8}));
  step(1);
  EXPECT_TRUE(s->button("DoubleButton")->disabled());  // no gold left for a double
  s->_double();
  EXPECT_FALSE(s->rules().doubled());
  s->_stand();
  step(1);
  EXPECT_EQ(game->coins, 0);
  EXPECT_TRUE(s->button("DealButton")->disabled());
  const int64_t left = game->arcade_left("blackjack");
  s->_deal();  // not enough gold: refused, no try spent
  EXPECT_EQ(game->arcade_left("blackjack"), left);
  EXPECT_FALSE(s->rules().in_hand());

  game->coins = 5000;
  spend_all("blackjack");
  step(1);
  EXPECT_TRUE(s->button("DealButton")->disabled());
  s->_deal();
  EXPECT_FALSE(s->rules().in_hand());
  EXPECT_EQ(game->coins, 5000);
  EXPECT_NE(s->status_text().find("Table closed"), std::string::npos);
}

TEST_F(BlackjackScreenTest, DoubleWinPaysFourTimesTheBet) {
  BlackjackScreen* s = open_table(1000);
  s->_deal(stack({5, 10, 6, 8, 10}));
  s->_double();
  EXPECT_FALSE(s->rules().in_hand());
  EXPECT_EQ(game->coins, 1000 - 100 + 200);
  EXPECT_EQ(game->stats["gold_earned"], 0);  // winnings are table money, not gold earned
}
TEST_F(BlackjackScreenTest, AHandLeftOpenBySkipStillSettlesAndPays) {
  BlackjackScreen* s = open_table(500);
  s->_deal(stack({10, 10, 9, 7}));
  game->minigame_active.clear();  // the shell's SKIP only lifts the lock
  step(5);
  ASSERT_TRUE(s->rules().in_hand());  // the hand stays on the table
  s->_stand();
  EXPECT_EQ(s->last().outcome, O::Higher);
  EXPECT_EQ(game->coins, 450 + 100);
  EXPECT_TRUE(game->minigame_active.empty());
  EXPECT_EQ(disk().coins, 550);
}
TEST_F(BlackjackScreenTest, AVisitWithoutAHandSavesNothing) {
  const int64_t saves = game->saves_written();
  BlackjackScreen* s = open_table(500);
  s->_set_bet(1000);
  s->_stand();
  s->_hit();
  step(30);
  s->queue_free();
  step(1);
  EXPECT_EQ(game->saves_written(), saves);
  EXPECT_EQ(game->minigame_best_of("blackjack"), 0);
  EXPECT_EQ(game->coins, 500);
}
}  // namespace
