/*
 * Measures and searches the game's floor layout, converting between the fractions stored in each
 * entry and board pixels. The position searches snap a candidate, put it through the edge test,
 * then through a distance test against the other entries. Nothing measured is cached, so a trial
 * entry or table is written into the shared layout, put to the same test and taken out again.
 * Entries are addressed by index, which holds only while the layout keeps its order.
 */
#include "screens/dinner/PlacementRules.h"

#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "game/GameState.h"

using eng::Vec2;

namespace {
/// Placement radius of an empty pad before the table scale, px.
constexpr double PAD_R = 34.0;
}  // namespace

PlacementRules::PlacementRules(Game& g, Board board, Measures m)
    : g_(g), board_(std::move(board)), m_(m) {}

// Two empty pads at table scale 1 with the default gap need (34 + 34 + 14) x 1.21875 = 99.94 px at
// level 0 and 94.94 px at level 1.
double PlacementRules::excl_radius_for(double ra, double rb, int size_level, double gap) {
  // 0.9375 x 1.3 = 1.21875; every restaurant-size level tightens the spacing by 5 %.
  return (ra + rb + gap) * 0.9375 * 1.3 * std::pow(0.95, size_level);
}

Vec2 PlacementRules::entry_pos(const LayoutEntry& e) const {
  return {e.x * _w(), e.y * _h()};
}

double PlacementRules::entry_r(const LayoutEntry& e) const {
  const double base = !e.table.empty() ? board_.table_r(e.table) : PAD_R;
  return base * g_.table_scale();
}

double PlacementRules::excl_radius(const LayoutEntry& a, const LayoutEntry& b) const {
  return excl_radius_for(entry_r(a), entry_r(b), g_.resto_size(), m_.gap);
}

double PlacementRules::top_keepout() const {
  // With the default margin the two terms meet at h = 1000: a 900 px board keeps 200 px, a 1200 px
  // board 240 px.
  return std::max(m_.edge_margin + 140.0, 0.20 * _h());
}

bool PlacementRules::in_bounds(int i, Vec2 pos) const {
  const auto& lay = g_.layout;
  if (i < 0 || i >= static_cast<int>(lay.size())) return false;
  const double r = entry_r(lay[i]);
  // The side bounds count neither the radius nor the boost lane.
  const double side = m_.wall_t + m_.side_margin;
  // Up and down the whole radius must fit: with h = 1000, the default measures and r = 34 the
  // centre may lie from y = 234 to 806.
  return pos.x >= side && pos.x <= _w() - side && pos.y >= top_keepout() + r &&
         pos.y <= _h() - m_.bottom_keepout - r;
}

std::vector<int> PlacementRules::overlaps(int i, Vec2 pos) const {
  std::vector<int> out;
  const auto& lay = g_.layout;
  if (i < 0 || i >= static_cast<int>(lay.size())) return out;
  for (int j = 0; j < static_cast<int>(lay.size()); ++j) {
    // Entry i still stands in the layout at its old position and would otherwise collide with
    // itself.
    if (j == i) continue;
    // Strictly less, so two entries at exactly the least distance do not overlap.
    if (pos.distance_to(entry_pos(lay[j])) < excl_radius(lay[i], lay[j])) out.push_back(j);
  }
  return out;
}

bool PlacementRules::valid(int i, Vec2 pos) const {
  // For a bad index overlaps returns an empty list, so the rejection has to come from in_bounds.
  return in_bounds(i, pos) && overlaps(i, pos).empty();
}

bool PlacementRules::rehome(int i, Vec2 prefer) {
  auto& lay = g_.layout;
  if (i < 0 || i >= static_cast<int>(lay.size())) return false;
  const Vec2 own = entry_pos(lay[i]);
  const Vec2 p0 = board_.snap(prefer);
  Vec2 best;
  // Negative means that no free point has been found yet; a real distance is 0 or more.
  double best_d = -1.0;
  if (valid(i, p0)) {
    best = p0;
  } else {
    // Every point of a 20 px lattice over the placement band, snapped as a drop would be.
    constexpr double STEP = 20.0;
    const double side = m_.wall_t + m_.side_margin;
    for (double y = top_keepout(); y <= _h() - m_.bottom_keepout; y += STEP)
      for (double x = side; x <= _w() - side; x += STEP) {
        const Vec2 p = board_.snap({x, y});
        const double d = p.distance_to(own);
        // The distance is compared first, so the layout is scanned only for a point that would
        // win. On a tie the point met earlier in the scan stays.
        if ((best_d < 0 || d < best_d) && valid(i, p)) {
          best = p;
          best_d = d;
        }
      }
    if (best_d < 0) return false;
  }
  lay[i].x = best.x / _w();
  lay[i].y = best.y / _h();
  return true;
}

bool PlacementRules::new_spot_pos(Vec2* out) {
  // Candidates row by row, each snapped to the nearest dot and measured as an empty pad.
  static constexpr double YS[] = {0.32, 0.44, 0.56, 0.2, 0.15};
  static constexpr double XS[] = {0.5, 0.3, 0.7, 0.2, 0.8};
  auto& lay = g_.layout;
  for (double y : YS) {
    for (double x : XS) {
      LayoutEntry e;
      e.x = x;
      e.y = y;
      // The pad must be in the layout for valid to measure it by index. It is popped on success
      // and failure alike, but the push may reallocate, so references to entries do not survive a
      // call.
      lay.push_back(e);
      const int i = static_cast<int>(lay.size()) - 1;
      const Vec2 p = board_.snap({x * _w(), y * _h()});
      const bool ok = valid(i, p);
      lay.pop_back();
      if (ok) {
        if (out) *out = p;
        return true;
      }
    }
  }
  return false;
}

std::vector<std::string> PlacementRules::fitting_tables(int i, std::vector<std::string> ids) {
  auto& lay = g_.layout;
  if (i < 0 || i >= static_cast<int>(lay.size())) return {};
  const std::string keep = lay[i].table;
  const Vec2 at = entry_pos(lay[i]);
  // Writing the id into the entry makes entry_r use that table's radius, so the ordinary test
  // answers for it. An empty id would be measured as a pad.
  std::erase_if(ids, [&](const std::string& id) {
    lay[i].table = id;
    return !valid(i, at);
  });
  lay[i].table = keep;
  return ids;
}

// An id is repeated for each entry or dish slot that holds it, which the count in unplaced_tables
// relies on. An unknown kind gives an empty list.
std::vector<std::string> PlacementRules::placed_ids(std::string_view kind, int skip_i) const {
  std::vector<std::string> out;
  const auto& lay = g_.layout;
  for (int i = 0; i < static_cast<int>(lay.size()); ++i) {
    if (i == skip_i) continue;
    const LayoutEntry& e = lay[i];
    if (kind == "table") {
      if (!e.table.empty()) out.push_back(e.table);
    } else if (kind == "dish") {
      for (const std::string* d : {&e.dish, &e.dish2, &e.dish3})
        if (!d->empty()) out.push_back(*d);
    }
  }
  return out;
}

std::vector<std::string> PlacementRules::unplaced_tables(const std::string& current,
                                                         int skip_i) const {
  const auto placed = placed_ids("table", skip_i);
  auto times_placed = [&](const std::string& id) {
    return static_cast<int>(std::count(placed.begin(), placed.end(), id));
  };
  std::vector<std::string> out;
  for (const auto& row : Game::TABLES) {
    const std::string& id = row.id;
    // Stock is counted: with two owned and one placed the id is still offered, with both placed it
    // is not.
    if (id == current || (g_.table_unlocked(id) && g_.owned_count(id) > times_placed(id)))
      out.push_back(id);
  }
  for (const auto& row : Game::OBJECTS) {
    const std::string& id = row.id;
    if (id == current || g_.owned_count(id) > times_placed(id)) out.push_back(id);
  }
  for (const auto& row : Game::PU_ITEMS) {
    const std::string& id = row.id;
    // A power-up is offered only while none of its kind stands on the floor; the owned count plays
    // no part.
    if (id == current || (g_.pu_unlocked(id) && times_placed(id) == 0)) out.push_back(id);
  }
  return out;
}

std::vector<std::string> PlacementRules::unplaced_dishes(const std::string& current,
                                                         int skip_i) const {
  const auto placed = placed_ids("dish", skip_i);
  const std::string plate_dish = g_.plate_dish();
  std::vector<std::string> out;
  for (const auto& row : Game::DISHES) {
    const std::string& id = row.id;
    if (id == current) {
      out.push_back(id);
      continue;
    }
    if (g_.owned_count(id) <= 0) continue;
    // Unlike a table, a dish is ruled out by a single copy on the floor, however many are owned.
    if (std::find(placed.begin(), placed.end(), id) != placed.end()) continue;
    // The plate dish is held back only when the question is asked for a particular entry.
    if (skip_i != -1 && id == plate_dish) continue;
    out.push_back(id);
  }
  return out;
}
