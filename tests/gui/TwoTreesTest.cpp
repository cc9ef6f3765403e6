// Two scene trees in one process keep their own input and layout: a press, focus or drag in
// one never reaches the other, each frame lays out only its own tree, and a theme change
// reaches the controls of both.
#include <gtest/gtest.h>

#include <array>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/GuiInput.h"
#include "engine/Label.h"
#include "engine/LayoutQueue.h"
#include "engine/LineEdit.h"
#include "engine/SceneTree.h"
#include "engine/Theme.h"

using namespace eng;

namespace {

// The same small screen in each tree: a button, a text field, a draggable card, a column.
struct OneTree {
  std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
  Button* button = nullptr;
  LineEdit* field = nullptr;
  Control* card = nullptr;
  VBoxContainer* column = nullptr;
  Label* label = nullptr;
  int pressed = 0;
  int keyboard_asks = 0;

  OneTree() {
    tree->set_canvas_size({1080, 1920});
    button = tree->root()->add<Button>("B", "Go");
    button->set_rect({0, 0, 100, 100});
    button->pressed.connect([this] { ++pressed; });
    field = tree->root()->add<LineEdit>("Field");
    field->set_rect({0, 200, 300, 60});
    card = tree->root()->add<Control>("Card");
    card->set_rect({0, 400, 100, 100});
    card->drag_data_fn = [](Vec2) -> std::any { return std::string("card"); };
    column = tree->root()->add<VBoxContainer>("Column");
    column->set_position({500, 0});
    label = column->add<Label>("L", "Hello there");
    tree->gui().text_input_hook = [this](bool on) { keyboard_asks += on ? 1 : 0; };
    tree->iteration(1.0 / 60);
  }
  void send(InputType t, Vec2 p) {
    InputEvent ev;
    ev.type = t;
    ev.position = p;
    ev.pressed = t != InputType::PointerUp;
    tree->deliver_input(ev);
  }
};

class TwoTreesTest : public ::testing::Test {
 protected:
  void SetUp() override { Theme::reset_default_theme(); }
  void TearDown() override { Theme::reset_default_theme(); }
};

}  // namespace

TEST_F(TwoTreesTest, PressFocusAndDragStayInTheirTree) {
  OneTree a, b;
  // A press in A is held by A's button; B has no press and still takes its own.
  a.send(InputType::PointerDown, {50, 50});
  EXPECT_EQ(a.tree->gui().capture(), a.button);
  EXPECT_TRUE(a.button->is_pressing());
  EXPECT_EQ(b.tree->gui().capture(), nullptr);
  EXPECT_FALSE(b.button->is_pressing());
  b.send(InputType::PointerDown, {50, 50});
  b.send(InputType::PointerUp, {50, 50});
  EXPECT_EQ(b.pressed, 1);
  EXPECT_EQ(a.tree->gui().capture(), a.button) << "B's release ends nothing in A";
  a.send(InputType::PointerUp, {50, 50});
  EXPECT_EQ(a.pressed, 1);

  // Focus: each tree has its own focused control and its own keyboard hook.
  a.field->grab_focus();
  EXPECT_TRUE(a.field->has_focus());
  EXPECT_EQ(b.tree->gui().focused(), nullptr);
  EXPECT_EQ(a.keyboard_asks, 1);
  EXPECT_EQ(b.keyboard_asks, 0);
  b.field->grab_focus();
  EXPECT_TRUE(a.field->has_focus()) << "focusing B's field leaves A's focus alone";
  EXPECT_EQ(b.keyboard_asks, 1);

  // A drag running in A is not a drag in B.
  a.send(InputType::PointerDown, {20, 450});
  a.send(InputType::PointerMove, {60, 450});
  EXPECT_TRUE(a.tree->gui().dragging());
  EXPECT_TRUE(a.card->is_dragging());
  EXPECT_FALSE(b.tree->gui().dragging());
  EXPECT_FALSE(b.card->is_dragging());
  a.send(InputType::PointerUp, {60, 450});
  EXPECT_FALSE(a.tree->gui().dragging());
}

TEST_F(TwoTreesTest, EachFrameLaysOutOnlyItsOwnTree) {
  OneTree a, b;
  auto* extra = a.column->add<Label>("Extra", "One more line");
  ASSERT_GT(Control::pending_layout_count(a.tree.get()), 0u);
  EXPECT_EQ(Control::pending_layout_count(b.tree.get()), 0u);
  b.tree->iteration(1.0 / 60);
  EXPECT_GT(Control::pending_layout_count(a.tree.get()), 0u) << "B's frame leaves A's work";
  EXPECT_EQ(extra->position().y, 0) << "not placed yet";
  a.tree->iteration(1.0 / 60);
  EXPECT_EQ(Control::pending_layout_count(a.tree.get()), 0u);
  EXPECT_GT(extra->position().y, 0) << "A's own frame placed it under the first label";

  // A control built outside any tree brings its owed layout to the tree it joins.
  auto loose = std::make_unique<VBoxContainer>("Loose");
  loose->add<Label>("L", "Loose");
  EXPECT_EQ(Control::pending_layout_count(b.tree.get()), 0u);
  auto* joined = static_cast<VBoxContainer*>(b.tree->root()->add_child(std::move(loose)));
  EXPECT_GT(Control::pending_layout_count(b.tree.get()), 0u);
  EXPECT_EQ(Control::pending_layout_count(a.tree.get()), 0u);
  b.tree->iteration(1.0 / 60);
  EXPECT_GT(joined->size().y, 0);
}

TEST_F(TwoTreesTest, AThemeChangeReachesBothTrees) {
  OneTree a, b;
  const std::array<double, 2> before = {a.column->size().y, b.column->size().y};
  Theme::default_theme()->set_font_size("font_size", "Label", 48);
  a.tree->iteration(1.0 / 60);
  b.tree->iteration(1.0 / 60);
  EXPECT_EQ(a.label->font_size(), 48);
  EXPECT_EQ(b.label->font_size(), 48);
  EXPECT_GT(a.column->size().y, before[0]) << "A re-measured";
  EXPECT_GT(b.column->size().y, before[1]) << "B re-measured, though A's frame ran first";
}

TEST_F(TwoTreesTest, AQueuedFreeBelongsToTheNodesOwnTree) {
  OneTree a, b;  // b is the newer tree
  auto* parent = a.tree->root()->add<Node>("Parent");
  parent->add<Node>("Child")->queue_free();
  b.tree->iteration(1.0 / 60);
  EXPECT_EQ(parent->child_count(), 1) << "the other tree's frame frees nothing of this one";
  a.tree->iteration(1.0 / 60);
  EXPECT_EQ(parent->child_count(), 0);

  // A queued node freed early with its parent leaves its own tree's queue, so that tree's next
  // frame never touches it.
  auto* doomed = a.tree->root()->add<Node>("Doomed");
  doomed->add<Node>("Queued")->queue_free();
  doomed->free_now();
  a.tree->iteration(1.0 / 60);
  b.tree->iteration(1.0 / 60);
  EXPECT_EQ(a.tree->root()->find_child("Doomed"), nullptr);
}

TEST_F(TwoTreesTest, QueuedLayoutFollowsAControlIntoAnotherTree) {
  OneTree a, b;
  int sorts = 0;
  a.column->sort_children.connect([&] { ++sorts; });
  // Queued in A (several times: it is still one entry), then moved to B before A's frame.
  a.label->set_text("A longer line than before");
  a.label->set_text("A longer line than before, twice");
  a.column->queue_sort();
  const size_t queued = Control::pending_layout_count(a.tree.get());
  a.column->queue_sort();
  EXPECT_EQ(Control::pending_layout_count(a.tree.get()), queued);
  a.column->reparent(b.tree->root());
  a.tree->iteration(1.0 / 60);  // A's flush hands the moved column's work to B
  b.tree->iteration(1.0 / 60);
  EXPECT_EQ(Control::pending_layout_count(a.tree.get()), 0u);
  EXPECT_EQ(Control::pending_layout_count(b.tree.get()), 0u);
  EXPECT_EQ(sorts, 1) << "sorted once, in B";
  EXPECT_EQ(a.column->size(), a.column->get_combined_minimum_size());
  EXPECT_EQ(a.label->size().x, a.label->get_combined_minimum_size().x);
}
