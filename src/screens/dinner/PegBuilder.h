// The Dinner's pieces as they stand on the board, built from the floor layout: a ring-marked pad
// for a bought spot not furnished yet, and for every furnished spot a static bumper (a peg) with
// its neon table drawing and its dishes. Also the pegs' looks under play: the hit flash and pop,
// the broken look and the moment a table breaks.
//
// The builder owns no nodes: the pieces go on the board layer and into the board's PegField.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "screens/board/ColorFlashes.h"
#include "screens/dinner/PegField.h"

namespace eng {
class Node2D;
class StaticBody;
class Texture;
}  // namespace eng
class Game;
class Hazards;
class ScaleTags;
struct LayoutEntry;

class PegBuilder {
 public:
  /// Radius of an empty spot's pad ring, px.
  static constexpr double PAD_RING_R = 26.0;

  /// The board the pieces stand on.
  struct Host {
    std::function<eng::Node2D*()> layer;  ///< the board layer (nullptr before the build)
    Game* game = nullptr;                 ///< the floor, the art and the dishes' rest
    PegField* pegs = nullptr;             ///< where the pieces are recorded
    const Hazards* hazards = nullptr;     ///< eaten tables stay off the board
    ScaleTags* scale = nullptr;           ///< the dishes' wobbles and pops
    std::function<eng::Vec2(const LayoutEntry&)> entry_pos;  ///< an entry's centre, board px
    std::function<double()> gap;                             ///< the dot grid's gap, px
    eng::Color neon;  ///< neon of a table without its own colour
    /// One flying splinter from a board point (a star-diamond when `star`), size px.
    std::function<void(eng::Vec2 at, eng::Color col, double size, bool star)> debris;
    /// The board's small puff of six squares.
    std::function<void(eng::Vec2 at, eng::Color col)> burst;
    /// A ring ripple at a board point: colour, start and end scale, seconds.
    std::function<void(eng::Vec2 at, eng::Color col, double from, double to, double secs)> ripple;
  };

  explicit PegBuilder(Host host) : host_(std::move(host)) {}

  /// Physics radius of a peg: 0.48 x the table's base radius, 17 for a foodie, px.
  static double peg_radius(const std::string& table_id);
  /// The texture's longest side, at least 1; 1 without a texture, px.
  static double tex_long(const std::shared_ptr<eng::Texture>& t);

  /// Frees all pads and pegs and builds them anew from the floor layout.
  void refresh();
  /// A pad: a ring with a "+" at pos, no body.
  eng::Node2D* make_pad(eng::Vec2 pos);
  /// A peg: the bumper body with its neon drawing and dishes, on the board layer.
  /// `ndish_out`, when given, receives the number of dish pictures on it.
  eng::StaticBody* make_table_peg(eng::Vec2 pos, const std::string& table_id,
                                  const std::string& dish_id, int rot = 0,
                                  const std::vector<std::string>& extra = {},
                                  int* ndish_out = nullptr);
  /// Draws a table of kind `table_id`, turned `rot` steps of 60 degrees, radius r px.
  void draw_neon_table(eng::Node2D* node, const std::string& table_id, int rot, double r) const;
  /// Flash, pop (when it carries food), ripple and debris on a counted bounce off a peg.
  void hit_fx(eng::StaticBody* peg, bool food);
  /// The broken look on a piece: guests pass through, sprites grey, "BROKEN" tag.
  void paint_broken(PegField::Piece& piece);
  /// The moment a table gives out under one guest.
  void break_fx(eng::StaticBody* peg);
  /// Moves the dishes' hit flashes on by `d` seconds (every frame, last in the board's step).
  void effects_tick(double d) { flashes_.advance(d); }
  /// Hit flashes running.
  size_t flashes() const { return flashes_.size(); }

 private:
  Host host_;
  board::ColorFlashes flashes_;
};
