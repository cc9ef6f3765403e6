// A staggered grid of slots: rows of points a fixed gap apart, every odd row shifted by half a
// gap. The Dinner's dot grid and the run cabinet's slot grid are both one of these; each board
// only chooses its margins, its gap and where the rows stop.
#pragma once
#include <vector>

#include "engine/Math.h"

namespace board {

struct StaggerGrid {
  double x0 = 0;         ///< x of the first slot of an even row (counting rows from 0)
  double gap = 60;       ///< distance between two neighbours of a row
  double y0 = 0;         ///< y of the first row
  double row_step = 52;  ///< distance between two rows
  double x_max = 0;      ///< a slot stands only where x <= x_max
  double y_max = 0;      ///< rows continue while y <= y_max (y < y_max when !y_inclusive)
  bool y_inclusive = true;

  /// The slot positions row by row from the top, left to right.
  std::vector<eng::Vec2> slots() const;
};

}  // namespace board
