// Textures drawn pixel by pixel: the plank floors, the soft ring, the "auto" glyph and the
// salt and pepper shakers. Each is drawn once per key and cached by the getters.
#include <algorithm>
#include <cmath>

#include "engine/Image.h"
#include "engine/Random.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Image;

namespace {

// Clips to the image, so callers may pass a rectangle that runs over an edge: x = -5 with w = 10
// fills columns 0 to 4. A width or height of 0 or less draws nothing.
void fill_rect(Image& img, int x, int y, int w, int h, Color c) {
  uint32_t v = c.to_rgba32();
  int x1 = std::min(img.width(), x + w), y1 = std::min(img.height(), y + h);
  for (int yy = std::max(0, y); yy < y1; ++yy)
    for (int xx = std::max(0, x); xx < x1; ++xx) img.set_rgba(xx, yy, v);
}

}  // namespace

Image UILib::_draw_planks(int tier) {
  tier = std::clamp(tier, 0, 5);
  const Color base = _PLANK_BASES[static_cast<size_t>(tier)];
  Image img(PLANK_W, PLANK_H, base);
  // One seed per tier, so a tier draws the same floor on every run.
  eng::Rng rng(static_cast<uint64_t>(991 + tier));
  const Color seam = darkened(base, 0.40);
  // A plank takes 50 px: 47 of board and 3 of seam. The streaks start 2 to 43 below its top and
  // are at most 2 high, so they stay clear of the seam.
  for (int y = 0; y < PLANK_H; y += 50) {
    Color tint = rng.randf() < 0.5 ? lightened(base, rng.randf_range(0.01, 0.06))
                                   : darkened(base, rng.randf_range(0.01, 0.05));
    fill_rect(img, 0, y, PLANK_W, 47, tint);
    for (int i = 0; i < 26; ++i) {
      // The random calls share one sequence: adding, dropping or moving one changes everything
      // drawn after it.
      int row = y + static_cast<int>(rng.randi_range(2, 43));
      int lx = static_cast<int>(rng.randi_range(0, 248));
      int len = static_cast<int>(rng.randi_range(6, 30));
      Color c = rng.randf() < 0.65 ? darkened(tint, rng.randf_range(0.05, 0.13))
                                   : lightened(tint, rng.randf_range(0.04, 0.09));
      int h = static_cast<int>(rng.randi_range(1, 2));
      fill_rect(img, lx, row, std::min(len, PLANK_W - lx), h, c);
    }
    fill_rect(img, 0, y + 47, PLANK_W, 3, seam);
  }
  return img;
}

Image UILib::_draw_ring(int px) {
  px = std::max(1, px);
  Image img(px, px);
  const double c = px / 2.0;
  // R and r are the outer and inner radii, m the middle and h half the width. Opacity peaks at m
  // and reaches 0 at both edges: halfway, t = 0.5 gives 0.5^1.7, about 0.31. The floor of 1 on h
  // avoids a division by zero at tiny sizes.
  const double R = px / 2.0 - 1.0, r = 0.58 * R, m = (R + r) / 2.0;
  const double h = std::max(1.0, (R - r) / 2.0);
  for (int y = 0; y < px; ++y) {
    for (int x = 0; x < px; ++x) {
      double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
      double t = 1.0 - std::clamp(std::abs(d - m) / h, 0.0, 1.0);
      if (t <= 0.001) continue;
      img.set_pixel(x, y, Color(1.0f, 0.97f, 0.86f, static_cast<float>(std::pow(t, 1.7))));
    }
  }
  return img;
}

Image UILib::_draw_auto(int px) {
  px = std::max(1, px);
  Image img(px, px);
  const double c = px / 2.0;
  const double m = 0.33 * px, w = 0.085 * px;
  const double arcs[2][2] = {{0.30, 3.05}, {3.44, 6.19}};
  for (int y = 0; y < px; ++y) {
    for (int x = 0; x < px; ++x) {
      double dx = x + 0.5 - c, dy = y + 0.5 - c;
      double d = std::hypot(dx, dy);
      double ang = std::atan2(dy, dx);  // y points down, so this turns clockwise on screen
      // Shifting the negative angles gives a range of 0 to TAU. Neither arc crosses 0, so plain
      // comparisons are enough.
      if (ang < 0) ang += eng::TAU;
      double value = 0;
      for (const auto& a : arcs) {
        if (ang < a[0] || ang > a[1]) continue;
        double u = (ang - a[0]) / (a[1] - a[0]);
        // The last 16 % of each arc flares to 3.4 times the width: the arrow head.
        double factor = u <= 0.84 ? 1.0 : 1.0 + 2.4 * (u - 0.84) / 0.16;
        value = std::max(value, 1.0 - std::clamp(std::abs(d - m) / (w * factor), 0.0, 1.0));
      }
      if (value <= 0.02) continue;
      // Tripling keeps the stroke solid over the inner two thirds of its half width and fades it
      // over the outer third.
      img.set_pixel(x, y, Color(1, 1, 1, static_cast<float>(std::clamp(3.0 * value, 0.0, 1.0))));
    }
  }
  return img;
}

double UILib::_rrd(double px, double py, double x0, double y0, double x1, double y1, double r) {
  // Clamps the point to the rectangle inset by r and measures from there: negative inside, 0 on
  // the edge, positive outside. Within the inset area the result is -r, however deep. r must be at
  // most half the shorter side, or clamp gets its bounds reversed.
  double qx = std::clamp(px, x0 + r, x1 - r), qy = std::clamp(py, y0 + r, y1 - r);
  return std::hypot(px - qx, py - qy) - r;
}

Image UILib::_draw_shaker(bool is_pepper) {
  struct Look {
    Color glass, glow, cap, grain;
    uint64_t seed;
  };
  const Look look = is_pepper ? Look{Color::hex("574a63"), Color::hex("8a789b"),
                                     Color::hex("d8a838"), Color::hex("1b1522"), 9182}
                              : Look{Color::hex("fbf3e2"), Color::hex("ffffff"),
                                     Color::hex("c9d2e0"), Color::hex("9fadc2"), 4471};
  eng::Rng rng(look.seed);
  eng::Vec2 grains[24];
  for (auto& g : grains) {
    g.x = rng.randf_range(19, 53);
    g.y = rng.randf_range(45, 84);
  }
  const eng::Vec2 holes[3] = {{26.5, 15}, {36, 15}, {45.5, 15}};
  Image img(72, 96);
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 72; ++x) {
      eng::Vec2 p{x + 0.5, y + 0.5};
      double db = _rrd(p.x, p.y, 12, 30, 60, 92, 15);
      double dc = _rrd(p.x, p.y, 18, 5, 54, 33, 9);
      double d = std::min(db, dc);
      if (d > 0) continue;
      Color col;
      if (dc <= db) {
        col = look.cap;
        for (auto h : holes)
          if (p.distance_to(h) <= 3.5) col = INK;
      } else {
        col = mixed(look.glass, look.glow, std::clamp((62 - p.y) / 48, 0.0, 0.55));
        for (auto g : grains)
          if (p.distance_to(g) <= 2.7) col = look.grain;
      }
      // Where cap and body overlap, both distances are small: at (36, 31.5) each is -1.5, above
      // -3.2, so a dark line also parts the cap from the glass. It comes last to cover the fill.
      if (d > -3.2) col = INK;
      img.set_pixel(x, y, col);
    }
  }
  return img;
}
