// The physics gallery page: a small board (walls, a dot grid, round and long bumpers, a tilted
// box, a wedge, a turning kinematic paddle, a frozen ball, exit sensors) with balls raining in,
// all shown through the physics debug draw. `glimmy --gallery physics` opens it.
#pragma once

namespace eng {

class Node;

/// Builds the page under `parent` (sized to the tree's canvas, 1080 x 1920 outside a tree).
void build_physics_gallery(Node* parent);

}  // namespace eng
