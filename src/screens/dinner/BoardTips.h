// Timed tips over the Dinner board: short lines that float up over the play area one after
// another (the first-visit tips, the floor editor's tips). A line shows only if the screen still
// lives and the board is still laid when its time comes.
#pragma once
#include <functional>
#include <span>

#include "engine/Math.h"

namespace eng {
class Control;
}  // namespace eng

namespace board_tips {

/// One line and when it shows, seconds from now.
struct Line {
  double at;
  const char* text;
};

/// Where and how the lines float: the board's hooks, the line's half width (px, so that it sits
/// centred on the board), its colour and font size.
struct Look {
  std::function<bool()> built;
  std::function<eng::Control*()> area;
  std::function<eng::Vec2()> board_size;
  double half_width = 0;
  eng::Color color;
  int size = 20;
};

/// Schedules every line on the screen's tree.
void show(eng::Control* screen, std::span<const Line> lines, const Look& look);

}  // namespace board_tips
