// The dot grid: positions from the board size, covering by furniture, snapping, and a dot's
// sleep after a hit and its regrowth.
#include <gtest/gtest.h>

#include <cmath>

#include "diner_fixture.h"
#include "engine/CollisionShape.h"
#include "engine/StaticBody.h"
#include "screens/dinner/DotGrid.h"

using eng::Vec2;

TEST(DinerGrid, PositionsFollowTheBoardSize) {
  struct Case {
    double w, h;
    double gap;
    size_t count;
    std::vector<int> per_row;
  };
  const Case cases[] = {
      {600, 900, 87.2, 36, {5, 4, 5, 4, 5, 4, 5, 4}},
      {400, 600, 52.0, 24, {4, 4, 4, 4, 4, 4}},
      {1080, 1600, 110.0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    EXPECT_NEAR(DotGrid::gap_for(c.w), c.gap, 1e-9);
    const auto pts = DotGrid::rows_for(c.w, c.h);
    ASSERT_FALSE(pts.empty());
    EXPECT_EQ(pts.front(), (Vec2{82, 158}));
    for (const Vec2& p : pts) {
      EXPECT_GE(p.x, 82 - 1e-9);
      EXPECT_LE(p.x, c.w - 128 + 1e-9);
      EXPECT_LE(p.y, c.h - 186 + 1e-9);
    }
    if (c.count == 0) continue;
    EXPECT_EQ(pts.size(), c.count);
    // Rows one row step apart, odd rows shifted by half a gap.
    std::vector<int> rows;
    double y = -1;
    for (const Vec2& p : pts) {
      if (p.y != y) {
        rows.push_back(0);
        if (y >= 0) {
          EXPECT_NEAR(p.y - y, 0.866 * c.gap, 1e-9);
        }
        y = p.y;
        EXPECT_NEAR(p.x, rows.size() % 2 ? 82 : 82 + c.gap / 2, 1e-9);
      }
      ++rows.back();
    }
    EXPECT_EQ(rows, c.per_row);
  }
}

TEST(DinerGrid, FurnitureCoversTheDotsUnderIt) {
  const double gap = 87.2;
  LayoutEntry round;
  round.table = "roundy";
  LayoutEntry longt;
  longt.table = "longboi";
  const Vec2 q{300, 400};
  struct Case {
    const char* what;
    const LayoutEntry* e;
    double er;
    Vec2 pos;
    bool covered;
  };
  const Case cases[] = {
      // A round table covers within its radius + DOT_R + 6 = 65.5.
      {"round, inside", &round, 50, q + Vec2{65.4, 0}, true},
      {"round, just outside", &round, 50, q + Vec2{65.6, 0}, false},
      // The long table along its axis, out to one gap each side, narrower reach 0.8 x 83.5.
      {"long, end of the axis", &longt, 68, q + Vec2{gap, 0}, true},
      {"long, beyond the end", &longt, 68, q + Vec2{gap + 66.9, 0}, false},
      {"long, inside the end cap", &longt, 68, q + Vec2{gap + 66.7, 0}, true},
      {"long, across the axis", &longt, 68, q + Vec2{0, 66.9}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BattleScreen::entry_covers(*c.e, q, c.er, c.pos, gap), c.covered) << c.what;
  // Turned by 60 degrees, the axis turns with it.
  longt.rot = 1;
  const Vec2 along = Vec2::from_angle(eng::deg_to_rad(60)) * gap;
  EXPECT_TRUE(BattleScreen::entry_covers(longt, q, 68, q + along, gap));
  EXPECT_FALSE(BattleScreen::entry_covers(longt, q, 68, q + Vec2{-0.866, 0.5} * 67.0, gap));
  EXPECT_TRUE(BattleScreen::entry_covers(longt, q, 68, q + Vec2{-0.866, 0.5} * 66.0, gap));
}

TEST_F(DinerBoard, DotsAreNotBuiltUnderFurnitureAndComeBackWhenItMoves) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 960);
  const size_t all = screen->dots().points().size();
  EXPECT_EQ(screen->dots().nodes().size(), all);  // an empty floor covers nothing
  // A table, a pad and a foodie, each on a grid point.
  const auto grid = screen->dots().points();
  for (int k : {5, 14, 22}) {
    LayoutEntry e;
    e.x = grid[k].x / screen->bw();
    e.y = grid[k].y / screen->bh();
    e.table = k == 5 ? "roundy" : (k == 14 ? "" : "solo");
    game->layout.push_back(e);
  }
  screen->dots().build();
  EXPECT_LT(screen->dots().nodes().size(), all - 2);
  for (int k : {5, 14, 22}) EXPECT_TRUE(screen->dots().covered(grid[k]));
  game->layout.clear();
  screen->dots().build();
  EXPECT_EQ(screen->dots().nodes().size(), all);
}

TEST_F(DinerBoard, SnapFindsTheNearestGridPointCloserThan76) {
  build(600, 960);
  const Vec2 g0 = screen->dots().points().front();
  EXPECT_EQ(screen->dots().snap(g0 + Vec2{20, 10}), g0);
  // 76 px or more from every grid point: the position stays.
  EXPECT_EQ(screen->dots().snap({g0.x - 80, g0.y}), (Vec2{g0.x - 80, g0.y}));
  EXPECT_EQ(screen->dots().snap({g0.x - 76, g0.y}), (Vec2{g0.x - 76, g0.y}));
  EXPECT_EQ(screen->dots().snap({g0.x - 75.9, g0.y}), g0);
}

TEST_F(DinerBoard, AHitDotSleepsForTenSecondsAndGrowsBack) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 960);
  auto* dot = dynamic_cast<eng::StaticBody*>(screen->dots().nodes().front().get());
  ASSERT_NE(dot, nullptr);
  auto* guest = ball({200, 200});
  guest->set_freeze(true);  // held in place for the whole test
  screen->service().records().of(guest->id()) = GuestRecord{};
  const double xp_before = game->xp_carry + game->account_xp;

  screen->dots().hit(dot, guest);
  EXPECT_TRUE(screen->dots().sleeping(dot));
  EXPECT_DOUBLE_EQ(screen->dots().sleep_left(dot), DotGrid::REGEN);
  EXPECT_NEAR(game->xp_carry + game->account_xp - xp_before, 0.01, 1e-9);
  // The same guest again within 250 ms, or anyone while it sleeps: nothing more.
  screen->dots().hit(dot, guest);
  EXPECT_NEAR(game->xp_carry + game->account_xp - xp_before, 0.01, 1e-9);

  frame();  // the shape goes off by a deferred call, then it fades
  EXPECT_TRUE(dot->shapes().front()->disabled());
  frames(30);
  EXPECT_NEAR(dot->modulate().a, 0.07, 1e-3);

  frames(60 * 9);  // 9.5 s in all: still asleep
  EXPECT_TRUE(screen->dots().sleeping(dot));
  frames(60);  // past 10 s: awake, solid again, back to full alpha
  EXPECT_FALSE(screen->dots().sleeping(dot));
  EXPECT_FALSE(dot->shapes().front()->disabled());
  EXPECT_NEAR(dot->modulate().a, 1.0, 1e-3);

  // A rebuild wakes every sleeper at once.
  screen->dots().hit(dynamic_cast<eng::StaticBody*>(screen->dots().nodes()[3].get()), guest);
  EXPECT_EQ(screen->dots().sleepers(), 1u);
  screen->dots().build();
  EXPECT_EQ(screen->dots().sleepers(), 0u);
}
