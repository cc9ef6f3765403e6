// Where the Dinner's floor entries stand and how much room each one claims: the entry's board
// point and placement radius, the spacing of two entries, the keep-outs along the edges, the
// test a position must pass, the search for a free position, the spot a purchase would take,
// and the lists of items that may still be placed.
//
// The rules read the floor layout of the game they were made with (`Game::layout`) and the board
// size at each call, so they always answer for the board as it stands. Only `rehome` and
// `fitting_tables` write to the layout (the first moves one entry, the second restores what it
// tried); callers save.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

class Game;
struct LayoutEntry;

class PlacementRules {
 public:
  /// The board's measures that bound the placement band, px.
  struct Measures {
    double wall_t = 46.0;           ///< width of the left and right frame bands
    double side_margin = 10.0;      ///< keep-out of table centres beyond the frame band
    double edge_margin = 60.0;      ///< top keep-out is the larger of this + 140 and 0.2 x h
    double bottom_keepout = 160.0;  ///< band above the bottom edge where no table stands
    double gap = 14.0;              ///< extra spacing between two placement radii
  };
  /// What the rules read from the board, at each call.
  struct Board {
    std::function<eng::Vec2()> size;                  ///< the board's width and height, px
    std::function<eng::Vec2(eng::Vec2)> snap;         ///< a point snapped as a drop would be
    std::function<double(std::string_view)> table_r;  ///< base radius of a table id, px
  };
  /// `g`: the game whose floor layout is measured (it outlives the rules).
  PlacementRules(Game& g, Board board, Measures m);

  /// Least centre distance of two entries with placement radii ra, rb (px) at restaurant size
  /// level `size_level`, with `gap` px between the radii.
  static double excl_radius_for(double ra, double rb, int size_level, double gap);

  /// Centre of an entry in board px.
  eng::Vec2 entry_pos(const LayoutEntry& e) const;
  /// Placement radius of an entry (pad 34, else its table radius) x the game's table scale, px.
  double entry_r(const LayoutEntry& e) const;
  /// Least distance between the centres of two entries, px.
  double excl_radius(const LayoutEntry& a, const LayoutEntry& b) const;
  /// The top keep-out: max(edge_margin + 140, 0.2 x h), px.
  double top_keepout() const;
  /// Entry i may stand at pos as far as the edges go.
  bool in_bounds(int i, eng::Vec2 pos) const;
  /// The other entries too close to entry i at pos, ascending.
  std::vector<int> overlaps(int i, eng::Vec2 pos) const;
  /// In bounds and overlapping nothing.
  bool valid(int i, eng::Vec2 pos) const;
  /// Moves entry i to the free position nearest `prefer` (tried first), then nearest its own;
  /// false when the board has no free position for it (entry i is then left unchanged).
  bool rehome(int i, eng::Vec2 prefer);
  /// Where a spot bought now would stand (snapped, measured as an empty pad); false when the
  /// board is packed.
  bool new_spot_pos(eng::Vec2* out);
  /// Of `ids`, the tables that entry i could hold where it stands without overlapping another
  /// entry or an edge.
  std::vector<std::string> fitting_tables(int i, std::vector<std::string> ids);

  /// Ids on the floor under `kind` ("table" or "dish"; "dish" also reads dish2 and dish3),
  /// leaving out entry `skip_i`.
  std::vector<std::string> placed_ids(std::string_view kind, int skip_i = -1) const;
  /// Tables, objects and power-ups that may still be placed (`current` is always offered).
  std::vector<std::string> unplaced_tables(const std::string& current, int skip_i = -1) const;
  /// Dishes that may still be placed (`current` is always offered).
  std::vector<std::string> unplaced_dishes(const std::string& current, int skip_i = -1) const;

  /// A board point snapped as a drop would be (to the nearest dot in reach).
  eng::Vec2 snap(eng::Vec2 p) const { return board_.snap(p); }
  /// The measures the rules were made with.
  const Measures& measures() const { return m_; }

 private:
  double _w() const { return board_.size().x; }
  double _h() const { return board_.size().y; }

  Game& g_;
  Board board_;
  Measures m_;
};
