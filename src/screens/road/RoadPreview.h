// The level preview of the Story Road: what the Dinner's adventure wave of a level holds (guest
// count, favourite dish, cravings per food class) together with its bosses, on a dim layer over
// the whole window. The first press anywhere on the layer closes it; the shell's back button
// closes it too, as the topmost control on the window root.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Game;
namespace eng {
class Control;
class Node;
}  // namespace eng

namespace road {

/// Everything the preview shows, as text.
struct PreviewInfo {
  std::string title;                     ///< "Level %d preview · %s"
  std::string customers;                 ///< "ALL %d customers must be satisfied!"
  std::vector<std::string> bosses;       ///< "☠ BOSS: %s", one per boss in order
  std::string favorite;                  ///< "Favorite dish: %s (x2.5 power!)"
  std::vector<std::string> class_ids;    ///< food classes in order of first craving
  std::vector<std::string> class_lines;  ///< " %s x%d  (craves %s food)" per class
};

/// The preview of a level, worked out from the singleton and the Dinner's wave figures.
PreviewInfo preview_info(const Game& g, int64_t level);
/// Counts a list per entry, keeping the order in which each entry first occurs.
std::vector<std::pair<std::string, int64_t>> count_in_order(const std::vector<std::string>& v);
/// Opens the preview on the window root of `host`'s tree; answers the dim layer.
eng::Control* show_preview(eng::Node* host, const Game& g, int64_t level);

}  // namespace road
