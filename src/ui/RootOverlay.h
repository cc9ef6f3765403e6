// A modal layer that a screen puts on the window root: a full-window dim that takes every touch
// beneath it, with a centring box for the panel. Being the last child of the root, the shell's
// back button closes it first; it is also freed when the screen that opened it leaves the tree,
// so a late choice on it never reaches a screen that is gone.
#pragma once
#include <string>

namespace eng {
class CenterContainer;
class ColorRect;
class Node;
}  // namespace eng

class RootOverlay {
 public:
  /// Opens the dim (black at `alpha`) named `name` on the root of `owner`'s tree; answers the
  /// box that centres the panel, or nullptr when `owner` is not in a tree.
  static eng::CenterContainer* open(eng::Node* owner, const std::string& name, double alpha);
  /// Frees (at the end of the frame) the overlay that holds `inside`, if any.
  static void close(eng::Node* inside);
};
