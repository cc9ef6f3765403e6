// The Marketplace screen: the live countdown, the cards' faces and texts, and what a press does
// (a buy, a refusal, and a card left open across a period boundary).
#include "QuietFixture.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "screens/MarketScreen.h"
#include "ui/UILib.h"

using quiet_test::QuietTest;

namespace {
constexpr int64_t P = Game::MARKET_PERIOD_S;
constexpr int64_t EDGE = (1'700'000'000 / P + 1) * P;  // a boundary after the fixture's start

eng::Button* price(eng::Node* screen, int slot) {
  return QuietTest::button(QuietTest::named(screen, "Offer" + std::to_string(slot)), "Price");
}
}  // namespace

TEST_F(QuietTest, MarketCountdownTurnsOverOnTheBoundary) {
  struct Case {
    int64_t t;
    const char* shown;
  };
  const Case cases[] = {{EDGE, "06:00:00"}, {EDGE + 1, "05:59:59"}, {EDGE - 1, "00:00:01"}};
  auto* m = open<MarketScreen>("market");
  ASSERT_NE(m, nullptr);
  for (const Case& c : cases) {
    eng::clock().set_manual(static_cast<double>(c.t));
    m->_process(0);
    auto* hud = dynamic_cast<eng::Label*>(named(m, "Hud"));
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->text(),
              std::string("New offers in ") + c.shown + " · gold row first, GEM deals below")
        << c.t;
  }
}

TEST_F(QuietTest, MarketCardsShowKindNameAndPrice) {
  auto* m = open<MarketScreen>("market");
  ASSERT_NE(m, nullptr);
  const auto offers = game->market_slots();
  // Slot 0 is the materials pile.
  eng::Node* mats = named(m, "Offer0");
  EXPECT_NE(label_with(mats, "Materials x40"), nullptr);
  EXPECT_EQ(price(m, 0)->text(), "800 gold");
  // The last slot is the legendary single: pink face, star mark, gem price.
  const int last = Game::MARKET_SLOTS - 1;
  const auto& leg = offers[static_cast<size_t>(last)];
  eng::Node* card = named(m, "Offer" + std::to_string(last));
  EXPECT_EQ(card->get_meta("face").as_string(),
            UILib::hex6(UILib::darkened(eng::Color::hex("ff7ad9"), 0.25)));
  EXPECT_NE(label_with(card, "★ " + game->item_info(leg.id).name + " x1"), nullptr);
  EXPECT_EQ(price(m, last)->text(), std::to_string(leg.gems) + " gems");
  // A plain gem offer is cyan, a gold offer the lightened panel colour.
  EXPECT_EQ(
      named(m, "Offer" + std::to_string(Game::MARKET_GOLD_SLOTS))->get_meta("face").as_string(),
      UILib::hex6(UILib::darkened(eng::Color::hex("5fd4e8"), 0.30)));
  EXPECT_EQ(named(m, "Offer1")->get_meta("face").as_string(),
            UILib::hex6(UILib::lightened(UILib::BG, 0.12)));
}

TEST_F(QuietTest, MarketBuyTurnsTheCardSoldOutAndARefusalChangesNothing) {
  Game::debug_set(*game, &GameState::coins, 0);
  auto* m = open<MarketScreen>("market");
  ASSERT_NE(m, nullptr);
  press(price(m, 0));
  // "Can't afford!" shows as the toolkit's crossed-out money stamp.
  EXPECT_NE(texts(m).find(UILib::_apply_stamp("Can't afford!", 34).text), std::string::npos);
  EXPECT_EQ(price(m, 0)->text(), "800 gold");
  EXPECT_FALSE(price(m, 0)->disabled());
  EXPECT_TRUE(game->market_bought.empty());

  Game::debug_set(*game, &GameState::coins, 5000);
  press(price(m, 0));
  EXPECT_EQ(game->coins, 4200);
  EXPECT_EQ(game->materials, 40);
  step(1);  // the rebuilt grid replaces the old cards
  ASSERT_NE(price(m, 0), nullptr);
  EXPECT_EQ(price(m, 0)->text(), "SOLD OUT");
  EXPECT_TRUE(price(m, 0)->disabled());
}

TEST_F(QuietTest, MarketCardLeftOpenAcrossABoundaryIsRefusedAndRebuilt) {
  eng::clock().set_manual(static_cast<double>(EDGE - 1));
  auto* m = open<MarketScreen>("market");
  ASSERT_NE(m, nullptr);
  const int64_t built_for = m->shown_period();
  Game::debug_set(*game, &GameState::coins, 100'000);
  Game::debug_set(*game, &GameState::gems, 10'000);
  eng::clock().set_manual(static_cast<double>(EDGE + 1));
  press(price(m, 1));
  EXPECT_EQ(game->coins, 100'000);  // nothing was sold
  EXPECT_EQ(game->gems, 10'000);
  EXPECT_TRUE(game->market_bought.empty());
  EXPECT_EQ(m->shown_period(), built_for + 1);  // the grid now shows the new period's offers
  EXPECT_NE(texts(tree->root()).find("New offers are in!"), std::string::npos);
  // The rebuilt card sells the offer it shows.
  step(1);
  const auto shown = game->market_slots()[1];
  press(price(m, 1));
  EXPECT_EQ(game->coins, 100'000 - shown.coins);
}
