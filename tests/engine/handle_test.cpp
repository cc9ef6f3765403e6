// Node handles over the live-node table, type tests by trait, and the kept process lists.
#include <gtest/gtest.h>

#include <vector>

#include "engine/CanvasItem.h"
#include "engine/CollisionShape.h"
#include "engine/Control.h"
#include "engine/PhysicsWorld.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"

using namespace eng;

namespace {

// Logs its name on every _process and _physics_process call.
struct Ticker : Node {
  Ticker(std::string n, std::vector<std::string>* log) : Node(std::move(n)), log_(log) {}
  void _ready() override {
    set_process(true);
    set_physics_process(true);
  }
  void _process(double) override { log_->push_back(name()); }
  void _physics_process(double) override { log_->push_back("p" + name()); }
  std::vector<std::string>* log_;
};

}  // namespace

TEST(Handle, StaysInvalidAfterFreeAndAfterItsSlotIsReused) {
  SceneTree tree;
  // Freed now, queued, and freed as an orphan never added: every way a node goes.
  enum class Way { FreeNow, QueueFree, Orphan };
  for (Way way : {Way::FreeNow, Way::QueueFree, Way::Orphan}) {
    SCOPED_TRACE(static_cast<int>(way));
    Node* n = way == Way::Orphan ? new Node("Gone") : tree.root()->add<Node>("Gone");
    const NodeRef ref(n);
    const uint64_t id = n->id();
    ASSERT_EQ(ref.get(), n);
    if (way == Way::QueueFree) {
      n->queue_free();
      EXPECT_FALSE(ref.valid());  // at once, though the node lives to the end of the frame
      tree.iteration(1.0 / 60);
    } else {
      n->free_now();
    }
    EXPECT_FALSE(ref.valid());
    EXPECT_EQ(detail::lookup_node(id), nullptr);
    // Later nodes take the freed slots; none of them answers for the old handle.
    std::vector<Node*> later;
    for (int i = 0; i < 8; ++i) later.push_back(tree.root()->add<Node>("Later"));
    EXPECT_FALSE(ref.valid());
    EXPECT_EQ(detail::lookup_node(id), nullptr);
    for (Node* l : later) {
      EXPECT_NE(l->id(), id);
      EXPECT_EQ(NodeRef(l).get(), l);
      l->free_now();
    }
  }
  EXPECT_EQ(NodeRef().get(), nullptr);
  EXPECT_EQ(detail::lookup_node(0), nullptr);
  EXPECT_EQ(detail::lookup_node(~uint64_t{0}), nullptr);
}

TEST(Handle, IdsFollowTheOrderNodesWereMade) {
  SceneTree tree;
  Node* a = tree.root()->add<Node>("A");
  a->free_now();  // its slot goes to the next node, whose id must still sort after
  Node* b = tree.root()->add<Node>("B");
  Node* c = tree.root()->add<Node>("C");
  EXPECT_LT(tree.root()->id(), b->id());
  EXPECT_LT(b->id(), c->id());
}

TEST(NodeCast, AnswersAsDynamicCastDoes) {
  Node plain("Plain");
  Node2D n2("N2");
  Control ctl("Ctl");
  CanvasLayer layer(1, "Layer");
  PhysicsWorld world("World");
  RigidBody body("Body");
  CollisionShape shape({}, "Shape");
  const std::vector<Node*> all = {&plain, &n2, &ctl, &layer, &world, &body, &shape};
  for (Node* n : all) {
    SCOPED_TRACE(n->name());
    EXPECT_EQ(node_cast<CanvasItem>(n), dynamic_cast<CanvasItem*>(n));
    EXPECT_EQ(node_cast<Node2D>(n), dynamic_cast<Node2D*>(n));
    EXPECT_EQ(node_cast<CanvasLayer>(n), dynamic_cast<CanvasLayer*>(n));
    EXPECT_EQ(node_cast<PhysicsWorld>(n), dynamic_cast<PhysicsWorld*>(n));
    EXPECT_EQ(node_cast<PhysicsBody>(n), dynamic_cast<PhysicsBody*>(n));
    EXPECT_EQ(node_cast<CollisionShape>(n), dynamic_cast<CollisionShape*>(n));
  }
  EXPECT_EQ(node_cast<CanvasItem>(static_cast<Node*>(nullptr)), nullptr);
}

TEST(ProcessLists, FollowAddsMovesFreesAndSwitchesInTreeOrder) {
  SceneTree tree;
  std::vector<std::string> log;
  auto frame = [&] {
    log.clear();
    tree.iteration(1.0 / 60);
    std::vector<std::string> proc;
    for (auto& s : log)
      if (s[0] != 'p') proc.push_back(s);
    return proc;
  };
  using V = std::vector<std::string>;
  Node* a = tree.root()->add<Ticker>("A", &log);
  Node* holder = tree.root()->add<Node>("Holder");
  Node* b = tree.root()->add<Ticker>("B", &log);
  EXPECT_EQ(frame(), (V{"A", "B"}));
  EXPECT_EQ(log.front(), "pA");  // the fixed step runs first, in the same order
  // A node added between two others lands between them.
  holder->add<Ticker>("H", &log);
  EXPECT_EQ(frame(), (V{"A", "H", "B"}));
  tree.root()->move_child(b, 0);
  EXPECT_EQ(frame(), (V{"B", "A", "H"}));
  a->set_process(false);
  EXPECT_EQ(frame(), (V{"B", "H"}));
  a->set_process(true);
  EXPECT_EQ(frame(), (V{"B", "A", "H"}));
  // Taken out and put back elsewhere, kept alive meanwhile.
  std::unique_ptr<Node> out = tree.root()->remove_child(a);
  EXPECT_EQ(frame(), (V{"B", "H"}));
  holder->add_child(std::move(out));
  EXPECT_EQ(frame(), (V{"B", "H", "A"}));
  holder->queue_free();  // its handles go at once: neither it nor what it holds runs again
  EXPECT_EQ(frame(), (V{"B"}));
  EXPECT_EQ(frame(), (V{"B"}));
  // A node freed by an earlier one during the pass is not called.
  struct Killer : Node {
    NodeRef victim;
    void _ready() override { set_process(true); }
    void _process(double) override {
      if (Node* v = victim.get()) v->free_now();
    }
  };
  auto* k = tree.root()->add<Killer>();
  tree.root()->move_child(k, 0);
  k->victim = NodeRef(b);
  EXPECT_EQ(frame(), (V{}));
}
