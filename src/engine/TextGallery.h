// A gallery page of the text engine (`glimmy --gallery text`): sizes from 8 to 240 px, outlines,
// drop shadows, wrapping, kerning and the fallback symbols, for looking at by eye.
#pragma once
#include <memory>

#include "engine/CanvasItem.h"

namespace eng {

/// Builds the page in the given body and button faces (the game passes its embedded ones); a
/// face left null is loaded from the system on first use, for the engine on its own.
std::unique_ptr<Node2D> make_text_gallery(std::shared_ptr<Font> body = nullptr,
                                          std::shared_ptr<Font> button = nullptr);

}  // namespace eng
