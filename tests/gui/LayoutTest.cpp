// Container layout: exact rectangles for boxes, grids, margins, centring, panels and scroll
// lists, anchors and presets, and the batching of relayout.
#include <gtest/gtest.h>

#include "engine/BoxContainer.h"
#include "engine/CenterContainer.h"
#include "engine/GridContainer.h"
#include "engine/MarginContainer.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/StyleBoxFlat.h"
#include "engine/Theme.h"

using namespace eng;

namespace {

// Each test gets a fresh tree on a 1080x1920 canvas and a default theme reset first, so nothing
// set by another test can shift the exact numbers expected below. The raw pointers the helpers
// return belong to nodes in the tree and are valid only while it lives.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Theme::reset_default_theme();
    tree = std::make_unique<SceneTree>();
    tree->set_canvas_size({1080, 1920});
  }
  void TearDown() override { tree.reset(); }
  /// A plain control of a fixed minimum size.
  static Control* block(Node* parent, Vec2 min, int hflags = SIZE_FILL, int vflags = SIZE_FILL,
                        double ratio = 1.0) {
    auto* c = parent->add<Control>();
    c->set_custom_minimum_size(min);
    c->set_h_size_flags(hflags);
    c->set_v_size_flags(vflags);
    c->set_stretch_ratio(ratio);
    return c;
  }
  // Puts a container straight under the root with an explicit rectangle. That rectangle is a
  // request: a container whose children need more room ends up larger, which several tests rely
  // on.
  template <class T>
  T* container(Rect2 r) {
    auto* c = tree->root()->add<T>();
    c->set_rect(r);
    return c;
  }
  std::unique_ptr<SceneTree> tree;
};

// One row of the table: children go into a 300x100 box, and expect[i] is the rectangle of kids[i]
// relative to that box. The flags and ratio act along the box's main axis; across it each child
// fills the box.
struct BoxCase {
  const char* name;
  bool vertical;
  double separation;
  BoxAlignment align;
  std::vector<std::tuple<Vec2, int, double>> kids;  // min size, main-axis flags, ratio
  std::vector<Rect2> expect;
};

}  // namespace

TEST_F(LayoutTest, BoxesPlaceChildrenExactly) {
  const int X = SIZE_EXPAND_FILL, F = SIZE_FILL;
  // The sums behind the rows, with 300 to share: the expanding child gets 300 - 50 - 40 - 2 * 10 =
  // 190; ratios 1:3 give 300 / 4 = 75 and 225. With minimums 200 and 0 an even share of 150 is too
  // small for the first child, so it keeps 200 and the other gets the remaining 100. The centred
  // pair takes 50 + 10 + 50 = 110, leaving (300 - 110) / 2 = 95 before it. The column leaves 100 -
  // 20 - 5 = 75 for its second child.
  std::vector<BoxCase> cases = {
      {"fixed children at the start",
       false,
       10,
       BoxAlignment::Begin,
       {{{50, 20}, F, 1}, {{30, 20}, F, 1}},
       {{0, 0, 50, 100}, {60, 0, 30, 100}}},
      {"one child expands into the rest",
       false,
       10,
       BoxAlignment::Begin,
       {{{50, 20}, F, 1}, {{30, 20}, X, 1}, {{40, 20}, F, 1}},
       {{0, 0, 50, 100}, {60, 0, 190, 100}, {260, 0, 40, 100}}},
      {"stretch ratios 1:3 share the free width",
       false,
       0,
       BoxAlignment::Begin,
       {{{0, 0}, X, 1}, {{0, 0}, X, 3}},
       {{0, 0, 75, 100}, {75, 0, 225, 100}}},
      {"a share below a minimum keeps the minimum",
       false,
       0,
       BoxAlignment::Begin,
       {{{200, 0}, X, 1}, {{0, 0}, X, 1}},
       {{0, 0, 200, 100}, {200, 0, 100, 100}}},
      {"centred row",
       false,
       10,
       BoxAlignment::Center,
       {{{50, 20}, F, 1}, {{50, 20}, F, 1}},
       {{95, 0, 50, 100}, {155, 0, 50, 100}}},
      {"row at the end", false, 0, BoxAlignment::End, {{{100, 20}, F, 1}}, {{200, 0, 100, 100}}},
      {"negative separation overlaps children",
       false,
       -10,
       BoxAlignment::Begin,
       {{{50, 20}, F, 1}, {{50, 20}, F, 1}, {{50, 20}, F, 1}},
       {{0, 0, 50, 100}, {40, 0, 50, 100}, {80, 0, 50, 100}}},
      {"column with an expanding child",
       true,
       5,
       BoxAlignment::Begin,
       {{{10, 20}, F, 1}, {{10, 10}, X, 1}},
       {{0, 0, 300, 20}, {0, 25, 300, 75}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoxContainer* box =
        c.vertical ? static_cast<BoxContainer*>(container<VBoxContainer>({0, 0, 300, 100}))
                   : static_cast<BoxContainer*>(container<HBoxContainer>({0, 0, 300, 100}));
    box->set_separation(c.separation);
    box->set_alignment(c.align);
    std::vector<Control*> kids;
    for (auto& [min, flags, ratio] : c.kids) {
      // The main-axis flags go to the vertical slot for a column and to the horizontal one for a
      // row.
      kids.push_back(c.vertical ? block(box, min, SIZE_FILL, flags, ratio)
                                : block(box, min, flags, SIZE_FILL, ratio));
    }
    Control::flush_layout();
    ASSERT_EQ(kids.size(), c.expect.size());
    for (size_t i = 0; i < kids.size(); ++i)
      EXPECT_EQ(kids[i]->get_rect(), c.expect[i]) << "child " << i;
    // The box is freed before the next case, so the cases do not pile up under the root.
    box->free_now();
  }
}

// The row is 100 tall and each child 30, so the spare 70 goes below, half on each side (y = 35),
// or all above (y = 70). None of them expands, so along the row they stay 20 wide and side by
// side.
TEST_F(LayoutTest, CrossAxisFlagsShrinkAndAlign) {
  auto* box = container<HBoxContainer>({0, 0, 300, 100});
  auto* top = block(box, {20, 30}, SIZE_FILL, SIZE_SHRINK_BEGIN);
  auto* mid = block(box, {20, 30}, SIZE_FILL, SIZE_SHRINK_CENTER);
  auto* end = block(box, {20, 30}, SIZE_FILL, SIZE_SHRINK_END);
  box->set_separation(0);
  Control::flush_layout();
  EXPECT_EQ(top->get_rect(), Rect2(0, 0, 20, 30));
  EXPECT_EQ(mid->get_rect(), Rect2(20, 35, 20, 30));
  EXPECT_EQ(end->get_rect(), Rect2(40, 70, 20, 30));
}

TEST_F(LayoutTest, HiddenChildrenTakeNoRoomAndBoxMinimumSumsChildren) {
  auto* box = container<HBoxContainer>({0, 0, 10, 10});
  box->set_separation(4);
  block(box, {30, 10});
  auto* hidden = block(box, {500, 10});
  block(box, {20, 40});
  hidden->hide();
  Control::flush_layout();
  // A hidden child drops its separation as well as its width: 30 + 4 + 20 = 54. Shown again, it
  // makes 30 + 500 + 20 plus two gaps of 4, which is 558. The height is that of the tallest
  // visible child.
  EXPECT_EQ(box->get_combined_minimum_size(), Vec2(54, 40));
  EXPECT_EQ(box->size(), Vec2(54, 40)) << "a control is never smaller than its minimum";
  hidden->show();
  Control::flush_layout();
  EXPECT_EQ(box->get_combined_minimum_size(), Vec2(558, 40));
}

TEST_F(LayoutTest, GridColumnsSeparationsAndExpandingColumn) {
  auto* grid = container<GridContainer>({0, 0, 400, 200});
  grid->set_columns(3);
  grid->set_h_separation(10);
  grid->set_v_separation(5);
  std::vector<Control*> k;
  k.push_back(block(grid, {50, 20}));
  k.push_back(block(grid, {30, 40}, SIZE_EXPAND_FILL));  // column 1 expands
  k.push_back(block(grid, {60, 10}));
  k.push_back(block(grid, {70, 10}));
  k.push_back(block(grid, {10, 10}));
  Control::flush_layout();
  // Columns: 70, free, 60 wide; rows: 40, 10 tall.
  double c1 = 400 - 70 - 60 - 20;
  // A column is as wide as its widest cell, so the 50 wide first child is stretched to the 70 of
  // the child below it. The middle column takes what is left, c1 = 250. No row expands, so the
  // rows use 55 of the 200 height.
  EXPECT_EQ(k[0]->get_rect(), Rect2(0, 0, 70, 40));
  EXPECT_EQ(k[1]->get_rect(), Rect2(80, 0, c1, 40));
  EXPECT_EQ(k[2]->get_rect(), Rect2(90 + c1, 0, 60, 40));
  EXPECT_EQ(k[3]->get_rect(), Rect2(0, 45, 70, 10));
  EXPECT_EQ(k[4]->get_rect(), Rect2(80, 45, c1, 10));
  // The minimum counts the expanding column at its children's 30, not at the 250 it was given.
  EXPECT_EQ(grid->get_combined_minimum_size(), Vec2(70 + 30 + 60 + 20, 55));

  // Columns change at run time: two columns now.
  grid->set_columns(2);
  Control::flush_layout();
  EXPECT_EQ(k[2]->get_rect().position, Vec2(0, 45)) << "the third child starts the second row";
  // Five children in two columns make three rows, 40, 10 and 10 tall.
  EXPECT_EQ(k[4]->get_rect().position.y, 40 + 5 + 10 + 5);
}

TEST_F(LayoutTest, MarginCenterAndPanelContainers) {
  auto* m = container<MarginContainer>({0, 0, 200, 100});
  // The order is left, top, right, bottom. The negative bottom margin lets the child reach 5 past
  // the container: 100 - 20 + 5 = 85 tall. It also lowers the minimum height, 5 + 20 - 5 = 20.
  m->set_margins(10, 20, 30, -5);
  auto* in_m = block(m, {5, 5});
  auto* c = container<CenterContainer>({0, 0, 200, 100});
  auto* in_c = block(c, {50, 30});
  auto* p = container<PanelContainer>({0, 0, 200, 100});
  auto box = std::make_shared<StyleBoxFlat>();
  box->set_content_margin(SIDE_LEFT, 12);
  box->set_content_margin(SIDE_TOP, 4);
  box->set_content_margin(SIDE_RIGHT, -16);  // content hangs over the right edge
  box->set_content_margin(SIDE_BOTTOM, 8);
  p->add_theme_stylebox_override("panel", box);
  auto* in_p = block(p, {40, 10});
  Control::flush_layout();
  EXPECT_EQ(in_m->get_rect(), Rect2(10, 20, 160, 85));
  EXPECT_EQ(m->get_combined_minimum_size(), Vec2(45, 20));
  EXPECT_EQ(in_c->get_rect(), Rect2(75, 35, 50, 30));
  // The right margin of -16 widens the child: 200 - 12 + 16 = 204. The minimum width shrinks by
  // the same rule, 40 + 12 - 16 = 36.
  EXPECT_EQ(in_p->get_rect(), Rect2(12, 4, 204, 88));
  EXPECT_EQ(p->get_combined_minimum_size(), Vec2(36, 22));
}

TEST_F(LayoutTest, AnchorsPresetsAndCanvasResize) {
  auto* full = tree->root()->add<Control>();
  full->set_anchors_and_offsets_preset(PRESET_FULL_RECT);
  auto* bottom = full->add<Control>();
  bottom->set_custom_minimum_size({0, 120});
  bottom->set_anchors_and_offsets_preset(PRESET_BOTTOM_WIDE);
  auto* centre = full->add<Control>();
  centre->set_anchors_and_offsets_preset(PRESET_CENTER);
  Control::flush_layout();
  EXPECT_EQ(full->get_rect(), Rect2(0, 0, 1080, 1920));
  EXPECT_EQ(bottom->get_rect(), Rect2(0, 1800, 1080, 120));
  EXPECT_EQ(centre->get_rect(), Rect2(540, 960, 0, 0));
  // A centred control that grows stays centred; one anchored to the bottom grows upwards.
  centre->set_custom_minimum_size({200, 100});
  bottom->set_custom_minimum_size({0, 200});
  Control::flush_layout();
  // The centre point stays at (540, 960) and half the new size is taken off each way: 540 - 100 =
  // 440 and 960 - 50 = 910. The bottom control keeps its lower edge at 1920, so its top moves to
  // 1720.
  EXPECT_EQ(centre->get_rect(), Rect2(440, 910, 200, 100));
  EXPECT_EQ(bottom->get_rect(), Rect2(0, 1720, 1080, 200));
  // The canvas changes size: everything anchored follows.
  tree->set_canvas_size({1080, 2340});
  // There is no flush between the canvas change and these reads; the new rectangles must already
  // be there when asked for.
  EXPECT_EQ(full->size(), Vec2(1080, 2340));
  EXPECT_EQ(bottom->get_rect(), Rect2(0, 2140, 1080, 200));
  EXPECT_EQ(centre->get_rect(), Rect2(440, 1120, 200, 100));
}

TEST_F(LayoutTest, ChangesAreBatchedIntoOneSortPerFlush) {
  auto* box = container<VBoxContainer>({0, 0, 300, 600});
  int sorts = 0;
  box->sort_children.connect([&] { ++sorts; });
  Control::flush_layout();
  // The first flush places the new container, so the count starts again from zero after it.
  sorts = 0;
  for (int i = 0; i < 50; ++i) block(box, {10, 10});
  box->set_separation(2);
  box->set_size({320, 600});
  EXPECT_EQ(sorts, 0) << "nothing is placed before the flush";
  tree->iteration(1.0 / 60);  // pre_draw flushes
  EXPECT_EQ(sorts, 1);
  EXPECT_EQ(box->child(49)->is_inside_tree(), true);
  // Each block takes 10 plus a separation of 2, so the last one starts at 49 * 12 = 588. Its width
  // of 320 shows that the single sort saw the resize as well as the added children.
  EXPECT_EQ(static_cast<Control*>(box->child(49))->get_rect(), Rect2(0, 49 * 12, 320, 10));
  tree->iteration(1.0 / 60);
  EXPECT_EQ(sorts, 1) << "a quiet frame sorts nothing";
}

TEST_F(LayoutTest, NestedMinimumSizesPropagate) {
  auto* outer = container<VBoxContainer>({0, 0, 10, 10});
  auto* inner = outer->add<HBoxContainer>();
  inner->set_separation(0);
  auto* leaf = block(inner, {40, 40});
  Control::flush_layout();
  EXPECT_EQ(outer->size(), Vec2(40, 40));
  // The leaf gets wider but lower, so the change has to climb through both boxes in one flush, and
  // the outer height must come back down from 40 to 25. The outer box asks for only 10x10, so its
  // minimum decides its size in both directions.
  leaf->set_custom_minimum_size({90, 25});
  Control::flush_layout();
  EXPECT_EQ(outer->size(), Vec2(90, 25)) << "follows the minimum while its offsets ask for less";
  EXPECT_EQ(outer->get_combined_minimum_size(), Vec2(90, 25));
}

TEST_F(LayoutTest, ScrollListSizesContentAndClampsOffset) {
  auto* sc = container<ScrollContainer>({0, 0, 300, 200});
  sc->get_v_scroll_bar()->set_custom_minimum_size({26, 0});
  auto* list = sc->add<VBoxContainer>();
  list->set_separation(0);
  for (int i = 0; i < 10; ++i) block(list, {0, 50});
  Control::flush_layout();
  EXPECT_TRUE(sc->bar_visible());
  // The bar takes its 26 off the 300 width. Ten rows of 50 make 500, and 500 - 200 in view leaves
  // 300 to scroll. Offsets outside 0 to 300 are clamped to the nearer end.
  EXPECT_EQ(list->get_rect(), Rect2(0, 0, 274, 500)) << "content beside the bar";
  EXPECT_EQ(sc->max_v_scroll(), 300);
  sc->set_v_scroll(1000);
  EXPECT_EQ(sc->scroll_vertical(), 300);
  EXPECT_EQ(list->position().y, -300);
  sc->set_v_scroll(-5);
  EXPECT_EQ(sc->scroll_vertical(), 0);
  // Content that fits: no bar, full width, no scrolling.
  for (int i = 0; i < 7; ++i) list->child(0)->free_now();
  // Three rows are left, 150 tall in a view of 200.
  Control::flush_layout();
  EXPECT_FALSE(sc->bar_visible());
  EXPECT_EQ(list->size().x, 300);
  EXPECT_EQ(sc->max_v_scroll(), 0);
}

TEST_F(LayoutTest, TweenableControlProperties) {
  auto* c = tree->root()->add<Control>();
  c->set_rect({10, 20, 100, 50});
  double v[4];
  int n = 0;
  // The call fills v and sets n to the number of components, two for a position; the array has
  // room for four.
  ASSERT_TRUE(c->get_tween_value("position", v, n));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(v[1], 20);
  double to[4] = {0.5, 0, 0, 0};
  // A name with ":y" addresses one component: the value is read from to[0], and x keeps its 1.
  EXPECT_TRUE(c->set_tween_value("scale:y", to, 1));
  EXPECT_EQ(c->scale(), Vec2(1, 0.5));
  double sz[4] = {120, 60, 0, 0};
  EXPECT_TRUE(c->set_tween_value("size", sz, 2));
  EXPECT_EQ(c->size(), Vec2(120, 60));
  // An unknown name is reported by the return value.
  EXPECT_FALSE(c->get_tween_value("no_such_property", v, n));
}
