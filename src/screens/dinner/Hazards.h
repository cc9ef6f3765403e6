// The board's hazards during an adventure level: frozen tables (frost hands), burnt dishes (fire
// breath), ink lines that bounce guests and spoil the dishes they cross, vomit zones and eaten
// tables, with their status icons, and the mascot boss's rage window.
//
// The marks hold floor entry ids (stable while the entry stays on the floor); the bounce rule
// and the table builder ask for them. When an entry is erased (a drag that lands on other
// tables, a foodie served onto a table) `layout_erased` drops its marks; every other mark stays
// on its own table whatever moved in the layout.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Control;
class Node2D;
class StaticBody;
}  // namespace eng

class PegField;

class Hazards {
 public:
  /// The board the hazards act on, as it stands at the call.
  struct Board {
    eng::Node2D* layer = nullptr;                   ///< the board layer (flames, ink, zones)
    eng::Control* screen = nullptr;                 ///< the screen, for the banner texts
    PegField* pegs = nullptr;                       ///< the board's pieces by entry id
    double w = 0, h = 0;                            ///< board size, px
    double wall_t = 0;                              ///< frame band width, px
    double table_scale = 1.0;                       ///< the singleton's table scale
    double (*table_r)(std::string_view) = nullptr;  ///< base radius of a table id, px
  };
  /// The kinds of marks on floor entries.
  enum class Mark { Eaten, Burnt, Frozen, Penned };
  /// Radius of a vomit zone, px.
  static constexpr double VOMIT_R = 130.0;

  /// `board` answers the current board whenever a hazard needs it.
  explicit Hazards(std::function<Board()> board);

  // --- Geometry (no board needed) ------------------------------------------------------------
  /// Distance from p to the segment a-b, px (a = b: the distance to a).
  static double point_seg_dist(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b);
  /// Distance from p to the infinite line through o along the unit vector d, px.
  static double line_dist(eng::Vec2 p, eng::Vec2 o, eng::Vec2 d);

  // --- Marks ---------------------------------------------------------------------------------
  /// The floor entry ids of one kind of mark, in the order they were made.
  const std::vector<int64_t>& marks(Mark m) const { return marks_[static_cast<size_t>(m)]; }
  /// True when floor entry `entry` carries the mark.
  bool has(Mark m, int64_t entry) const;
  /// Marks floor entry `entry` (once); false when it already was.
  bool mark(Mark m, int64_t entry);
  /// Floor entry `entry` has just been erased: its marks go with it.
  void layout_erased(int64_t entry);
  /// Centres of the vomit zones, board px.
  const std::vector<eng::Vec2>& vomit_zones() const { return vomit_; }
  /// True when a board point lies inside a vomit zone.
  bool near_vomit(eng::Vec2 p) const;
  /// The mascot boss's rage window is open.
  bool rage() const { return rage_; }
  void set_rage(bool on) { rage_ = on; }
  /// The level's end: every mark and zone is forgotten (the caller rebuilds the tables and
  /// frees the zones' pictures).
  void clear();

  // --- Hazards on the board ------------------------------------------------------------------
  /// Freezes the table of floor entry `entry`: guests pass through it until the level ends.
  /// Nothing for an entry with no piece or one already frozen.
  void freeze(int64_t entry);
  /// One diagonal flame sweep from a random top-edge point.
  void breath();
  /// The flame sweep from the top-edge point o along the unit direction d: burns the dishes
  /// closer than 80 px to its line, unless already burnt or frozen.
  void breath_at(eng::Vec2 o, eng::Vec2 d);
  /// One ink line at a random place.
  void ink();
  /// The ink line from a to b: a bouncy segment for 5 s that spoils the dishes closer than
  /// 60 px for the level.
  void ink_at(eng::Vec2 a, eng::Vec2 b);
  /// Adds a vomit zone at a board point.
  void vomit(eng::Vec2 pos);
  /// The fat boss eats a peg: gone until the level ends.
  void eat(eng::StaticBody* peg);
  /// A small "burnt" or "frozen" icon above a peg.
  static void status_icon(eng::Node2D* peg, const std::string& kind, const Board& b);

 private:
  std::function<Board()> board_;
  std::array<std::vector<int64_t>, 4> marks_;
  std::vector<eng::Vec2> vomit_;
  bool rage_ = false;
};
