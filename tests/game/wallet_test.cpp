// The economy core: prices are paid whole or not at all, gains saturate, each operation saves
// once and signals once.
#include <concepts>
#include <type_traits>

#include "GameFixture.h"

using WalletTest = GameTest;

namespace {
// One row of the price table: `ok` is the answer expected from both can_pay and pay, and
// `shortfall` is only the start of the expected text.
struct PayCase {
  const char* what;
  Bundle cost;
  bool ok;
  const char* shortfall;
};
}  // namespace

TEST_F(WalletTest, MixedPricesArePaidWholeOrNotAtAll) {
  // Rows are priced against the balances set in the loop: 1000 coins, 5 of each other currency and
  // 2 sushio. Six keys are thus 6 - 5 = 1 short, and three sushio 3 - 2 = 1 short.
  const PayCase cases[] = {
      {"empty price", {}, true, ""},
      {"gold only", Bundle::of_coins(300), true, ""},
      {"gold and materials", {.coins = 300, .materials = 2}, true, ""},
      {"every part at once",
       {.coins = 1,
        .gems = 1,
        .materials = 1,
        .essence = 1,
        .pepper = 1,
        .salt = 1,
        .chests = 1,
        .keys = 1,
        .cards = {{"sushio", 1}}},
       true,
       ""},
      {"short of the last part", {.coins = 300, .keys = 6}, false, "Need 1 more keys"},
      {"short of a card", {.coins = 10, .cards = {{"sushio", 3}}}, false, "Need 1 more"},
      {"unknown card", {.cards = {{"no_such_dish", 1}}}, false, "Need 1 more no_such_dish"},
      {"negative part", {.coins = 10, .gems = -5}, false, "Not a valid price"},
      {"negative card", {.cards = {{"sushio", -1}}}, false, "Not a valid price"},
  };
  for (const PayCase& c : cases) {
    auto g = make();
    // Every balance is set anew for each row, because a game made later in the same test can load
    // what an earlier one saved.
    Game::debug_set(*g, &GameState::coins, 1000);
    Game::debug_set(*g, &GameState::gems, 5);
    Game::debug_set(*g, &GameState::materials, 5);
    Game::debug_set(*g, &GameState::essence, 5);
    Game::debug_set(*g, &GameState::pepper, 5);
    Game::debug_set(*g, &GameState::salt, 5);
    Game::debug_set(*g, &GameState::chests, 5);
    Game::debug_set(*g, &GameState::keys, 5);
    g->owned["sushio"] = 2;
    const GameState before = g->state();
    // The counting starts after the setup, so only the calls below can add to it.
    int64_t saves = g->saves_written();
    int changed = 0;
    g->state_changed.connect([&] { ++changed; });

    EXPECT_EQ(g->can_pay(c.cost), c.ok) << c.what;
    // rfind from position 0 can match only at the very start, which makes this a prefix test:
    // "Need 1 more" accepts whatever follows it.
    EXPECT_EQ(g->shortfall_text(c.cost).rfind(c.shortfall, 0), 0u)
        << c.what << ": " << g->shortfall_text(c.cost);
    EXPECT_EQ(g->pay(c.cost), c.ok) << c.what;
    // An empty price is payable, yet nothing changes hands, so it must neither save nor signal.
    // The counts also cover can_pay and shortfall_text above, which must leave no trace.
    bool moved = c.ok && !c.cost.empty();
    EXPECT_EQ(g->saves_written() - saves, moved ? 1 : 0) << c.what;
    EXPECT_EQ(changed, moved ? 1 : 0) << c.what;
    if (!moved) {
      // With 300 coins and 6 keys asked, the coins alone would suffice; they must still read 1000
      // after the refusal.
      EXPECT_EQ(g->coins, before.coins) << c.what;
      EXPECT_EQ(g->gems, before.gems) << c.what;
      EXPECT_EQ(g->keys, before.keys) << c.what;
      EXPECT_EQ(g->owned["sushio"], 2) << c.what;
    } else {
      EXPECT_EQ(g->coins, before.coins - c.cost.coins) << c.what;
      EXPECT_EQ(g->materials, before.materials - c.cost.materials) << c.what;
      EXPECT_EQ(g->keys, before.keys - c.cost.keys) << c.what;
    }
  }
}

TEST_F(WalletTest, GrantsSaturateSignalOnceAndQueueNewCards) {
  auto g = make();
  std::vector<std::pair<std::string, int64_t>> rewards;
  int changed = 0;
  g->reward.connect([&](const std::string& k, int64_t n) { rewards.emplace_back(k, n); });
  g->state_changed.connect([&] { ++changed; });
  // The listeners are already connected, so this static setter has to stay silent for `changed` to
  // end at 1.
  Game::debug_set(*g, &GameState::coins, Game::CURRENCY_CAP - 5);
  Game::debug_set(*g, &GameState::gems, 0);
  int64_t saves = g->saves_written();

  // The coins start 5 below the cap and gain the largest int64_t, where a plain addition would
  // overflow before any clamp could act.
  g->grant({.coins = sat::MAX, .gems = 3, .salt = -4, .cards = {{"sushio", 2}}});
  EXPECT_EQ(g->coins, Game::CURRENCY_CAP);
  EXPECT_EQ(g->gems, 3);
  EXPECT_EQ(g->salt, 0);  // a negative part is ignored, never taken
  EXPECT_EQ(g->owned_count("sushio"), 2);
  ASSERT_FALSE(g->new_item_queue.empty());
  EXPECT_EQ(g->new_item_queue.back(), "sushio");
  EXPECT_EQ(g->saves_written() - saves, 1);
  EXPECT_EQ(changed, 1);
  // Only the gold is announced through `reward`; the gems arrive without one, and the new card
  // shows up in the queue.
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].first, "gold");

  // Nothing to grant: no save, no signal.
  g->grant({.gems = -1, .cards = {{"no_such_dish", 4}}});
  EXPECT_EQ(g->saves_written() - saves, 1);
  EXPECT_EQ(changed, 1);

  // A small gain only marks the state dirty.
  g->grant(Bundle::of_gems(1), Persist::Dirty);
  // The gem is in memory at once (3 + 1 = 4), while the save count stays where the first grant
  // left it.
  EXPECT_EQ(g->saves_written() - saves, 1);
  EXPECT_EQ(g->gems, 4);
}

TEST_F(WalletTest, PaidStateSurvivesAReload) {
  int64_t coins = 0;
  {
    // The first game is destroyed at the end of this block, before the second is made, so the
    // balances can reach it only through the save.
    auto g = make();
    g->grant({.coins = 500, .pepper = 3});
    ASSERT_TRUE(g->pay({.coins = 120, .pepper = 1}));
    coins = g->coins;
  }
  auto g = make();
  EXPECT_EQ(g->pepper, 2);
  EXPECT_EQ(g->coins, coins);
}

// The wallet is Game's own: every currency reads as an int64_t anywhere, and no code outside Game
// can write one (these would not compile), while a whole state still copies.
namespace {
// Inside a concept an expression that does not compile just yields false; written directly against
// Game it would stop the build.
template <class G>
concept TakesCoins = requires(G& g) {
  g.coins -= 5;
};
template <class G>
concept AddsGems = requires(G& g) {
  g.gems += 1500;
};
template <class G>
concept SetsCoins = requires(G& g) {
  g.coins = 3000;
};
// Copying between currencies needs its own check, since a wrapper type can refuse plain numbers
// and still have a copy assignment.
template <class G>
concept CopiesACurrency = requires(G& g) {
  g.coins = g.gems;
};
template <class G>
concept CountsUp = requires(G& g) {
  ++g.keys;
};
// Adding 0 makes the result a plain value; a bare `g.coins` would be tested as a reference and
// never match int64_t.
template <class G>
concept Reads = requires(const G& g) {
  { g.coins + 0 } -> std::same_as<int64_t>;
  { g.rep.value() } -> std::same_as<int64_t>;
};
}  // namespace
static_assert(!TakesCoins<Game> && !TakesCoins<GameState>);
static_assert(!AddsGems<Game> && !SetsCoins<Game> && !CopiesACurrency<Game> && !CountsUp<Game>);
static_assert(!SetsCoins<GameState> && !CountsUp<GameState>);
// This also backs the negative checks on coins: were that member renamed, they would hold for the
// wrong reason, and this one would fail.
static_assert(Reads<Game> && Reads<GameState>);
static_assert(std::is_copy_assignable_v<GameState> && std::is_copy_constructible_v<GameState>);

// A refund hands back what is no income: capped, saved and signalled once like a grant, but no
// gold earned is counted and nothing flies to the pill.
TEST_F(WalletTest, RefundsAreNoIncome) {
  auto g = make();
  int rewards = 0, changed = 0;
  g->reward.connect([&](const std::string&, int64_t) { ++rewards; });
  g->state_changed.connect([&] { ++changed; });
  Game::debug_set(*g, &GameState::coins, Game::CURRENCY_CAP - 10);
  const int64_t saves = g->saves_written();
  g->refund({.coins = 500, .gems = 2});
  EXPECT_EQ(g->coins, Game::CURRENCY_CAP);
  // No gems were set here, so the expected sum builds on the default state's amount.
  EXPECT_EQ(g->gems, GameState{}.gems + 2);
  EXPECT_EQ(g->saves_written() - saves, 1);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(g->stats["gold_earned"], 0);
  g->refund({.coins = -5});  // nothing to hand back
  EXPECT_EQ(changed, 1);
  // The same gold as a grant counts and flies.
  g->grant(Bundle::of_coins(7));
  // The coins already sit at the cap and cannot rise, yet the full 7 count as earned.
  EXPECT_EQ(g->stats["gold_earned"], 7);
  EXPECT_EQ(rewards, 1);
}

// The test setter keeps the wallet's range too; the game's own one reports the change.
TEST_F(WalletTest, DebugSetCapsAndTheGamesOwnOneSignals) {
  GameState s;
  // Pairs of input and stored value: below zero becomes 0, above the cap becomes the cap, and 42
  // passes unchanged.
  const std::pair<int64_t, int64_t> cases[] = {{-50, 0},
                                               {0, 0},
                                               {42, 42},
                                               {Game::CURRENCY_CAP + 1, Game::CURRENCY_CAP},
                                               {sat::MAX, Game::CURRENCY_CAP}};
  for (const auto& [in, out] : cases) {
    Game::debug_set(s, &GameState::essence, in);
    EXPECT_EQ(s.essence, out) << in;
  }
  auto g = make();
  int changed = 0;
  g->state_changed.connect([&] { ++changed; });
  // Unlike the static form, this one acts on the running game: it signals once and leaves the
  // state dirty.
  g->debug_set(&GameState::keys, 4);
  EXPECT_EQ(g->keys, 4);
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(g->is_dirty());
}

TEST(Saturating, NeverWraps) {
  EXPECT_EQ(sat::add(sat::MAX, 1), sat::MAX);
  EXPECT_EQ(sat::mul(sat::MAX / 2, 3), sat::MAX);
  // Converting NaN to an integer is undefined in C++, so it has to be caught before the cast.
  EXPECT_EQ(sat::mulf(10, std::nan("")), 0);
  EXPECT_EQ(sat::mulf(sat::MAX, 2.0), sat::MAX);
  // 1.15 to the power 10,000 is beyond a double's range, so the result must land on the ceiling
  // given last. The next line stays in range: 100 doubled three times is 800.
  EXPECT_EQ(sat::grow(100, 1.15, 10'000, 1'000'000), 1'000'000);
  EXPECT_EQ(sat::grow(100, 2.0, 3), 800);
}
