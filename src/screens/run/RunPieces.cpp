/*
 * Turns the run record into nodes on the board's slots: solid pieces and dots become static
 * bodies, while zone pieces become areas that report whatever enters them through `on_zone`. A
 * slot is its index in the grid, and that number ties together the record's keys, both node maps
 * and the nodes' "slot" meta. `rebuild` clears first, so the maps and the portal list describe the
 * latest build alone. Drawing keeps no animation state: `step` asks for redraws and `draw_piece`
 * works out each pulse or spin from the time it is given.
 */
#include "screens/run/RunPieces.h"

#include <algorithm>
#include <cmath>

#include "engine/Area.h"
#include "engine/Clock.h"
#include "engine/Shape2D.h"
#include "engine/StaticBody.h"
#include "game/Game.h"
#include "screens/board/BoardDraw.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

double clock_s() {
  return static_cast<double>(eng::clock().msec()) / 1000.0;
}

// The look of the piece and dot layers: pieces over the field, under the frame.
constexpr int DOT_Z = 2;
constexpr int PIECE_Z = 3;

// Draws nothing when the font is missing, so a piece then shows its shapes without the text.
void text_at(eng::CanvasItem& c, Vec2 centre, const std::string& s, double size, Color col) {
  auto font = UILib::bubbly_font();
  if (!font) return;
  // Centred by an estimate of the glyph width of the round font (about 0.55 em).
  const double w = 0.55 * size * static_cast<double>(s.size());
  c.draw_string(font, {centre.x - w / 2, centre.y + 0.36 * size}, s, size, col, 2, UILib::INK);
}

}  // namespace

// Sizes both the round solid bodies and the drawing, so a change here moves the two together.
// Types not listed get 10.
double RunPieces::piece_r(const std::string& t) {
  if (t == "spring") return 23.0;
  if (t == "table") return 21.0;
  if (t == "foodie") return 17.0;
  if (t == "magnet") return 12.0;
  if (t == "booster" || t == "ring" || t == "hole" || t == "portal") return 17.0;
  return 10.0;
}

// The search starts at PICK_RADIUS and compares strictly, so a point exactly 34 px away picks
// nothing, and of two equally near slots the lower index wins. An empty grid gives -1.
int RunPieces::nearest_slot(const std::vector<Vec2>& grid, Vec2 p) {
  int best = -1;
  double best_d = PICK_RADIUS;
  for (size_t i = 0; i < grid.size(); ++i) {
    const double d = grid[i].distance_to(p);
    if (d < best_d) {
      best_d = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// The handles may outlive their nodes, for instance when the layer went first, hence the test
// before queueing. The looks are children of the pieces and go with them, so their list is just
// emptied.
void RunPieces::clear() {
  for (auto* m : {&dots_, &pieces_})
    for (auto& [slot, ref] : *m)
      if (auto* n = ref.get()) n->queue_free();
  dots_.clear();
  pieces_.clear();
  portals_.clear();
  looks_.clear();
}

void RunPieces::rebuild(eng::Node2D* layer, const std::vector<Vec2>& grid, Game& g) {
  // Runs before the layer test, so a null layer leaves an empty board and not the previous one.
  clear();
  if (!layer) return;
  // Pruning has to come before the loop: the slot of an erased entry then gets a dot like any
  // other free slot.
  g.run_prune_pieces();
  const bool bouncy = g.run_has_mod("bouncy");
  // With the rightmost slot at x = 354 the width comes to 400 and cx to 200.
  double cx = 0;
  for (const Vec2& p : grid) cx = std::max(cx, p.x);
  cx = (cx + 46.0) / 2.0;  // the play width's centre: the outer slots stand 46 from each side
  for (size_t i = 0; i < grid.size(); ++i) {
    const int slot = static_cast<int>(i);
    // The record keys slots by decimal text, so slot 7 is looked up as "7".
    auto it = g.run_state.pieces.find(std::to_string(slot));
    if (it != g.run_state.pieces.end()) {
      auto* n = _make_piece(layer, slot, grid[i], it->second.t, it->second.id, bouncy, g, cx);
      pieces_[slot] = eng::NodeRef(n);
      // The loop climbs through the slots, so the portal list is in ascending order.
      if (it->second.t == "portal") portals_.push_back(slot);
    } else {
      auto* dot = _make_dot(layer, grid[i], bouncy);
      dot->set_meta("slot", slot);
      dots_[slot] = eng::NodeRef(dot);
    }
  }
}

eng::Node* RunPieces::_make_dot(eng::Node2D* layer, Vec2 p, bool bouncy) {
  auto* b = layer->add<eng::StaticBody>("Dot");
  b->set_position(p);
  b->add_shape(eng::Shape2D::circle(DOT_R));
  // Under bouncy the dot's bounce goes from 0.55 to 0.6325.
  b->set_bounce_friction(0.55 * (bouncy ? 1.15 : 1.0), 0.2);
  b->set_meta("dot", true);
  auto* look = b->add<BoardDraw>("DotLook", [](BoardDraw& d) {
    d.draw_circle({0, 0}, 12, {1, 1, 1, 0.10f}, 18);
    d.draw_circle({0, 0}, DOT_R, Color::hex("9a8fd0"), 16);
    d.draw_circle({0, 0}, DOT_R - 1.5, Color::hex("fffdf2"), 16);
  });
  look->set_z_index(DOT_Z);
  return b;
}

eng::Node* RunPieces::_make_piece(eng::Node2D* layer, int slot, Vec2 p, const std::string& t,
                                  const std::string& dish, bool bouncy, Game& g, double cx) {
  const auto& rec = Game::PIECES[t];
  const double bmul = bouncy ? 1.15 : 1.0;
  eng::Node2D* node = nullptr;
  if (rec.zone) {
    auto* a = layer->add<eng::Area>("Piece");
    // This trigger circle is fixed and does not come from `piece_r`. A new zone type needs 17
    // there too, or its drawn edge will not match where it triggers.
    a->add_shape(eng::Shape2D::circle(17.0));
    // `on_zone` is looked up at each entry, so it may be set or replaced after the build. `owner`
    // is read now, so it must be set before `rebuild`; without it the layer stands in.
    a->body_entered.connect(
        [this, slot](eng::PhysicsBody* body) {
          if (on_zone) on_zone(body, slot);
        },
        owner ? owner : layer);
    node = a;
  } else {
    auto* b = layer->add<eng::StaticBody>("Piece");
    if (t == "spring") {
      // The same 46 x 10 slab that `draw_piece` paints, so the customer bounces off what is seen.
      b->add_shape(eng::Shape2D::rectangle({46, 10}));
      b->set_bounce_friction(0.2 * bmul, 0.2);
    } else {
      const double r = piece_r(t);
      b->add_shape(eng::Shape2D::circle(r));
      b->set_bounce_friction((t == "table" ? 0.7 : 0.6) * bmul, 0.2);
    }
    node = b;
  }
  node->set_position(p);
  // The Speed Arrow leans toward the centre: up and right on the left half, up and left on the
  // right half.
  if (t == "booster") node->set_rotation(p.x > cx ? -0.5 : 0.5);
  node->set_meta("piece", t);
  node->set_meta("slot", slot);
  node->set_meta("dish", t == "foodie" ? dish : std::string{});
  // The look reads this from its parent at each draw and darkens the piece while it is above zero.
  node->set_meta("cooldown", 0.0);
  // Fetched once per build and held by the look, so drawing does not need the game object.
  eng::TextureRef tex = (t == "foodie" && !dish.empty()) ? g.art_tex(dish) : nullptr;
  auto* look = node->add<BoardDraw>("PieceLook", [t, dish, slot, tex](BoardDraw& d) {
    const double cool = d.parent() ? d.parent()->get_meta("cooldown", 0.0).as_real() : 0.0;
    draw_piece(d, {0, 0}, t, dish, clock_s(), 1.0, cool > 0, slot);
    if (tex && tex->width() > 0 && tex->height() > 0) {
      // Fits the longer side to 40 px and keeps the proportions: a 200 x 100 dish is drawn 40 x
      // 20.
      const double k = 40.0 / std::max(tex->width(), tex->height());
      const Vec2 s{tex->width() * k, tex->height() * k};
      d.draw_texture_rect(tex, {-s.x / 2, -s.y / 2, s.x, s.y});
    }
  });
  look->set_z_index(PIECE_Z);
  looks_.push_back(eng::NodeRef(look));
  return node;
}

void RunPieces::step(int step_index) {
  // Skipped steps make the animation coarser but not slower, as its phase comes from the clock.
  // Dots do not animate and are not in the list.
  if (step_index % 3 != 0) return;
  for (const auto& ref : looks_)
    if (auto* n = dynamic_cast<BoardDraw*>(ref.get())) n->queue_redraw();
}

void RunPieces::draw_piece(eng::CanvasItem& c, Vec2 at, const std::string& t,
                           const std::string& dish, double t_s, double k, bool cool, int slot) {
  (void)dish;
  Color col = Game::PIECES[t].found() ? Game::PIECES[t].color : Color::hex("ffd24a");
  // Darkened before anything is drawn, so the glow dims as well; parts with their own fixed
  // colours stay as they are.
  if (cool) col = col.darkened(0.6f);
  // Swings between 0.5 and 1.0 about every 1.6 seconds.
  const float pulse = static_cast<float>(0.75 + 0.25 * std::sin(4.0 * t_s));
  const double r = piece_r(t) * k;
  const Color dark = Color::hex("1a1030");
  // The soft glow every piece has.
  c.draw_circle(at, r + 9 * k, col.with_alpha(0.16f * pulse), 24);
  c.draw_circle(at, r + 4 * k, col.with_alpha(0.28f * pulse), 24);
  if (t == "foodie") {
    c.draw_arc(at, r, 0, eng::TAU, 28, col, 3 * k);
    c.draw_circle(at, r - 2 * k, col.with_alpha(0.18f), 24);
  } else if (t == "spring") {
    c.draw_rect({at.x - 23 * k, at.y - 5 * k, 46 * k, 10 * k}, dark);
    std::vector<Vec2> zig;
    // Nine points from x = -20 to 20, alternating 3 below and 3 above the middle, which keeps the
    // coil inside the slab.
    for (int i = 0; i <= 8; ++i)
      zig.push_back(at + Vec2{(-20 + 5 * i) * k, (i % 2 ? -3.0 : 3.0) * k});
    c.draw_polyline(zig, col, 2 * k);
  } else if (t == "spice") {
    c.draw_circle(at, r, Color::hex("ff5a4d"), 20);
    text_at(c, at, "+\u00d7", 11 * k, Color::hex("fff1e0"));
  } else if (t == "gold") {
    c.draw_circle(at, r, Color::hex("b9801d"), 20);
    c.draw_circle(at, r - 1.6 * k, col, 20);
    text_at(c, at, "$", 13 * k, Color::hex("fff4c2"));
  } else if (t == "refresh") {
    c.draw_circle(at, r, col, 20);
    text_at(c, at, "R", 12 * k, Color::hex("f2fff0"));
  } else if (t == "table") {
    c.draw_circle(at, r, dark, 28);
    c.draw_arc(at, r - 2 * k, 0, eng::TAU, 28, col, 3 * k);
    text_at(c, at, "+4", 13 * k, Color::hex("f4e8ff"));
  } else if (t == "bomb") {
    c.draw_circle(at, r, Color::hex("2a2030"), 20);
    c.draw_line(at + Vec2{4, -8} * k, at + Vec2{8, -14} * k, Color::hex("c8b89a"), 2 * k);
    // True for the first half of every tenth of a second, so the spark flickers ten times a
    // second.
    const bool flick = std::fmod(t_s * 10.0, 1.0) < 0.5;
    c.draw_circle(at + Vec2{8, -14} * k, (flick ? 3.2 : 2.2) * k, col, 10);
  } else if (t == "ring") {
    // Each dash covers 0.3 of the 0.52 radians between starts, which leaves the gaps that make the
    // spin visible.
    for (int i = 0; i < 12; ++i) {
      const double a = 1.5 * t_s + eng::TAU * i / 12.0;
      c.draw_arc(at, r, a, a + 0.3, 4, col, 3 * k);
    }
    text_at(c, at, "\u00d72", 11 * k, Color::hex("efe8ff"));
  } else if (t == "magnet") {
    // With y pointing down, PI to TAU is the upper half of the circle; the two legs below start at
    // its ends and finish the horseshoe.
    c.draw_arc(at, r - 2 * k, eng::PI, eng::TAU, 14, Color::hex("c8c8d8"), 6 * k);
    c.draw_line(at + Vec2{-(r - 2 * k), 0}, at + Vec2{-(r - 2 * k), 8 * k}, Color::hex("ff5a4d"),
                6 * k);
    c.draw_line(at + Vec2{r - 2 * k, 0}, at + Vec2{r - 2 * k, 8 * k}, Color::hex("5fa8ff"), 6 * k);
  } else if (t == "lock") {
    c.draw_arc(at + Vec2{0, -3} * k, 5 * k, eng::PI, eng::TAU, 10, col, 2.5 * k);
    c.draw_rect({at.x - 7 * k, at.y - 3 * k, 14 * k, 10 * k}, col);
  } else if (t == "hole") {
    c.draw_circle(at, r, Color::hex("05030a"), 24);
    c.draw_arc(at, r, 0, eng::TAU, 28, col, 3 * k);
    text_at(c, at, "\u00d73", 11 * k, col);
  } else if (t == "splitter") {
    c.draw_circle(at + Vec2{-4, 0} * k, 7 * k, col, 16);
    c.draw_circle(at + Vec2{4, 0} * k, 7 * k, col.lightened(0.3f), 16);
  } else if (t == "booster") {
    // Three chevrons pointing up the piece's own y (the node carries the lean), lighting in turn
    // twice a second.
    const int lit = static_cast<int>(std::floor(t_s * 6.0)) % 3;
    for (int i = 0; i < 3; ++i) {
      // The first chevron sits lowest (y = 8) and the last highest (y = -8), so the light travels
      // the way the arrow points.
      const double y = (8 - 8 * i) * k;
      const Color cc = i == lit ? col.lightened(0.5f) : col.with_alpha(0.45f);
      c.draw_polyline(
          {at + Vec2{-8 * k, y + 5 * k}, at + Vec2{0, y - 2 * k}, at + Vec2{8 * k, y + 5 * k}}, cc,
          3 * k);
    }
  } else if (t == "portal") {
    // Colour follows the slot's parity alone: portals on slots 3 and 5 are both blue.
    const Color pc = slot % 2 == 0 ? Color::hex("ff8a3d") : Color::hex("5fa8ff");
    for (int i = 0; i < 3; ++i) {
      const double a = 3.0 * t_s + eng::TAU * i / 3.0;
      c.draw_arc(at, r - 3 * i * k, a, a + 1.6, 10, pc, 2.5 * k);
    }
  } else {
    c.draw_circle(at, r, col, 20);
  }
}
