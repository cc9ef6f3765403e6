// A label laid on a board layer: it ignores touches, keeps its own colours through the shell's
// restyle pass, and sits centred in a box (growing about the box's centre when its text needs
// more room) or, for a zero-size box, at the box's corner.
#pragma once
#include <memory>

#include "engine/Math.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

namespace board {

/// Puts `label` under `host` in `box` (board px) at depth z, added when `additive`; returns it
/// (nullptr without a host or a label).
eng::Label* put_board_label(eng::Node* host, std::unique_ptr<eng::Label> label, eng::Rect2 box,
                            int z, bool additive);

}  // namespace board
