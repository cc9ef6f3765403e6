// Node tree, handles, deferred frees and signals.
#include <gtest/gtest.h>

#include "engine/SceneTree.h"
#include "engine/Timer.h"

using namespace eng;

namespace {

struct Recorder : Node {
  explicit Recorder(std::string n, std::vector<std::string>* log) : Node(std::move(n)), log_(log) {}
  void _enter_tree() override { log_->push_back("enter " + name()); }
  void _ready() override { log_->push_back("ready " + name()); }
  void _exit_tree() override { log_->push_back("exit " + name()); }
  std::vector<std::string>* log_;
};

}  // namespace

TEST(Tree, OrderPathsAndNotifications) {
  SceneTree tree;
  std::vector<std::string> log;
  auto a = std::make_unique<Recorder>("A", &log);
  a->add<Recorder>("B", &log)->add<Recorder>("C", &log);
  a->add<Recorder>("D", &log);
  Node* ap = tree.root()->add_child(std::move(a));
  EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "enter C", "enter D", "ready C",
                                           "ready B", "ready D", "ready A"}));
  EXPECT_EQ(ap->get_node("B/C")->name(), "C");
  EXPECT_EQ(ap->get_node("B/C/../../D")->name(), "D");
  EXPECT_EQ(ap->get_node("B/missing"), nullptr);
  EXPECT_EQ(tree.root()->get_node("/root/A/D"), ap->get_node("D"));
  EXPECT_EQ(ap->find_child("C", true)->path(), "/root/A/B/C");
  EXPECT_EQ(ap->find_child("C", false), nullptr);

  ap->move_child(ap->get_node("D"), 0);
  EXPECT_EQ(ap->child(0)->name(), "D");
  EXPECT_EQ(ap->child(-1)->name(), "B");

  log.clear();
  ap->queue_free();
  EXPECT_TRUE(log.empty());  // nothing happens before the end of the frame
  tree.iteration(1.0 / 60);
  // Children leave last to first, each after its own children.
  EXPECT_EQ(log, (std::vector<std::string>{"exit C", "exit B", "exit D", "exit A"}));
  EXPECT_EQ(tree.root()->child_count(), 0);
}

TEST(Tree, HandleOfFreedNodeFromLateTimer) {
  SceneTree tree;
  Node* n = tree.root()->add<Node>("Victim");
  NodeRef ref(n);
  bool fired = false, saw_alive = true;
  tree.create_timer(0.5, [&] {
    fired = true;
    saw_alive = ref.valid();
  });
  n->queue_free();
  EXPECT_FALSE(ref.valid());  // invalid at once, before the frame ends
  for (int i = 0; i < 40; ++i) tree.iteration(1.0 / 60);
  EXPECT_TRUE(fired);
  EXPECT_FALSE(saw_alive);
}

TEST(Tree, QueueFreeOfChildAndParentInOneFrame) {
  SceneTree tree;
  Node* p = tree.root()->add<Node>("P");
  Node* c = p->add<Node>("C");
  c->queue_free();
  p->queue_free();
  tree.iteration(1.0 / 60);  // must not touch the child twice
  EXPECT_EQ(tree.root()->child_count(), 0);
}

TEST(Signal, ReceiverFreesItselfDuringEmit) {
  SceneTree tree;
  Signal<int> sig;
  std::vector<int> calls;
  Node* a = tree.root()->add<Node>("A");
  Node* b = tree.root()->add<Node>("B");
  sig.connect(
      [&, a](int v) {
        calls.push_back(v);
        a->free_now();  // the receiver dies inside its own callback
      },
      a);
  sig.connect([&](int v) { calls.push_back(v * 10); }, b);
  sig.emit(1);
  sig.emit(2);  // the first connection died with its receiver
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
  EXPECT_EQ(sig.connection_count(), 1u);
}

TEST(Signal, OneShotDisconnectAndOrder) {
  Signal<> sig;
  std::string out;
  sig.connect([&] { out += "a"; });
  sig.connect_oneshot([&] { out += "b"; });
  ConnectionId c = sig.connect([&] { out += "c"; });
  sig.emit();
  sig.disconnect(c);
  sig.emit();
  EXPECT_EQ(out, "abca");
}

TEST(Signal, EmitterDestroyedDuringEmit) {
  auto sig = std::make_unique<Signal<>>();
  int calls = 0;
  sig->connect([&] {
    ++calls;
    sig.reset();
  });
  sig->connect([&] { ++calls; });
  Signal<>* raw = sig.get();
  raw->emit();
  EXPECT_EQ(calls, 1);  // the second slot died with the signal
}

TEST(Timer, RepeatsAndDiesWithNode) {
  SceneTree tree;
  auto* t = tree.root()->add<Timer>("T", 0.25);
  int n = 0;
  t->timeout.connect([&] { ++n; });
  t->start();
  for (int i = 0; i < 60; ++i) tree.iteration(1.0 / 60);
  EXPECT_EQ(n, 4);
  t->queue_free();
  for (int i = 0; i < 60; ++i) tree.iteration(1.0 / 60);
  EXPECT_EQ(n, 4);
}

TEST(Signal, ChangesDuringEmitAtEverySnapshotSize) {
  // Small connection lists are snapshotted on the stack, larger ones on the heap: both keep
  // the rules. The first callback disconnects the last connection and connects a new one;
  // the disconnected one is skipped at once, the new one waits for the next emit.
  for (int count : {1, 2, 3, 4, 5, 6, 9}) {
    Signal<int> sig;
    std::vector<int> calls;
    std::vector<ConnectionId> ids;
    for (int i = 0; i < count; ++i) {
      ids.push_back(sig.connect([&, i](int v) {
        calls.push_back(i * 100 + v);
        if (i == 0 && v == 1) {
          sig.disconnect(ids.back());
          sig.connect([&](int w) { calls.push_back(-w); });
        }
      }));
    }
    sig.emit(1);
    sig.emit(2);
    std::vector<int> want;
    for (int i = 0; i < count - 1; ++i) want.push_back(i * 100 + 1);
    if (count == 1) want.push_back(1);  // it disconnected itself while running
    for (int i = 0; i < count - 1; ++i) want.push_back(i * 100 + 2);
    want.push_back(-2);
    EXPECT_EQ(calls, want) << count << " connections";
  }
}
