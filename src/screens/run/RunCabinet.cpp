/*
 * Lays out and builds the fixed part of the run's board. The static helpers work out dot slots and
 * exit holes from sizes alone, and build() turns the layout into drawings, static bodies and hole
 * triggers under one layer. It stores the board size first, because the field, frame and body
 * builders read it. Drawings and collision shapes are separate nodes sharing the same coordinates,
 * so moving one means moving the other. Later calls only redraw the frame or holes, or switch the
 * exit-lock bar, through handles kept from the build.
 */
#include "screens/run/RunCabinet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Shape2D.h"
#include "engine/StaticBody.h"
#include "engine/StyleBoxFlat.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/NeonMarquee.h"
#include "screens/board/StaggerGrid.h"
#include "screens/board/StarField.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

const Color RunCabinet::NEON_A = Color::hex("7af0d0");
const Color RunCabinet::NEON_B = Color::hex("ffd24a");
const Color RunCabinet::NEON_P = Color::hex("ff6fd8");
const Color RunCabinet::NEON_V = Color::hex("a98bff");
const Color RunCabinet::BOARD_COL = Color::hex("120838");
const Color RunCabinet::BAND_COL = Color::hex("231747");

namespace {
double clock_s() {
  return static_cast<double>(eng::clock().msec()) / 1000.0;
}
// Depths on the board layer: the field under everything, pieces at 0, the frame over the
// pieces, the holes' look on the effects level.
constexpr int FIELD_Z = 0;
constexpr int FRAME_Z = 20;
constexpr int HOLES_Z = 30;
}  // namespace

std::vector<Vec2> RunCabinet::grid_for(double w, double h) {
  const double hw = w - LANE_W;
  board::StaggerGrid g;
  // Seven columns need six gaps, with 46 px kept clear at each side. For w = 622, hw is 572, the
  // gap 80 and the rows 62.4 apart, so even rows run from x = 46 to 526. The gap is positive only
  // for w above 142.
  g.gap = (hw - 92.0) / 6.0;
  g.row_step = 0.78 * g.gap;
  g.x0 = 46.0;
  // Seven on even rows: the last at 46 + 6 gap = hw - 46 (a hair of slack for rounding).
  g.x_max = hw - 46.0 + 1e-6;
  g.y0 = 104.0;
  g.y_max = h - SLOT_CLEAR_GAP;
  g.y_inclusive = false;
  return g.slots();
}

int RunCabinet::hole_count(int64_t slots_owned) {
  // Clamped in 64 bits before the cast, so a huge count gives 64 rather than a wrapped int; 0 or a
  // negative count gives 2.
  return static_cast<int>(std::clamp<int64_t>(slots_owned, 2, 64));
}

std::vector<board::ExitHoleRow::Hole> RunCabinet::holes_for(double hw, int n) {
  return board::ExitHoleRow::even(0.0, hw, std::max(2, n));
}

void RunCabinet::build(eng::Node2D* layer, double w, double h, int holes,
                       std::function<void(eng::PhysicsBody*, int)> on_hole, eng::Node* owner) {
  if (!layer) return;
  w_ = w;
  h_ = h;
  _build_field(layer);
  _build_frame(layer);
  _build_bodies(layer);
  board::ExitHoleRow::Setup setup;
  setup.holes = holes_for(hw(), holes);
  setup.post_size = {10, 90};
  setup.post_y = h + 2;
  setup.trigger_y = h + 30;
  setup.trigger_h = 50;
  setup.trigger_w = [](double sw) { return std::max(4.0, sw - 6.0); };
  holes_.build(layer, setup, std::move(on_hole), owner);
  // Reads holes_, h_ and hole_mult through `this` at each redraw, so a changed multiplier shows
  // without a rebuild, and the cabinet has to outlive this node.
  auto* look = layer->add<BoardDraw>("HoleLook", [this](BoardDraw& d) {
    const auto& hs = holes_.holes();
    const double hh = h_;
    for (size_t i = 0; i < hs.size(); ++i) {
      const auto& s = hs[i];
      const int m = hole_mult ? hole_mult(static_cast<int>(i)) : 1;
      const bool hot = m >= 3;
      d.draw_rect({s.x0 + 4, hh - 26, s.x1 - s.x0 - 8, 60}, {0.03f, 0.02f, 0.07f, 0.95f});
      const eng::Rect2 cap{s.x0 + 5, hh - 40, s.x1 - s.x0 - 10, 26};
      const Color edge = hot ? NEON_B : NEON_A;
      eng::StyleBoxFlat box;
      box.set_bg_color(Color::hex("1c1040"));
      box.set_corner_radius_all(13);
      box.set_border_width_all(hot ? 3 : 2);
      box.set_border_color(edge);
      d.draw_style_box(box, cap);
      const std::string txt = "\u00d7" + std::to_string(m);
      const double size = hot ? 22 : 18;
      const Color ink = hot ? Color::hex("fff1b8") : Color::hex("d8fff4");
      if (auto font = UILib::bubbly_font()) {
        // The multiplication sign takes two bytes in UTF-8, so size() - 1 counts characters. A
        // sign with one digit is 3 bytes but 2 characters, 24.2 px wide at size 22, and half of
        // that centres the text.
        const double tw = 0.55 * size * static_cast<double>(txt.size() - 1);
        d.draw_string(font, {cap.position.x + cap.size.x / 2 - tw / 2, hh - 20}, txt, size, ink, 3,
                      UILib::INK);
      }
      if (i > 0) {  // the post between this hole and the one on its left
        d.draw_line({s.x0, hh - 44}, {s.x0, hh + 4}, NEON_B, 4);
        d.draw_circle({s.x0, hh - 46}, 5, NEON_B, 12);
      }
    }
  });
  look->set_z_index(HOLES_Z);
  hole_look_ = look;
}

void RunCabinet::_build_field(eng::Node2D* layer) {
  const double w = w_, h = h_, hwv = hw();
  auto* field = layer->add<BoardDraw>("Field", [w, h, hwv](BoardDraw& d) {
    d.draw_rect({0, 0, w, h}, BOARD_COL);
    // A soft violet glow rising toward the plate.
    for (int i = 0; i < 14; ++i) {
      // Fourteen bands run from 0.45 h to just past the foot, with alpha rising from 0.02 to
      // 0.176; the extra 1 px overlaps the next band so that no seam shows.
      const double y = 0.45 * h + i * 0.04 * h;
      d.draw_rect({0, y, hwv, 0.04 * h + 1}, Color::hex("6a3cc8").with_alpha(0.02f + 0.012f * i));
    }
    // The lane, darker, with its teal edge along the divider.
    d.draw_rect({hwv, 150, LANE_W, h - 150}, Color::hex("0a0422"));
    d.draw_line({hwv, 150}, {hwv, h}, NEON_A.with_alpha(0.8f), 3);
    // The launch arc along the deflector.
    d.draw_arc({w - 120, 120}, 118, -eng::PI / 2, 0, 24, NEON_P.with_alpha(0.35f), 9);
    d.draw_arc({w - 120, 120}, 118, -eng::PI / 2, 0, 24, NEON_P, 3);
  });
  field->set_z_index(FIELD_Z);
  // Stars from their own seeded generator, so they never move between visits.
  auto* stars = layer->add<board::StarField>("Stars");
  eng::Rng rng(77);
  stars->twinkle = false;
  stars->scatter(70, hwv, h, 10, 0.7, 1.9,
                 [&rng](double lo, double hi) { return rng.randf_range(lo, hi); });
  stars->set_z_index(FIELD_Z + 1);
}

std::vector<Vec2> RunCabinet::_marquee_path() const {
  // Up the left side, across the top, down the right side, 8 px outside the board.
  return {{-8, h_ + 8}, {-8, -8}, {w_ + 8, -8}, {w_ + 8, h_ + 8}};
}

void RunCabinet::_build_frame(eng::Node2D* layer) {
  const double w = w_, h = h_;
  const auto bulbs = board::points_along(_marquee_path(), 46.0);
  auto* frame = layer->add<BoardDraw>("Frame", [w, h, bulbs](BoardDraw& d) {
    const double t = clock_s();
    const float f = static_cast<float>(board::neon_flicker(t));
    // The same points as _marquee_path(), along which the bulbs were spaced, so the bulbs sit on
    // the middle of this 16 px band. The two teal lines follow its outer and inner edges.
    const std::vector<Vec2> ring = {{-8, h + 8}, {-8, -8}, {w + 8, -8}, {w + 8, h + 8}};
    d.draw_polyline(ring, BAND_COL, 16);
    d.draw_polyline({{-15, h + 8}, {-15, -15}, {w + 15, -15}, {w + 15, h + 8}},
                    NEON_A.with_alpha(0.8f * f), 2.5);
    d.draw_polyline({{-1, h + 8}, {-1, -1}, {w + 1, -1}, {w + 1, h + 8}},
                    NEON_A.with_alpha(0.55f * f), 2);
    const int step = board::chase_step(t);
    for (size_t n = 0; n < bulbs.size(); ++n) {
      const Color col = (n % 2 == 0) ? NEON_B : NEON_A;
      board::draw_bulb(d, bulbs[n], col, board::chase_lit(static_cast<int>(n), step),
                       col.darkened(0.65f));
    }
  });
  frame->set_z_index(FRAME_Z);
  frame_ = frame;
}

void RunCabinet::_build_bodies(eng::Node2D* layer) {
  const double w = w_, h = h_, hwv = hw();
  auto box = [layer](const char* name, Vec2 centre, Vec2 size) {
    auto* b = layer->add<eng::StaticBody>(name);
    b->set_position(centre);
    b->add_shape(eng::Shape2D::rectangle(size));
  };
  // Boxes 200 px thick, centred 100 px outside the board, put the inner faces of walls and ceiling
  // exactly on its edges. They run 200 px past its ends, which closes the corners.
  box("WallL", {-100, h / 2}, {200, h + 400});
  box("WallR", {w + 100, h / 2}, {200, h + 400});
  box("Ceiling", {w / 2, -100}, {w + 400, 200});
  box("Floor", {w / 2, h + 160}, {w + 400, 200});
  auto seg = [layer](const char* name, Vec2 a, Vec2 b, double bounce) {
    auto* s = layer->add<eng::StaticBody>(name);
    s->add_shape(eng::Shape2D::segment(a, b));
    s->set_bounce_friction(bounce, 0.2);
    return s;
  };
  seg("LaneDivider", {hwv, 150}, {hwv, h + 60}, 0.2);
  seg("DividerCap", {hwv, 150}, {hwv - 16, 168}, 0.3);
  for (int k = 0; k < 8; ++k) {
    // Eight chords of a quarter circle, from the right wall at (w, 120) up to the ceiling at (w -
    // 120, 0), turn a customer shot up the lane left into the play area. The sine is negated
    // because y points down.
    const double a0 = eng::PI / 2 * k / 8, a1 = eng::PI / 2 * (k + 1) / 8;
    const Vec2 c{w - 120, 120};
    seg("Deflector", c + Vec2{std::cos(a0), -std::sin(a0)} * 120,
        c + Vec2{std::cos(a1), -std::sin(a1)} * 120, 0.3);
  }
  seg("CornerCut", {0, 60}, {60, 0}, 0.4);
  // Spans the play width only, 8 px above the hole capsules, and starts disabled so the holes are
  // open until set_exit_lock(true).
  auto* bar = layer->add<eng::StaticBody>("ExitLock");
  bar->add_shape(eng::Shape2D::segment({0, h - 48}, {hwv, h - 48}));
  bar->set_bounce_friction(0.8, 1.0);  // the default friction
  bar->set_enabled(false);
  lock_bar_ = bar;
}

void RunCabinet::set_exit_lock(bool on) {
  lock_on_ = on;
  if (auto* b = lock_bar_.get()) b->set_enabled(on);
}

void RunCabinet::step(int step_index) {
  // The flicker and the bulb chase are worked out from the clock, so skipping steps makes the
  // redraw coarser without slowing the animation.
  if (step_index % 4 == 0)
    if (auto* f = frame_.get()) f->queue_redraw();
}

void RunCabinet::redraw_holes() {
  if (auto* l = hole_look_.get()) l->queue_redraw();
}
