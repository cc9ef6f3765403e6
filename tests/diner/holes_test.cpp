// The exit hole row: one hole per entry of slot_values(), laid across the play field, rebuilt
// when the singleton's holes change; and the pegs built from layout entries.
#include <gtest/gtest.h>

#include "diner_fixture.h"
#include "engine/Area.h"
#include "engine/CollisionShape.h"
#include "engine/Label.h"
#include "engine/StaticBody.h"

using eng::Vec2;

TEST_F(DinerBoard, TheHoleRowFollowsSlotValues) {
  game->tut_seen.push_back("free_table_v79");
  game->slots_owned = 5;
  build(600, 960);
  const double w = screen->bw(), h = screen->bh();
  auto check = [&](int n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(static_cast<int>(game->slot_values().size()), n);
    const auto exits = named("Exit");
    const auto dividers = named("Divider");
    ASSERT_EQ(static_cast<int>(exits.size()), n);
    ASSERT_EQ(static_cast<int>(dividers.size()), n - 1);
    const double sw = (w - 144) / n;
    for (int i = 0; i < n; ++i) {
      auto* a = dynamic_cast<eng::Area*>(exits[i]);
      EXPECT_NEAR(a->position().x, 46 + (i + 0.5) * sw, 1e-9);
      EXPECT_NEAR(a->position().y, h + 2, 1e-9);
      if (i > 0) {
        auto* d = dynamic_cast<eng::StaticBody*>(dividers[i - 1]);
        EXPECT_NEAR(d->position().x, 46 + i * sw, 1e-9);
        EXPECT_EQ(d->shapes().front()->shape().size, (Vec2{14, 116}));
      }
    }
    // One multiplier label per hole, reading the singleton's hole_mult.
    int labels = 0;
    for (eng::Node* n2 : named("Mult")) {
      auto* l = dynamic_cast<eng::Label*>(n2);
      ASSERT_NE(l, nullptr);
      const int i = labels++;
      EXPECT_EQ(l->text(), "\u00d7" + std::to_string(game->hole_mult(i, n)));
    }
    EXPECT_EQ(labels, n);
  };
  check(5);
  game->slots_owned = 3;  // the singleton's holes change: the next frame rebuilds the row
  frame();
  check(3);
  game->slots_owned = 1;
  frame();
  check(1);
  game->dinner_lvl = 4;  // new multipliers show at once
  frame();
  check(1);
}

TEST(DinerHoles, SpansCoverTheRowFromWallToLane) {
  for (int n : {1, 2, 5, 9}) {
    const auto first = DinnerHoles::span(0, n, 600);
    const auto last = DinnerHoles::span(n - 1, n, 600);
    EXPECT_DOUBLE_EQ(first.x0, 46);
    EXPECT_NEAR(last.x1, 600 - 98, 1e-9);
    EXPECT_NEAR(first.sw, (600 - 144.0) / n, 1e-9);
  }
}

TEST_F(DinerBoard, EveryEntryStandsAsPadOrPeg) {
  game->tut_seen.push_back("free_table_v79");
  const std::string d0 = Game::DISHES.row(0).id, d1 = Game::DISHES.row(1).id;
  auto entry = [](double x, double y, std::string table, std::string dish = "") {
    LayoutEntry e;
    e.x = x;
    e.y = y;
    e.table = std::move(table);
    e.dish = std::move(dish);
    return e;
  };
  LayoutEntry longt = entry(0.5, 0.7, "longboi");
  longt.dish3 = d1;
  LayoutEntry broken = entry(0.75, 0.4, "picnic");
  broken.broken = true;
  game->layout = {entry(0.25, 0.4, ""), entry(0.5, 0.4, "solo", d0), longt, broken,
                  entry(0.25, 0.6, "grandy")};
  screen = nullptr;
  build(600, 960);
  ASSERT_EQ(screen->pegs.size(), 5u);
  auto piece = [&](int i) { return screen->pegs.find(game->layout[i].id); };
  // A pad has no body; every furnished spot is a static bumper.
  ASSERT_NE(piece(0), nullptr);
  EXPECT_NE(piece(0)->node.get(), nullptr);
  EXPECT_EQ(piece(0)->body.get(), nullptr);
  auto peg = [&](int i) { return screen->pegs.body(game->layout[i].id); };
  for (int i = 1; i < 5; ++i) ASSERT_NE(peg(i), nullptr) << i;
  // Bumper radii: 17 for a foodie, 0.48 x TABLE_R otherwise; the long table is a capsule.
  EXPECT_DOUBLE_EQ(peg(1)->shapes().front()->shape().radius, 17.0);
  EXPECT_DOUBLE_EQ(peg(4)->shapes().front()->shape().radius, 82 * 0.48);
  const auto& cap = peg(2)->shapes().front()->shape();
  EXPECT_EQ(cap.kind, eng::ShapeKind::Capsule);
  EXPECT_NEAR(cap.radius, 0.78 * 68 * 0.48, 1e-9);
  EXPECT_NEAR(cap.height, 2 * screen->_dot_gap() + 1.56 * 68 * 0.48, 1e-9);
  // Dish counts: the long table with only its third seat set counts one and has no "dish".
  EXPECT_EQ(piece(1)->ndish, 1);
  EXPECT_EQ(piece(2)->ndish, 1);
  EXPECT_EQ(piece(2)->dish, "");
  EXPECT_EQ(piece(4)->ndish, 0);
  // The broken table lets guests through and wears its tag.
  frame();
  EXPECT_EQ(peg(3)->collision_layer(), 0u);
  EXPECT_EQ(peg(3)->collision_mask(), 0u);
  EXPECT_NE(peg(3)->find_child("BrokenTag"), nullptr);
  // An eaten table leaves its entry without a node; the others keep theirs.
  screen->hazards().mark(Hazards::Mark::Eaten, game->layout[1].id);
  screen->peg_builder().refresh();
  frame();
  ASSERT_EQ(screen->pegs.size(), 5u);
  ASSERT_NE(piece(1), nullptr);
  EXPECT_FALSE(piece(1)->node.valid());
  ASSERT_NE(peg(4), nullptr);
  EXPECT_EQ(screen->pegs.of_node(peg(4))->entry, game->layout[4].id);
}

TEST_F(DinerBoard, PopsAlwaysEndAtTheRestingScale) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 960);
  auto* n = screen->world->add<eng::Node2D>("Sprite");
  n->set_scale({0.5, 0.5});
  screen->scale_tags().pop(n, {2.0, 1.2}, 0.09, 0.28);
  frames(3);
  EXPECT_LE(n->scale().x, 0.5 * 1.35 + 1e-9);             // held to 1.35 x the resting scale
  screen->scale_tags().pop(n, {1.16, 1.16}, 0.09, 0.28);  // a second hit mid-pop
  frames(40);
  EXPECT_EQ(n->scale(), (Vec2{0.5, 0.5}));
}

TEST_F(DinerBoard, AGuestInAHoleTriggerIsHandedToTheExit) {
  game->tut_seen.push_back("free_table_v79");
  build(600, 960);
  const auto span =
      DinnerHoles::span(1, static_cast<int>(game->slot_values().size()), screen->bw());
  auto* b = ball({span.cx, screen->bh() - 10});
  b->set_contact_monitor(true, 6);
  const eng::NodeRef ref(b);
  frames(3);
  EXPECT_FALSE(ref.valid());  // left through the chute, well before the fall-out line
}
