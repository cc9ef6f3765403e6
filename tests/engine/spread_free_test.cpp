// A big subtree freed over several frames: it leaves the tree and its handles die at once, its
// nodes are deleted a few a frame, each before its children.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/HeapRelease.h"
#include "engine/SceneTree.h"

using namespace eng;

namespace {

// Writes its name into a shared log when it leaves the tree and when it is deleted.
struct Marked : Node {
  Marked(std::string n, std::vector<std::string>* log) : Node(std::move(n)), log_(log) {}
  ~Marked() override { log_->push_back("delete " + name()); }
  void _exit_tree() override { log_->push_back("exit " + name()); }
  std::vector<std::string>* log_;
};

size_t count_of(const std::vector<std::string>& log, const std::string& prefix) {
  size_t n = 0;
  for (const std::string& l : log) n += l.rfind(prefix, 0) == 0;
  return n;
}

// A screen of `rows` rows of `cells` cells each: 1 + rows * (1 + cells) nodes.
Marked* add_screen(SceneTree& tree, std::vector<std::string>* log, int rows, int cells) {
  auto* s = tree.root()->add<Marked>("Screen", log);
  for (int r = 0; r < rows; ++r) {
    auto* row = s->add<Marked>("Row" + std::to_string(r), log);
    for (int c = 0; c < cells; ++c) row->add<Marked>("Cell" + std::to_string(c), log);
  }
  return s;
}

}  // namespace

TEST(SpreadFree, LeavesAtOnceThenDeletesAFewAFrameParentsFirst) {
  SceneTree tree;
  std::vector<std::string> log;
  const size_t before = tree.node_count();
  Marked* screen = add_screen(tree, &log, 3, 200);
  const size_t total = 1 + 3 * 201;
  NodeRef screen_ref(screen), cell_ref(screen->get_node("Row1/Cell7"));
  // Something the screen owns was already queued the ordinary way this frame.
  screen->get_node("Row2/Cell3")->queue_free();
  // A signal bound to one of its nodes, and a timer holding a handle to another.
  Signal<> ping;
  int pinged = 0, timer_found = 0;
  ping.connect([&] { ++pinged; }, screen->get_node("Row0/Cell0"));
  tree.create_timer(0.0, [&] { timer_found += cell_ref.valid(); });

  tree.queue_free_spread(screen);
  EXPECT_FALSE(screen_ref.valid());
  EXPECT_FALSE(cell_ref.valid());
  ping.emit();
  EXPECT_EQ(pinged, 0);

  tree.iteration(1.0 / 60.0);
  EXPECT_EQ(timer_found, 0);
  EXPECT_EQ(tree.node_count(), before);      // the whole subtree left the tree
  EXPECT_EQ(count_of(log, "exit "), total);  // every exit handler ran this frame
  EXPECT_LE(count_of(log, "delete "), SceneTree::BURY_NODES_PER_FRAME);
  EXPECT_GT(tree.nodes_to_bury(), 0u);
  int frames = 1;
  while (tree.nodes_to_bury() > 0 && frames < 100) {
    const size_t deleted = count_of(log, "delete ");
    tree.iteration(1.0 / 60.0);
    EXPECT_LE(count_of(log, "delete ") - deleted, SceneTree::BURY_NODES_PER_FRAME);
    ++frames;
  }
  EXPECT_EQ(count_of(log, "delete "), total);
  EXPECT_GT(frames, 1);
  // Parents first, children last to first, as one delete of the subtree goes.
  std::vector<std::string> deletes;
  for (const std::string& l : log)
    if (l.rfind("delete ", 0) == 0) deletes.push_back(l);
  EXPECT_EQ(deletes.front(), "delete Screen");
  EXPECT_EQ(deletes.at(1), "delete Row2");
  EXPECT_EQ(deletes.at(2), "delete Cell199");
  ping.emit();
  EXPECT_EQ(pinged, 0);
}

TEST(SpreadFree, ATreeTornDownWhileNodesWaitDeletesThemAll) {
  std::vector<std::string> log;
  {
    SceneTree tree;
    tree.queue_free_spread(add_screen(tree, &log, 4, 100));
    tree.iteration(1.0 / 60.0);
    ASSERT_GT(tree.nodes_to_bury(), 0u);
  }
  EXPECT_EQ(count_of(log, "delete "), 1u + 4u * 101u);
}

TEST(SpreadFree, OnlyTheTreesOwnLiveNodesAreSpread) {
  SceneTree tree;
  std::vector<std::string> log;
  tree.queue_free_spread(nullptr);
  tree.queue_free_spread(tree.root());
  Marked* twice = add_screen(tree, &log, 1, 1);
  twice->queue_free();
  tree.queue_free_spread(twice);  // already queued: freed the ordinary way, at once
  tree.iteration(1.0 / 60.0);
  EXPECT_EQ(count_of(log, "delete "), 3u);
  EXPECT_EQ(tree.nodes_to_bury(), 0u);
  EXPECT_NE(tree.root(), nullptr);
}

TEST(SpreadFree, TheFrameThatDeletesTheLastNodeReleasesTheHeapOnce) {
  SceneTree tree;
  std::vector<std::string> log;
  add_screen(tree, &log, 1, 1)->queue_free();  // an ordinary free releases nothing
  tree.iteration(1.0 / 60.0);
  const int64_t before = heap_releases();
  tree.iteration(1.0 / 60.0);
  EXPECT_EQ(heap_releases(), before);

  tree.queue_free_spread(add_screen(tree, &log, 3, 200));
  int frames = 0;
  while (tree.nodes_to_bury() > 0 || frames == 0) {
    EXPECT_EQ(heap_releases(), before) << "frame " << frames;
    tree.iteration(1.0 / 60.0);
    ASSERT_LT(++frames, 100);
  }
  EXPECT_GT(frames, 1);
  EXPECT_EQ(heap_releases(), before + 1);
  tree.iteration(1.0 / 60.0);
  EXPECT_EQ(heap_releases(), before + 1);
}
