// The serving plate: three upgrade tracks bought with gold and materials, and the dish that rides
// it (`plate.dish`, written by the plate menu). Each track has PLATE_TRACK_LEVELS levels; the
// price of level k + 1 grows by half again per level from a per-track base.
#include <algorithm>
#include <cmath>

#include "game/Game.h"

namespace {
// Levels of every track.
constexpr int PLATE_TRACK_LEVELS = 5;

struct TrackPrice {
  const char* kind;
  double coins;  // gold of the first level
  int64_t mats;  // materials of the first level
};
// Base prices per track; each level costs 1.5 x the one before in gold and 2 more materials.
constexpr TrackPrice TRACK_PRICES[] = {
    {"sturdy", 400, 2},
    {"kiln", 600, 3},
    {"style", 900, 4},
};

const TrackPrice* price_of(std::string_view kind) {
  for (const auto& t : TRACK_PRICES)
    if (kind == t.kind) return &t;
  return nullptr;
}
}  // namespace

const std::vector<std::string> Game::PLATE_TRACKS = {"sturdy", "kiln", "style"};

int Game::plate_track_max(std::string_view kind) const {
  return price_of(kind) ? PLATE_TRACK_LEVELS : 0;
}

int Game::plate_lvl(std::string_view kind) const {
  if (!price_of(kind)) return 0;
  auto it = plate.tracks.find(std::string(kind));
  if (it == plate.tracks.end()) return 0;
  return static_cast<int>(std::clamp<int64_t>(it->second, 0, plate_track_max(kind)));
}

PlateCost Game::plate_cost(std::string_view kind) const {
  const TrackPrice* t = price_of(kind);
  if (!t) return {};
  int lvl = plate_lvl(kind);
  if (lvl >= plate_track_max(kind)) return {};
  PlateCost c;
  c.coins = static_cast<int64_t>(std::llround(t->coins * std::pow(1.5, lvl)));
  c.materials = t->mats + 2 * lvl;
  return c;
}

bool Game::plate_buy(const std::string& kind) {
  if (!price_of(kind) || plate_lvl(kind) >= plate_track_max(kind)) return false;
  PlateCost c = plate_cost(kind);
  const Bundle price{.coins = c.coins, .materials = c.materials};
  if (!can_pay(price)) return false;
  // The track is raised first so that the payment's one save holds it.
  const int before = plate_lvl(kind);
  plate.tracks[kind] = before + 1;
  if (!pay(price)) {
    plate.tracks[kind] = before;
    return false;
  }
  return true;
}

bool Game::plate_maxed() const {
  return std::all_of(PLATE_TRACKS.begin(), PLATE_TRACKS.end(),
                     [this](const std::string& k) { return plate_lvl(k) >= plate_track_max(k); });
}
