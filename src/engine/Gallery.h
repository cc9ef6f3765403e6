// Gallery pages: screens that show the engine's pieces for visual checks and screenshots.
#pragma once

namespace eng {

class Node;

/// Builds the controls page under `parent`: every control and container kind, style boxes,
/// labels, a scroll list and a drawn primitive of each kind.
void build_controls_gallery(Node* parent);

}  // namespace eng
