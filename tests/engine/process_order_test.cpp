// The per-frame and fixed-step passes run every node that asked for them once, in tree order,
// however the tree changed since the last pass (nodes added anywhere, switched on and off,
// moved under another parent, freed).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneTree.h"

using namespace eng;

namespace {

// Logs its name on every pass it is run in.
struct Logged : Node {
  Logged(std::string n, std::string* process_log, std::string* physics_log)
      : Node(std::move(n)), process_log_(process_log), physics_log_(physics_log) {}
  void _process(double) override {
    *process_log_ += name() + " ";
    if (on_process) std::exchange(on_process, nullptr)();
  }
  void _physics_process(double) override { *physics_log_ += name() + " "; }
  std::string* process_log_;
  std::string* physics_log_;
  std::function<void()> on_process;
};

// A small fixed generator, so every platform builds the same trees.
struct Lcg {
  uint64_t s;
  uint32_t next(uint32_t below) {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>((s >> 33) % below);
  }
};

// The names a pass should log: a walk in tree order, queued nodes (and what they hold) left out.
void expected(const Node* n, bool physics, std::string& out) {
  if (n->is_queued_for_deletion()) return;
  if (physics ? n->is_physics_processing() : n->is_processing()) out += n->name() + " ";
  for (const auto& c : n->children()) expected(c.get(), physics, out);
}

void live_nodes(Node* n, std::vector<Node*>& out) {
  if (n->is_queued_for_deletion()) return;
  out.push_back(n);
  for (const auto& c : n->children()) live_nodes(c.get(), out);
}

}  // namespace

TEST(ProcessOrder, EveryChangeOfTheTreeKeepsThePassesInTreeOrder) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    std::string process_log, physics_log;
    SceneTree tree;
    Lcg rng{seed};
    int made = 0;
    auto make = [&](Node* parent) {
      auto n = std::make_unique<Logged>("n" + std::to_string(made++), &process_log, &physics_log);
      n->set_process(rng.next(2) == 0);
      n->set_physics_process(rng.next(3) == 0);
      parent->add_child(std::move(n), static_cast<int>(rng.next(parent->child_count() + 1)));
    };
    for (int i = 0; i < 12; ++i) make(tree.root());
    for (int frame = 0; frame < 120; ++frame) {
      for (int op = static_cast<int>(rng.next(3)); op >= 0; --op) {
        std::vector<Node*> nodes;
        live_nodes(tree.root(), nodes);
        Node* n = nodes[rng.next(static_cast<uint32_t>(nodes.size()))];
        const bool is_root = n == tree.root();
        switch (rng.next(7)) {
          case 0:
          case 1:
            make(n);
            break;
          case 2:  // the root logs nothing: it stays idle
            if (!is_root) n->set_process(!n->is_processing());
            break;
          case 3:
            if (!is_root) n->set_physics_process(!n->is_physics_processing());
            break;
          case 4: {  // under another parent, anywhere among its children
            Node* to = nodes[rng.next(static_cast<uint32_t>(nodes.size()))];
            if (!is_root && to != n && !n->is_ancestor_of(to))
              n->reparent(to, static_cast<int>(rng.next(to->child_count() + 1)));
            break;
          }
          case 5:
            if (!is_root && n->parent())
              n->parent()->move_child(n, static_cast<int>(rng.next(n->parent()->child_count())));
            break;
          case 6:
            if (!is_root) {
              if (rng.next(2))
                n->queue_free();
              else
                n->free_now();
            }
            break;
        }
      }
      std::string want_process, want_physics;
      expected(tree.root(), false, want_process);
      expected(tree.root(), true, want_physics);
      process_log.clear();
      physics_log.clear();
      tree.iteration(1.0 / 60);
      ASSERT_EQ(process_log, want_process) << "frame " << frame;
      ASSERT_EQ(physics_log, want_physics) << "frame " << frame;
    }
  }
}

TEST(ProcessOrder, ANodeSwitchedOnDuringThePassWaitsForTheNext) {
  std::string process_log, physics_log;
  SceneTree tree;
  auto* a = tree.root()->add<Logged>("a", &process_log, &physics_log);
  auto* b = tree.root()->add<Logged>("b", &process_log, &physics_log);
  a->set_process(true);
  tree.iteration(1.0 / 60);
  EXPECT_EQ(process_log, "a ");
  a->on_process = [b, a, &process_log, &physics_log] {
    b->set_process(true);
    a->add<Logged>("c", &process_log, &physics_log)->set_process(true);
  };
  process_log.clear();
  tree.iteration(1.0 / 60);
  EXPECT_EQ(process_log, "a ");
  process_log.clear();
  tree.iteration(1.0 / 60);
  EXPECT_EQ(process_log, "a c b ");
}
