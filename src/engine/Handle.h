// Weak handles to nodes: an id that is never reused, checked against the table of live nodes.
//
// A node's id carries the index of its slot in that table in its low bits and a run-wide serial
// above them, so a lookup is one indexed read and one compare (no hashing), a slot reused by a
// later node never answers for an old id, and ids still sort in the order nodes were made.
#pragma once
#include <cstdint>

namespace eng {

class Node;

namespace detail {
/// Bits of a node id that hold its slot index (up to 16 million nodes alive at once).
constexpr int NODE_SLOT_BITS = 24;
constexpr uint64_t NODE_SLOT_MASK = (uint64_t{1} << NODE_SLOT_BITS) - 1;
/// One slot of the live-node table: the id of the node in it (0 when free) and the node.
struct NodeSlot {
  uint64_t id = 0;
  Node* node = nullptr;
};
/// Where the live-node table is (plain data, so it is valid before any constructor runs: an
/// empty table until the first node is made).
struct NodeTable {
  NodeSlot* slots = nullptr;
  uint64_t size = 0;
};
extern NodeTable g_node_table;
/// The live node with this id, or nullptr once it was freed (or queued for freeing).
inline Node* lookup_node(uint64_t id) {
  const uint64_t slot = id & NODE_SLOT_MASK;
  if (slot >= g_node_table.size) return nullptr;
  const NodeSlot& s = g_node_table.slots[slot];
  return s.id == id ? s.node : nullptr;
}
}  // namespace detail

/// A weak reference to a node. `get()` answers nullptr once the node was freed or queued for
/// freeing; use it from timers and deferred callbacks instead of raw pointers.
class NodeRef {
 public:
  NodeRef() = default;
  explicit NodeRef(const Node* n);
  Node* get() const { return id_ ? detail::lookup_node(id_) : nullptr; }
  bool valid() const { return get() != nullptr; }
  explicit operator bool() const { return valid(); }
  uint64_t id() const { return id_; }
  bool operator==(const NodeRef& o) const { return id_ == o.id_; }

 private:
  uint64_t id_ = 0;
};

/// A typed weak reference; `get()` answers nullptr when the node is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(const T* n) : ref_(n) {}  // NOLINT: implicit on purpose, like a pointer
  T* get() const { return static_cast<T*>(ref_.get()); }
  T* operator->() const { return get(); }
  bool valid() const { return ref_.valid(); }
  explicit operator bool() const { return valid(); }
  const NodeRef& node_ref() const { return ref_; }

 private:
  NodeRef ref_;
};

}  // namespace eng
