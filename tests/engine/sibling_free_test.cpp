// Freeing many siblings in one frame: whatever the order of the frees, and whatever was put
// before or moved among them, the rest keep their order and each node is deleted once.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneTree.h"

using namespace eng;

namespace {

// Counts its deletes by name; on leaving the tree it may free a sibling at once.
struct Counted : Node {
  Counted(std::string n, std::map<std::string, int>* deletes)
      : Node(std::move(n)), deletes_(deletes) {}
  ~Counted() override { ++(*deletes_)[name()]; }
  void _exit_tree() override {
    if (free_on_exit) std::exchange(free_on_exit, nullptr)->free_now();
  }
  std::map<std::string, int>* deletes_;
  // Queued too, so its handle is dead already: held raw, and alive until the flush reaches it.
  Node* free_on_exit = nullptr;
};

// A small fixed generator, so every platform frees the same nodes in the same order.
struct Lcg {
  uint64_t s;
  uint32_t next(uint32_t below) {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>((s >> 33) % below);
  }
};

std::vector<std::string> names_of(const Node* parent) {
  std::vector<std::string> out;
  for (const auto& c : parent->children()) out.push_back(c->name());
  return out;
}

}  // namespace

TEST(SiblingFree, ManySiblingsFreedInAnyOrderLeaveTheRestInOrder) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    std::map<std::string, int> deletes;  // outlives the tree, whose teardown deletes the rest
    SceneTree tree;
    Node* parent = tree.root()->add<Node>("P");
    for (int i = 0; i < 300; ++i) parent->add<Counted>("c" + std::to_string(i), &deletes);
    Lcg rng{seed};
    // Siblings put in front and moved about, so that kept places go stale both ways.
    for (int i = 0; i < 20; ++i) {
      auto child = std::make_unique<Counted>("f" + std::to_string(i), &deletes);
      parent->add_child(std::move(child), static_cast<int>(rng.next(parent->child_count())));
    }
    for (int i = 0; i < 20; ++i)
      parent->move_child(parent->child(static_cast<int>(rng.next(parent->child_count()))),
                         static_cast<int>(rng.next(parent->child_count())));

    std::vector<std::string> expect = names_of(parent);
    std::map<std::string, int> freed;
    for (int i = 0; i < 150; ++i) {
      Node* c = parent->child(static_cast<int>(rng.next(parent->child_count())));
      if (freed.count(c->name())) continue;
      freed[c->name()] = 1;
      std::erase(expect, c->name());
      // Most wait for the end of the frame; some go at once, and some queued ones go early.
      const uint32_t how = rng.next(10);
      if (how == 0) {
        c->free_now();
      } else {
        c->queue_free();
        if (how == 1) c->free_now();
      }
    }
    tree.iteration(1.0 / 60);

    EXPECT_EQ(names_of(parent), expect);
    for (int i = 0; i < parent->child_count(); ++i)
      EXPECT_EQ(parent->child(i)->index_in_parent(), i);
    for (const auto& [name, n] : freed) EXPECT_EQ(deletes[name], 1) << name;
    for (const std::string& name : expect) EXPECT_EQ(deletes.count(name), 0u) << name;
  }
}

TEST(SiblingFree, ExitHandlerFreesASiblingQueuedInTheSameFrame) {
  // The handler's node is queued first and frees the other (after it or before it) while it
  // leaves: both are deleted once, the rest stay in place.
  struct Case {
    int handler, target;
  };
  for (const Case c : {Case{1, 4}, Case{3, 0}}) {
    SCOPED_TRACE(c.handler);
    std::map<std::string, int> deletes;  // outlives the tree, whose teardown deletes the rest
    SceneTree tree;
    Node* parent = tree.root()->add<Node>("P");
    std::vector<Counted*> kids;
    for (int i = 0; i < 6; ++i)
      kids.push_back(parent->add<Counted>("k" + std::to_string(i), &deletes));
    kids[c.handler]->free_on_exit = kids[c.target];
    kids[c.handler]->queue_free();
    kids[c.target]->queue_free();
    std::vector<std::string> expect = names_of(parent);
    std::erase(expect, kids[c.handler]->name());
    std::erase(expect, kids[c.target]->name());
    tree.iteration(1.0 / 60);
    EXPECT_EQ(names_of(parent), expect);
    EXPECT_EQ(deletes["k" + std::to_string(c.handler)], 1);
    EXPECT_EQ(deletes["k" + std::to_string(c.target)], 1);
  }
}
