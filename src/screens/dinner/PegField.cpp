/*
 * Keeps three containers in step: pieces by entry id, entry ids by node id, and the order of entry
 * ids. Only put and clear change which entries they hold, while callers may edit a stored piece
 * through the pointers handed out. Because the handles are weak, a recorded piece can still answer
 * with no node.
 */
#include "screens/dinner/PegField.h"

#include "engine/CanvasItem.h"
#include "engine/StaticBody.h"

void PegField::clear() {
  for (auto& [id, p] : pieces_)
    if (eng::Node* n = p.node.get()) n->queue_free();
  pieces_.clear();
  by_node_.clear();
  order_.clear();
}

PegField::Piece& PegField::put(Piece p) {
  const int64_t id = p.entry;
  auto it = pieces_.find(id);
  if (it == pieces_.end()) {
    order_.push_back(id);
  } else if (it->second.node.id() != 0) {
    // Without this the replaced node would still lead of_node to the new piece. The entry keeps
    // its place: putting 1, 2, 1 leaves the order 1, 2.
    by_node_.erase(it->second.node.id());
  }
  if (p.node.id() != 0) by_node_[p.node.id()] = id;
  // This reference outlasts later puts, as unordered_map does not move its elements, but not a
  // clear.
  Piece& slot = pieces_[id];
  slot = std::move(p);
  return slot;
}

PegField::Piece* PegField::find(int64_t entry) {
  auto it = pieces_.find(entry);
  return it == pieces_.end() ? nullptr : &it->second;
}

const PegField::Piece* PegField::find(int64_t entry) const {
  auto it = pieces_.find(entry);
  return it == pieces_.end() ? nullptr : &it->second;
}

PegField::Piece* PegField::of_node(const eng::Node* node) {
  if (!node) return nullptr;
  auto it = by_node_.find(node->id());
  return it == by_node_.end() ? nullptr : find(it->second);
}

eng::Node2D* PegField::node(int64_t entry) const {
  const Piece* p = find(entry);
  return p ? static_cast<eng::Node2D*>(p->node.get()) : nullptr;
}

eng::StaticBody* PegField::body(int64_t entry) const {
  const Piece* p = find(entry);
  eng::StaticBody* b = p ? p->body.get() : nullptr;
  // Stricter than node(), which still returns a peg queued for deletion.
  return b && !b->is_queued_for_deletion() ? b : nullptr;
}

std::vector<eng::Node2D*> PegField::live_nodes() const {
  std::vector<eng::Node2D*> out;
  for (int64_t id : order_)
    if (eng::Node2D* n = node(id)) out.push_back(n);
  return out;
}

std::vector<eng::StaticBody*> PegField::live_bodies() const {
  std::vector<eng::StaticBody*> out;
  for (int64_t id : order_)
    if (eng::StaticBody* b = body(id)) out.push_back(b);
  return out;
}
