/*
 * Keeps a tree of owned nodes and walks it to announce entering, readiness, exit and deletion.
 * Each node holds an id from a shared slot table, and giving up that slot is what makes handles to
 * it stale, possibly well before the node is destroyed. Adding a child links it first, then runs
 * the enter pass from parent to children and the ready pass from children to parent; removal runs
 * the exit pass before unlinking. Handlers run in the middle of these walks and may change the
 * tree, so the code checks links and bounds again after calling them.
 */
#include "engine/Node.h"

#include <algorithm>
#include <vector>

#include "engine/SceneTree.h"

namespace eng {

namespace detail {
NodeTable g_node_table;
}  // namespace detail

namespace {
// Starts at 1 so that no id is ever 0, the value a NodeRef made from a null pointer holds.
uint64_t g_next_serial = 1;
uint64_t g_next_conn = 1;

// The storage behind detail::g_node_table and the slots free for reuse (last freed first).
struct SlotStore {
  std::vector<detail::NodeSlot> slots;
  std::vector<uint32_t> free;
};
// Built on the first call, so a node constructed during static initialization still finds it
// ready.
SlotStore& slot_store() {
  static SlotStore s;
  return s;
}

// Gives `n` a slot and answers its id: the slot index below a serial that never repeats.
uint64_t take_slot(Node* n) {
  SlotStore& st = slot_store();
  uint64_t slot;
  if (!st.free.empty()) {
    slot = st.free.back();
    st.free.pop_back();
  } else {
    slot = st.slots.size();
    st.slots.emplace_back();
    // Growing the vector may move its storage, so the published pointer and size are refreshed
    // here. Reusing a free slot moves nothing and skips this.
    detail::g_node_table = {st.slots.data(), st.slots.size()};
  }
  // Slot 3 taken with serial 5 gives (5 << NODE_SLOT_BITS) | 3; when slot 3 is reused the serial
  // differs, so the old id no longer matches.
  const uint64_t id = (g_next_serial++ << detail::NODE_SLOT_BITS) | slot;
  st.slots[slot] = {id, n};
  return id;
}

// Empties the slot of `id` if it still holds that id (freeing twice is harmless).
void release_slot(uint64_t id) {
  SlotStore& st = slot_store();
  const uint64_t slot = id & detail::NODE_SLOT_MASK;
  // The whole id is compared, not just the slot, so a late second release cannot evict a newer
  // node that has since taken the same slot.
  if (slot >= st.slots.size() || st.slots[slot].id != id) return;
  st.slots[slot] = {};
  st.free.push_back(static_cast<uint32_t>(slot));
}
}  // namespace

namespace detail {
ConnectionId next_connection_id() {
  return g_next_conn++;
}
}  // namespace detail

NodeRef::NodeRef(const Node* n) : id_(n ? n->id() : 0) {}

Node::Node(std::string name) : id_(take_slot(this)), name_(std::move(name)) {}

Node::~Node() {
  release_slot(id_);
  // A node destroyed before its queued turn must leave the queue, or the tree would keep a
  // dangling pointer.
  if (free_queue_tree_) free_queue_tree_->_forget_queued(this);
  // Children go first, last to first, so their destructors still see a live parent.
  while (!children_.empty()) {
    std::unique_ptr<Node> c = std::move(children_.back());
    children_.pop_back();
    c->parent_ = nullptr;
    c.reset();
  }
}

Node* Node::add_child(std::unique_ptr<Node> child, int index) {
  if (!child) return nullptr;
  Node* raw = child.get();
  raw->parent_ = this;
  raw->_propagate_ancestry_changed();
  // An index equal to the child count goes to the other branch and inserts at the end too, so an
  // index past the end appends instead of failing.
  if (index < 0 || index > child_count()) {
    raw->index_hint_ = static_cast<uint32_t>(children_.size());
    children_.push_back(std::move(child));
  } else {
    raw->index_hint_ = static_cast<uint32_t>(index);
    children_.insert(children_.begin() + index, std::move(child));
  }
  _children_changed();
  if (tree_) {
    raw->_propagate_enter(tree_);
    // Enter handlers may have moved the child elsewhere; it then gets no ready pass or
    // child_entered from this parent.
    if (raw->parent_ == this) raw->_propagate_ready();
  }
  if (raw->parent_ == this) child_entered.emit(raw);
  return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
  if (!child || child->parent_ != this) return nullptr;
  // Runs while the child is still linked, so exit handlers can use its parent and path.
  if (tree_) child->_propagate_exit();
  // _exit_tree handlers may have moved the child; look it up again.
  const size_t at = _slot_of(child);
  if (at == SIZE_MAX) return nullptr;
  std::unique_ptr<Node> out = std::move(children_[at]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(at));
  out->parent_ = nullptr;
  out->_propagate_ancestry_changed();
  _children_changed();
  return out;
}

void Node::move_child(Node* child, int index) {
  if (!child || child->parent_ != this) return;
  int n = child_count();
  if (index < 0) index += n;
  // The index is the final position: in [A, B, C, D], moving A to 2 erases it first and inserts
  // into [B, C, D], giving [B, C, A, D]. With four children, -1 becomes 3 and -9 clamps to 0.
  index = std::clamp(index, 0, n - 1);
  int from = child->index_in_parent();
  if (from == index) return;
  std::unique_ptr<Node> p = std::move(children_[from]);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, std::move(p));
  child->index_hint_ = static_cast<uint32_t>(index);
  _children_changed();
  if (tree_) tree_->_order_changed();
  for (auto& c : children_) c->_on_tree_order_changed();
}

void Node::reparent(Node* new_parent, int index) {
  // Moving a node below itself would make an ownership cycle, so that is refused along with a null
  // or unchanged parent. A node without a parent is not moved either, since there is no owner to
  // take it from.
  if (!new_parent || new_parent == parent_ || is_ancestor_of(new_parent) || new_parent == this)
    return;
  std::unique_ptr<Node> self = parent_ ? parent_->remove_child(this) : nullptr;
  if (!self) return;
  new_parent->add_child(std::move(self), index);
}

Node* Node::child(int i) const {
  int n = child_count();
  if (i < 0) i += n;
  if (i < 0 || i >= n) return nullptr;
  return children_[i].get();
}

int Node::index_in_parent() const {
  if (!parent_) return -1;
  const size_t at = parent_->_slot_of(this);
  return at == SIZE_MAX ? -1 : static_cast<int>(at);
}

size_t Node::_slot_of(const Node* child) const {
  const size_t n = children_.size();
  if (n == 0) return SIZE_MAX;
  // The hint may be stale after siblings were removed, hence the clamp. With hint 5 and two
  // earlier siblings gone, slots 5, 4 and 3 are tried; the place found becomes the new hint.
  const size_t hint = std::min<size_t>(child->index_hint_, n - 1);
  // Siblings removed before it move it toward the front, siblings put before it toward the
  // back: from the kept place down first (the usual case on a board), then up.
  for (size_t i = hint + 1; i-- > 0;) {
    if (children_[i].get() == child) {
      child->index_hint_ = static_cast<uint32_t>(i);
      return i;
    }
  }
  for (size_t i = hint + 1; i < n; ++i) {
    if (children_[i].get() == child) {
      child->index_hint_ = static_cast<uint32_t>(i);
      return i;
    }
  }
  return SIZE_MAX;
}

Node* Node::find_child(std::string_view name, bool recursive) const {
  // Direct children are all tested before any subtree, so a direct match wins over a deeper one
  // under an earlier sibling. Queued nodes are skipped, which lets a replacement of the same name
  // be found at once.
  for (auto& c : children_)
    if (c->name_ == name && !c->queued_free_) return c.get();
  if (recursive) {
    for (auto& c : children_) {
      if (Node* f = c->find_child(name, true)) return f;
    }
  }
  return nullptr;
}

Node* Node::get_node(std::string_view path) const {
  const Node* cur = this;
  if (!path.empty() && path[0] == '/') {
    while (cur->parent_) cur = cur->parent_;
    // From anywhere below a root named "root", "/root/A/B" climbs to the root, matches "root" and
    // continues with "A/B".
    path.remove_prefix(1);
    // "/root/..." names the root itself first
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    if (first != cur->name_) return nullptr;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Going above the root makes this null, which ends the loop and gives nullptr.
      cur = cur->parent_;
      continue;
    }
    cur = cur->find_child(part, false);
  }
  return const_cast<Node*>(cur);
}

void Node::_propagate_ancestry_changed() {
  _ancestry_changed();
  for (auto& c : children_) c->_propagate_ancestry_changed();
}

bool Node::is_ancestor_of(const Node* other) const {
  for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

std::string Node::path() const {
  std::vector<const Node*> chain;
  for (const Node* p = this; p; p = p->parent_) chain.push_back(p);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    out += "/";
    out += (*it)->name_;
  }
  return out;
}

// Switching off needs no new lists: the passes skip nodes that no longer process.
void Node::set_process(bool on) {
  if (process_ == on) return;
  process_ = on;
  if (tree_ && on) tree_->_began_processing(this);
}

void Node::set_physics_process(bool on) {
  if (physics_process_ == on) return;
  physics_process_ = on;
  if (tree_ && on) tree_->_began_processing(this);
}

// Marks the whole subtree, so handles to descendants go stale too and a later queue_free() on one
// of them returns early. Only the top node is queued; the rest die with it through ownership.
void Node::_mark_queued() {
  queued_free_ = true;
  release_slot(id_);
  for (auto& c : children_) c->_mark_queued();
}

void Node::queue_free() {
  if (queued_free_) return;
  _mark_queued();
  // A node in no tree is freed by the newest live tree's next frame (or by its owner).
  if (SceneTree* t = tree_ ? tree_ : SceneTree::current()) {
    free_queue_tree_ = t;
    t->_queue_delete(this);
  }
}

void Node::free_now() {
  // Given up before the exit pass, so handles to this node are already invalid while its exit
  // handlers run.
  release_slot(id_);
  queued_free_ = true;
  if (parent_) {
    std::unique_ptr<Node> self = parent_->remove_child(this);
    self.reset();  // deletes this
  } else if (SceneTree* t = tree_) {
    t->_delete_orphan(this);
  } else {
    delete this;
  }
}

void Node::queue_free_children() {
  for (auto& c : children_) c->queue_free();
}

// A node holds a handful of tags: a straight scan that compares lengths first beats a tree.
const Variant* Node::_find_meta(std::string_view key) const {
  for (const Meta& m : meta_)
    if (m.first == key) return &m.second;
  return nullptr;
}
void Node::set_meta(std::string_view key, Variant value) {
  // Finds the first key not less than `key`: it is either the tag to overwrite or the place that
  // keeps the list sorted and its keys unique.
  auto it = std::lower_bound(meta_.begin(), meta_.end(), key,
                             [](const Meta& m, std::string_view k) { return m.first < k; });
  if (it != meta_.end() && it->first == key)
    it->second = std::move(value);
  else
    meta_.emplace(it, std::string(key), std::move(value));
}
Variant Node::get_meta(std::string_view key, Variant def) const {
  const Variant* v = _find_meta(key);
  return v ? *v : def;
}
void Node::remove_meta(std::string_view key) {
  std::erase_if(meta_, [key](const Meta& m) { return m.first == key; });
}

void Node::describe(NodeDescription& d) const {
  d.kind = kind();
}

void Node::_propagate_enter(SceneTree* t) {
  // Set before the handlers run, so a child added inside _enter_tree goes through its own enter
  // pass in add_child; the loop below then skips it. Indexing, unlike iterators, survives such
  // growth.
  tree_ = t;
  _enter_tree();
  tree_entered.emit();
  t->_node_added(this);
  for (size_t i = 0; i < children_.size(); ++i) {
    Node* c = children_[i].get();
    if (c->tree_ != t) c->_propagate_enter(t);
  }
}

void Node::_propagate_ready() {
  for (size_t i = 0; i < children_.size(); ++i) {
    Node* c = children_[i].get();
    if (c->tree_) c->_propagate_ready();
  }
  if (!ready_done_ && tree_) {
    // Set before the call so a nested pass cannot run _ready twice. Leaving the tree does not
    // clear it here, so a node that is removed and added again enters again without a second
    // _ready.
    ready_done_ = true;
    _ready();
    ready.emit();
  }
}

void Node::_propagate_exit() {
  for (size_t i = children_.size(); i-- > 0;) {
    // A handler may have shrunk the list since the index was chosen.
    if (i < children_.size()) children_[i]->_propagate_exit();
  }
  if (tree_) {
    tree_exiting.emit();
    _exit_tree();
    // _exit_tree may itself have detached this node, and that nested exit pass has already cleared
    // tree_.
    if (tree_) tree_->_node_removed(this);
  }
  tree_ = nullptr;
}

}  // namespace eng
