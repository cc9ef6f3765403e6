/*
 * Sells table spots, plays the show that follows, and takes auto-play's building decisions. A
 * purchase checks for room, pays, starts the show, then looks up the position, appends the entry,
 * saves and redraws. The show runs in two parts: the pegs shake at once, and a timer brings the
 * burst and the popup, which compares figures taken before the payment with those read when it
 * fires. Auto-play goes through the same purchase, after trying the next spot as a temporary
 * layout entry.
 */
#include "screens/dinner/SpotShop.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/LayoutIds.h"
#include "screens/dinner/FloorHost.h"
#include "screens/dinner/PegField.h"
#include "screens/dinner/PlacementRules.h"
#include "screens/dinner/TableMenu.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {
/// The ids offered, without the empty id.
std::vector<std::string> without_empty(std::vector<std::string> ids) {
  std::erase(ids, std::string());
  return ids;
}
}  // namespace

// All three are kept as references, so they must outlive this object.
SpotShop::SpotShop(const FloorHost& host, PlacementRules& rules, TableMenu& menu)
    : host_(host), rules_(rules), menu_(menu) {}

void SpotShop::buy(bool solo) {
  Game& g = *host_.game;
  eng::Control* screen = host_.screen;
  // These figures have to be read before buy_space, since the popup sets them against the values
  // after the purchase.
  const int cap_before = g.cust_capacity();
  const double interval_before = g.cust_interval_eff();
  const double scale_before = g.room_scale();
  const bool free_spot = g.layout.empty();
  const double sw = screen->size().x;
  // A packed board is told before any gold is taken: a spot that cannot stand is never sold.
  if (!rules_.new_spot_pos(nullptr)) {
    UILib::float_text(screen, {sw / 2 - 70, 120}, "Board is packed!", Color::hex("f07850"));
    return;
  }
  // On an empty floor the short circuit skips buy_space, so nothing is charged. After a refusal
  // the level is looked at first, and the message about cost covers the remaining cases.
  if (!free_spot && !g.buy_space()) {
    const SpaceCost c = g.space_cost();
    char buf[64];
    if (g.account_level < c.level) {
      std::snprintf(buf, sizeof buf, "Needs Account Lv %d!", c.level);
      UILib::float_text(screen, {sw / 2 - 110, 120}, buf, Color::hex("f07850"));
    } else {
      UILib::float_text(screen, {sw / 2 - 70, 120}, "Can't afford!", Color::hex("f07850"));
    }
    return;
  }
  if (!free_spot) _space_fx(cap_before, interval_before, scale_before);
  {
    // The position is looked up afresh rather than kept from the first check, because the rules
    // measure with the restaurant size and table scale of the moment.
    Vec2 p;
    if (rules_.new_spot_pos(&p)) {
      LayoutEntry placed;
      // Entries store fractions of the board, the inverse of entry_pos: x = 400 px on an 800 px
      // wide board is stored as 0.5.
      placed.x = p.x / host_.board_size().x;
      placed.y = p.y / host_.board_size().y;
      if (solo) placed.table = "solo";
      // The id is drawn from the layout as it stands before the new entry joins it.
      placed.id = LayoutIds::fresh(g.layout);
      g.layout.push_back(placed);
      const int i = static_cast<int>(g.layout.size()) - 1;
      g.save_game();
      host_.refresh_pegs();
      host_.refresh_dots();
      if (solo) {
        menu_.open(i);
      } else if (auto* area = host_.area()) {
        UILib::float_text(area, p - Vec2{80, 70}, "New spot! Tap it to pick a table!", UILib::GOLD);
      }
      return;
    }
  }
  UILib::float_text(screen, {sw / 2 - 70, 120}, "Board is packed!", Color::hex("f07850"));
}

void SpotShop::_space_fx(int cap_before, double interval_before, double scale_before) {
  Game& g = *host_.game;
  eng::Control* area = host_.area();
  eng::SceneTree* tree = host_.screen->tree();
  if (area) UILib::shake(area, 26.0, 0.55);
  g.sfx("charge", -6.0);
  auto& rng = eng::global_rng();
  for (eng::Node2D* peg : host_.pegs->live_nodes()) {
    // Each jitter is an offset from this fixed point, not from the last position, so the peg
    // cannot wander and the closing step brings it home.
    const Vec2 home = peg->position();
    auto jit = tree->create_tween(peg);
    for (int k = 0; k < 9; ++k) {
      // The reach shrinks from 7.5 px at k = 0 to 2.3 px at k = 8. With the step home the shake
      // lasts 9 x 0.045 + 0.06 = 0.465 s, just under the 0.52 s timer.
      const double a = 7.5 - 0.65 * k;
      jit->tween_property(peg, "position",
                          home + Vec2{rng.randf_range(-a, a), rng.randf_range(-a, a)}, 0.045);
    }
    jit->tween_property(peg, "position", home, 0.06);
    // The flash has a tween of its own so that it runs alongside the shake.
    auto col = tree->create_tween(peg);
    col->tween_property(peg, "modulate", Color{2.6f, 2.1f, 0.7f, 1.0f}, 0.42)
        .trans(eng::Trans::Sine);
    col->tween_property(peg, "modulate", eng::colors::WHITE, 0.28).trans(eng::Trans::Sine);
  }
  const Vec2 bs = host_.board_size();
  const Vec2 mid{0.5 * bs.x, 0.45 * bs.y};
  if (area) UILib::charge_up(area, mid, UILib::GOLD, 0.5);
  // The old figures are captured by value because the caller has returned by the time this runs.
  tree->create_timer(0.52, [this, scr = eng::NodeRef(host_.screen), cap_before, interval_before,
                            scale_before, mid] {
    // The screen may be gone by now, so its reference is tested before host_ is asked for the
    // layer.
    eng::Node2D* layer = scr.get() ? host_.layer() : nullptr;
    if (!layer) return;
    Game& g = *host_.game;
    g.sfx("pop", 0.0, 0.85);
    UILib::ripple(layer, mid, {1.0f, 0.88f, 0.30f, 1.0f}, 0.2, 3.6, 0.5, 60);
    for (eng::Node2D* peg : host_.pegs->live_nodes()) {
      UILib::spawn_sparkle(layer, peg->position(), UILib::GOLD);
      UILib::spawn_sparkle(layer, peg->position(), eng::colors::WHITE);
    }
    host_.refresh_pegs();
    g.sfx("levelup", -3.0);
    const double scale_after = g.room_scale();
    const double interval_after = g.cust_interval_eff();
    // A scale going from 1.00 to 0.95 gives 5. The floor of 0.001 keeps the division away from
    // zero.
    const int64_t shrink =
        UILib::round_half_away((1.0 - scale_after / std::max(scale_before, 0.001)) * 100.0);
    // Measured as a rate, not as time saved: an interval going from 10 to 8 gives 10 / 8 - 1 = 25
    // % faster.
    const int64_t faster =
        UILib::round_half_away((interval_before / std::max(interval_after, 0.001) - 1.0) * 100.0);
    char sub[64], r1[32], r2[32], r3[32], r4[32];
    std::snprintf(sub, sizeof sub, "Table spot %lld of %d", static_cast<long long>(g.spaces_owned),
                  Game::MAX_SPACES);
    // At least 1 is shown, even when the change rounds to 0; the arrivals figure is treated alike.
    std::snprintf(r1, sizeof r1, "-%lld%%", static_cast<long long>(std::max<int64_t>(shrink, 1)));
    std::snprintf(r2, sizeof r2, "%d \u2192 %d", cap_before, g.cust_capacity());
    std::snprintf(r3, sizeof r3, "+%lld%% faster",
                  static_cast<long long>(std::max<int64_t>(faster, 1)));
    std::snprintf(r4, sizeof r4, "%lld", static_cast<long long>(g.spaces_owned));
    UILib::stat_popup(
        scr.get(), "RESTAURANT LEVEL UP", sub,
        {{"Table size", r1}, {"Seating capacity", r2}, {"Guest arrivals", r3}, {"Table spots", r4}},
        UILib::GOLD);
  });
}

// A call makes at most one change to the floor: each step that acts returns at once, and a later
// step is reached only when the earlier ones found nothing to do.
void SpotShop::autoplay_build() {
  Game& g = *host_.game;
  auto& rng = eng::global_rng();
  eng::Control* area = host_.area();
  const int n = static_cast<int>(g.layout.size());
  // a. Furnish the first empty spot that some table may go on.
  for (int i = 0; i < n; ++i) {
    if (!g.layout[i].table.empty()) continue;
    // Stock alone is not enough: the second filter drops tables whose radius would reach a
    // neighbour or an edge from this spot.
    const auto ids = rules_.fitting_tables(i, without_empty(rules_.unplaced_tables("", i)));
    // Nothing fits here, but a later empty spot may have more room.
    if (ids.empty()) continue;
    const std::string pick = ids[rng.pick_index(ids.size())];
    g.layout[i].table = pick;
    g.save_game();
    host_.refresh_pegs();
    host_.refresh_dots();
    if (area) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "AI: new %s!", pick.c_str());
      UILib::float_text(area, rules_.entry_pos(g.layout[i]) - Vec2{70, 60}, buf, UILib::CYAN);
    }
    return;
  }
  // b. Lay a dish on the first bare table that some dish may go on.
  for (int i = 0; i < n; ++i) {
    const LayoutEntry& e = g.layout[i];
    // Only the first dish slot decides whether a table counts as bare; dish2 and dish3 are not
    // looked at.
    if (e.table.empty() || !e.dish.empty()) continue;
    // Passing i also holds back the plate dish, which unplaced_dishes leaves out only when given
    // an entry.
    const auto ids = without_empty(rules_.unplaced_dishes("", i));
    if (ids.empty()) continue;
    g.layout[i].dish = ids[rng.pick_index(ids.size())];
    g.save_game();
    host_.refresh_pegs();
    if (area)
      UILib::float_text(area, rules_.entry_pos(g.layout[i]) - Vec2{60, 60}, "AI: fresh food!",
                        UILib::GOLD);
    return;
  }
  // c. Take the free first spot always. Buy a further spot when the gold, the materials and the
  //    level allow it, but only one it can fill: every spot on the floor is furnished already,
  //    and some table still in stock keeps clear of the others where the new spot would stand.
  if (g.layout.empty()) {
    buy(false);
    return;
  }
  // A spot still empty here is one that step a could not furnish, so no further spot is bought
  // while it remains.
  for (const LayoutEntry& e : g.layout)
    if (e.table.empty()) return;
  const SpaceCost cost = g.space_cost();
  const bool may_buy = g.can_pay(Bundle{.coins = cost.coins, .materials = cost.materials}) &&
                       g.account_level >= cost.level && g.spaces_owned < Game::MAX_SPACES;
  // The trial comes last because it searches for a position and edits the layout for a moment.
  if (may_buy && can_fill_new_spot()) buy(false);
}

bool SpotShop::can_fill_new_spot() {
  Game& g = *host_.game;
  Vec2 p;
  if (!rules_.new_spot_pos(&p)) return false;
  LayoutEntry pad;
  pad.x = p.x / host_.board_size().x;
  pad.y = p.y / host_.board_size().y;
  // fitting_tables works on an entry by index, so the pad joins the layout for the length of the
  // test.
  g.layout.push_back(pad);
  const int i = static_cast<int>(g.layout.size()) - 1;
  const bool fills =
      !rules_.fitting_tables(i, without_empty(rules_.unplaced_tables("", i))).empty();
  // The pad must go before returning, or the next save would store a spot that was not bought.
  g.layout.pop_back();
  return fills;
}
