// Palette rules, rounding and the look-up of the game-state singleton.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/SceneTree.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;

Color UILib::lightened(Color c, double a) {
  // Closes the share a of the gap to 1, so 0.4 at a = 0.5 becomes 0.7; alpha is left alone.
  auto f = [a](float ch) { return static_cast<float>(ch + (1.0 - ch) * a); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

Color UILib::darkened(Color c, double a) {
  auto f = [a](float ch) { return static_cast<float>(ch * (1.0 - a)); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

Color UILib::mixed(Color c, Color k, double w) {
  auto f = [w](float ch, float kc) { return static_cast<float>(ch + (kc - ch) * w); };
  return {f(c.r, k.r), f(c.g, k.g), f(c.b, k.b), f(c.a, k.a)};
}

double UILib::luminance(Color c) {
  return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

Color UILib::bright_ink(Color color) {
  double lum = luminance(color);
  if (lum >= 0.62) return color;
  // The share grows with the missing luminance: 0.30 gives 0.32 * 1.45 = 0.464. The 0.78 cap stops
  // black from turning fully white.
  return lightened(color, std::clamp((0.62 - lum) * 1.45, 0.0, 0.78));
}

int UILib::fat_outline(int size) {
  // Size 24 gives 6.72, rounded to 7, plus 2 = 9. The explicit int64_t lets the int bounds mix
  // with the rounded value.
  return static_cast<int>(std::clamp<int64_t>(round_half_away(0.28 * size) + 2, 5, 28));
}

int64_t UILib::round_half_away(double x) {
  return std::llround(x);
}

std::string UILib::hex6(Color c) {
  uint32_t v = c.to_rgba32();
  char buf[8];
  // The shift drops the lowest byte, leaving six digits that fit buf with their terminator.
  std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(v >> 8));
  return buf;
}

eng::Node* UILib::_game_node() {
  eng::SceneTree* t = eng::SceneTree::current();
  if (!t || !t->root()) return nullptr;
  return t->root()->find_child("Game");
}

int UILib::depth_half_lip(int lip) {
  // A lip of 5 gives 3, where integer division would give 2.
  return static_cast<int>(round_half_away(lip / 2.0));
}

int UILib::bg_tier() {
  if (auto* g = dynamic_cast<Game*>(_game_node())) return g->bg_tier();
  return 0;
}
