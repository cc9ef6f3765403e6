// The floor's placement rules on their own, without a screen: a fresh game's layout on a board
// of a chosen size, drops snapped nowhere (the identity), tables 50 px and pads 34 px at the
// first restaurant size, so two pads keep (34 + 34 + 14) x 1.21875 = 99.9375 px apart.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "GameTree.h"
#include "game/GameState.h"
#include "screens/dinner/PlacementRules.h"

using eng::Vec2;

namespace {

struct BareRules : testing::Test, GameTree {
  Vec2 size{600, 1000};
  std::unique_ptr<PlacementRules> rules;

  void SetUp() override {
    open(1'750'000'000.0, 7);
    rules = std::make_unique<PlacementRules>(
        *game,
        PlacementRules::Board{.size = [this] { return size; },
                              .snap = [](Vec2 p) { return p; },
                              .table_r = [](std::string_view) { return 50.0; }},
        PlacementRules::Measures{});
  }
  void TearDown() override {
    rules.reset();
    close();
  }
  /// An empty pad at board px p.
  LayoutEntry pad(Vec2 p) const {
    LayoutEntry e;
    e.x = p.x / size.x;
    e.y = p.y / size.y;
    return e;
  }
  Vec2 pos(int i) const { return rules->entry_pos(game->layout[i]); }
};

TEST_F(BareRules, RehomeTakesThePreferredPointElseTheNearestFreeOneElseNothing) {
  ASSERT_DOUBLE_EQ(game->table_scale(), 1.0);
  game->layout = {pad({300, 500}), pad({300, 580})};  // entry 1 stands too close to entry 0
  ASSERT_EQ(rules->overlaps(1, pos(1)), std::vector<int>{0});
  // The preferred point lies on entry 0: the nearest free point of the 20 px lattice (x from
  // 56, y from the 200 px top keep-out) to entry 1's own place, (296, 600), 100.08 px from 0.
  ASSERT_TRUE(rules->rehome(1, {300, 500}));
  EXPECT_NEAR(pos(1).x, 296.0, 1e-9);
  EXPECT_NEAR(pos(1).y, 600.0, 1e-9);
  // A free preferred point is taken as it is.
  ASSERT_TRUE(rules->rehome(1, {150, 700}));
  EXPECT_NEAR(pos(1).x, 150.0, 1e-9);
  EXPECT_NEAR(pos(1).y, 700.0, 1e-9);
  // A board too short for any pad (the keep-outs meet): refused, and the entry stays put.
  size = {600, 400};
  const LayoutEntry before = game->layout[1];
  EXPECT_FALSE(rules->rehome(1, {150, 220}));
  EXPECT_EQ(game->layout[1], before);
}

TEST_F(BareRules, ANewSpotTakesTheFirstFreeCandidateAndLeavesTheLayoutAsItWas) {
  struct Case {
    const char* what;
    Vec2 board;
    std::vector<LayoutEntry> layout;
    bool found;
    Vec2 want;
  };
  const Case cases[] = {
      {"an empty floor: the middle of the first row", {600, 1000}, {}, true, {300, 320}},
      {"the middle taken: the next column", {600, 1000}, {pad({300, 320})}, true, {180, 320}},
      {"a board with no room for a pad", {600, 400}, {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    size = c.board;
    game->layout = c.layout;
    Vec2 at{-1, -1};
    EXPECT_EQ(rules->new_spot_pos(&at), c.found);
    if (c.found) {
      EXPECT_NEAR(at.x, c.want.x, 1e-9);
      EXPECT_NEAR(at.y, c.want.y, 1e-9);
    }
    EXPECT_EQ(game->layout, c.layout);
  }
}

}  // namespace
