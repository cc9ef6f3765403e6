// The run board's slots: a white dot on every free slot and the run record's piece on every
// other one, rebuilt from the record at every level start and after every placement. It owns
// the dot and piece nodes, the slot maps and the portal list, and draws every piece (the offer
// cards draw theirs with `draw_piece` too, larger).
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class CanvasItem;
class Node;
class Node2D;
class PhysicsBody;
}  // namespace eng
class Game;

class RunPieces {
 public:
  static constexpr double DOT_R = 8.0;         ///< white dot radius, px
  static constexpr double PICK_RADIUS = 34.0;  ///< place mode takes the nearest slot within this

  /// Body radius of a piece type (the zone radius for zones; half the width for the spring).
  static double piece_r(const std::string& t);
  /// The slot nearest to p within PICK_RADIUS, or -1.
  static int nearest_slot(const std::vector<eng::Vec2>& grid, eng::Vec2 p);
  /// Draws a piece's look centred on `at`, `scale` times its board size, at t seconds; `cool`
  /// darkens it (a Bomb Peg after its blast). `slot` picks a portal's colour.
  static void draw_piece(eng::CanvasItem& c, eng::Vec2 at, const std::string& t,
                         const std::string& dish, double t_s, double scale = 1.0, bool cool = false,
                         int slot = 0);

  /// Rebuilds every dot and piece under `layer` from the run record on `grid`; erases record
  /// entries of unknown types first. Keys past the grid stay in the record and are not shown.
  void rebuild(eng::Node2D* layer, const std::vector<eng::Vec2>& grid, Game& g);
  /// Frees every dot and piece node.
  void clear();
  /// Every third step the pieces redraw (their pulses and spins).
  void step(int step_index);

  /// A zone piece was entered: (body, slot).
  std::function<void(eng::PhysicsBody*, int)> on_zone;
  /// The node that owns the zone connections.
  eng::Node* owner = nullptr;

  const std::map<int, eng::NodeRef>& dots() const { return dots_; }
  const std::map<int, eng::NodeRef>& pieces() const { return pieces_; }
  const std::vector<int>& portal_slots() const { return portals_; }

 private:
  eng::Node* _make_dot(eng::Node2D* layer, eng::Vec2 p, bool bouncy);
  eng::Node* _make_piece(eng::Node2D* layer, int slot, eng::Vec2 p, const std::string& t,
                         const std::string& dish, bool bouncy, Game& g, double cx);
  std::map<int, eng::NodeRef> dots_, pieces_;
  std::vector<int> portals_;
  std::vector<eng::NodeRef> looks_;
};
