// Satisfaction on the Dinner: the gain with its damping past full and its cap
// (DinnerRules::sat_after), the five bubble stages and the ten happiness levels shown on the
// guest's HUD, the walk-in boss's bar, and the adventure branch of the exit handler (the middle
// hole's top-up, unhappy guests and bosses that pass again, the family split, gifts, boss loot
// and the guest's reward).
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
#include "screens/GuestHud.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

/// The bubble picture of a stage (-1: the dim thumb).
const char* stage_picture(int stage) {
  if (stage < 0) return BattleScreen::BUBBLE_STAGES[0].picture;
  return BattleScreen::BUBBLE_STAGES[std::min(stage, 4)].picture;
}

GuestHud* hud_of(eng::Node* ball) {
  return ball ? dynamic_cast<GuestHud*>(ball->find_child("HUD")) : nullptr;
}
}  // namespace

int BattleScreen::_stage_for(double ratio) {
  return DinnerRules::stage_for(ratio);
}

bool BattleScreen::ball_has_art_bonus(eng::Node* body) {
  GuestRecord* rec = _guest(body);
  return rec && rec->art_bonus;
}

// ===== Adding satisfaction ======================================================================

void BattleScreen::_add_sat(eng::RigidBody* ball, int power) {
  GuestRecord* rec = _guest(ball);
  if (!rec) return;
  Game& g = _g();
  const double need = DinnerRules::need_of(g.sat_need(), rec->needmult);
  const double floor_sat = Game::FLOORS[g.floor_id].found() ? Game::FLOORS[g.floor_id].sat : 1.0;
  rec->sat = DinnerRules::sat_after(rec->sat, need, power, floor_sat, g.codex_sat_mult(),
                                    g.overfill_step());
  const DinnerRules::SatView v = DinnerRules::sat_view(need > 0 ? rec->sat / need : 0.0);

  if (GuestHud* hud = hud_of(ball)) {
    hud->set_bar(v.bar_w, SAT_COLORS[v.color_i]);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d%%", v.pct);
    hud->set_percent(buf);
    hud->set_happy(v.happy > 0 ? std::to_string(v.happy) : std::string(),
                   v.happy >= 10 ? UILib::GOLD : Color::hex("dcd7ef"));
    // Hungry shows the dim thumb; each stage its own picture at full opacity.
    hud->set_bubble(v.stage < 0 ? hud->bubble() : stage_picture(v.stage), v.stage < 0 ? 0.4 : 1.0);
  }
  rec->happy_lv = v.happy;
  if (v.stage > rec->bstage) g.sfx("tasty", -3.0, 1.0 + 0.05 * std::max(0, v.stage));
  rec->bstage = v.stage;
}

void BattleScreen::_boss_bar(eng::RigidBody* ball, double ratio) {
  if (!ball) return;
  if (GuestHud* hud = hud_of(ball))
    hud->set_bar(DinnerRules::SAT_BAR_W * std::clamp(ratio, 0.0, 1.0), Color::hex("f07850"));
}

// ===== Adventure exit ===========================================================================

void BattleScreen::_adv_exit(eng::RigidBody* ball, int hole) {
  GuestRecord* rec = _guest(ball);
  if (!rec) {
    _sink(ball);
    return;
  }
  Game& g = _g();
  eng::Node* fxp = world.get();
  const Vec2 at = ball->position();
  const Vec2 tat = _exit_text_at(at);  // the exit's texts start above the hole row
  const double need = DinnerRules::need_of(g.sat_need(), rec->needmult);
  double ratio = need > 0 ? rec->sat / need : 0.0;
  const auto values = g.slot_values();
  const int n = static_cast<int>(values.size());
  int stage = rec->bstage;
  char buf[160];

  // 2. The middle hole tops satisfaction up by a quarter (past the usual cap too).
  if (g.slot_is_middle(hole, n)) {
    rec->sat *= 1.25;
    ratio = need > 0 ? rec->sat / need : 0.0;
    stage = rec->bstage = _stage_for(ratio);
    UILib::float_text(fxp, tat + Vec2{-120, -80}, "CENTRE HOLE!  +50%g  +25% full",
                      Color::hex("f5c93d"));
    UILib::ripple(fxp, at, UILib::GOLD, 0.35, 2.2, 0.55);
    if (ratio >= 1.0)
      g.sfx("sogood", -4.0, 1.15);
    else
      g.sfx("tasty", -4.0, 1.1);
  }

  // 3. An ordinary guest that is still hungry leaves unhappy.
  if (rec->adv_boss.empty() && ratio < 1.0) {
    g.streak_reset();
    const bool lost = g.adv_miss();
    std::snprintf(buf, sizeof buf, "left unhappy...  %lld/%lld happy",
                  static_cast<long long>(g.adv_prog), static_cast<long long>(g.adv_target));
    UILib::float_text(fxp, tat + Vec2{-110, -60}, buf, Color::hex("9a8fd0"));
    _sink(ball);
    if (lost)
      _adv_finish(false);
    else
      _adv_check_end();
    return;
  }

  // 4. Pay by the hole and the stage.
  const int64_t hole_gold = n > 0 ? values[std::min(std::max(hole, 0), n - 1)] : 0;
  int64_t payout = DinnerRules::round_half(static_cast<double>(hole_gold) * g.served_mult() *
                                           g.sat_tier_mult(stage));
  if (rec->art_bonus) payout = DinnerRules::round_half(payout * 1.15);

  // 5. The stage bonus.
  if (stage >= 1) {
    const std::string bonus = g.sat_tier_bonus(stage);
    if (!bonus.empty()) {
      UILib::float_text(fxp, tat + Vec2{-60, -100}, bonus, Color::hex("ff7ad9"));
      _burst(at, Color::hex("ff7ad9"));
    }
  }

  // 6. A hungry boss passes again, up to its passes, then storms out.
  if (!rec->adv_boss.empty() && ratio < 1.0) {
    rec->passes -= 1;
    if (rec->passes > 0) {
      ball->teleport({rnd(WALL_T + 60, bw() - WALL_T - 60), TOPB + 40});
      ball->remove_meta("done");
      ball->set_velocity({0, 0});
      ball->apply_impulse({rnd(-120, 120), 60});
      const auto& info = Game::BOSS_INFO[rec->adv_boss];
      const std::string title = info.found() && !info.title.empty() ? info.title : "The runaway";
      std::snprintf(buf, sizeof buf, "%s passes again! (%d left)", title.c_str(), rec->passes);
      UILib::float_text(fxp, {bw() / 2 - 150, TOPB + 60}, buf, Color::hex("f07850"));
      return;
    }
    const bool lost = g.adv_miss();
    UILib::float_text(fxp, tat + Vec2{-60, -70}, "storms out!", Color::hex("f07850"));
    _sink(ball);
    if (lost)
      _adv_finish(false);
    else
      _adv_check_end();
    return;
  }

  // 7. The family boss, once happy, splits into three guests.
  if (rec->adv_boss == "family" && !rec->split_done) {
    rec->split_done = true;
    const Vec2 base = at;
    _sink(ball);
    static const char* TINTS[3] = {"8ecff0", "c9924f", "f6a5c0"};
    static const double SCALES[3] = {0.7, 1.15, 1.0};
    for (int k = 0; k < 3; ++k) {
      eng::RigidBody* m = _spawn_ball("");
      if (!m) continue;
      m->teleport(base + Vec2{(k - 1) * 40.0, -60.0 - 20.0 * k});
      if (GuestRecord* mr = _guest(m)) {
        mr->adv_boss = "family_member";
        mr->passes = 5;
        mr->needmult = 0.8;
      }
      m->set_modulate(Color::hex(TINTS[k]));
      for (const auto& c : m->children()) {
        auto* spr = dynamic_cast<BoardSprite*>(c.get());
        if (!spr) continue;
        spr->set_scale(spr->scale() * SCALES[k]);
      }
    }
    g.adv_expand(2);
    if (auto* area = play_area.get())
      UILib::float_text(area, {bw() / 2 - 170, bh() * 0.3}, "THE FAMILY SPLITS UP!",
                        Color::hex("c88ae0"), 32);
    return;
  }

  // 8. A happy guest.
  payout += 25;
  UILib::float_text(fxp, tat + Vec2{-60, -60}, "HAPPY! +10 XP", UILib::GOLD);
  if (stage >= 2 && rec->adv_boss.empty() && eng::global_rng().chance(0.5)) {
    const int pick = static_cast<int>(eng::global_rng().randi_range(0, 4));
    int64_t amount = 1;
    const char* word = "chest";
    switch (pick) {
      case 0:
        amount = eng::global_rng().randi_range(3, 6);
        g.grant(Bundle{.materials = amount});
        word = "materials";
        break;
      case 1:
        amount = eng::global_rng().randi_range(2, 4);
        g.grant(Bundle{.essence = amount});
        word = "essence";
        break;
      case 2:
        g.grant(Bundle{.chests = 1});
        break;
      case 3:
        g.grant(Bundle{.keys = 1});
        word = "key";
        break;
      default:
        amount = eng::global_rng().randi_range(5, 15);
        g.grant(Bundle{.gems = amount});
        word = "gems";
        break;
    }
    std::snprintf(buf, sizeof buf, "TIP! +%lld %s", static_cast<long long>(amount), word);
    UILib::float_text(fxp, tat + Vec2{-60, -100}, buf, Color::hex("8fe6ff"));
  }
  if (rec->adv_boss == "yeti") {
    g.grant(Bundle{.coins = 3000, .gems = 1500, .materials = 60, .chests = 3, .keys = 3});
    g.adv_bosses_fed += 1;
    g.save_game();  // the feast count is written directly: persist it with the loot
    g.state_changed.emit();
    if (auto* area = play_area.get())
      UILib::float_text(area, {bw() / 2 - 250, bh() * 0.3},
                        "YETI FEASTED! +1500 GEMS +3 chests+keys!", Color::hex("8ecff0"), 30);
  } else if (!rec->adv_boss.empty() && rec->adv_boss != "family") {
    g.grant(Bundle{.coins = 1500, .gems = 500, .materials = 30});
    g.adv_bosses_fed += 1;
    g.save_game();  // the feast count is written directly: persist it with the loot
    g.state_changed.emit();
    if (auto* area = play_area.get())
      UILib::float_text(area, {bw() / 2 - 220, bh() * 0.3}, "BOSS FED! +500 GEMS +30 mats!",
                        Color::hex("ff7ad9"), 30);
  }
  const std::string reward = g.adv_customer_reward();
  if (!reward.empty()) UILib::float_text(fxp, tat + Vec2{-50, -130}, reward, UILib::GOLD);
  g.adv_happy();
  _adv_check_end();

  // 9.-12. Golden plates, the pay, a bonus drop and the fade.
  if (rec->fin_gold > 1.0) {
    payout = DinnerRules::round_half(payout * rec->fin_gold);
    UILib::float_text(fxp, tat + Vec2{-80, -150}, "GOLDEN PLATE!", Color::hex("ffcb2e"), 30);
  }
  g.earn_coins(payout);
  std::snprintf(buf, sizeof buf, "+%lld gold!", static_cast<long long>(payout));
  UILib::float_text(fxp, tat + Vec2{-50, -40}, buf, UILib::GOLD);
  const std::string drop = g.bonus_drop();
  if (!drop.empty()) {
    std::snprintf(buf, sizeof buf, "+1 %s!", drop.c_str());
    UILib::float_text(fxp, tat + Vec2{-40, -170}, buf, Color::hex("c88ae0"));
  }
  _xp_particles(at);
  _sink(ball);
}
