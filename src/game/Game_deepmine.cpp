// The Deep mine's side of the singleton: what a broken block pays and how depth raises it.
//
// The pay keeps the screen's promise ("Gold pays gold · diamonds pay mats · PINK GEMSTONES pay
// gems"): dirt pays nothing, stone a pinch of gold, gold blocks real gold, crystals materials and
// the rare pink gemstones gems. Depth adds +1 % per 50 m to every amount, up to +200 %, so a deep
// shaft pays up to three times as much. Pickaxes regrow on the game's timers (Game_timers.cpp):
// one per PICK_INTERVAL of credited time up to PICK_MAX, with the usual capped catch-up after
// time away and nothing for a clock set back.
#include <algorithm>
#include <cmath>

#include "game/Game.h"

namespace {
constexpr int64_t DEPTH_STEP_M = 50;      // metres per +1 %
constexpr int64_t DEPTH_BONUS_MAX = 200;  // percent

struct BlockPay {
  std::string_view kind;
  int64_t coins, materials, gems;
};
constexpr BlockPay PAYS[] = {
    {"dirt", 0, 0, 0},    {"stone", 2, 0, 0}, {"gold", 12, 0, 0},
    {"crystal", 0, 2, 0}, {"gem", 0, 0, 1},
};
}  // namespace

double Game::depth_mult() const {
  const int64_t pct = std::clamp<int64_t>(depth / DEPTH_STEP_M, 0, DEPTH_BONUS_MAX);
  return 1.0 + static_cast<double>(pct) / 100.0;
}

std::string Game::mine_block_reward(const std::string& kind) {
  const BlockPay* p = nullptr;
  for (const BlockPay& row : PAYS)
    if (row.kind == kind) p = &row;
  if (!p) return {};
  // Whole amounts after the depth bonus, cut toward zero: a block never pays less than its base.
  const double m = depth_mult();
  Bundle gain;
  gain.coins = static_cast<int64_t>(std::floor(static_cast<double>(p->coins) * m));
  gain.materials = static_cast<int64_t>(std::floor(static_cast<double>(p->materials) * m));
  gain.gems = static_cast<int64_t>(std::floor(static_cast<double>(p->gems) * m));
  if (gain.empty()) return {};
  grant(gain, Persist::Dirty);
  if (gain.gems > 0) return "+" + std::to_string(gain.gems) + (gain.gems == 1 ? " gem" : " gems");
  if (gain.materials > 0) return "+" + std::to_string(gain.materials) + " materials";
  return "+" + std::to_string(gain.coins) + " gold";
}
