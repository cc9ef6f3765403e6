/*
 * Paints the road's static background into one control. _draw walks the rows from level 1 up,
 * fills each with its blended colour and lets _details add that biome's marks; the trail comes
 * last so that no row covers it. Marks are placed by a generator seeded from the level number, so
 * a redraw at the same width gives the same picture. lava_lake is shared by the painter and by
 * RoadMap, which puts embers at the points it returns.
 */
#include "screens/road/RoadGround.h"

#include <cmath>

#include "engine/Random.h"
#include "screens/road/RoadGeometry.h"
#include "ui/UILib.h"

namespace road {

namespace {
using eng::PI;
// A disc squashed vertically about `centre` to `squash` of its height.
void oval(eng::CanvasItem* ci, eng::Vec2 c, double r, double squash, eng::Color col) {
  // Only the y offset is scaled, so the 28 points lie on an ellipse: r 40 with squash 0.42 is 80
  // px wide and 33.6 px high.
  std::vector<eng::Vec2> pts;
  for (int i = 0; i < 28; ++i) {
    const double a = 2 * PI * i / 28;
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a) * squash});
  }
  ci->draw_colored_polygon(pts, col);
}
}  // namespace

// Callers that pass the same strip, level and width get the same lake. The generator is seeded
// afresh here and the chance is its first draw; a draw put before it would change which rows have
// lakes.
std::optional<eng::Vec2> lava_lake(const BiomeStrip& strip, int64_t l, double vw) {
  if (strip.key(l) != "volcanic") return std::nullopt;
  // Positions count from 0, so 2..7 are the third to eighth rows of a section: levels 13 to 18 in
  // the second one.
  const int64_t pos = (l - 1) % 10;
  if (pos < 2 || pos > 7) return std::nullopt;
  eng::Rng rng(static_cast<uint64_t>(9000 + 77 * l));
  if (!rng.chance(0.55)) return std::nullopt;
  const double nx = node_x(l, vw);
  // The lake lies 150 px from the node, toward the other half of the view. At vw 720 level 3 has
  // its node at x 509.6 and its lake at 359.6. The clamp keeps the centre 90 px from both edges
  // and needs vw to be at least 180, as its lower limit must not exceed the upper one.
  const double x = std::clamp(nx < vw / 2 ? nx + 150 : nx - 150, 90.0, vw - 90);
  return eng::Vec2{x, lvl_y(l, strip.count())};
}

RoadGround::RoadGround(const BiomeStrip& strip, double vw)
    : eng::Control("Ground"), strip_(strip), vw_(vw) {
  set_mouse_filter(eng::MouseFilter::Ignore);
}

void RoadGround::_draw() {
  const int64_t count = strip_.count();
  for (int64_t l = 1; l <= count; ++l) {
    const double top = lvl_y(l, count) - ROW_H / 2;
    const eng::Color row = strip_.ground(l);
    // The extra pixel overlaps the row below, which is already painted, so no seam shows between
    // them. Whatever a row paints above its own top is covered when the next row is filled.
    draw_rect({0, top, vw_, ROW_H + 1}, row);
    _details(l, top, row);
  }
  _trail();
}

void RoadGround::_details(int64_t l, double y, eng::Color row) {
  const std::string& k = strip_.key(l);
  const double vw = vw_;
  const double ny = lvl_y(l, strip_.count());
  const double nx = node_x(l, vw);
  // The order of the draws below is part of the picture: adding or removing one shifts the later
  // marks of this row, but of no other row.
  eng::Rng rng(static_cast<uint64_t>(9000 + 77 * l));
  if (k == "grass_a" || k == "grass_b") {
    const eng::Color tuft = UILib::lightened(row, 0.18);
    for (int i = 0; i < 5; ++i) {
      const double x = rng.randf_range(8, vw - 8), ty = y + rng.randf_range(6, 90);
      draw_rect({x, ty, 3, 7}, tuft);
    }
  } else if (k == "swamp") {
    if (!rng.chance(0.4)) return;
    const double r = rng.randf_range(34, 60), x = rng.randf_range(80, vw - 80);
    const double r2 = rng.randf_range(10, 16);
    oval(this, {x, ny}, r, 0.45, eng::Color::hex("6b7280"));
    oval(this, {x - 8, ny - 6 * 0.45}, r2, 0.45, eng::Color::hex("7d8794"));
  } else if (k == "ice") {
    for (int i = 0; i < 7; ++i) {
      const double r = rng.randf_range(1.5, 3), x = rng.randf_range(4, vw - 4);
      draw_circle({x, y + rng.randf_range(4, 92)}, r, {1, 1, 1, 0.8f});
    }
  } else if (k == "desert") {
    const eng::Color rip = UILib::darkened(row, 0.12);
    for (int i = 0; i < 3; ++i) {
      const double x = rng.randf_range(30, vw - 90), ry = y + rng.randf_range(12, 84);
      draw_arc({x, ry}, 26, 0.15 * PI, 0.85 * PI, 16, rip, 3);
    }
  } else if (k == "rocky") {
    for (int i = 0; i < 4; ++i) {
      const double w = rng.randf_range(6, 14), h = rng.randf_range(4, 8);
      const double x = rng.randf_range(8, vw - 16), gy = y + rng.randf_range(6, 86);
      draw_rect({x, gy, w, h}, i % 2 ? UILib::darkened(row, 0.18) : UILib::lightened(row, 0.16));
    }
  } else if (k == "volcanic") {
    if (auto c = lava_lake(strip_, l, vw)) {
      oval(this, *c, 52, 0.42, eng::Color::hex("ff2a10").with_alpha(0.4f));
      oval(this, *c, 40, 0.42, eng::Color::hex("d61a10"));
      oval(this, *c, 24, 0.42, eng::Color::hex("f2401a"));
      oval(this, {c->x + 6, c->y + 4 * 0.42}, 11, 0.42, eng::Color::hex("ffb020"));
    }
  } else if (k == "candy") {
    for (int kk = 0; kk < 4; ++kk) {
      const double x = rng.randf_range(14, vw - 14), cy = y + rng.randf_range(10, 84);
      // Both coordinates are drawn before the skip, so a sweet left out near the node does not
      // move the ones after it.
      if (std::abs(x - nx) < 70) continue;
      if (kk % 2 == 0) {
        draw_rect({x - 1.5, cy, 3, 18}, UILib::CREAM);
        draw_circle({x, cy}, 10, UILib::INK);
        draw_circle({x, cy}, 8, kk == 0 ? eng::Color::hex("ff5d8f") : eng::Color::hex("f5c93d"));
        draw_arc({x, cy}, 5, 0, 2 * PI, 20, {1, 1, 1, 1}, 1.5);
      } else {
        draw_circle({x, cy}, 6, UILib::INK);
        draw_circle({x, cy}, 4.5, eng::Color::hex("ff5d8f"));
      }
    }
  } else if (k == "jungle") {
    const eng::Color cols[3] = {eng::Color::hex("5a8a3a"), eng::Color::hex("46702c"),
                                eng::Color::hex("7a5a2a")};
    for (int i = 0; i < 8; ++i) {
      const double h = rng.randf_range(8, 14), x = rng.randf_range(6, vw - 6);
      draw_rect({x, y + rng.randf_range(6, 92), 3, h}, cols[i % 3]);
    }
  } else if (k == "city") {
    // The building takes the side away from the node. Its windows fit the 66 by 80 block: the last
    // column ends at 8 + 45 + 7 = 60 and the last row at 8 + 60 + 7 = 75.
    const double bx = nx > vw / 2 ? 20 : vw - 90, by = y + 14;
    draw_rect({bx, by, 66, 80}, UILib::darkened(row, 0.30));
    draw_rect({bx, by, 66, 80}, UILib::INK, false, 2.5);
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 5; ++r)
        draw_rect({bx + 8 + 15 * c, by + 8 + 15 * r, 7, 7}, eng::Color::hex("f5d35a"));
  } else if (k == "cyber") {
    const double b = y + ROW_H - 4;
    for (double x : {40.0, vw - 76}) {
      // At vw 540 level 6 has its node at x 121, only 53 px from the left tower's 68, so that
      // tower is dropped; at vw 720 the distance is 87 px and it stays.
      if (std::abs(x + 28 - nx) < 80) continue;
      draw_colored_polygon({{x, b}, {x + 52, b}, {x + 60, b - 100}, {x + 8, b - 100}},
                           eng::Color::hex("1a2a5c"));
      draw_polyline({{x, b}, {x + 52, b}, {x + 60, b - 100}, {x + 8, b - 100}},
                    eng::Color::hex("7fb0ff"), 2);
      std::vector<eng::Vec2> zig;
      int i = 0;
      // Gives eight points, from b - 94 to b - 10, that swing 7 px to either side of the leaning
      // middle line.
      for (double zy = b - 100 + 6; zy <= b - 6; zy += 12, ++i) {
        const double lean = (b - zy) / 100 * 8;  // follows the tower's lean
        zig.push_back({x + 30 + lean + (i % 2 ? -7 : 7), zy});
      }
      draw_polyline(zig, eng::Color::hex("5fe0ff"), 2);
    }
  }
}

void RoadGround::_trail() {
  const int64_t count = strip_.count();
  const eng::Color cream = eng::Color::hex("d8c9a3");
  for (int64_t l = 1; l < count; ++l) {
    const eng::Vec2 a{node_x(l, vw_), lvl_y(l, count)};
    const eng::Vec2 b{node_x(l + 1, vw_), lvl_y(l + 1, count)};
    // Truncation keeps the dots at least 30 px apart. At vw 720 levels 1 and 2 are 175 px apart,
    // so n is 5 and four dots stand at 20, 40, 60 and 80 percent; s skips 0 and n, which are the
    // node centres.
    const int n = static_cast<int>((b - a).length() / 30);
    for (int s = 1; s < n; ++s) {
      const eng::Vec2 p = a.lerp(b, static_cast<double>(s) / n);
      draw_circle(p, 7, UILib::INK);
      draw_circle(p, 4.6, cream);
    }
  }
}

}  // namespace road
