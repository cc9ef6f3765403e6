// The Dinner board's dot grid: white dots on a hexagonal grid that bounce a guest, give it one
// bite and then sleep (fade, let guests through) for REGEN seconds before growing back. Dots
// under furniture are not built; placed and dragged pieces snap onto the grid points.
//
// The grid owns its dot bodies' handles, the halo layer that draws their twinkle, the grid
// points of the last build and the sleepers' deadlines. A sleeping dot costs nothing per frame:
// the tick looks at the earliest deadline only. A dot's fade out and its growth back are run by
// the grid's own per-frame step over the dots that are changing, not by an animation apiece.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/board/AlphaFades.h"
#include "screens/board/RegrowthClock.h"

namespace eng {
class Node;
class Node2D;
class RigidBody;
class StaticBody;
}  // namespace eng
namespace board {
class DotHalos;
}
struct GuestRecord;
struct LayoutEntry;

class DotGrid {
 public:
  /// Radius of a white dot, px.
  static constexpr double DOT_R = 9.5;
  /// Seconds a hit dot sleeps before it grows back.
  static constexpr double REGEN = 10.0;
  /// A piece snaps to a grid point closer than this, px.
  static constexpr double SNAP_REACH = 76.0;

  /// The board the grid lies on and the screen's side of a touch.
  struct Host {
    std::function<eng::Node2D*()> layer;     ///< the board layer (nullptr before the build)
    std::function<eng::Vec2()> size;         ///< the board's width and height, px
    const std::vector<LayoutEntry>* layout;  ///< the floor entries
    std::function<eng::Vec2(const LayoutEntry&)> entry_pos;  ///< an entry's centre, board px
    std::function<double(const LayoutEntry&)> entry_r;       ///< an entry's placement radius, px
    /// True when an entry of placement radius `er` at `q` covers the grid point `pos`.
    bool (*covers)(const LayoutEntry& e, eng::Vec2 q, double er, eng::Vec2 pos, double gap);
    std::function<GuestRecord*(eng::Node*)> guest;  ///< a guest's record, nullptr for others
    /// A guest's fresh touch of an awake dot: its bounce, bite and sound.
    std::function<void(eng::StaticBody* dot, eng::RigidBody* ball)> bite;
    /// A ring ripple at a board point: colour, start and end scale, seconds.
    std::function<void(eng::Vec2 at, eng::Color col, double from, double to, double secs)> ripple;
  };

  explicit DotGrid(Host host) : host_(std::move(host)) { fades_.show_when_drawn(); }

  // --- Pure geometry (no board needed) -----------------------------------------------------
  /// Grid gap of the dots for a board `w` wide: (w - 164) / 5 held between 52 and 110, px.
  static double gap_for(double w);
  /// Hexagonal grid positions for a board of w x h px, row by row, left to right.
  static std::vector<eng::Vec2> rows_for(double w, double h);

  // --- The grid on the board -----------------------------------------------------------------
  /// Frees every dot and builds them again from the current floor (wakes every sleeper).
  void build();
  /// The board layer is gone (a relayout): forgets the dots and sleepers without freeing.
  void forget();
  /// True when a floor entry stands on the grid point.
  bool covered(eng::Vec2 pos) const;
  /// The nearest grid point closer than SNAP_REACH, else p.
  eng::Vec2 snap(eng::Vec2 p);
  /// A guest touched a dot: bounce, bite, pop, then the dot sleeps. A sleeping dot, a dot on its
  /// way out, and the same guest again within 250 ms do nothing.
  void hit(eng::StaticBody* dot, eng::RigidBody* ball);
  /// Grows the sleepers that are due back (every frame, `d` in seconds).
  void tick(double d);
  /// Moves the dots' fades on by `d` seconds (every frame, after anything that starts them).
  void fade(double d);
  /// Puts the fading dots at their opacities now (as the board is drawn; only the drawing
  /// reads them).
  void show_fades() { fades_.show(); }
  /// Fades running (a dot going to sleep or growing back).
  size_t fades() const { return fades_.size(); }
  /// Asks the halo layer to look at its beat again (every frame).
  void redraw_halos();
  /// True while the dot sleeps.
  bool sleeping(const eng::Node* dot) const;
  /// Seconds until a sleeping dot grows back; 0 for an awake one.
  double sleep_left(const eng::Node* dot) const;
  /// Number of sleeping dots.
  size_t sleepers() const { return regen_.size(); }

  /// Every dot body of the last build.
  const std::vector<eng::NodeRef>& nodes() const { return nodes_; }
  /// Every grid point of the last build, covered or not.
  const std::vector<eng::Vec2>& points() const { return grid_; }
  /// The layer that draws every dot's twinkling halo.
  board::DotHalos* halos() const;

 private:
  double _gap() const;
  /// The dots' fades, in the order they started (a later fade of a dot has the last word).
  board::AlphaFades fades_;
  Host host_;
  std::vector<eng::NodeRef> nodes_;
  eng::NodeRef halos_;
  board::RegrowthClock regen_;
  std::vector<eng::Vec2> grid_;
};
