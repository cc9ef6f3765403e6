// Tweens that move controls: a control's offsets follow its parent's kind (a plain node, a
// control, a container), and the engine's kind bits answer as a dynamic_cast would.
#include <gtest/gtest.h>

#include "engine/BoxContainer.h"
#include "engine/Container.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"

using namespace eng;

TEST(TweenControl, KindBitsAnswerAsACastWould) {
  Node plain("N");
  Node2D sprite("S");
  Control control("C");
  Label label("L");
  Container container("K");
  VBoxContainer box("B");
  for (Node* n :
       std::initializer_list<Node*>{&plain, &sprite, &control, &label, &container, &box}) {
    SCOPED_TRACE(n->name());
    EXPECT_EQ(node_cast<Control>(n), dynamic_cast<Control*>(n));
    EXPECT_EQ(node_cast<Container>(n), dynamic_cast<Container*>(n));
    EXPECT_EQ(node_cast<CanvasItem>(n), dynamic_cast<CanvasItem*>(n));
  }
}

TEST(TweenControl, PositionTweenSetsOffsetsForEveryKindOfParent) {
  enum class Parent { Plain, Control, Container };
  struct Case {
    Parent parent;
    double offset_left;     // px, from the parent's anchor size when the tween ends
    double x_after_resize;  // px, once the parent grows from 400 to 600 px wide
  };
  // Centre anchors: the offsets count from the middle of the parent's anchor size (the canvas,
  // 1080 px wide, under a plain node). A container places its children itself, so its growth
  // moves none of them.
  const Case cases[] = {
      {Parent::Plain, 120 - 540, 120},
      {Parent::Control, 120 - 200, 300 - 80},
      {Parent::Container, 120 - 200, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.parent));
    SceneTree tree;
    Node* parent = nullptr;
    Control* parent_control = nullptr;
    if (c.parent == Parent::Plain) {
      parent = tree.root()->add<Node2D>("P");
    } else {
      parent_control = c.parent == Parent::Control ? tree.root()->add<Control>("P")
                                                   : tree.root()->add<Container>("P");
      parent_control->set_size({400, 300});
      parent = parent_control;
    }
    auto* child = parent->add<Control>("C");
    child->set_size({50, 20});
    child->set_position({10, 10});
    for (Side s : {SIDE_LEFT, SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM}) child->set_anchor(s, 0.5);
    tree.iteration(1.0 / 60);

    auto tw = tree.create_tween(child);
    tw->tween_property(child, "position", Vec2{120, 40}, 0.1);
    tw->parallel().tween_property(child, "scale", Vec2{2, 2}, 0.1);
    for (int i = 0; i < 10; ++i) tree.iteration(1.0 / 60);
    EXPECT_FALSE(tw->is_valid());
    EXPECT_EQ(child->position(), (Vec2{120, 40}));
    EXPECT_EQ(child->scale(), (Vec2{2, 2}));
    // Anchoring re-derives the edges through the parent's size: a rounding off, no more.
    constexpr double EPS = 1e-9;
    EXPECT_NEAR(child->size().x, 50, EPS);
    EXPECT_NEAR(child->offset(SIDE_LEFT), c.offset_left, EPS);
    EXPECT_NEAR(child->offset(SIDE_RIGHT), c.offset_left + 50, EPS);

    if (parent_control) {
      parent_control->set_size({600, 300});
      tree.iteration(1.0 / 60);
    }
    EXPECT_NEAR(child->position().x, c.x_after_resize, EPS);
    EXPECT_NEAR(child->size().x, 50, EPS);
  }
}
