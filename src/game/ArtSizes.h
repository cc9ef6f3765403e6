// Pixel widths the game's SVG pictures are rasterised at. A picture is asked for at the width
// it is shown at, so a card on a long shelf does not hold popup-sized pixels.
#pragma once

namespace art_px {
/// Card and portrait pictures in the popups and the big views.
constexpr int FULL = 320;
/// The picture on a collection card (a 150 px wide box).
constexpr int CARD = 150;
/// Class icons.
constexpr int ICON = 96;
}  // namespace art_px
