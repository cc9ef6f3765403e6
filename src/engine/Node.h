// The node tree: named nodes with ordered children, tree notifications, tags and deferred frees.
//
// Ownership: a node owns its children (unique_ptr). Keep other nodes through NodeRef / Ref<T>.
// `queue_free()` invalidates every handle at once and frees the node at the end of the frame.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Signal.h"
#include "engine/TweenProp.h"
#include "engine/Variant.h"

namespace eng {

class SceneTree;

/// What a node is, as bits the engine's hot paths test instead of a dynamic_cast. Each engine
/// class that has one declares `static constexpr uint32_t NODE_TRAIT` and sets it in its
/// constructor; `node_cast<T>` then answers in one test.
enum NodeTrait : uint32_t {
  TRAIT_CANVAS_ITEM = 1u << 0,
  TRAIT_NODE2D = 1u << 1,
  TRAIT_CANVAS_LAYER = 1u << 2,
  TRAIT_PHYSICS_BODY = 1u << 3,
  TRAIT_PHYSICS_WORLD = 1u << 4,
  TRAIT_COLLISION_SHAPE = 1u << 5,
  TRAIT_CONTROL = 1u << 6,
  TRAIT_CONTAINER = 1u << 7,
};

/// What a node tells the tree dump about itself.
struct NodeDescription {
  std::string kind;
  bool visible = true;
  bool has_rect = false;
  double x = 0, y = 0, w = 0, h = 0;  // global rectangle in canvas px
  bool has_text = false;
  std::string text;
};

class Node {
 public:
  explicit Node(std::string name = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  /// Unique id, never reused in a run; what NodeRef stores.
  uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  /// Renames the node. Names need not be unique; lookups answer the first match in order.
  void set_name(std::string name) { name_ = std::move(name); }
  /// Short kind name for dumps ("Node", "Control", "Label" ...).
  virtual const char* kind() const { return "Node"; }
  /// True when the node is of an engine class with this trait (see NodeTrait).
  bool has_trait(uint32_t t) const { return (traits_ & t) != 0; }

  // --- Tree -----------------------------------------------------------------------------
  Node* parent() const { return parent_; }
  /// Adds a child at the end (or at `index`), takes ownership and returns it.
  Node* add_child(std::unique_ptr<Node> child, int index = -1);
  /// Creates a child of type T in place: `auto* l = node->add<Label>("Title");`
  template <class T, class... A>
  T* add(A&&... args) {
    auto p = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = p.get();
    add_child(std::move(p));
    return raw;
  }
  /// Detaches a child and hands back ownership (nullptr if it is not our child).
  std::unique_ptr<Node> remove_child(Node* child);
  /// Moves `child` to position `index` among its siblings (negative counts from the end).
  void move_child(Node* child, int index);
  /// Moves this node under a new parent (keeps it alive across the move).
  void reparent(Node* new_parent, int index = -1);
  int child_count() const { return static_cast<int>(children_.size()); }
  /// The i-th child; negative i counts from the end; nullptr when out of range.
  Node* child(int i) const;
  int index_in_parent() const;
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  /// A direct child by name, or when recursive any descendant (depth first, in order).
  Node* find_child(std::string_view name, bool recursive = false) const;
  /// A descendant by relative path "A/B/C" ("." is self, ".." the parent); nullptr if missing.
  Node* get_node(std::string_view path) const;
  template <class T>
  T* get(std::string_view path) const {
    return dynamic_cast<T*>(get_node(path));
  }
  bool has_node(std::string_view path) const { return get_node(path) != nullptr; }
  /// True when `other` is below this node.
  bool is_ancestor_of(const Node* other) const;
  /// Path from the tree root, "/root/Main/Content".
  std::string path() const;

  bool is_inside_tree() const { return tree_ != nullptr; }
  SceneTree* tree() const { return tree_; }
  bool is_ready() const { return ready_done_; }

  // --- Lifetime ---------------------------------------------------------------------------
  /// Frees the node at the end of the frame. Handles report invalid at once.
  void queue_free();
  bool is_queued_for_deletion() const { return queued_free_; }
  /// Frees the node now (removes it from its parent first). Never call on a node whose code is
  /// still running on the stack; use queue_free() there.
  void free_now();
  /// Queues all children for freeing.
  void queue_free_children();

  // --- Tags (metadata) ----------------------------------------------------------------------
  /// One tag: its key and value. A node keeps its few tags in a short list sorted by key.
  using Meta = std::pair<std::string, Variant>;
  void set_meta(std::string_view key, Variant value);
  bool has_meta(std::string_view key) const { return _find_meta(key) != nullptr; }
  /// The tag's value, or `def` when absent.
  Variant get_meta(std::string_view key, Variant def = {}) const;
  void remove_meta(std::string_view key);
  /// Every tag, sorted by key.
  const std::vector<Meta>& metas() const { return meta_; }

  // --- Callbacks ------------------------------------------------------------------------------
  /// Per-frame processing; the tree calls _process(delta) on nodes that asked for it, in tree
  /// order, with delta in seconds scaled by the time scale.
  void set_process(bool on);
  bool is_processing() const { return process_; }
  /// Fixed-rate processing (60 Hz scaled), called before each physics step, in tree order.
  void set_physics_process(bool on);
  bool is_physics_processing() const { return physics_process_; }
  virtual void _enter_tree() {}
  virtual void _ready() {}
  virtual void _exit_tree() {}
  virtual void _process(double delta) {}
  virtual void _physics_process(double delta) {}
  /// Fills the dump record; subclasses call the base first.
  virtual void describe(NodeDescription& d) const;

  /// Tweenable properties by name ("position", "position:x", "modulate:a" ...): read into `out`
  /// (up to 4 components) and answer true, or answer false for an unknown name.
  bool get_tween_value(std::string_view prop, double out[4], int& n) const {
    return get_tween_prop(tween_prop_of(prop), out, n);
  }
  /// Writes a tweenable property; answers false for an unknown name.
  bool set_tween_value(std::string_view prop, const double in[4], int n) {
    return set_tween_prop(tween_prop_of(prop), in, n);
  }
  /// The same by key (see TweenProp.h): answers false for a property this node does not have.
  virtual bool get_tween_prop(TweenProp prop, double out[4], int& n) const { return false; }
  virtual bool set_tween_prop(TweenProp prop, const double in[4], int n) { return false; }

  /// Emitted after _enter_tree / before _exit_tree / after _ready.
  Signal<> tree_entered;
  Signal<> tree_exiting;
  Signal<> ready;
  /// Emitted when a direct child is added (after it entered the tree if we are in it).
  Signal<Node*> child_entered;

 protected:
  /// Called when the node's place in the tree or its ancestors' order changed (draw order).
  virtual void _on_tree_order_changed() {}
  /// Called after a child was added, removed or moved.
  virtual void _children_changed() {}
  /// Called on this node and every descendant after this node was given a parent or taken
  /// from one (what sits above them changed: canvas items forget their global transform).
  virtual void _ancestry_changed() {}
  /// Calls _ancestry_changed on this node and its whole subtree.
  void _propagate_ancestry_changed();
  /// Marks this node as being of an engine class with these traits (constructors only).
  void _add_trait(uint32_t t) { traits_ |= t; }

 private:
  friend class SceneTree;
  void _propagate_enter(SceneTree* t);
  void _propagate_ready();
  void _propagate_exit();
  void _mark_queued();

  uint64_t id_;
  std::string name_;
  Node* parent_ = nullptr;
  SceneTree* tree_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  const Variant* _find_meta(std::string_view key) const;
  std::vector<Meta> meta_;
  uint32_t traits_ = 0;
  bool process_ = false;
  bool physics_process_ = false;
  bool ready_done_ = false;
  bool queued_free_ = false;
  // The tree whose free queue holds this node (its own tree, or for a node in none the newest
  // live tree), so a node freed early leaves that queue and no other.
  SceneTree* free_queue_tree_ = nullptr;
};

/// `n` as a T when it has T's trait, else nullptr: a dynamic_cast for the engine classes that
/// declare NODE_TRAIT, at the cost of one bit test.
template <class T>
T* node_cast(Node* n) {
  return n && n->has_trait(T::NODE_TRAIT) ? static_cast<T*>(n) : nullptr;
}
template <class T>
const T* node_cast(const Node* n) {
  return n && n->has_trait(T::NODE_TRAIT) ? static_cast<const T*>(n) : nullptr;
}

}  // namespace eng
