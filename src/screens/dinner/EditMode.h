// The Dinner's edit mode, switched by the edit key on the wave banner: while it is on, pieces may
// be dragged, turned and furnished with guests on the board, a hint sits under the top banner and
// "+ TABLE" and "+ FOODIE" buy spots. The first time it opens, four tips float over the board.
#pragma once
#include "engine/Handle.h"
#include "engine/Math.h"

struct FloorHost;
class SpotShop;
namespace eng {
class Node2D;
}  // namespace eng

class EditMode {
 public:
  /// `top_b`: the top banner's height, px (the hint sits under it).
  EditMode(const FloorHost& host, SpotShop& shop, double top_b);

  /// True while edit mode is on.
  bool on() const { return on_; }
  /// Edit mode on or off: the key's text and colour, the hint and the spot keys.
  void toggle();
  /// Puts the edit key on the board layer at `at` (board px), showing the current mode.
  void build_key(eng::Node2D* layer, eng::Vec2 at);

 private:
  /// The first-time edit tips (once per save).
  void _tutorial();

  const FloorHost& host_;
  SpotShop& shop_;
  double top_b_;
  bool on_ = false;
  /// The edit layer (hint and spot keys) and the banner's edit key (weak; may be gone).
  eng::NodeRef layer_, key_;
};
