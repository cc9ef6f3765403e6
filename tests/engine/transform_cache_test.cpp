// Kept global transforms: every change above or at an item shows in its global transform.
#include <gtest/gtest.h>

#include <functional>

#include "engine/CanvasItem.h"
#include "engine/Control.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"

using namespace eng;

namespace {

// The global transform made from scratch, without any kept value.
Transform2D fresh_global(const CanvasItem* ci) {
  // Climbs to the top first and composes on the way back down. A plain Node parent is no
  // CanvasItem, so the climb stops there and the canvas layer's transform becomes the base:
  // UnderPlain must ignore the panel's moves.
  Transform2D base;
  if (auto* pc = dynamic_cast<const CanvasItem*>(ci->parent()))
    base = fresh_global(pc);
  else if (const CanvasLayer* cl = canvas_layer_of(ci))
    base = cl->transform();
  // The item does the composing, so an option such as ignoring the parent's rotation counts here
  // too without its maths being repeated.
  return ci->compose_with_parent(base, ci->local_transform());
}

// Also takes matrix entries two at a time, packed as a Vec2. The tolerance is absolute and leaves
// room for rounding only.
void expect_near(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}

}  // namespace

TEST(TransformCache, FollowsEveryChangeAboveTheItem) {
  SceneTree tree;
  auto* layer = tree.root()->add<CanvasLayer>(2, "Layer");
  auto* panel = layer->add<Control>("Panel");
  auto* plain = panel->add<Node>("Plain");  // breaks the chain: what is below follows the layer
  auto* under_plain = plain->add<Node2D>("UnderPlain");
  auto* arm = panel->add<Node2D>("Arm");
  auto* hand = arm->add<Node2D>("Hand");
  auto* other = tree.root()->add<Node2D>("Other");
  hand->set_position({10, 0});
  under_plain->set_position({3, 4});

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes pile up and none is undone, so their order matters: "other moves" reaches the hand
  // only because the entry before it put the hand under Other.
  const Change changes[] = {
      {"arm moves",
       [&] {
         arm->set_position({100, 50});
       }},
      {"arm turns", [&] { arm->set_rotation(PI / 2); }},
      {"arm scales",
       [&] {
         arm->set_scale({2, 3});
       }},
      {"hand moves",
       [&] {
         hand->set_position({5, 7});
       }},
      {"panel moves",
       [&] {
         panel->set_position({40, 60});
       }},
      {"panel turns", [&] { panel->set_rotation(0.3); }},
      {"panel scales",
       [&] {
         panel->set_scale({0.5, 0.5});
       }},
      {"panel pivot",
       [&] {
         panel->set_pivot_offset({8, 8});
       }},
      {"layer offset",
       [&] {
         layer->set_offset({-20, 30});
       }},
      {"layer scale",
       [&] {
         layer->set_scale({1.5, 1.5});
       }},
      {"hand keeps upright", [&] { hand->set_ignore_parent_rotation(true); }},
      {"hand global position",
       [&] {
         hand->set_global_position({333, 444});
       }},
      {"hand reparented", [&] { hand->reparent(other); }},
      {"other moves",
       [&] {
         other->set_position({-7, 9});
       }},
      {"hand back under arm", [&] { hand->reparent(arm); }},
      {"plain moved to root", [&] { plain->reparent(tree.root()); }},
      {"arm tweened",
       [&] {
         // Here the tween writes the properties during the frame, a different route from the
         // direct setter calls above.
         auto tw = tree.create_tween(arm);
         tw->tween_property(arm, "position", Vec2{7, 8}, 0.0);
         tw->tween_property(arm, "rotation", 1.0, 0.0);
         tree.iteration(1.0 / 60);
       }},
      {"panel tweened",
       [&] {
         auto tw = tree.create_tween(panel);
         tw->tween_property(panel, "scale", Vec2{2, 2}, 0.0);
         tree.iteration(1.0 / 60);
       }},
  };
  // Each item is checked after each change, including those the change should leave alone.
  const CanvasItem* items[] = {panel, arm, hand, under_plain, other};
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    // Without this read there might be no kept value to go stale, and a missed invalidation would
    // pass unseen.
    for (const CanvasItem* ci : items) ci->global_transform();  // keep every value first
    c.apply();
    for (const CanvasItem* ci : items) {
      SCOPED_TRACE(ci->name());
      const Transform2D got = ci->global_transform(), want = fresh_global(ci);
      expect_near(got.origin(), want.origin());
      expect_near({got.a, got.b}, {want.a, want.b});
      expect_near({got.c, got.d}, {want.c, want.d});
    }
  }
  // set_global_position lands exactly where it was asked, under a moved and turned parent.
  arm->set_position({12, 34});
  arm->set_rotation(0.7);
  // Compared with the requested point and not with fresh_global, so this checks that the parents'
  // transforms are undone correctly when the local position is worked out.
  hand->set_global_position({500, 600});
  expect_near(hand->global_position(), {500, 600});
}
