// The Dinner's floor layout: where each saved entry stands, how much room it claims, the rules
// that make a position valid, sending pieces back to the Collection, the lists of items that may
// still be placed, buying a new spot and the no-go zones drawn while a piece is dragged.
//
// The layout lives in the singleton (`Game::layout`); entries are edited in place and saved at
// once by the caller of each change.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Area.h"
#include "engine/Clock.h"
#include "engine/CollisionShape.h"
#include "engine/Label.h"
#include "engine/PhysicsMaterial.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/LayoutIds.h"
#include "screens/BattleScreen.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardSprite.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {
/// Placement radius of an empty pad before the table scale.
constexpr double PAD_R = 34.0;

}  // namespace

// Gives the least distance allowed between two centres. Swapping ra and rb changes nothing, so a
// piece blocks its neighbour exactly when the neighbour blocks it. At size_level 2 the last factor
// is 0.95 x 0.95 = 0.9025.
double BattleScreen::excl_radius_for(double ra, double rb, int size_level) {
  // 0.9375 x 1.3 = 1.21875; every restaurant-size level tightens the spacing by 5 %.
  return (ra + rb + GAP) * 0.9375 * 1.3 * std::pow(0.95, size_level);
}

// Saved positions are fractions of the board, so x = 0.5 on a board 700 wide stands at 350. Code
// that writes a position back must divide by bw() and bh() again, as _rehome_entry and _buy_space
// do.
Vec2 BattleScreen::_entry_pos(const LayoutEntry& e) const {
  return {e.x * bw(), e.y * bh()};
}

// An entry without a table counts as an empty pad. The table scale applies to both cases, so this
// radius changes whenever the scale does and should not be kept across such a change.
double BattleScreen::_entry_r(const LayoutEntry& e) const {
  const double base = !e.table.empty() ? table_r(e.table) : PAD_R;
  return base * _g().table_scale();
}

double BattleScreen::_excl_radius(const LayoutEntry& a, const LayoutEntry& b) const {
  return excl_radius_for(_entry_r(a), _entry_r(b), _g().resto_size());
}

// The fixed margin rules on low boards and the 20 % share on tall ones; at a height of 1000 the
// share is 200.
double BattleScreen::_top_keepout() const {
  return std::max(EDGE_MARGIN + 140.0, 0.20 * bh());
}

// The index is needed as well as the position because the radius comes from that entry's own
// table. A bad index is refused, and a position exactly on a bound is accepted.
bool BattleScreen::_pos_in_bounds(int i, Vec2 pos) const {
  const auto& lay = _g().layout;
  if (i < 0 || i >= static_cast<int>(lay.size())) return false;
  const double r = _entry_r(lay[i]);
  // The side bounds count neither the radius nor the boost lane.
  const double side = WALL_T + SIDE_MARGIN;
  return pos.x >= side && pos.x <= bw() - side && pos.y >= _top_keepout() + r &&
         pos.y <= bh() - BOTTOM_KEEPOUT - r;
}

// Returns indices into the layout in ascending order, good only until an entry is added or erased.
// The other entries are measured at their saved positions, not where their pegs are currently
// drawn. Two pieces exactly at the exclusion distance do not overlap.
std::vector<int> BattleScreen::_overlap_entries(int i, Vec2 pos) const {
  std::vector<int> out;
  const auto& lay = _g().layout;
  if (i < 0 || i >= static_cast<int>(lay.size())) return out;
  for (int j = 0; j < static_cast<int>(lay.size()); ++j) {
    if (j == i) continue;
    if (pos.distance_to(_entry_pos(lay[j])) < _excl_radius(lay[i], lay[j])) out.push_back(j);
  }
  return out;
}

// The bounds test also rejects a bad index. _overlap_entries answers such an index with an empty
// list, which alone would read as a free position.
bool BattleScreen::_valid_pos(int i, Vec2 pos) const {
  return _pos_in_bounds(i, pos) && _overlap_entries(i, pos).empty();
}

// Repeats are kept on purpose, since _unplaced_tables counts how often an id occurs. A skip_i of
// -1 leaves no entry out, and a kind other than "table" or "dish" gives an empty list.
std::vector<std::string> BattleScreen::_placed_ids(std::string_view kind, int skip_i) const {
  std::vector<std::string> out;
  const auto& lay = _g().layout;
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

// The entry at skip_i is left out of the count, so the piece it holds does not use up its own
// copy. An id equal to current is listed whatever the ownership and unlock tests say.
std::vector<std::string> BattleScreen::_unplaced_tables(const std::string& current,
                                                        int skip_i) const {
  const Game& g = _g();
  const auto placed = _placed_ids("table", skip_i);
  auto times_placed = [&](const std::string& id) {
    return static_cast<int>(std::count(placed.begin(), placed.end(), id));
  };
  std::vector<std::string> out;
  for (const auto& row : Game::TABLES) {
    const std::string& id = row.id;
    // With 3 copies owned and 2 standing on other entries, the id is listed; once the third is
    // placed, 3 > 3 fails and it drops out.
    if (id == current || (g.table_unlocked(id) && g.owned_count(id) > times_placed(id)))
      out.push_back(id);
  }
  for (const auto& row : Game::OBJECTS) {
    const std::string& id = row.id;
    // Objects are counted by copies like tables, but have no unlock test.
    if (id == current || g.owned_count(id) > times_placed(id)) out.push_back(id);
  }
  for (const auto& row : Game::PU_ITEMS) {
    const std::string& id = row.id;
    // These items go by unlocking instead of copies: one standing on the floor takes the id off
    // the list.
    if (id == current || (g.pu_unlocked(id) && times_placed(id) == 0)) out.push_back(id);
  }
  return out;
}

// Unlike tables, a dish is offered only while no other slot holds it, however many copies are
// owned.
std::vector<std::string> BattleScreen::_unplaced_dishes(const std::string& current,
                                                        int skip_i) const {
  const Game& g = _g();
  const auto placed = _placed_ids("dish", skip_i);
  const std::string plate_dish = g.plate_dish();
  std::vector<std::string> out;
  for (const auto& row : Game::DISHES) {
    const std::string& id = row.id;
    // Tested first, so that the dish already in the slot stays on offer even though the later
    // tests could drop it.
    if (id == current) {
      out.push_back(id);
      continue;
    }
    if (g.owned_count(id) <= 0) continue;
    if (std::find(placed.begin(), placed.end(), id) != placed.end()) continue;
    // The plate's dish is withheld only when the list is made for a particular entry; with skip_i
    // at -1 it stays in.
    if (skip_i != -1 && id == plate_dish) continue;
    out.push_back(id);
  }
  return out;
}

// ===== Send back to the Collection
// ================================================================

void BattleScreen::_fly_to_collection(Vec2 from, const std::string& art_id) {
  // Only the picture is handled here; the layout is the caller's business. Without a world nothing
  // is shown, and an id without art gets a ripple in place of the flight.
  eng::Node2D* wn = world.get();
  if (!wn) return;
  auto art = _g().art_tex(art_id);
  if (!art) {
    UILib::ripple(wn, from, Color::hex("c88ae0"), 0.3);
    return;
  }
  auto* spr = wn->add<BoardSprite>("FlyHome", art);
  spr->set_position(from);
  spr->set_z_index(60);
  // Brings the art to 46 px wide whatever its texture size: a 184 px texture gets k = 0.25. The
  // lower limit of 1 avoids dividing by zero.
  const double k = 46.0 / std::max(1, art->width());
  spr->set_scale({k, k});
  // Target: the shell's Collection tab, else off the bottom of the board.
  Vec2 target = from + Vec2{80, bh()};
  if (auto* tab = _collection_tab()) {
    const eng::Rect2 r = tab->get_global_rect();
    // The tab's rectangle is in global coordinates while the sprite moves in those of the world
    // node, hence the inverse transform.
    target = wn->global_transform().inverse().xform(r.center());
  }
  auto tw = tree()->create_tween(spr);
  // The three wobbles run one after another for 0.24 s. The flight follows, with the shrinking and
  // the spin joined to it by parallel(), so the sprite is released after 0.74 s.
  tw->tween_property(spr, "rotation", 0.28, 0.07);
  tw->tween_property(spr, "rotation", -0.28, 0.09);
  tw->tween_property(spr, "rotation", 0.18, 0.08);
  tw->tween_property(spr, "position", target, 0.5).trans(eng::Trans::Quad).ease(eng::Ease::In);
  tw->parallel().tween_property(spr, "scale", Vec2{k / 4, k / 4}, 0.5);
  tw->parallel().tween_property(spr, "rotation", eng::TAU, 0.5);
  tw->tween_callback([ref = eng::NodeRef(spr)] {
    if (auto* n = ref.get()) n->queue_free();
  });
  _g().sfx("pop", -8.0, 0.9);
}

// Removes the whole entry, spot included, so every index above j moves down by one and indices
// held by the caller must be looked up again. Saving and rebuilding the pegs are left to the
// caller.
void BattleScreen::_evict_entry(int j) {
  auto& lay = _g().layout;
  if (j < 0 || j >= static_cast<int>(lay.size())) return;
  // Taken as a copy, because a reference into the list would denote the following entry after the
  // erase.
  const LayoutEntry e = lay[j];
  const Vec2 at = _entry_pos(e);
  auto& rng = eng::global_rng();
  for (const std::string* d : {&e.dish, &e.dish2, &e.dish3})
    if (!d->empty())
      _fly_to_collection(at + Vec2{rng.randf_range(-18, 18), rng.randf_range(-26, -6)}, *d);
  if (!e.table.empty() && e.table != "solo") _fly_to_collection(at, e.table);
  const int64_t gone = e.id;
  lay.erase(lay.begin() + j);
  // The marks are keyed by id, so only those of the removed entry go, although the later entries
  // have changed index.
  _layout_erased(gone);
}

// Tries the preferred point first. If that fails, it takes the valid point nearest to where the
// entry stands now, not nearest to prefer. On false the entry is unchanged; on true only x and y
// have changed and the caller still has to save.
bool BattleScreen::_rehome_entry(int j, Vec2 prefer) {
  auto& lay = _g().layout;
  if (j < 0 || j >= static_cast<int>(lay.size())) return false;
  const Vec2 own = _entry_pos(lay[j]);
  const Vec2 p0 = _snap_to_dot(prefer);
  Vec2 best;
  double best_d = -1.0;
  if (_valid_pos(j, p0)) {
    best = p0;
  } else {
    // Every point of a 20 px lattice over the placement band, snapped as a drop would be.
    constexpr double STEP = 20.0;
    for (double y = _top_keepout(); y <= bh() - BOTTOM_KEEPOUT; y += STEP)
      for (double x = WALL_T + SIDE_MARGIN; x <= bw() - WALL_T - SIDE_MARGIN; x += STEP) {
        const Vec2 p = _snap_to_dot({x, y});
        const double d = p.distance_to(own);
        // The cheap distance test comes before _valid_pos, which walks the whole layout, so only
        // points that would improve the result are checked in full. Validity is judged after
        // snapping, since the snap can move a point across a bound. On a tie the earlier point
        // stays.
        if ((best_d < 0 || d < best_d) && _valid_pos(j, p)) {
          best = p;
          best_d = d;
        }
      }
    // A negative best_d means that no lattice point was valid.
    if (best_d < 0) return false;
  }
  lay[j].x = best.x / bw();
  lay[j].y = best.y / bh();
  return true;
}

// Empties the spot but keeps the entry with its id and position, so indices stay good, unlike
// after _evict_entry.
void BattleScreen::_clear_entry(int j) {
  auto& lay = _g().layout;
  if (j < 0 || j >= static_cast<int>(lay.size())) return;
  LayoutEntry& e = lay[j];
  const Vec2 at = _entry_pos(e);
  auto& rng = eng::global_rng();
  for (std::string* d : {&e.dish, &e.dish2, &e.dish3})
    if (!d->empty()) {
      // The flight needs the dish id, so it must start before the string is cleared; the same
      // holds for the table below.
      _fly_to_collection(at + Vec2{rng.randf_range(-18, 18), rng.randf_range(-26, -6)}, *d);
      d->clear();
    }
  if (!e.table.empty() && e.table != "solo") _fly_to_collection(at, e.table);
  e.table.clear();
  e.rot = 0;
  e.wear = 0;
  e.broken = false;
  e.dsel = -1;
}

// ===== Buying a spot
// ==============================================================================

bool BattleScreen::_new_spot_pos(Vec2* out) {
  // Candidates row by row, each snapped to the nearest dot and measured as an empty pad.
  static constexpr double YS[] = {0.32, 0.44, 0.56, 0.2, 0.15};
  // Each row is tried from the middle outwards, so the first candidate is (0.5, 0.32) and at most
  // 25 are tested.
  static constexpr double XS[] = {0.5, 0.3, 0.7, 0.2, 0.8};
  auto& lay = _g().layout;
  for (double y : YS) {
    for (double x : XS) {
      LayoutEntry e;
      e.x = x;
      e.y = y;
      // _valid_pos measures an entry of the layout, so the candidate joins the list for the test.
      // It is taken off again before either outcome is returned, leaving the list's contents as
      // they were. References to entries do not survive this call, as the push may move the
      // storage.
      lay.push_back(e);
      const int i = static_cast<int>(lay.size()) - 1;
      const Vec2 p = _snap_to_dot({x * bw(), y * bh()});
      const bool ok = _valid_pos(i, p);
      lay.pop_back();
      if (ok) {
        if (out) *out = p;
        return true;
      }
    }
  }
  return false;
}

// The order matters: room is checked first, then the spot is paid for, and only then is the entry
// added and saved. The first spot on an empty layout costs nothing and plays no level-up effect.
void BattleScreen::_buy_space(bool solo) {
  Game& g = _g();
  // These figures must be read before buy_space, because the popup in _space_fx compares them with
  // the values after it.
  const int cap_before = g.cust_capacity();
  const double interval_before = g.cust_interval_eff();
  const double scale_before = g.room_scale();
  const bool free_spot = g.layout.empty();
  const double sw = size().x;
  // A packed board is told before any gold is taken: a spot that cannot stand is never sold.
  if (!_new_spot_pos(nullptr)) {
    UILib::float_text(this, {sw / 2 - 70, 120}, "Board is packed!", Color::hex("f07850"));
    return;
  }
  // For a free spot the left side is already false, so buy_space is not called. After a refusal
  // the account level is compared first, to tell a missing level from missing gold.
  if (!free_spot && !g.buy_space()) {
    const SpaceCost c = g.space_cost();
    char buf[64];
    if (g.account_level < c.level) {
      std::snprintf(buf, sizeof buf, "Needs Account Lv %d!", c.level);
      UILib::float_text(this, {sw / 2 - 110, 120}, buf, Color::hex("f07850"));
    } else {
      UILib::float_text(this, {sw / 2 - 70, 120}, "Can't afford!", Color::hex("f07850"));
    }
    return;
  }
  if (!free_spot) _space_fx(cap_before, interval_before, scale_before);
  {
    Vec2 p;
    // The position is searched again after the purchase, so it is measured with the radii and
    // spacing in force now.
    if (_new_spot_pos(&p)) {
      LayoutEntry placed;
      placed.x = p.x / bw();
      placed.y = p.y / bh();
      if (solo) placed.table = "solo";
      // The id is drawn from the layout before the entry joins it; drag and hazard code find the
      // entry by this id.
      placed.id = LayoutIds::fresh(g.layout);
      g.layout.push_back(placed);
      const int i = static_cast<int>(g.layout.size()) - 1;
      g.save_game();
      _refresh_pegs();
      _refresh_dots();
      if (solo) {
        _open_table_menu(i);
      } else if (auto* area = play_area.get()) {
        UILib::float_text(area, p - Vec2{80, 70}, "New spot! Tap it to pick a table!", UILib::GOLD);
      }
      return;
    }
  }
  UILib::float_text(this, {sw / 2 - 70, 120}, "Board is packed!", Color::hex("f07850"));
}

// Plays in two parts: the shake and glow start at once, and a timer brings the burst, the peg
// rebuild and the popup 0.52 s later. The before values come from the caller because the purchase
// is already done by now.
void BattleScreen::_space_fx(int cap_before, double interval_before, double scale_before) {
  Game& g = _g();
  eng::Control* area = play_area.get();
  if (area) UILib::shake(area, 26.0, 0.55);
  g.sfx("charge", -6.0);
  auto& rng = eng::global_rng();
  for (eng::Node2D* peg : pegs.live_nodes()) {
    const Vec2 home = peg->position();
    auto jit = tree()->create_tween(peg);
    for (int k = 0; k < 9; ++k) {
      // The shake dies down from 7.5 px at k = 0 to 2.3 px at k = 8. The closing step returns the
      // peg to home, so no random offset remains.
      const double a = 7.5 - 0.65 * k;
      jit->tween_property(peg, "position",
                          home + Vec2{rng.randf_range(-a, a), rng.randf_range(-a, a)}, 0.045);
    }
    jit->tween_property(peg, "position", home, 0.06);
    // A second tween lets the glow run alongside the shake instead of after it.
    auto col = tree()->create_tween(peg);
    col->tween_property(peg, "modulate", Color{2.6f, 2.1f, 0.7f, 1.0f}, 0.42)
        .trans(eng::Trans::Sine);
    col->tween_property(peg, "modulate", eng::colors::WHITE, 0.28).trans(eng::Trans::Sine);
  }
  const Vec2 mid{0.5 * bw(), 0.45 * bh()};
  if (area) UILib::charge_up(area, mid, UILib::GOLD, 0.5);
  // The screen may be gone when the timer fires, so it is held by a reference and tested first.
  // The before values are captured by value, as this call has long returned.
  tree()->create_timer(0.52, [self = eng::Ref<BattleScreen>(this), cap_before, interval_before,
                              scale_before, mid] {
    BattleScreen* s = self.get();
    if (!s || !s->world) return;
    Game& g = s->_g();
    g.sfx("pop", 0.0, 0.85);
    UILib::ripple(s->world.get(), mid, {1.0f, 0.88f, 0.30f, 1.0f}, 0.2, 3.6, 0.5, 60);
    for (eng::Node2D* peg : s->pegs.live_nodes()) {
      UILib::spawn_sparkle(s->world.get(), peg->position(), UILib::GOLD);
      UILib::spawn_sparkle(s->world.get(), peg->position(), eng::colors::WHITE);
    }
    s->_refresh_pegs();
    g.sfx("levelup", -3.0);
    const double scale_after = g.room_scale();
    const double interval_after = g.cust_interval_eff();
    // A scale falling from 0.80 to 0.76 gives 1 - 0.95, shown as 5 %.
    const int64_t shrink =
        UILib::round_half_away((1.0 - scale_after / std::max(scale_before, 0.001)) * 100.0);
    // This compares rates, not times: an interval falling from 10 to 8 gives 10 / 8 - 1, shown as
    // 25 % faster.
    const int64_t faster =
        UILib::round_half_away((interval_before / std::max(interval_after, 0.001) - 1.0) * 100.0);
    char sub[64], r1[32], r2[32], r3[32], r4[32];
    std::snprintf(sub, sizeof sub, "Table spot %lld of %d", static_cast<long long>(g.spaces_owned),
                  Game::MAX_SPACES);
    // At least 1 is shown, so a change that rounds to zero does not appear as -0%.
    std::snprintf(r1, sizeof r1, "-%lld%%", static_cast<long long>(std::max<int64_t>(shrink, 1)));
    std::snprintf(r2, sizeof r2, "%d \u2192 %d", cap_before, g.cust_capacity());
    std::snprintf(r3, sizeof r3, "+%lld%% faster",
                  static_cast<long long>(std::max<int64_t>(faster, 1)));
    std::snprintf(r4, sizeof r4, "%lld", static_cast<long long>(g.spaces_owned));
    UILib::stat_popup(
        s, "RESTAURANT LEVEL UP", sub,
        {{"Table size", r1}, {"Seating capacity", r2}, {"Guest arrivals", r3}, {"Table spots", r4}},
        UILib::GOLD);
  });
}

// ===== No-go zones while dragging
// =================================================================

void BattleScreen::_show_place_zones(int i) {
  // Clears the previous overlay first, so that a second call does not leave two on the board.
  _hide_place_zones();
  eng::Node2D* wn = world.get();
  if (!wn) return;
  auto* ov = wn->add<BoardDraw>("PlaceZones");
  ov->set_z_index(50);
  const int64_t dragged =
      i >= 0 && i < static_cast<int>(_g().layout.size()) ? _g().layout[i].id : 0;
  ov->painter = [this, dragged](BoardDraw& d) {
    const auto& lay = _g().layout;
    // The entry is looked up on every redraw: the list may change under a drag.
    const int i = LayoutIds::index_of(lay, dragged);
    if (i < 0) return;
    const double w = bw(), h = bh(), r = _entry_r(lay[i]);
    const Color edge{0.55f, 0.55f, 0.62f, 0.28f};
    d.draw_rect({0, 0, w, _top_keepout()}, edge);
    d.draw_rect({0, h - BOTTOM_KEEPOUT - r, w, BOTTOM_KEEPOUT + r}, edge);
    d.draw_rect({0, 0, WALL_T + SIDE_MARGIN, h}, edge);
    d.draw_rect({w - WALL_T - SIDE_MARGIN, 0, WALL_T + SIDE_MARGIN, h}, edge);
    for (int j = 0; j < static_cast<int>(lay.size()); ++j) {
      if (j == i) continue;
      const Vec2 c = _entry_pos(lay[j]);
      // The circle has the same radius that _overlap_entries tests, so the dragged piece's centre,
      // not its rim, has to stay outside it.
      const double er = _excl_radius(lay[i], lay[j]);
      d.draw_circle(c, er, {0.55f, 0.55f, 0.62f, 0.30f}, 40);
      d.draw_arc(c, er, 0, eng::TAU, 40, {0.4f, 0.4f, 0.5f, 0.6f}, 3);
    }
    // Uses the peg's live position, which differs from the saved one during a drag. The disc is
    // green where _valid_pos accepts that point and red elsewhere.
    if (auto* peg = pegs.node(dragged)) {
      const Vec2 p = peg->position();
      const bool ok = _valid_pos(i, p);
      d.draw_circle(p, r + 12,
                    ok ? Color{0.49f, 0.79f, 0.42f, 0.28f} : Color{0.85f, 0.31f, 0.31f, 0.32f}, 40);
    }
  };
  place_overlay = eng::NodeRef(ov);
}

// Does nothing when no overlay is up. The reference is dropped at once, although the node itself
// is freed later from the queue.
void BattleScreen::_hide_place_zones() {
  if (auto* n = place_overlay.get()) n->queue_free();
  place_overlay = eng::NodeRef();
}
