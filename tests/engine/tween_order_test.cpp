// Tween steps: which tweeners play together, in what order, and when the tween is over.
#include <gtest/gtest.h>

#include <string>

#include "engine/CanvasItem.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"

using namespace eng;

TEST(TweenOrder, StepsParallelRunsAndChainsFireInOrder) {
  SceneTree tree;
  auto* n = tree.root()->add<Node2D>("N");
  std::string log;
  auto mark = [&log](char c) { return [&log, c] { log += c; }; };
  auto tw = tree.create_tween(n);
  tw->tween_callback(mark('a'));
  tw->tween_interval(0.1);
  tw->parallel().tween_callback(mark('b'));  // joins the interval's step
  tw->tween_callback(mark('c'));             // after the 0.1 s step
  tw->set_parallel(true);
  tw->tween_property(n, "position:x", 30.0, 0.2);
  tw->tween_callback(mark('d'));  // together with the move
  tw->chain().tween_callback(mark('e'));
  tw->finished.connect(mark('f'));
  tw->loop_finished.connect([&log](int loop) { log += std::to_string(loop); });

  tree.iteration(1.0 / 60);
  EXPECT_EQ(log, "ab");
  for (int i = 0; i < 6; ++i) tree.iteration(1.0 / 60);  // 0.117 s: the second step is over
  EXPECT_EQ(log, "abcd");
  EXPECT_GT(n->position().x, 0.0);
  EXPECT_LT(n->position().x, 30.0);
  for (int i = 0; i < 12; ++i) tree.iteration(1.0 / 60);  // 0.317 s: the move is over
  EXPECT_EQ(log, "abcde1f");
  EXPECT_DOUBLE_EQ(n->position().x, 30.0);
  EXPECT_FALSE(tw->is_valid());
  tree.iteration(1.0 / 60);
  EXPECT_EQ(tree.tween_count(), 0u);
}

TEST(TweenOrder, CallbackMayExtendItsOwnTween) {
  SceneTree tree;
  auto* n = tree.root()->add<Node2D>("N");
  std::string log;
  auto tw = tree.create_tween(n);
  Tween* raw = tw.get();
  tw->tween_callback([&log, raw, n] {
    log += "a";
    raw->tween_property(n, "position:y", 10.0, 0.05);
    raw->tween_callback([&log] { log += "b"; });
  });
  tw->finished.connect([&log] { log += "f"; });
  for (int i = 0; i < 10; ++i) tree.iteration(1.0 / 60);
  EXPECT_EQ(log, "abf");
  EXPECT_DOUBLE_EQ(n->position().y, 10.0);
}

TEST(TweenOrder, LongChainsKeepTheirOrderAndTheirReferences) {
  // More tweeners than a tween keeps inside itself: a reference taken early still reaches its
  // tweener after many more were added, and every step plays in turn.
  for (int steps : {1, 3, 4, 11, 12, 30}) {
    SceneTree tree;
    auto* n = tree.root()->add<Node2D>("N");
    std::string log;
    auto tw = tree.create_tween(n);
    Tweener& first = tw->tween_property(n, "position:x", 10.0, 0.05);
    for (int i = 1; i < steps; ++i)
      tw->tween_callback([&log, i] { log += static_cast<char>('a' + i % 26); });
    first.delay(0.05);  // set after everything else was added
    tree.iteration(1.0 / 60);
    EXPECT_DOUBLE_EQ(n->position().x, 0.0) << steps;  // still in its delay
    for (int i = 0; i < 12; ++i) tree.iteration(1.0 / 60);
    std::string want;
    for (int i = 1; i < steps; ++i) want += static_cast<char>('a' + i % 26);
    EXPECT_EQ(log, want) << steps;
    EXPECT_DOUBLE_EQ(n->position().x, 10.0) << steps;
    EXPECT_FALSE(tw->is_valid()) << steps;
  }
}

TEST(TweenOrder, TweensMadeAndKilledDuringThePass) {
  // A tween's callback makes a tween (it starts next frame) and kills a later tween of the
  // same pass (it never steps again); the tree's list changes while it is being stepped.
  SceneTree tree;
  auto* n = tree.root()->add<Node2D>("N");
  std::string log;
  std::shared_ptr<Tween> late;
  auto maker = tree.create_tween(n);
  maker->tween_callback([&] {
    log += "m";
    late->kill();
    auto made = tree.create_tween(n);
    made->tween_callback([&log] { log += "n"; });
    for (int i = 0; i < 8; ++i) tree.create_tween(n)->tween_interval(0.01);
  });
  late = tree.create_tween(n);
  late->tween_callback([&log] { log += "L"; });
  tree.iteration(1.0 / 60);
  EXPECT_EQ(log, "m");
  tree.iteration(1.0 / 60);
  EXPECT_EQ(log, "mn");
  tree.iteration(1.0 / 60);
  EXPECT_EQ(tree.tween_count(), 0u);
}

TEST(TweenOrder, CallbackMayJoinTheStepThatIsPlaying) {
  // A callback in the last step adds a move that plays together with it; the second loop then
  // plays the whole step, move included, again from its start.
  SceneTree tree;
  auto* n = tree.root()->add<Node2D>("N");
  std::string log;
  auto tw = tree.create_tween(n);
  Tween* raw = tw.get();
  tw->tween_interval(0.05);
  tw->parallel().tween_callback([&log, raw, n] {
    log += "a";
    if (log.size() == 1) raw->parallel().tween_property(n, "position:x", 12.0, 0.1).relative();
  });
  tw->set_loops(2);
  tree.iteration(1.0 / 60);
  EXPECT_EQ(log, "a");
  EXPECT_NEAR(n->position().x, 2.0, 1e-9);  // the joined move played this frame already
  for (int i = 0; i < 5; ++i) tree.iteration(1.0 / 60);
  EXPECT_DOUBLE_EQ(n->position().x, 12.0);  // 0.1 s: the move and so the step are over
  EXPECT_EQ(tw->loops_done(), 1);
  for (int i = 0; i < 6; ++i) tree.iteration(1.0 / 60);
  EXPECT_EQ(log, "aa");
  EXPECT_DOUBLE_EQ(n->position().x, 24.0);  // relative again in the second loop
  EXPECT_FALSE(tw->is_valid());
}
