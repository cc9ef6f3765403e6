/*
 * Paints the cooking stage and its timing bar straight from the cook's step and phase, keeping no
 * animation state of its own. On each draw the stage lays down the backdrop first and then the
 * picture of the current step, so later shapes cover earlier ones. Both controls read the cook
 * through a pointer, and here only a size change queues a redraw, so whoever advances the phase
 * must also ask for one. Input runs the other way: a press on the stage is passed to a callback
 * and is not judged here.
 */
#include "screens/MiniKitchenStage.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "game/Game.h"
#include "ui/UILib.h"

namespace {
using eng::Color;
using eng::Vec2;
const Color FRAME = Color::hex("241f38");
const Color COUNTER = Color::hex("8a5a34");
const Color COUNTER_TOP = Color::hex("b07a48");
const Color PAN = Color::hex("4a4a58");
const Color STEEL = Color::hex("c9ccd6");
const Color BOARD = Color::hex("d9a86c");
const Color FLAME_OUT = Color::hex("f07850");
const Color FLAME_IN = Color::hex("ffd24a");
using eng::PI;
const Color INK = UILib::INK;

// A filled polygon with an ink outline.
void shape(eng::Control* c, const std::vector<Vec2>& pts, Color fill, double edge = 3) {
  c->draw_colored_polygon(pts, fill);
  std::vector<Vec2> loop = pts;
  // The polyline is open, so the first point is repeated to close the outline. This needs at least
  // one point in `pts`.
  loop.push_back(pts.front());
  c->draw_polyline(loop, INK, edge);
}
// A rectangle of w x h centred on c, turned by a radians.
std::vector<Vec2> box(Vec2 c, double w, double h, double a) {
  const double cs = std::cos(a), sn = std::sin(a);
  std::vector<Vec2> out;
  // The corners go round the rectangle in order; any other order would make `shape` outline the
  // diagonals.
  for (auto [x, y] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    out.push_back({c.x + x * cs - y * sn, c.y + x * sn + y * cs});
  return out;
}
void ellipse(eng::Control* c, Vec2 at, double rx, double ry, Color fill) {
  std::vector<Vec2> pts;
  // Forty points stand 9 degrees apart. The one at 360 degrees is left out because `shape` closes
  // the loop.
  for (int k = 0; k < 40; ++k) {
    double t = k * 2 * PI / 40;
    pts.push_back({at.x + rx * std::cos(t), at.y + ry * std::sin(t)});
  }
  shape(c, pts, fill, 4);
}
}  // namespace

MiniKitchenStage::MiniKitchenStage(Game& g, const MiniKitchenCook* cook, const std::string* dish)
    : eng::Control("Stage"), g_(g), cook_(cook), dish_(dish) {
  // Pictures can reach past the edge: at the minimum height of 300 the shaker is centred at y 24
  // and is 70 tall, so its top lies near -11.
  set_clip_contents(true);
  set_mouse_filter(eng::MouseFilter::Stop);
  set_custom_minimum_size({0, 300});
}

void MiniKitchenStage::_gui_input(const eng::InputEvent& ev) {
  if (ev.type != eng::InputType::PointerDown) return;
  // The press counts as handled even with no callback set. Calling an empty `std::function` would
  // throw, hence the test that follows.
  ev.handled = true;
  if (on_press) on_press();
}

void MiniKitchenStage::_dish(Vec2 c, double width) {
  eng::TextureRef t = !dish_->empty() ? g_.art_tex(*dish_) : nullptr;
  if (!t || t->width() <= 0) return;  // a dish without art cooks unseen
  // Keeps the art's proportions: a 200 x 100 texture drawn 86 wide comes out 43 high. Multiplying
  // by the double `width` first keeps the division in floating point.
  const double h = width * t->height() / t->width();
  draw_texture_rect(t, {{c.x - width / 2, c.y - h / 2}, {width, h}});
}

void MiniKitchenStage::_pan(Vec2 c, Color rim) {
  // The handle goes down before the ellipses because it starts at 100, inside the rim's radius of
  // 118, which then hides its inner end.
  draw_line({c.x + 100, c.y}, {c.x + 190, c.y - 14}, INK, 20);
  draw_line({c.x + 100, c.y}, {c.x + 188, c.y - 14}, Color::hex("5a3a22"), 12);
  ellipse(this, c, 118, 50, rim);
  ellipse(this, c, 104, 42, PAN);
}

void MiniKitchenStage::_backdrop(Vec2 c) {
  const Vec2 sz = size();
  draw_rect({{0, 0}, sz}, FRAME);
  // The tiled wall, a shelf of jars and two pans on hooks: the scene's frame, never in the way.
  const double top = c.y - 24;  // the counter's surface starts here, so the scene sits on it
  for (double y = 48; y < top; y += 48) draw_line({0, y}, {sz.x, y}, Color::hex("2f2950"), 2);
  // The shelf hangs at about a third of the wall, but not above y 60. A stage 600 high has `top`
  // 324 and the shelf near 110; at 300 high `top` is 150, and the 51 it gives is raised to 60.
  const double shelf = std::max(60.0, top * 0.34);
  const Color jars[] = {Color::hex("7ec96b"), Color::hex("f2a93b"), Color::hex("f26d8d")};
  for (int k = 0; k < 3; ++k) {
    const double x = 70 + k * 64, h = 52 + (k % 2) * 14;
    shape(this, box({x, shelf - h / 2}, 44, h, 0), jars[k], 3);
    shape(this, box({x, shelf - h - 4}, 50, 10, 0), STEEL, 3);
  }
  shape(this, box({170, shelf + 8}, 260, 14, 0), COUNTER_TOP, 3);
  draw_line({sz.x - 260, shelf - 70}, {sz.x - 50, shelf - 70}, INK, 8);
  draw_line({sz.x - 260, shelf - 70}, {sz.x - 50, shelf - 70}, STEEL, 4);
  for (int k = 0; k < 2; ++k) {
    const Vec2 hook{sz.x - 210 + k * 110, shelf - 70};
    draw_line(hook, {hook.x, hook.y + 40}, INK, 4);
    ellipse(this, {hook.x, hook.y + 84}, 38 - k * 6, 38 - k * 6, PAN);
    ellipse(this, {hook.x, hook.y + 84}, 26 - k * 6, 26 - k * 6, Color::hex("5c5c6e"));
  }
  // The counter: a lit surface under the scene and the front face with drawers below it.
  const double front = c.y + 76;
  draw_rect({{0, top}, {sz.x, front - top}}, COUNTER_TOP);
  draw_line({0, top}, {sz.x, top}, INK, 3);
  draw_rect({{0, front}, {sz.x, std::max(0.0, sz.y - front)}}, COUNTER);
  draw_line({0, front}, {sz.x, front}, INK, 4);
  // Drawers appear only where the front face has room. At 600 high `front` is 424 and `dh` is
  // capped at 120; at 300 high `front` is 250, leaving 20, so none are drawn.
  const double dh = std::min(120.0, sz.y - front - 30);
  if (dh > 30) {
    const double dw = (sz.x - 80) / 3;
    for (int k = 0; k < 3; ++k) {
      const Vec2 at{40 + k * dw + dw / 2, front + 20 + dh / 2};
      shape(this, box(at, dw - 24, dh, 0), Color::hex("9a6840"), 3);
      draw_rect({{at.x - 28, at.y - 6}, {56, 12}}, INK);
    }
  }
  draw_rect({{0, 0}, sz}, INK, false, 6);
}

void MiniKitchenStage::_draw() {
  const Vec2 sz = size();
  const Vec2 c{sz.x / 2, sz.y * 0.58};
  _backdrop(c);
  const double dw = 86;
  const int step = cook_->step();
  const double p = cook_->phase();
  // Rises from 0 at phase 0 to 1 at 0.5 and falls back to 0 at phase 1; phase 0.25 gives 0.5.
  const double peak = 1 - 2 * std::abs(p - 0.5);  // 1 at the key moment
  // A negative step means no step to show. This must return before the lookup below, where the
  // cast would turn -1 into a huge index.
  if (step < 0) {
    _pan(c, UILib::GOLD);
    _dish({c.x, c.y - 8}, dw);
    return;
  }
  const Color rim = MiniKitchenCook::STEPS[static_cast<size_t>(step)].color;
  switch (step) {
    case 0: {  // chop: the knife falls onto the board at 0.5
      shape(this, box({c.x, c.y + 8}, 300, 90, 0), BOARD, 4);
      for (int k = -2; k <= 2; ++k)
        draw_line({c.x - 130, c.y + 8 + k * 14}, {c.x + 130, c.y + 8 + k * 14},
                  Color::hex("b98a52"), 2);
      _dish({c.x - 40, c.y - 4}, dw * 0.8);
      // The knife drops from 150 above the centre to 20 above it while its tilt closes from -0.7
      // to 0, then lifts again after the middle. At phase 0.25 it is 85 above, tilted -0.35.
      const double y = c.y - 150 + 130 * peak;
      const double a = -0.7 * (1 - peak);
      const Vec2 k{c.x + 60, y};
      // Blade and handle share the pivot `k`: their centres sit 50 ahead of it and 30 behind it
      // along the same angle, so they turn as one piece.
      shape(this, box({k.x + 50 * std::cos(a), k.y + 50 * std::sin(a)}, 100, 24, a), STEEL);
      shape(this, box({k.x - 30 * std::cos(a), k.y - 30 * std::sin(a)}, 56, 18, a),
            Color::hex("5a3a22"));
      // Above 0.92 means a phase within 0.04 of the middle, so the crumbs fly only between 0.46
      // and 0.54.
      if (peak > 0.92)
        for (int d = 0; d < 5; ++d)
          draw_circle({c.x + 20 + d * 22.0, c.y - 18 - (d % 2) * 10.0}, 5, UILib::CREAM);
      break;
    }
    case 1: {  // stir: the ladle crosses the middle at 0.5
      _pan(c, rim);
      _dish({c.x, c.y - 6}, dw * 0.8);
      const double a = -1.15 + 2.3 * p;
      // Six dots lag the ladle by 0.12 radians each and fade from 0.215 to 0.04 opacity. They
      // trail it while the phase rises.
      for (int t = 1; t <= 6; ++t) {
        double ta = a - 0.12 * t;
        draw_circle({c.x + 80 * std::sin(ta), c.y - 10 + 18 * std::cos(ta)}, 5,
                    Color{1, 1, 1, static_cast<float>(0.25 - 0.035 * t)});
      }
      const Vec2 tip{c.x + 80 * std::sin(a), c.y - 10};
      // The wide ink line goes under the narrower steel one, which leaves a dark edge on both
      // sides.
      draw_line(tip, {tip.x + 60 * std::sin(a), c.y - 170}, INK, 16);
      draw_line(tip, {tip.x + 60 * std::sin(a), c.y - 170}, STEEL, 9);
      ellipse(this, tip, 24, 14, STEEL);
      break;
    }
    case 2: {  // season: the shaker is over the centre at 0.5
      _pan(c, rim);
      _dish({c.x, c.y - 6}, dw * 0.8);
      const double x = c.x - 120 + 240 * p;
      const double a = -0.6 + 1.2 * p;
      const Vec2 s{x, c.y - 150};
      // Held upside down: the cap points at the pan and the grains fall from it.
      shape(this, box(s, 44, 70, a), Color::hex("f2e3c4"), 4);
      // The cap is 40 along the shaker's own downward axis, turned by the same rotation as in
      // `box`, so it stays attached at any tilt.
      const Vec2 cap{s.x - 40 * std::sin(a), s.y + 40 * std::cos(a)};
      shape(this, box(cap, 46, 14, a), STEEL, 3);
      for (int gk = 0; gk < 7; ++gk) {
        // Each grain loops from the cap (0) to 80 below it (1), seven times over a full sweep. The
        // 0.37 offset staggers them: at phase 0.5 the first is at 0.5 and the second at 0.87.
        const double fall = std::fmod(p * 7 + gk * 0.37, 1.0);
        const Vec2 at{cap.x + (gk - 3) * 5.0 + fall * 20 * std::sin(a), cap.y + 10 + fall * 80};
        draw_circle(at, 4.5, INK);
        draw_circle(at, 3, Color::hex("fff6e0"));
      }
      break;
    }
    case 3: {  // sizzle: the flames peak at 0.5, licking up round the pan
      draw_line({c.x - 170, c.y + 62}, {c.x + 170, c.y + 62}, INK, 10);
      for (int f = 0; f < 5; ++f) {
        const double fx = c.x - 150 + f * 75;
        // The flicker scales the height by 0.7 to 1, and 1.7 sets the flames out of step. It
        // follows the phase, not a clock, so the flames stand still whenever the marker does.
        const double flick = 0.85 + 0.15 * std::sin(p * 40 + f * 1.7);
        const double h = (40 + 130 * peak) * flick;
        shape(this, {{fx - 26, c.y + 58}, {fx, c.y + 58 - h}, {fx + 26, c.y + 58}}, FLAME_OUT);
        draw_colored_polygon({{fx - 12, c.y + 58}, {fx, c.y + 58 - h * 0.55}, {fx + 12, c.y + 58}},
                             FLAME_IN);
      }
      // The pan is drawn after the flames so that they seem to rise from behind it. The dish on it
      // swells from about 66 to 80 wide at the peak.
      _pan({c.x, c.y - 18}, rim);
      _dish({c.x, c.y - 24}, dw * (0.77 + 0.16 * peak));
      break;
    }
    default: {  // plate: the dish lands centred at 0.5
      ellipse(this, {c.x, c.y + 10}, 140, 52, Color{1, 1, 1, 1});
      ellipse(this, {c.x, c.y + 10}, 104, 38, UILib::GOLD);
      ellipse(this, {c.x, c.y + 10}, 96, 34, Color{1, 1, 1, 1});
      const double x = c.x - 190 + 380 * p;
      // The hop is 0 at phases 0, 1/3, 2/3 and 1, and the last factor also flattens it at 0.5,
      // where the dish lands. At 1/6 it is 26 x 2/3, about 17; `std::abs` below turns negative
      // swings into upward hops too.
      const double hop = 26 * std::sin(std::clamp(p, 0.0, 1.0) * PI * 3) * (1 - peak);
      for (int s = 1; s <= 3; ++s)
        draw_line({x - 60 - s * 14.0, c.y - 20 + s * 10.0},
                  {x - 110 - s * 14.0, c.y - 20 + s * 10.0}, Color{1, 1, 1, 0.35f}, 4);
      _dish({x, c.y - 12 - std::abs(hop)}, 108);
      break;
    }
  }
}

MiniKitchenBar::MiniKitchenBar(const MiniKitchenCook* cook) : eng::Control("Bar"), cook_(cook) {
  set_custom_minimum_size({0, 74});
  set_mouse_filter(eng::MouseFilter::Ignore);
}

eng::Vec2 MiniKitchenBar::marker_pos() const {
  // This track length and the 20 margin must match those in `_draw`, or the reported point leaves
  // the drawn marker. A bar 240 wide has a 200 track, so phase 0.25 is at x 70.
  const double len = std::max(60.0, size().x - 40);
  return {20 + cook_->phase() * len, size().y / 2};
}

void MiniKitchenBar::_draw() {
  const double len = std::max(60.0, size().x - 40);
  const double y = size().y / 2 - 14;
  // With no step running the bar shows the first step's zone, which also keeps the index from
  // going negative.
  const int step = std::max(cook_->step(), 0);
  const double zone = MiniKitchenCook::STEPS[static_cast<size_t>(step)].zone;
  draw_rect({{20, y}, {len, 28}}, FRAME);
  // `zone` is a half-width, as a fraction of the track: 0.1 on a track of 200 would paint from x
  // 100 to 140. The perfect core is a share of it around the same middle.
  draw_rect({{20 + (0.5 - zone) * len, y}, {2 * zone * len, 28}}, Color::hex("f2c14e"));
  const double core = zone * MiniKitchenCook::PERFECT_CORE;
  draw_rect({{20 + (0.5 - core) * len, y}, {2 * core * len, 28}}, Color::hex("fff2b0"));
  draw_rect({{20, y}, {len, 28}}, INK, false, 4);
  if (!cook_->cooking()) return;
  const double x = 20 + cook_->phase() * len;
  const Color red = Color::hex("ff5c5c");
  draw_line({x, y - 4}, {x, y + 32}, INK, 8);
  draw_line({x, y - 4}, {x, y + 32}, red, 4);
  shape(this, {{x - 12, y - 22}, {x + 12, y - 22}, {x, y - 6}}, red);
}
