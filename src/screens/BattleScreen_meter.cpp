// The five-bar meter of every guest (DinnerRules::meter_add), its strip over the ball and its
// first-visit tips; the exit handler that every hole and the fall-out call; the normal-dinner
// payout by bars and hole; the exit fade and the experience motes.
//
// Nothing here saves per payout: gold and experience go through the singleton's own operations,
// and the wave's bank saves (dinner/Waves).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "screens/DinnerRules.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardRandom.h"
#include "screens/dinner/SatisfactionMeter.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

std::string plus(int64_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "+%lld", static_cast<long long>(v));
  return buf;
}

const Color BAR_TEAL = Color::hex("7af0d0");
const Color BAR_GOLD = Color::hex("ffd24a");
}  // namespace

// ===== Bites ====================================================================================

void BattleScreen::_bar_point(eng::RigidBody* ball, int amount, const Vec2* at) {
  GuestRecord* rec = _guest(ball);
  if (!ball || !rec) return;
  Game& g = _g();
  const Vec2 pt = (at ? *at : ball->position()) + Vec2{rnd(-14, 2), -26};
  const DinnerRules::MeterStep step = DinnerRules::meter_add(*rec, amount);
  if (step.gold > 0) {
    g.earn_coins(step.gold);
    _num_pop(pt, plus(step.gold), 13 + 3 * static_cast<int>(std::min<int64_t>(step.gold, 6)),
             BAR_GOLD, true);
    return;
  }
  _num_pop(pt, plus(step.amount), 12 + 4 * std::min(step.amount, 6),
           step.amount == 1 ? Color::hex("d8fff0") : BAR_TEAL);
  eng::Node* fxp = world.get();
  for (int bars : step.stars) {
    UILib::float_text(fxp, ball->position() + Vec2{-20, -70}, "\u2605" + std::to_string(bars),
                      BAR_TEAL, 30);
  }
  if (step.became_super) {
    ball->set_modulate({1.35f, 1.2f, 0.75f, 1.0f});
    UILib::float_text(fxp, ball->position() + Vec2{-50, -90}, "MAX!", UILib::GOLD, 44);
    _shake(0.25);
  }
}

// ===== Satisfaction =============================================================================

void BattleScreen::_add_sat(eng::RigidBody* ball, int power) {
  if (GuestRecord* rec = _guest(ball))
    SatisfactionMeter::add(_g(), *rec, SatisfactionMeter::hud_of(ball), power);
}

void BattleScreen::_boss_bar(eng::RigidBody* ball, double ratio) {
  SatisfactionMeter::boss_bar(SatisfactionMeter::hud_of(ball), ratio);
}

bool BattleScreen::ball_has_art_bonus(eng::Node* body) {
  GuestRecord* rec = _guest(body);
  return rec && rec->art_bonus;
}

// ===== Exit =====================================================================================

Vec2 BattleScreen::_exit_text_at(Vec2 at) const {
  // A guest in a hole sits on the hole row; its texts rise from the band above the row so
  // they never cover the holes' multipliers.
  return {at.x, std::min(at.y, bh() - BOTTOM_KEEPOUT - 40.0)};
}

void BattleScreen::_on_slot_entered(eng::Node* body, int hole) {
  auto* ball = dynamic_cast<eng::RigidBody*>(body);
  if (!ball || ball->is_queued_for_deletion() || ball->has_meta("done")) return;
  GuestRecord* rec = _guest(ball);
  if (ball->has_meta("yeti_hand") || !rec) {  // not a customer ball: it just goes, quietly
    ball->set_meta("done", true);
    ball->queue_free();
    return;
  }
  ball->set_meta("done", true);
  if (_adv_over) {  // the level on this board is over: guests leave without pay
    _sink(ball);
    return;
  }
  if (!rec->boss.empty()) {
    const bool dragon = rec->boss == "dragon";
    UILib::float_text(
        world.get(), _exit_text_at(ball->position()) + Vec2{-150, -80},
        dragon ? "Dragoni flies off... damage saved!" : "Grumbo waddles off... damage saved!",
        Color::hex("9a8fd0"));
    _sink(ball);
    return;
  }
  if (!_g().adv_active) {
    _bars_payout(ball, hole);
    return;
  }
  _adv_exit(ball, hole);
}

void BattleScreen::_bars_payout(eng::RigidBody* body, int hole) {
  GuestRecord* rec = _guest(body);
  if (!body || !rec) return;
  Game& g = _g();
  const int bars = rec->bars;
  const int cap = rec->bars_cap > 0 ? rec->bars_cap : DinnerRules::DEFAULT_BARS_CAP;
  const int n = std::max<int>(1, static_cast<int>(g.slot_values().size()));
  const int m = _slot_mult(std::clamp(hole, 0, n - 1), n);
  const int64_t gold = DinnerRules::bars_gold(cap, m, bars, g.incr_mult() * g.utensil_gold_mult());
  const Vec2 at = body->position();
  if (bars >= 5) {
    UILib::float_text(world.get(), _exit_text_at(at) + Vec2{-90, -110}, "SATISFIED!", UILib::GOLD,
                      38);
    g.sfx("sogood", -1.0, 1.05);
  }
  g.earn_coins(gold);
  g.add_xp(1.0 + bars);
  if (bars >= 1) {
    g.streak_hit();
    g.sfx(bars >= 3 ? "sogood" : "tasty", -4.0, 1.0 + 0.05 * bars);
  }
  _num_pop(at + Vec2{-16, -48}, plus(gold), bars > 0 ? 26 : 18, UILib::GOLD, true);
  if (bars >= 5) _shake(0.4);
  _xp_particles(at);
  _sink(body);
}

void BattleScreen::_sink(eng::RigidBody* body) {
  if (!body || body->is_queued_for_deletion() || body->get_meta("sinking").truthy()) return;
  body->set_meta("sinking", true);
  body->set_collision_layer(0);
  body->set_collision_mask(0);
  const Vec2 v = body->velocity();
  body->set_velocity({v.x * 0.25, std::max(v.y, 620.0)});
  body->set_z_index(-3);  // above the floor, behind the holes' throats and lips
  if (auto* hud = dynamic_cast<eng::CanvasItem*>(body->find_child("HUD"))) hud->hide();
  auto tw = tree()->create_tween(body);
  tw->tween_interval(0.20);
  tw->tween_property(body, "modulate:a", 0.0, 0.34);
  tw->tween_callback([self = eng::Ref<BattleScreen>(this), ref = eng::NodeRef(body)] {
    eng::Node* b = ref.get();
    if (!b) return;
    if (auto* s = self.get()) s->guests.erase(b->id());
    b->queue_free();
  });
}

void BattleScreen::_xp_particles(Vec2 from) {
  eng::Node2D* wn = world.get();
  if (!wn) return;
  // Board point to the screen's own coordinates.
  const Vec2 p0 = wn->global_position() + from - global_position();
  const Vec2 target{size().x / 2, 4};
  const Color col = Color::hex("8fe07a");
  for (int k = 0; k < 6; ++k) {
    auto* mote = add<BoardDraw>("XpMote", [col](BoardDraw& n) {
      n.draw_rect({-4.5, -4.5, 9, 9}, col);
    });
    mote->set_z_index(80);
    mote->set_rotation(eng::PI / 4);
    const Vec2 start = p0 + Vec2{rnd(-20, 20), rnd(-10, 10)};
    mote->set_position(start);
    const Vec2 mid = start + (target - start) * 0.4 + Vec2{rnd(-60, 60), -rnd(40, 90)};
    auto tw = tree()->create_tween(mote);
    tw->tween_interval(0.03 * k);
    tw->tween_property(mote, "position", mid, 0.3).trans(eng::Trans::Sine).ease(eng::Ease::Out);
    tw->tween_property(mote, "position", target, 0.5).trans(eng::Trans::Quad).ease(eng::Ease::In);
    tw->parallel().tween_property(mote, "modulate:a", 0.0, 0.5);
    tw->tween_callback([ref = eng::NodeRef(mote)] {
      if (auto* n = ref.get()) n->queue_free();
    });
  }
}

// ===== The bars strip ===========================================================================

void BattleScreen::_bars_vis_tick() {
  if (!world) return;
  const double w = bw(), h = bh();
  const bool hud_shown = _g().adv_active;  // the HUD is only seen during adventures
  for (eng::RigidBody* b : _balls()) {
    GuestRecord* rec = _guest(b);
    if (!rec) continue;
    const double rot = b->rotation();
    // The physics steps of this frame have turned the ball since its HUD was last set upright.
    if (hud_shown)
      if (auto* hud = eng::node_cast<eng::Node2D>(b->find_child("HUD"))) hud->set_rotation(-rot);
    eng::Node* strip_node = rec->bars_vis.get();
    auto* strip = static_cast<BoardDraw*>(strip_node);  // the handle only ever holds a strip
    if (!strip) {
      const uint64_t id = b->id();
      strip = b->add<BoardDraw>("BarsVis", [this, id](BoardDraw& n) {
        auto it = guests.find(id);
        if (it == guests.end()) return;
        const GuestRecord& r = it->second;
        n.draw_rect({-1.5, -1.5, 9.5 * 4 + 8 + 3, 7}, {0, 0, 0, 0.55f});
        const Color full = r.super ? BAR_GOLD : BAR_TEAL;
        for (int k = 0; k < 5; ++k) {
          const double x = 9.5 * k;
          if (r.super || k < r.bars) {
            n.draw_rect({x + 0.5, 0.5, 7, 3}, full);
          } else if (k == r.bars) {
            const double part = static_cast<double>(r.bar_pts) / std::max(1, r.bars_cap);
            if (part > 0) n.draw_rect({x + 0.5, 0.5, 7 * part, 3}, BAR_GOLD);
          }
        }
      });
      strip->set_z_index(30);
      rec->bars_vis = eng::NodeRef(strip);
      rec->bars_sig = -1;
      rec->bars_placed = false;
    }
    if (b->has_meta("done") || b->get_meta("sinking").truthy()) {
      if (strip->visible()) strip->hide();
      continue;
    }
    if (!strip->visible()) strip->show();
    // Upright and unturned over the rolling ball (a direct child of the unscaled board layer);
    // a ball that has not moved or turned since the last frame keeps its strip where it is.
    const Vec2 at = b->position();
    if (!rec->bars_placed || at.x != rec->bars_x || at.y != rec->bars_y || rot != rec->bars_rot) {
      rec->bars_placed = true;
      rec->bars_x = at.x;
      rec->bars_y = at.y;
      rec->bars_rot = rot;
      Vec2 p = at + Vec2{-22, -26};
      p.x = std::clamp(p.x, WALL_T + 8, std::max(WALL_T + 8, w - WALL_T - LANE_W - 56));
      p.y = std::clamp(p.y, TOPB + 6, std::max(TOPB + 6, h - 70));
      strip->set_rotation(-rot);
      strip->set_position((p - at).rotated(-rot));
    }
    // Redrawn only when the meter changed; moving it needs no new drawing.
    const int64_t sig = (static_cast<int64_t>(rec->bars) << 40) | (int64_t{rec->super} << 39) |
                        static_cast<int64_t>(std::max(0, rec->bar_pts));
    if (rec->bars_sig != sig) {
      rec->bars_sig = sig;
      strip->queue_redraw();
    }
  }
}

// ===== First-visit tips =========================================================================

void BattleScreen::_bars_tutorial() {
  if (_g().tut_has("bars_v75")) return;
  // The tips wait for the game to show: at start-up the board is built under the intro.
  _tips_armed = true;
  _tips_tick();
}

void BattleScreen::_tips_tick() {
  if (!_tips_armed) return;
  if (const ShellApi* shell = ShellApi::find(); shell && shell->booting()) return;
  _tips_armed = false;
  Game& g = _g();
  if (g.tut_has("bars_v75")) return;
  g.tut_mark("bars_v75");  // adds the mark and saves
  static const std::pair<double, const char*> LINES[] = {
      {0.8, "WELCOME TO YOUR OWN BALL-DROP DINER!"},
      {3.6, "TAP the board = seat a customer"},
      {6.6, "FEED THE CUSTOMERS - bounces fill 5 bars"},
      {10.0, "Every FULL bar = gold \u00d72 at the exit"},
      {13.4, "Build with \u270e EDIT (top-left)"},
      {16.8, "More help any time: \u2630 \u2192 ? HELP"},
  };
  for (const auto& [t, line] : LINES) {
    tree()->create_timer(t, [self = eng::Ref<BattleScreen>(this), text = std::string(line)] {
      BattleScreen* s = self.get();
      if (!s || !s->built || !s->play_area) return;
      UILib::float_text(s->play_area.get(), {s->bw() / 2 - 230, 210}, text, Color::hex("7af0d0"),
                        22);
    });
  }
}
