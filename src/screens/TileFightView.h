// The Tile-Fight board on screen: 72 tile keys in 8 columns, painted by owner (a tile under
// capture mixed 35 % toward its capturer), with the wobble that marks a change. It owns its keys
// and only reads the board; a tap on a tile goes to the callback.
#pragma once
#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/GridContainer.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/TileFightBoard.h"

class TileFightView : public eng::GridContainer {
 public:
  static constexpr double TILE_W = 118, TILE_H = 96;  ///< each at least 76 x 64
  static constexpr double GAP = 4;
  static constexpr float CAPTURE_MIX = 0.35f;

  TileFightView(const TileFightBoard* board, std::function<void(int)> on_tap);
  const char* kind() const override { return "TileFightView"; }

  /// The colour of a side (-1: neutral).
  static eng::Color side_color(int owner);
  /// The colour tile i shows now.
  eng::Color tile_color(int i) const;
  /// Repaints one tile / every tile.
  void paint(int i);
  void paint_all();
  /// Rocks tile i about its centre (+0.09, -0.09, 0 rad; three times).
  void wobble(int i);
  /// The tile key i (nullptr when out of range).
  eng::Button* tile(int i) const;
  /// The centre of tile i in the coordinates of `to`'s parent space (window px).
  eng::Vec2 tile_center_global(int i) const;

 private:
  const TileFightBoard* board_;
  std::vector<eng::NodeRef> tiles_;
};
