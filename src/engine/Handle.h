// Weak handles to nodes: an id that is never reused, checked against the registry of live nodes.
#pragma once
#include <cstdint>

namespace eng {

class Node;

namespace detail {
/// The live node with this id, or nullptr once it was freed (or queued for freeing).
Node* lookup_node(uint64_t id);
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
