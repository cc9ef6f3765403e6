// The lazy grid on its own: plain fixed-size cells, laid out where a GridContainer would put
// them, built near the view only, one row a frame ahead, freed far away, the pressed cell kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/GridContainer.h"
#include "engine/Handle.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "ui/LazyGrid.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr double CELL_W = 200, CELL_H = 300, TALL_H = 340, GAP = 18;

// A cell of a given height and size flags; shape 1 is the tall one.
std::unique_ptr<eng::Control> cell(size_t i, int flags, bool tall) {
  auto c = std::make_unique<eng::Control>("Cell" + std::to_string(i));
  c->set_custom_minimum_size({CELL_W, tall ? TALL_H : CELL_H});
  c->set_h_size_flags(flags);
  return c;
}

struct LazyGridTest : testing::Test {
  std::unique_ptr<eng::SceneTree> tree = std::make_unique<eng::SceneTree>();
  int made = 0;

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) tree->iteration(FRAME);
    eng::Control::flush_layout();
  }
  // A list of `page` px showing a lazy grid of `count` cells.
  LazyGrid* lazy_list(size_t count, int cols, double page) {
    auto* sc = tree->root()->add<eng::ScrollContainer>("List");
    sc->set_position({0, 0});
    sc->set_size({700, page});
    auto* g = sc->add<LazyGrid>();
    g->set_columns(cols);
    g->set_separation(GAP, GAP);
    g->set_reach(0.75, 1.5);
    g->fill(count, [this](size_t i) {
      ++made;
      return cell(i, eng::SIZE_SHRINK_CENTER | eng::SIZE_EXPAND, false);
    });
    eng::Control::flush_layout();
    return g;
  }
  // The rows that have every one of their cells built.
  static std::vector<size_t> full_rows(const LazyGrid* g) {
    std::vector<size_t> out;
    const size_t cols = static_cast<size_t>(g->columns());
    for (size_t r = 0; r < g->rows(); ++r) {
      bool all = true;
      for (size_t i = r * cols; i < std::min(g->count(), (r + 1) * cols); ++i)
        all = all && g->card(i);
      if (all) out.push_back(r);
    }
    return out;
  }
};

TEST_F(LazyGridTest, CellsStandWhereAGridContainerPutsTheSameCards) {
  struct Case {
    size_t count;
    int cols;
    int flags;
    std::vector<size_t> tall;  // cells of the taller shape
  } cases[] = {
      {7, 3, eng::SIZE_SHRINK_CENTER | eng::SIZE_EXPAND, {}},
      {1, 3, eng::SIZE_SHRINK_CENTER | eng::SIZE_EXPAND, {}},  // one card: one wide column
      {2, 3, eng::SIZE_FILL, {}},
      {5, 2, eng::SIZE_EXPAND_FILL, {0, 1, 2}},  // a tall card makes its whole row tall
      {4, 1, eng::SIZE_FILL, {3}},
  };
  for (const Case& c : cases) {
    auto is_tall = [&](size_t i) {
      return std::find(c.tall.begin(), c.tall.end(), i) != c.tall.end();
    };
    auto* box = tree->root()->add<eng::Control>("Box");
    box->set_size({700, 4000});
    auto* plain = box->add<eng::GridContainer>("Plain");
    plain->set_columns(c.cols);
    plain->set_h_separation(GAP);
    plain->set_v_separation(GAP);
    for (size_t i = 0; i < c.count; ++i) plain->add_child(cell(i, c.flags, is_tall(i)));
    auto* lazy = box->add<LazyGrid>("Lazy");
    lazy->set_columns(c.cols);
    lazy->set_separation(GAP, GAP);
    lazy->fill(
        c.count, [&](size_t i) { return cell(i, c.flags, is_tall(i)); },
        [&](size_t i) { return is_tall(i) ? 1 : 0; });
    eng::Control::flush_layout();
    plain->set_size({700, plain->get_combined_minimum_size().y});
    lazy->set_size({700, lazy->get_combined_minimum_size().y});
    eng::Control::flush_layout();
    // Outside a scroll list every card is built.
    EXPECT_EQ(lazy->get_combined_minimum_size(), plain->get_combined_minimum_size()) << c.count;
    ASSERT_EQ(lazy->built().size(), c.count);
    for (size_t i = 0; i < c.count; ++i) {
      auto* want = dynamic_cast<eng::Control*>(plain->child(static_cast<int>(i)));
      EXPECT_EQ(lazy->card(i)->get_rect(), want->get_rect()) << c.count << " cell " << i;
    }
    box->free_now();
  }
}

TEST_F(LazyGridTest, OnlyTheRowsInViewAreBuiltAtFirstAndTheNearOnesFollowARowAFrame) {
  // 30 rows of 318 px in a list of 1000 px: rows 0-3 meet the view.
  LazyGrid* g = lazy_list(90, 3, 1000);
  EXPECT_EQ(g->get_combined_minimum_size().y, 30 * CELL_H + 29 * GAP);
  EXPECT_EQ(full_rows(g), (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(made, 12);
  // Building ahead 0.75 pages reaches 1750 px: rows 4 and 5 follow, one a frame, then nothing more.
  step();
  EXPECT_EQ(full_rows(g), (std::vector<size_t>{0, 1, 2, 3, 4}));
  step();
  EXPECT_EQ(full_rows(g), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
  step(5);
  EXPECT_EQ(made, 18);
  EXPECT_EQ(g->rows_waiting(), 0u);
}

TEST_F(LazyGridTest, ScrollingBuildsTheRowsComingIntoViewAndFreesTheFarOnes) {
  LazyGrid* g = lazy_list(90, 3, 1000);
  auto* sc = dynamic_cast<eng::ScrollContainer*>(g->parent());
  eng::Ref<eng::Control> first(g->card(0));
  const eng::Rect2 first_rect = first->get_rect();
  // Rows 15-18 meet the view at 4800 px; row 0 is further than 1.5 pages and goes.
  sc->set_v_scroll(4800);
  eng::Control::flush_layout();
  for (size_t r : {15u, 16u, 17u, 18u})
    for (size_t i = r * 3; i < r * 3 + 3; ++i) ASSERT_NE(g->card(i), nullptr) << i;
  EXPECT_FALSE(first.valid());
  EXPECT_EQ(g->card(0), nullptr);
  EXPECT_EQ(g->card(15 * 3)->get_rect().position.y, 15 * (CELL_H + GAP));
  // The grid holds no more than the kept band: rows 15-18 plus up to 1.5 pages either side.
  EXPECT_LE(g->built().size(), 3u * 14);
  EXPECT_EQ(g->get_combined_minimum_size().y, 30 * CELL_H + 29 * GAP);  // full height kept
  // Back at the top, the first card is made anew in the same place.
  sc->set_v_scroll(0);
  eng::Control::flush_layout();
  ASSERT_NE(g->card(0), nullptr);
  EXPECT_EQ(g->card(0)->get_rect(), first_rect);
  for (size_t i : g->built()) EXPECT_EQ(g->card(i)->parent(), g);
}

TEST_F(LazyGridTest, ACellAPressBeganOnStaysUntilTheFingerLifts) {
  LazyGrid* g = lazy_list(90, 3, 1000);
  auto* sc = dynamic_cast<eng::ScrollContainer*>(g->parent());
  eng::Ref<eng::Control> pressed(g->card(1));
  eng::InputEvent down;
  down.type = eng::InputType::PointerDown;
  down.position = pressed->get_global_rect().center();
  down.pressed = true;
  tree->deliver_input(down);
  eng::InputEvent move = down;
  move.type = eng::InputType::PointerMove;
  move.position = down.position - eng::Vec2{0, 120};
  tree->deliver_input(move);  // the list takes the drag over
  sc->set_v_scroll(sc->max_v_scroll());
  step();
  EXPECT_TRUE(pressed.valid());
  EXPECT_EQ(g->card(1), pressed.get());
  EXPECT_EQ(g->card(0), nullptr);  // its neighbours go
  eng::InputEvent up = move;
  up.type = eng::InputType::PointerUp;
  up.pressed = false;
  tree->deliver_input(up);
  step();
  EXPECT_FALSE(pressed.valid());
  EXPECT_EQ(g->card(1), nullptr);
}

TEST_F(LazyGridTest, FillForgetsTheOldCardsAndAnEmptyGridHasNoHeight) {
  LazyGrid* g = lazy_list(90, 3, 1000);
  eng::Ref<eng::Control> old(g->card(0));
  g->fill(4, [](size_t i) { return cell(i, eng::SIZE_FILL, false); });
  eng::Control::flush_layout();
  EXPECT_FALSE(old.valid());
  EXPECT_EQ(g->built(), (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(g->rows(), 2u);
  EXPECT_EQ(g->cell_at({10, CELL_H + GAP + 5}), 3u);
  EXPECT_EQ(g->cell_at({10, CELL_H + 5}), g->count());  // the gap between rows
  g->fill(0, {});
  eng::Control::flush_layout();
  EXPECT_TRUE(g->built().empty());
  EXPECT_EQ(g->get_combined_minimum_size(), (eng::Vec2{0, 0}));
  EXPECT_EQ(g->child_count(), 0);
}

}  // namespace
