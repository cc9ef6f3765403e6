// Memory Match: the deal (also from a short catalogue), pay by moves, the mismatch wait and the
// time-out that falls into it.
#include <set>

#include "ArcadeFixture.h"
#include "screens/MemoryScreen.h"

using arcade_test::ArcadeTest;
using Deck = std::array<std::string, MemoryScreen::CELLS>;

namespace {
// Pairs side by side: cells 2k and 2k + 1 hold dish k.
Deck paired_deck() {
  const char* ids[] = {"pizzo", "donette", "avoca", "cuppy", "sushio", "tacco", "burga", "fryo"};
  Deck d{};
  for (int k = 0; k < 8; ++k) d[2 * k] = d[2 * k + 1] = ids[k];
  return d;
}
}  // namespace

TEST(MemoryDealTest, DealsEightPairsOrWhatTheCatalogueHas) {
  eng::Rng rng(3);
  const struct { int dishes, pairs; } cases[] = {{20, 8}, {8, 8}, {5, 5}, {1, 1}, {0, 0}};
  for (const auto& c : cases) {
    std::vector<std::string> ids;
    for (int i = 0; i < c.dishes; ++i) ids.push_back("d" + std::to_string(i));
    Deck d = MemoryScreen::deal(ids, rng);
    std::map<std::string, int> count;
    int empty = 0;
    for (const auto& id : d) id.empty() ? ++empty : ++count[id];
    EXPECT_EQ(static_cast<int>(count.size()), c.pairs) << c.dishes;
    EXPECT_EQ(empty, 16 - 2 * c.pairs) << c.dishes;
    for (const auto& [id, n] : count) EXPECT_EQ(n, 2) << id;
  }
}

TEST(MemoryDealTest, PaysByMoves) {
  const std::pair<int, int64_t> cases[] = {{8, 112}, {10, 100}, {20, 40}, {30, 40}, {0, 160}};
  for (const auto& [moves, gold] : cases) EXPECT_EQ(MemoryScreen::reward(moves), gold) << moves;
}

struct MemoryTest : ArcadeTest {
  MemoryScreen* s = nullptr;
  void SetUp() override {
    ArcadeTest::SetUp();
    s = open<MemoryScreen>();
    s->_new_game(paired_deck());
  }
};

TEST_F(MemoryTest, ClearingInEightMovesPaysAndRecords) {
  const int64_t coins = game->coins, essence = game->essence;
  for (int i = 0; i < 16; ++i) s->_flip(i);
  EXPECT_EQ(s->moves(), 8);
  EXPECT_FALSE(s->frame().busy());
  EXPECT_EQ(game->minigame_active, "");
  EXPECT_EQ(game->coins, coins + 112);
  EXPECT_EQ(game->essence, essence + 2);
  EXPECT_EQ(game->minigame_best_of("memory"), 1);
  EXPECT_EQ(panel_title(), "PERFECT MATCH!");
  EXPECT_EQ(disk().coins, game->coins);
  // The finished board starts nothing.
  const int left = game->arcade_left("memory");
  s->_flip(0);
  EXPECT_EQ(game->arcade_left("memory"), left);
}

TEST_F(MemoryTest, MismatchWaitIgnoresAThirdPressThenHides) {
  s->_flip(0);
  s->_flip(2);  // pizzo vs donette
  ASSERT_TRUE(s->locked());
  EXPECT_EQ(s->moves(), 1);
  s->_flip(4);  // ignored during the wait
  EXPECT_FALSE(s->revealed(4));
  EXPECT_EQ(s->moves(), 1);
  step(30);  // 0.5 s: still up
  EXPECT_TRUE(s->revealed(0));
  step(15);
  EXPECT_FALSE(s->locked());
  EXPECT_FALSE(s->revealed(0));
  EXPECT_FALSE(s->revealed(2));
}

TEST_F(MemoryTest, PressingTheFirstCardAgainIsNoMove) {
  s->_flip(0);
  s->_flip(0);
  EXPECT_EQ(s->moves(), 0);
  EXPECT_EQ(s->first_pick(), 0);
}

TEST_F(MemoryTest, TimeOutDuringTheWaitNeverTurnsACardOfTheNewDeal) {
  s->_flip(0);  // starts the try
  while (s->frame().time_left() > 1.5) step(1, 1.0);
  while (s->frame().time_left() > 0.4) step(1);
  s->_flip(2);  // a mismatch whose 0.7 s wait outlasts the clock
  ASSERT_TRUE(s->locked());
  const int64_t coins = game->coins;
  while (s->frame().running()) step(1);
  EXPECT_EQ(panel_title(), "TIME'S UP!");
  EXPECT_EQ(game->coins, coins + 15);
  EXPECT_FALSE(s->locked());
  // A card turned in the new deal stays up past the old wait's end.
  int face_down = 0;
  while (s->deck()[static_cast<size_t>(face_down)].empty()) ++face_down;
  s->_flip(face_down);
  step(60);
  EXPECT_TRUE(s->revealed(face_down));
}

TEST_F(MemoryTest, NoTriesLeavesTheCardFaceDown) {
  spend_all("memory");
  s->_flip(0);
  EXPECT_FALSE(s->revealed(0));
  EXPECT_FALSE(s->frame().busy());
}

TEST_F(MemoryTest, AShortDeckClearsWithItsPairsAndEmptyCellsIgnorePresses) {
  Deck d{};
  d[0] = d[1] = "pizzo";
  s->_new_game(d);
  s->_flip(5);  // an empty cell: starts nothing
  EXPECT_FALSE(s->frame().busy());
  s->_flip(0);
  s->_flip(1);
  EXPECT_EQ(panel_title(), "PERFECT MATCH!");
}
