// The Dinner's full-window item picker: a title, "— None —", a scrolling grid of item tiles (art,
// rarity and stars; a dish's rest and class with the guest it suits) and "Cancel", on its own
// layer (draw layer 88) on the window root. A choice closes the picker before it is reported.
//
// The picker outlives nothing: its layer goes with its backdrop, and whoever opens it keeps the
// choice's callback safe on its own (the Dinner's callbacks hold the floor entry's id and the
// screen's handle and test both).
#pragma once
#include <functional>
#include <string>
#include <vector>

class Game;
namespace eng {
class Button;
class SceneTree;
}  // namespace eng

class ItemPicker {
 public:
  /// `g`: the game whose items are shown (it outlives the picker's owner).
  explicit ItemPicker(Game& g) : g_(g) {}

  /// Opens the picker in `tree` (nothing without one); `on_pick` gets the id, "" for "— None —".
  void open(eng::SceneTree* tree, const std::string& title, const std::vector<std::string>& options,
            std::function<void(const std::string&)> on_pick) const;
  /// One picker tile of item `id`, at least 150 px tall; `cb` runs on a press.
  eng::Button* tile(const std::string& id, std::function<void()> cb) const;

 private:
  Game& g_;
};
