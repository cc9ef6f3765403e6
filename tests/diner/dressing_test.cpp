// Board dressing (BoardDressing): the frame path, the marquee, the shake rule, trails, number
// pops and the floor's depth.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "diner_fixture.h"
#include "engine/Tween.h"
#include "screens/board/BoardDraw.h"

using eng::Vec2;

namespace {
std::vector<Vec2> frame_path(double w, double h, double grow) {
  return BoardDressing::frame_path(w, h, grow, BattleScreen::WALL_T, BattleScreen::TOPB);
}
}  // namespace

TEST(DinerDressing, FramePathIsARoundedRectangleOf34Points) {
  const auto p = frame_path(600, 900, 0);
  ASSERT_EQ(p.size(), 34u);
  // The top edge runs at y 82 from x 62 to x 538, and the path closes on its first point.
  EXPECT_EQ(p[0], (Vec2{62, 82}));
  EXPECT_EQ(p[1], (Vec2{538, 82}));
  EXPECT_EQ(p.back(), p.front());
  // Every growth shares the corner centres: grown by 12 the corners sit 12 px further out.
  const auto g = frame_path(600, 900, 12);
  EXPECT_EQ(g[0], (Vec2{62, 70}));
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 d = g[i] - p[i];
    EXPECT_NEAR(d.length(), 12.0, 1e-9) << i;
  }
  // Clockwise on screen with y down: right along the top, then down the right side.
  EXPECT_GT(p[9].y, p[2].y);
  EXPECT_NEAR(p[9].x, 568, 1e-9);
}

TEST_F(DinerBoard, ShakesNeverAddUpAndLightEveryBulb) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 900);
  BoardDressing& dress = screen->dressing();
  const size_t n = dress.bulbs().size();
  ASSERT_GT(n, 3u);
  dress.shake(0.3);
  dress.shake(0.25);
  EXPECT_DOUBLE_EQ(dress.shake_left(), 0.3);
  frame();
  screen->tree()->drawing.emit();  // the bulbs light as the board is drawn
  // More than 0.15 s of shake left: the whole chain lights.
  EXPECT_TRUE(dress.all_lit());
  for (size_t i = 0; i < n; ++i) EXPECT_TRUE(dress.bulb_lit(i)) << i;
  EXPECT_LE(std::abs(screen->world->position().x), 12 * 0.3 + 1e-9);
  frames(30);
  screen->tree()->drawing.emit();
  EXPECT_DOUBLE_EQ(dress.shake_left(), 0.0);
  EXPECT_FALSE(dress.all_lit());
  size_t lit = 0;
  for (size_t i = 0; i < n; ++i) lit += dress.bulb_lit(i) ? 1 : 0;
  EXPECT_GE(lit, n / 3);  // one bulb in three walks the chain
  EXPECT_LE(lit, (n + 2) / 3);
  EXPECT_EQ(screen->world->position(), (Vec2{}));  // back home once the shake is over
  screen->dressing().shake(0.1);
  screen->dressing().shake(0.4);
  EXPECT_DOUBLE_EQ(dress.shake_left(), 0.4);
}

TEST_F(DinerBoard, BulbsSitEvery34PxAlongTheFrame) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 900);
  const auto path = frame_path(screen->bw(), screen->bh(), 0);
  double len = 0;
  for (size_t i = 1; i < path.size(); ++i) len += path[i].distance_to(path[i - 1]);
  const auto& bulbs = screen->dressing().bulbs();
  EXPECT_EQ(static_cast<int>(bulbs.size()), static_cast<int>(len / 34.0));
  auto* b0 = dynamic_cast<eng::Node2D*>(bulbs[0].get());
  ASSERT_NE(b0, nullptr);
  EXPECT_EQ(b0->position(), (path[0] + Vec2{34, 0}));
  EXPECT_EQ(b0->z_index(), 7);
}

TEST_F(DinerBoard, TheChaseAndTheFlickerRecordNothingAgain) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 900);
  BoardDressing& dress = screen->dressing();
  auto* tubes = first<eng::CanvasItem>("FrameNeon");
  ASSERT_NE(tubes, nullptr);
  std::vector<eng::CanvasItem*> looks{tubes, first<eng::CanvasItem>("FancyFrame")};
  for (size_t i = 0; i < 3; ++i) {
    auto* bulb = eng::node_cast<eng::CanvasItem>(dress.bulbs()[i].get());
    looks.push_back(bulb);
    looks.push_back(eng::node_cast<eng::CanvasItem>(bulb->child(0)));
  }
  auto record = [&] {
    std::vector<uint64_t> stamps;
    for (eng::CanvasItem* c : looks) {
      c->update_draw_commands();
      stamps.push_back(c->draw_stamp());
    }
    return stamps;
  };
  const auto before = record();
  const std::vector<bool> lit_before{dress.bulb_lit(0), dress.bulb_lit(1), dress.bulb_lit(2)};
  const float flicker_before = tubes->self_modulate().a;
  frames(11);                      // past a chase step and a flicker redraw
  screen->tree()->drawing.emit();  // the bulbs light as the board is drawn
  const auto after = record();
  EXPECT_EQ(after, before);
  EXPECT_NE((std::vector<bool>{dress.bulb_lit(0), dress.bulb_lit(1), dress.bulb_lit(2)}),
            lit_before);
  EXPECT_NE(tubes->self_modulate().a, flicker_before);
  // A lit bulb shows only its glow, an unlit one only its disc.
  for (size_t i = 0; i < 3; ++i) {
    auto* bulb = eng::node_cast<eng::CanvasItem>(dress.bulbs()[i].get());
    EXPECT_EQ(bulb->self_modulate().a, dress.bulb_lit(i) ? 0.0f : 1.0f) << i;
  }
}

TEST_F(DinerBoard, LightTrailsFollowBodiesAndFadeWhenTheyLeave) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 900);
  auto* b = ball({300, 200}, {40, 0});
  frames(20);
  auto trails = named("Trail");
  ASSERT_EQ(trails.size(), 1u);
  EXPECT_EQ(screen->dressing().trails().size(), 1u);
  EXPECT_EQ(dynamic_cast<eng::CanvasItem*>(trails[0])->z_index(), -2);
  b->queue_free();
  frames(2);
  EXPECT_EQ(screen->dressing().trails().size(), 0u);
  auto* t = dynamic_cast<eng::CanvasItem*>(named("Trail").front());
  ASSERT_NE(t, nullptr);  // still there, fading
  EXPECT_LT(t->modulate().a, 1.0f);
  EXPECT_EQ(screen->dressing().trails().fading(), 1u);
  frames(30);
  EXPECT_TRUE(named("Trail").empty());
  EXPECT_EQ(screen->dressing().trails().fading(), 0u);
}

TEST_F(DinerBoard, NumberPopsStayOffTheFrameAndTheLaneAndFreeThemselves) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 900);
  screen->dressing().num_pop({590, 20}, "+12", 16, BattleScreen::NEON_A, true);
  auto pops = named("NumPop");
  ASSERT_EQ(pops.size(), 1u);
  auto* pop = dynamic_cast<eng::Node2D*>(pops[0]);
  // Placed at the clamped point plus its pivot (fs, 0.6 fs).
  EXPECT_NEAR(pop->position().x, 600 - 162 + 16, 1e-9);
  EXPECT_NEAR(pop->position().y, 100 + 0.6 * 16, 1e-9);
  EXPECT_EQ(pop->z_index(), 50);
  EXPECT_EQ(screen->dressing().pops().live(), 1u);
  frames(3);                       // springing up from 0.4 and rising
  screen->tree()->drawing.emit();  // put where they stand, as the board is drawn
  EXPECT_GT(pop->scale().x, 0.4);
  EXPECT_LT(pop->position().y, 100 + 0.6 * 16);
  frames(42);
  EXPECT_TRUE(named("NumPop").empty());
  EXPECT_EQ(screen->dressing().pops().live(), 0u);
}

TEST_F(DinerBoard, TheFloorLiesOverTheBackdropAndUnderEveryBoardDepth) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 900);
  auto z = [](eng::Node* n) { return dynamic_cast<eng::CanvasItem*>(n)->effective_z(); };
  // Depths sort across the whole canvas, so the screen's backdrop must sit beneath the floor,
  // and the floor beneath the negative board depths (hole throats at -2, lips at -1).
  eng::Node* backdrop = screen->find_child("GalaxyBackdrop");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_LT(z(backdrop), z(named("Sky").front()));
  EXPECT_LT(z(named("Sky").front()), z(named("Stars").front()));
  EXPECT_LT(z(named("Stars").front()), z(named("Throat").front()));
  EXPECT_LT(z(named("Throat").front()), z(named("Lip").front()));
}

TEST_F(DinerBoard, ThePlungerComesBackAsATweenWouldAndAKickStartsItOver) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 900);
  BoardDressing& dress = screen->dressing();
  double want = 0.0;
  std::shared_ptr<eng::Tween> ref;
  auto kick = [&] {
    dress.plunger_kick();
    if (ref) ref->kill();
    ref = tree->create_tween(screen);
    ref->tween_method([&want](double v) { want = v; }, BoardDressing::KICK_PX, 0.0,
                      BoardDressing::KICK_BACK_S);
    want = BoardDressing::KICK_PX;
    EXPECT_EQ(dress.plunger_drop(), BoardDressing::KICK_PX);
  };
  kick();
  for (int f = 0; f < 30; ++f) {
    if (f == 8) kick();  // kicked again on its way back
    frame();
    EXPECT_EQ(dress.plunger_drop(), want) << "frame " << f;
  }
  EXPECT_EQ(dress.plunger_drop(), 0.0);
}
