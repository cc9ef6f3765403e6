/*
 * Looks up a table's radius and neon colour by id, and builds the board's physics layer with its
 * frame. A caller makes the layer with new_layer and hands it to build_frame, which adds pictures
 * (bands and duct) and separate static bodies (walls and ceiling). What is seen and what is hit
 * are therefore set apart and must be moved together.
 */
#include "screens/dinner/BoardGeometry.h"

#include <string_view>
#include <unordered_map>

#include "engine/Control.h"
#include "engine/PhysicsMaterial.h"
#include "engine/PhysicsWorld.h"
#include "engine/StaticBody.h"
#include "screens/board/BoardDraw.h"

using eng::Color;
using eng::Vec2;

double BoardGeometry::table_r(std::string_view id) {
  // Built once, on the first call. The keys view string literals, which last for the whole run, so
  // a lookup makes no string.
  static const std::unordered_map<std::string_view, double> TABLE_R = {
      {"roundy", 50.0},    {"picnic", 54.0},     {"bistro", 52.0},     {"desko", 58.0},
      {"glassy", 60.0},    {"neon", 60.0},       {"longboi", 68.0},    {"marble", 70.0},
      {"royal", 78.0},     {"grandy", 82.0},     {"coffee", 44.0},     {"teapot", 40.0},
      {"arcadecab", 46.0}, {"radio", 42.0},      {"artframe", 44.0},   {"plant", 40.0},
      {"chair", 38.0},     {"saltpepper", 36.0}, {"waterlemon", 38.0}, {"arcade", 48.0},
  };
  auto it = TABLE_R.find(id);
  return it == TABLE_R.end() ? 38.0 : it->second;
}

Color BoardGeometry::neon_table(std::string_view id, Color fallback) {
  static const std::unordered_map<std::string_view, const char*> NEON_TABLE = {
      {"longboi", "ffa94d"}, {"roundy", "4fd1ff"}, {"picnic", "7af0d0"}, {"bistro", "ff6b8a"},
      {"desko", "b56bff"},   {"glassy", "8fd3ff"}, {"grandy", "ffd24a"}, {"marble", "e8e4ff"},
      {"neon", "ff4fa8"},    {"royal", "f5c542"},
  };
  auto it = NEON_TABLE.find(id);
  return it == NEON_TABLE.end() ? fallback : Color::hex(it->second);
}

eng::Node2D* BoardGeometry::new_layer(eng::Control* area) {
  return area ? area->add<eng::PhysicsWorld>("World") : nullptr;
}

void BoardGeometry::build_frame(eng::Node2D* layer, double w, double h, double bounce, Color wall,
                                Color inner) {
  if (!layer) return;
  // The three frame bands: pictures only, over the floor and under the frame.
  for (eng::Rect2 r : {eng::Rect2{0, 0, WALL_T, h}, eng::Rect2{w - WALL_T, 0, WALL_T, h},
                       eng::Rect2{0, 0, w, TOPB}}) {
    // The rectangle and colours are captured by value, so the picture can still be drawn after
    // this call has returned. An inset of 6 px a side leaves a 34 px core in a 46 px band.
    auto* band = layer->add<BoardDraw>("Band", [r, wall, inner](BoardDraw& n) {
      n.draw_rect(r, wall);
      n.draw_rect(r.grow(-6), inner);
    });
    band->set_z_index(0);
  }
  // Wall lines: static bodies of zero thickness.
  auto line = [&](const char* name, Vec2 a, Vec2 b) {
    auto* body = layer->add<eng::StaticBody>(name);
    body->add_shape(eng::Shape2D::segment(a, b));
    body->set_bounce_friction(bounce, eng::PhysicsMaterial::DEFAULT_FRICTION);
  };
  // The wall lines run 40 px past the bottom edge, so a body dropping out of the board is still
  // held at the sides there.
  line("WallL", {WALL_T, 0}, {WALL_T, h + 40});
  // The lane wall starts 64 px below the ceiling, at y 156, which leaves the opening from the lane
  // into the field. On a board 600 px wide it stands at x 502.
  line("LaneWall", {w - WALL_T - LANE_W, TOPB + 64}, {w - WALL_T - LANE_W, h + 40});
  line("WallR", {w - WALL_T, 0}, {w - WALL_T, h + 40});
  // The ceiling slab: solid, so nothing can come to rest on top of the ceiling.
  auto* slab = layer->add<eng::StaticBody>("Ceiling");
  // From x 42 to w - 42 and from y -268 to 92: centred at (w / 2, -88).
  slab->set_position({w / 2, TOPB - 180.0});
  // The slab reaches 4 px past each wall face, so the top corners have no slit.
  slab->add_shape(eng::Shape2D::rectangle({w - 84.0, 360.0}));
  slab->set_bounce_friction(bounce, eng::PhysicsMaterial::DEFAULT_FRICTION);
  // The service duct under the banner.
  auto* duct = layer->add<BoardDraw>("Duct", [w](BoardDraw& n) {
    n.draw_rect({WALL_T, TOPB, w - 2 * WALL_T, 26}, Color::hex("0d0a18"));
  });
  duct->set_z_index(0);
}
