/*
 * Paints the field back to front: floor, runner, tube, guests, then pellets, so a throw passes
 * over the guests. Positions are taken unchanged from the field, which counts in the same arena
 * pixels, and nothing in it is altered here. Guest faces come through the screen's texture cache.
 */
#include "screens/DefenderArena.h"

#include <cmath>

#include "game/Game.h"
#include "screens/DefenderScreen.h"
#include "ui/UILib.h"

namespace {
const eng::Color NO_ELEM = eng::Color::hex("6b628f");
const eng::Color ARENA_BG = eng::Color::hex("4a4170");
const eng::Color ARENA_TILE = eng::Color::hex("544a7c");
const eng::Color RUNNER = eng::Color::hex("7a3f52");
const eng::Color RUNNER_EDGE = eng::Color::hex("c9a24a");
constexpr double TILE = 90;
const eng::Color TUBE = eng::Color::hex("6b628f");
const eng::Color TUBE_HOLE = eng::Color::hex("241f38");
const eng::Color FILL = eng::Color::hex("7ec96b");
}  // namespace

DefenderArena::DefenderArena(Game& g, DefenderScreen* s)
    : eng::Control("Arena"), g_(g), screen_(s) {
  set_clip_contents(true);
}

eng::Color DefenderArena::elem_colour(const Game& g, const std::string& id) {
  const auto& e = Game::ELEMENTS[g.item_info(id).elem];
  return e.found() ? e.color : NO_ELEM;
}

void DefenderArena::_draw() {
  const eng::Vec2 sz = size();
  // A checked dining-room floor with a runner from the tube to the way out at the bottom,
  // light enough that the guests' dark fill bars read against it.
  draw_rect({{0, 0}, sz}, ARENA_BG);
  // Odd rows start one tile in and x steps by two tiles, which makes the checks: row 0 fills x =
  // 0, 180, 360 and row 1 fills 90, 270, 450.
  for (double y = 0; y < sz.y; y += TILE)
    for (double x = (static_cast<int>(y / TILE) % 2) * TILE; x < sz.x; x += 2 * TILE)
      draw_rect({{x, y}, {TILE, TILE}}, ARENA_TILE);
  draw_rect({{sz.x / 2 - 70, 0}, {140, sz.y}}, RUNNER);
  draw_line({sz.x / 2 - 70, 0}, {sz.x / 2 - 70, sz.y}, RUNNER_EDGE, 4);
  draw_line({sz.x / 2 + 70, 0}, {sz.x / 2 + 70, sz.y}, RUNNER_EDGE, 4);
  draw_rect({{0, sz.y - 12}, {sz.x, 12}}, eng::Color::hex("f07850"));
  draw_rect({{0, 0}, sz}, UILib::INK, false, 4);
  const double tx = sz.x / 2 - 40;
  draw_rect({{tx, 0}, {80, 60}}, TUBE);
  draw_rect({{tx + 8, 0}, {64, 54}}, TUBE_HOLE);
  Game* g = &g_;
  for (const auto& gu : screen_->field().guests()) {
    const eng::Vec2 p = gu.pos;
    if (eng::TextureRef t = screen_->_face(gu.sprite)) {
      // Width is fixed at 52 and height follows the picture's proportions, so 100 x 150 is drawn
      // 78 high. A zero width falls back to a square instead of dividing by it.
      const double h = t->width() > 0 ? 52.0 * t->height() / t->width() : 52.0;
      draw_texture_rect(t, {{p.x - 26, p.y - h / 2}, {52, h}});
    } else {
      draw_circle(p, 24, UILib::INK);
      draw_circle(p, 20, UILib::CREAM);
    }
    if (eng::TextureRef icon = g && !gu.crave.empty() ? g->class_icon_tex(gu.crave) : nullptr) {
      const double h = icon->width() > 0 ? 26.0 * icon->height() / icon->width() : 26.0;
      draw_texture_rect(icon, {{p.x + 14, p.y - 34}, {26, h}});
    }
    draw_rect({{p.x - 25, p.y - 46}, {50, 10}}, UILib::PILL);
    // fill() is held to 0..1, so the bar cannot outgrow its 50 px frame, which leaves 2 px around
    // it.
    draw_rect({{p.x - 23, p.y - 44}, {46 * gu.fill(), 6}}, FILL);
  }
  for (const auto& pe : screen_->field().pellets()) {
    const eng::Vec2 c = pe.at();
    std::vector<eng::Vec2> sq;
    for (int k = 0; k < 4; ++k) {
      // Corners lie a quarter turn apart; a radius of 12.73 gives a square with 18 px sides.
      double a = pe.angle + k * 1.5707963;
      sq.push_back({c.x + 12.73 * std::cos(a), c.y + 12.73 * std::sin(a)});
    }
    draw_colored_polygon(sq, elem_colour(g_, pe.dish));
    // The first corner is repeated to close the outline.
    draw_polyline({sq[0], sq[1], sq[2], sq[3], sq[0]}, UILib::INK, 2);
  }
}
