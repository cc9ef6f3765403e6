// The Story Road (screen key "adventure"), title "Adventure Road": the tall scroll map of run
// levels (road/RoadMap) with the start box floating over its foot. From here the player starts a
// new run at the checkpoint, continues the saved run, or drops it and starts again; a long press
// on the current level's node previews that level.
//
// Built from the singleton each time it enters the tree; the saved run record is read only then.
// The map keeps its prop cache with the screen, so each prop set is loaded and cleaned once per
// visit.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "screens/Screen.h"
#include "screens/road/RoadScenery.h"

class Game;
namespace eng {
class ScrollContainer;
}
namespace road {
class RoadMap;
}

class AdventureScreen : public eng::Control, public Screen {
 public:
  static constexpr double BOX_W = 340;       ///< px width of the start box
  static constexpr double STRIP_H = 118;     ///< px strip under the map the box floats over
  static constexpr double VIEW_LEAD = 400;   ///< px from the view's top to the current node
  static constexpr double BUILD_TOP = 170;   ///< px from the bottom to the box's top when built
  static constexpr double RESIZE_FOOT = 16;  ///< px from the bottom to its foot after a resize
  /// The main key's pink.
  static constexpr eng::Color GO_PINK = eng::Color::rgb8(0xff, 0x4f, 0xa8);

  explicit AdventureScreen(Game& g);
  ~AdventureScreen() override;
  const char* kind() const override { return "AdventureScreen"; }

  /// The info line for the singleton's state.
  static std::string info_text(const Game& g);
  /// False when the shell would refuse the run screen now (a minigame holds the lock, or the
  /// mode is locked): a start then changes nothing at all.
  static bool run_enterable(const Game& g);

  void _enter_tree() override;
  void _process(double delta) override;

  /// Starts a run: `fresh` empties the saved record and saves first; then shows "run". Nothing
  /// happens when the run screen could not be entered.
  void _start_run(bool fresh);
  /// Opens the level preview on the window root.
  void _show_preview(int64_t level);

  road::RoadMap* map() const;
  eng::ScrollContainer* scroll() const;
  eng::Control* start_box() const;

 private:
  void _build();
  void _lets_go_button(bool active);
  void _place_box(bool built);
  road::PropCache cache_;
  eng::NodeRef scroll_, map_, box_;
  bool scroll_pending_ = false;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
