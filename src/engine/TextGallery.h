// A gallery page of the text engine (`glimmy --gallery text`): sizes from 8 to 240 px, outlines,
// drop shadows, wrapping, kerning and the fallback symbols, for looking at by eye.
#pragma once
#include <memory>

#include "engine/CanvasItem.h"

namespace eng {

/// Builds the page (it loads the system fonts it shows on first use).
std::unique_ptr<Node2D> make_text_gallery();

}  // namespace eng
