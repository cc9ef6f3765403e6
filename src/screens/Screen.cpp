/*
 * Finds the screen or shell interface behind a node by dynamic_cast; an absent node or one of
 * another type gives nullptr, or false from node_has.
 */
#include "screens/Screen.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"

Screen* Screen::of(eng::Node* node) {
  return node ? dynamic_cast<Screen*>(node) : nullptr;
}

bool Screen::node_has(eng::Node* node, ScreenHook h) {
  Screen* s = of(node);
  return s && s->has_hook(h);
}

ShellApi* ShellApi::find() {
  eng::SceneTree* t = eng::SceneTree::current();
  if (!t || !t->root()) return nullptr;
  eng::Node* n = t->root()->find_child("Main");
  if (!n || n->is_queued_for_deletion()) return nullptr;
  return dynamic_cast<ShellApi*>(n);
}
