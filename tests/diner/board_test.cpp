// The Dinner's frame: board geometry at two window sizes, the walls and ceiling holding guests
// in, the relayout, the first-boot free table, the hand-over flags and the fall-out rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "diner_fixture.h"
#include "engine/CollisionShape.h"
#include "engine/StaticBody.h"
#include "game/SaveCodec.h"

using eng::Vec2;

namespace {

const eng::Shape2D& shape_of(eng::Node* body) {
  auto* b = dynamic_cast<eng::PhysicsBody*>(body);
  EXPECT_NE(b, nullptr);
  return b->shapes().front()->shape();
}

}  // namespace

TEST_F(DinerBoard, WallsCeilingAndLaneOpeningFollowTheBoardWidth) {
  for (double w : {600.0, 1080.0}) {
    SCOPED_TRACE(w);
    TearDown();
    SetUp();
    build(w, 1.6 * w);
    const double bw = screen->bw(), bh = screen->bh();
    EXPECT_DOUBLE_EQ(bw, w);
    EXPECT_GT(bh, 0.9 * 1.6 * w);  // the play area takes all but the waiting line
    const auto& left = shape_of(first<eng::StaticBody>("WallL"));
    const auto& right = shape_of(first<eng::StaticBody>("WallR"));
    const auto& lane = shape_of(first<eng::StaticBody>("LaneWall"));
    EXPECT_EQ(left.a, (Vec2{46, 0}));
    EXPECT_EQ(left.b, (Vec2{46, bh + 40}));
    EXPECT_EQ(right.a, (Vec2{w - 46, 0}));
    EXPECT_EQ(right.b, (Vec2{w - 46, bh + 40}));
    EXPECT_EQ(lane.a, (Vec2{w - 98, 156}));
    EXPECT_EQ(lane.b, (Vec2{w - 98, bh + 40}));
    auto* slab = first<eng::StaticBody>("Ceiling");
    const auto& box = shape_of(slab);
    EXPECT_DOUBLE_EQ(slab->position().y + box.size.y / 2, 92.0);    // lower face
    EXPECT_DOUBLE_EQ(slab->position().y - box.size.y / 2, -268.0);  // deep above the banner
    EXPECT_DOUBLE_EQ(box.size.x, w - 84);
  }
}

TEST_F(DinerBoard, GuestsStayBetweenTheWallsAndUnderTheCeiling) {
  build(600, 960);
  const double w = screen->bw();
  // Thrown hard at the left wall, the right wall (below the lane opening) and the ceiling.
  auto* l = ball({120, 400}, {-2500, 0});
  auto* r = ball({w - 140, 500}, {2500, 0});
  auto* up = ball({300, 300}, {0, -2500});
  double min_lx = 1e9, max_rx = -1e9, min_uy = 1e9;
  for (int i = 0; i < 40; ++i) {
    frame();
    min_lx = std::min(min_lx, l->position().x);
    max_rx = std::max(max_rx, r->position().x);
    min_uy = std::min(min_uy, up->position().y);
  }
  EXPECT_GE(min_lx, 46 + 13 - 1.0);
  EXPECT_LE(max_rx, w - 98 - 13 + 1.0);
  EXPECT_GE(min_uy, 92 + 13 - 1.0);
}

TEST_F(DinerBoard, RelayoutKeepsTablesWhereTheLayoutSays) {
  game->tut_seen.push_back("free_table_v79");
  LayoutEntry a;
  a.x = 0.3;
  a.y = 0.4;
  a.table = "roundy";
  LayoutEntry b;
  b.x = 0.7;
  b.y = 0.6;
  LayoutEntry c;
  c.x = 0.5;
  c.y = 0.7;
  c.table = "longboi";
  c.rot = 1;
  game->layout = {a, b, c};
  build(600, 960);
  auto expect_at_fractions = [&] {
    ASSERT_EQ(screen->pegs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      const LayoutEntry& e = game->layout[i];
      auto* n = screen->pegs.node(e.id);
      ASSERT_NE(n, nullptr);
      EXPECT_NEAR(n->position().x, e.x * screen->bw(), 1e-9);
      EXPECT_NEAR(n->position().y, e.y * screen->bh(), 1e-9);
      EXPECT_EQ(screen->pegs.of_node(n)->entry, e.id);
    }
  };
  expect_at_fractions();
  const double h0 = screen->bh();

  resize(900, 1400);
  EXPECT_DOUBLE_EQ(screen->bw(), 900);
  EXPECT_GT(screen->bh(), h0);
  expect_at_fractions();

  // Less than 4 px on both sides: nothing changes.
  const eng::Node* world_before = screen->world.get();
  resize(902, 1402);
  EXPECT_EQ(screen->world.get(), world_before);
  EXPECT_DOUBLE_EQ(screen->bw(), 900);

  // A guest on the board: the board keeps its geometry.
  ball({300, 400});
  resize(700, 1100);
  EXPECT_EQ(screen->world.get(), world_before);
  EXPECT_DOUBLE_EQ(screen->bw(), 900);
}

TEST_F(DinerBoard, FirstBootPlacesTheFreeTable) {
  struct Case {
    const char* what;
    std::vector<LayoutEntry> layout;
    size_t entries;      // layout size afterwards
    std::string table0;  // first entry's table afterwards
    double x0, y0;       // first entry's position afterwards
  };
  LayoutEntry pad;
  pad.x = 0.3;
  pad.y = 0.45;
  LayoutEntry solo = pad;
  solo.table = "solo";
  solo.dish = "";
  const Case cases[] = {
      {"empty floor", {}, 1, "roundy", 0.5, 0.5},
      {"only an empty spot", {pad}, 1, "roundy", 0.3, 0.45},
      {"a foodie counts as a table", {solo}, 1, "solo", 0.3, 0.45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    game->layout = c.layout;
    game->owned.clear();
    build(600, 960);
    ASSERT_EQ(game->layout.size(), c.entries);
    EXPECT_EQ(game->layout[0].table, c.table0);
    EXPECT_DOUBLE_EQ(game->layout[0].x, c.x0);
    EXPECT_DOUBLE_EQ(game->layout[0].y, c.y0);
    EXPECT_TRUE(game->tut_has("free_table_v79"));
    if (c.table0 == "roundy") {
      EXPECT_GE(game->owned_count("roundy"), 1);
    }
    // The free table stands on the board as a peg and its dots are not built.
    ASSERT_FALSE(game->layout.empty());
    const PegField::Piece* piece = screen->pegs.find(game->layout[0].id);
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece->body.get(), nullptr);
    EXPECT_EQ(piece->table, c.table0);
  }
  // A second visit places nothing more.
  const size_t before = game->layout.size();
  screen->queue_free();
  frame();
  build(600, 960);
  EXPECT_EQ(game->layout.size(), before);
}

TEST_F(DinerBoard, HandOverFlagsAreReadOnceAndNeverSaved) {
  game->boss_requested = "grumbo";
  game->plate_menu_requested = true;
  build(600, 960);
  EXPECT_TRUE(game->boss_requested.empty());
  EXPECT_FALSE(game->plate_menu_requested);
  // The flags live beside the saved state, so a save taken now cannot bring them back.
  const std::string saved = SaveCodec::encode(game->state(), 0);
  EXPECT_EQ(saved.find("boss_requested"), std::string::npos);
  EXPECT_EQ(saved.find("plate_menu_requested"), std::string::npos);
}

TEST(DinerFallOut, TheMiddleHoleIsHeldToTheRow) {
  struct Case {
    int64_t slots_owned;
    int n;
    int hole;
  };
  const Case cases[] = {
      {5, 5, 2},   // the middle one of five
      {4, 4, 2},   // the right one of the two central holes
      {1, 1, 0},   // a single hole
      {20, 9, 8},  // more owned than the row shows: the last hole
      {0, 1, 0},   // none owned, one shown
      {5, 0, -1},  // no row at all: nobody is paid
  };
  for (const Case& c : cases)
    EXPECT_EQ(DinnerHoles::fallout_hole(c.slots_owned, c.n), c.hole)
        << c.slots_owned << " owned, " << c.n << " holes";
}

TEST_F(DinerBoard, AGuestUnderTheBoardIsHandedToTheExit) {
  build(600, 960);
  auto* b = ball({300, screen->bh() + 80}, {0, 100});
  const eng::NodeRef ref(b);
  frame();
  EXPECT_FALSE(ref.valid());  // dealt with by the exit handler, never lost below the board
}

TEST_F(DinerBoard, WatchdogReleasesALostLaunchAndPutsEscapedGuestsBack) {
  build(600, 960);
  auto* lost = ball({440, 130});
  lost->set_freeze(true);
  screen->service().marks().of(lost).born_ms = static_cast<int64_t>(eng::clock().msec());
  auto* above = ball({300, 60}, {0, -10});
  above->set_gravity_scale(0);
  frame();
  EXPECT_TRUE(lost->frozen());  // not yet 1.5 s old
  EXPECT_GE(above->position().y, 92.0);
  EXPECT_GE(above->velocity().y, 60.0 - 1.0);
  frames(95);
  EXPECT_FALSE(lost->frozen());
  EXPECT_TRUE(screen->service().marks().of(lost).launched);
}
