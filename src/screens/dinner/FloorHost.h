// What the Dinner's floor editor needs from the board it edits. The screen fills it in once and
// the editor's parts share it; every hook is called only while the screen lives (delayed work
// holds a handle to `screen` and tests it first).
#pragma once
#include <cstdint>
#include <functional>

#include "engine/Math.h"

class Game;
class PegField;
namespace eng {
class Control;
class Node2D;
}  // namespace eng

struct FloorHost {
  eng::Control* screen = nullptr;       ///< the screen: its tree, window-wide texts, the edit layer
  Game* game = nullptr;                 ///< the game whose floor layout is edited
  PegField* pegs = nullptr;             ///< the board's pieces by floor entry id
  std::function<bool()> built;          ///< true once the board is laid
  std::function<eng::Node2D*()> layer;  ///< the board layer, or null
  std::function<eng::Control*()> area;  ///< the play area (board-wide texts), or null
  std::function<eng::Vec2()> board_size;          ///< the board's width and height, px
  std::function<bool()> busy;                     ///< true while guests are on the board
  std::function<void()> refresh_pegs;             ///< rebuilds the pieces from the layout
  std::function<void()> refresh_dots;             ///< rebuilds the dots from the layout
  std::function<void(int64_t)> erased;            ///< a floor entry (by id) has just been erased
  std::function<eng::Control*()> collection_tab;  ///< the shell's Collection tab, or null
};
