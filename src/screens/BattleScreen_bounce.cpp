// The bounce rule of the Dinner: what one contact of a guest with a dot or a piece does, in a
// fixed order: debounce, speed boost, bites, the slow-guest kick, wear, the experience trickle,
// tips, the piece's hit effect, object pieces, the singleton's own wear and the same-table run,
// the power chain (DinnerRules::bounce_power), elements and card finishes, dish fatigue, the
// push and speed kick, walk-in bosses, and last the guest's satisfaction.
//
// Contacts arrive from the physics layer after each step (buffered), never inside it. What a
// contact does to the pieces (a table worn out or counted broken, a dish sent to rest) and the
// gold it earns are recorded as typed outcomes and applied once the contact pass is over
// (`_apply_contact_outcomes`, deferred to the end of the frame): only the pegs named change, the
// floor is saved at most once, and nothing is rebuilt under a contact still being handled.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/LayoutIds.h"
#include "screens/BattleScreen.h"
#include "screens/DinnerRules.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "ui/UILib.h"

using board::away_from;
using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

std::string fmt_int(const char* f, int64_t v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, f, static_cast<long long>(v));
  return buf;
}

/// The dim tint of a resting dish.
const Color REST_TINT{0.30f, 0.30f, 0.38f, 1.0f};
}  // namespace

// ===== Speed boost and gravity ==================================================================

void BattleScreen::_bounce_boost(eng::RigidBody* ball) {
  GuestRecord* rec = _guest(ball);
  if (!rec || !tree()) return;
  ++rec->bounces;
  tree()->call_deferred(
      [self = eng::Ref<BattleScreen>(this), ref = eng::Ref<eng::RigidBody>(ball)] {
        if (auto* s = self.get())
          if (auto* b = ref.get()) s->_apply_bounce_boost(b);
      });
}

void BattleScreen::_apply_bounce_boost(eng::RigidBody* ball) {
  if (!ball) return;
  Vec2 v = ball->velocity();
  const double speed = v.length();
  if (speed < 1.0) return;
  v = v * BOUNCE_GAIN;
  if (v.length() > BOUNCE_MAX) v = v.normalized() * BOUNCE_MAX;
  ball->set_velocity(v);
}

double BattleScreen::_grav(eng::RigidBody* ball, int n) {
  GuestRecord* rec = _guest(ball);
  return DinnerRules::grav(n, rec ? rec->gravmul : 1.0);
}

// ===== The bounce rule ==========================================================================

void BattleScreen::_on_ball_hit(eng::PhysicsBody* body, eng::RigidBody* ball) {
  if (!built || !body || !ball || body->is_queued_for_deletion()) return;
  GuestRecord* rec = _guest(ball);
  if (!rec || ball->get_meta("sinking").truthy()) return;
  // Under a level's result card nobody eats or pays.
  if (_adv_over()) return;
  Game& g = _g();

  // 1. A dot has its own rule.
  if (body->get_meta("dot").truthy()) {
    if (auto* dot = dynamic_cast<eng::StaticBody*>(body)) _dot_hit(dot, ball);
    return;
  }
  // 2. Only pieces count.
  const PegField::Piece* pc = pegs.of_node(body);
  eng::StaticBody* piece = pc ? pc->body.get() : nullptr;
  if (!piece) return;
  const std::string table = pc->table;
  std::string dish = pc->dish;
  const int ndish = pc->ndish;
  const int64_t entry = pc->entry;
  const int li = LayoutIds::index_of(g.layout, entry);
  const Vec2 ppos = piece->position();

  // 3. Debounce.
  const uint64_t now = eng::clock().msec();
  auto it = rec->last_hit.find(piece->id());
  if (it != rec->last_hit.end() && now - it->second < 250) return;
  rec->last_hit[piece->id()] = now;

  // 4. Speed boost (counts the bounce).
  _bounce_boost(ball);

  // 5. Bites.
  int bites = DinnerRules::bites_for(table, ndish);

  // 6. Slow-guest kick.
  if (ball->velocity().length() < 170.0) {
    const Vec2 dir = (away_from(ppos, ball->position()) + Vec2{0, -0.65}).normalized();
    ball->apply_impulse(dir * rnd(180, 240));
  }

  // 7. Wear of the layout entry (foodies never wear).
  if (table != "solo" && li >= 0 && li < static_cast<int>(g.layout.size())) {
    switch (DinnerRules::wear_entry(g.layout[li])) {
      case DinnerRules::Wear::AlreadyBroken:
        bites = 0;
        break;
      case DinnerRules::Wear::Broke:
        _contact_outcome(ContactOutcomes::TableWornOut{entry, ppos});
        break;
      case DinnerRules::Wear::Counted:
        break;
    }
  }

  // 8. Bites feed the five-bar meter.
  if (bites > 0) _bar_point(ball, bites, &ppos);

  // 9. Experience trickle.
  {
    const double sf = std::clamp(ball->velocity().length() / 1200.0, 0.15, 1.5);
    const double need = DinnerRules::need_of(g.sat_need(), rec->needmult);
    const double fill = rec->sat / std::max(1.0, need);
    g.add_xp(0.02 * sf * (1.0 + fill));
  }

  // 10. Tips from a guest at full happiness, off a dish that is ready to serve.
  if (rec->happy_lv >= 10 && !dish.empty() && g.dish_standby(dish) <= 0) {
    const auto values = g.slot_values();
    if (!values.empty()) {  // no holes: nothing to base a tip on
      const double mid = static_cast<double>(values[values.size() / 2]);
      const int64_t tip =
          std::max<int64_t>(1, DinnerRules::round_half(0.01 * mid * g.served_mult()));
      _contact_outcome(ContactOutcomes::Pay{tip});
      if (!rec->tip_said) {
        rec->tip_said = true;
        UILib::float_text(world.get(), ball->position() + Vec2{-80, -70},
                          fmt_int("TIPPING! +%lld/bounce", tip), UILib::GOLD);
      }
    }
  }

  // 11. The piece's hit effect.
  _hit_fx(piece, !dish.empty());

  // 12. Object and power-up pieces have an effect of their own instead of food.
  if (g.is_object(table)) {
    _object_hit(table, ball, piece);
    return;
  }

  // 13. The singleton's own wear of the kind.
  bool broken = g.table_broken(table);
  g.table_bounce(table);

  // 14. The same-table run (the robot never starts one).
  if (!broken && rec->adv_boss != "robot") {
    const int run = DinnerRules::run_step(*rec, piece->id());
    if (run >= DinnerRules::SAME_TABLE_RUN && g.table_smash(table)) {
      _break_table_fx(piece);
      broken = true;
    }
  }

  // 15. A kind counted as broken serves nothing until it is repaired.
  if (broken) {
    _contact_outcome(ContactOutcomes::KindBroken{entry, ppos});
    return;
  }

  // 16.-18. Food, the machete guest and chopped pieces.
  if (rec->machete && !rec->chopped_one && !dish.empty()) {
    rec->chopped_one = true;
    _chop_table(piece);
  }
  if (const PegField::Piece* now_pc = pegs.find(entry); now_pc && now_pc->chopped) dish.clear();
  const bool has_dish = !dish.empty();
  const bool resting = has_dish && g.dish_standby(dish) > 0;
  const bool active = has_dish && !resting;

  // 24. The drunk boss sways on every table bounce; every tenth leaves a vomit zone.
  if (rec->adv_boss == "drunk") {
    ball->set_velocity(ball->velocity() * 1.10);
    if (++rec->drunk_hits % 10 == 0) _spawn_vomit(ball->position());
  }
  // 25. The glutton boss's first dish (the eating itself belongs to the adventure bosses).
  if (rec->adv_boss == "fat" && active && !rec->fat_ate) {
    rec->fat_ate = true;
    _fat_eats(piece);
  }

  // 19.-29., 38., 41. The power chain.
  DinnerRules::PowerIn in;
  in.has_dish = has_dish;
  in.resting = resting;
  in.dish_power = has_dish ? g.power_of(dish) : 0;
  in.piece_boost = g.table_boost(table);
  in.burnt = _hazards.has(Hazards::Mark::Burnt, entry);
  in.penned = _hazards.has(Hazards::Mark::Penned, entry);
  in.taste = rec->taste;
  in.adv_boss = rec->adv_boss;
  const std::string cls = has_dish ? g.class_of(dish) : std::string();
  in.dish_sweet = cls == "sweet";
  in.near_vomit = _hazards.near_vomit(ppos);
  in.adventure = g.adv_active;
  in.level_fav = g.adv_active && has_dish && dish == g.adv_fav(g.adventure_level);
  in.beloved = has_dish && dish == rec->fav_dish;
  in.craved = has_dish && !rec->crave.empty() && cls == rec->crave;
  in.class_match_mult = Game::CLASS_MATCH_MULT;
  const std::string elem = active ? g.item_info(dish).elem : std::string();
  in.fire_crit = elem == "fire" && eng::global_rng().chance(0.2);
  const double holo = active ? g.finish_crit(dish) : 0.0;
  in.holo_crit = holo > 0 && eng::global_rng().chance(holo);
  in.rage = _hazards.rage();
  in.level_sat_mult = g.adv_class_sat_mult(resting ? std::string() : dish);
  const DinnerRules::PowerOut pw = DinnerRules::bounce_power(in);

  eng::Node* fxp = world.get();
  if (pw.exhausted && !rec->exh_said) {
    rec->exh_said = true;
    UILib::float_text(fxp, ppos + Vec2{-70, -80}, "EXHAUSTED", Color::hex("9a8fd0"));
  }
  // 27. Love shouts once per guest.
  if (pw.love != DinnerRules::Love::None && !rec->love_said) {
    rec->love_said = true;
    const char* shout = pw.love == DinnerRules::Love::LevelFav  ? "FAVORITE! x2.5"
                        : pw.love == DinnerRules::Love::Beloved ? "BELOVED DISH! x2"
                                                                : "LOVES IT!";
    UILib::float_text(fxp, ball->position() + Vec2{-60, -70}, shout, Color::hex("ff7ad9"));
  }

  // 28. Elements.
  Color fx_col = Color::hex("7ec96b");
  if (elem == "fire") {
    if (in.fire_crit) {
      fx_col = Color::hex("f07850");
      if (!rec->crit_said) {
        rec->crit_said = true;
        UILib::float_text(fxp, ball->position() + Vec2{-40, -70}, "CRIT!", fx_col);
      }
    }
  } else if (elem == "water") {
    fx_col = Color::hex("6db9e8");
    ball->set_linear_damp(2.5);
    auto tw = tree()->create_tween(ball);
    tw->tween_interval(1.0);
    tw->tween_callback([ref = eng::Ref<eng::RigidBody>(ball)] {
      if (auto* b = ref.get()) b->set_linear_damp(0.0);
    });
  } else if (elem == "leaf") {
    _contact_outcome(ContactOutcomes::Pay{2});
  } else if (elem == "bolt") {
    if (eng::global_rng().chance(0.25)) {
      fx_col = Color::hex("f5c93d");
      for (eng::RigidBody* other : _balls()) {
        if (other == ball || other->has_meta("done")) continue;
        GuestRecord* orec = _guest(other);
        if (!orec || !orec->boss.empty()) continue;
        _add_sat(other, pw.power_elem / 2);
        _burst(other->position(), fx_col);
        break;
      }
    }
  } else if (elem == "heart") {
    fx_col = Color::hex("f26d8d");
    if (eng::global_rng().chance(0.1)) {
      _contact_outcome(ContactOutcomes::Pay{8});
      if (!rec->gift_said) {
        rec->gift_said = true;
        UILib::float_text(fxp, ball->position() + Vec2{-70, -70}, "+8 gold gifts!", fx_col);
      }
    }
  }

  // 29. Card finishes.
  if (active) {
    if (in.holo_crit) {
      fx_col = Color::hex("8fe6ff");
      if (!rec->holo_said) {
        rec->holo_said = true;
        UILib::float_text(fxp, ball->position() + Vec2{-60, -90}, "HOLO CRIT!", fx_col);
      }
    }
    const double fg = g.finish_gold_mult(dish);
    if (fg > 1.0) rec->fin_gold = std::max(rec->fin_gold, fg);
  }

  // 30. Fatigue: a dish serves so many bounces, then rests (a burnt piece tires it faster).
  if (active) {
    double rest = g.dish_hit_fatigue(dish);
    for (int extra = 0; in.burnt && rest <= 0 && extra < 2; ++extra)
      rest = g.dish_hit_fatigue(dish);
    if (rest > 0) {
      _contact_outcome(ContactOutcomes::DishRested{entry});
      char buf[160];
      std::snprintf(buf, sizeof buf, "%s needs a break! (%dmin)", g.item_info(dish).name.c_str(),
                    static_cast<int>(rest) / 60);
      UILib::float_text(fxp, ppos + Vec2{-110, -90}, buf, Color::hex("bdb6a0"));
    }
  }

  // 31. The second count of this bounce; gravity follows it.
  const int n = rec->bounces + 1;
  rec->bounces = n;
  ball->set_gravity_scale(_grav(ball, n));
  g.ach_bump("bounces");
  if (rec->adv_boss == "robot") _robot_bar(ball, n);

  // 32.-36. Sound, push, speed kick, puff and squash.
  g.sfx("boing", -4.0, rnd(0.92, 1.12));
  const Vec2 away = away_from(ppos, ball->position());
  ball->apply_impulse(away * DinnerRules::push_impulse(n));
  Vec2 v = ball->velocity() * 1.07 * 1.0005;
  if (v.length() < 90.0) v = away * 150.0;
  ball->set_velocity(v);
  _burst(ball->position() - away * 20.0, fx_col);
  if (auto* face = dynamic_cast<eng::Node2D*>(ball->find_child("Face")))
    _pop_scale(face, {1.25, 0.78}, 0.07, 0.14);

  // 37. No food: bites and a bounce, no satisfaction.
  if (!pw.food) return;

  // 39. Walk-in bosses eat the power.
  if (rec->boss == "grumbo" || rec->boss == "dragon") {
    const bool dragon = rec->boss == "dragon";
    const bool fed = dragon ? g.dragon_hit(pw.power_boss) : g.boss_hit(pw.power_boss);
    if (fed) {
      if (auto* area = play_area.get())
        UILib::float_text(area, {bw() / 2 - 200, bh() * 0.3},
                          dragon ? "DRAGON FEASTED! +120 GEMS!" : "BOSS SATISFIED! +GEMS +MATS!",
                          UILib::GOLD, 34);
      ball->set_meta("done", true);
      guests.erase(ball->id());
      ball->queue_free();
      return;
    }
    const double need = static_cast<double>(dragon ? g.dragon_need() : g.boss_need());
    const double dmg = static_cast<double>(dragon ? g.dragon_dmg : g.boss_dmg);
    _boss_bar(ball, need > 0 ? dmg / need : 1.0);
    _num_pop(ball->position() + Vec2{-10, -40}, fmt_int("+%lld", pw.power_boss), 20,
             Color::hex("f07850"));
    return;
  }
  // 40. The robot is never fed by food.
  if (rec->adv_boss == "robot") {
    UILib::float_text(fxp, ball->position() + Vec2{-50, -70}, "no effect!", Color::hex("9a8fd0"));
    return;
  }
  // 41.-43. Satisfaction.
  _add_sat(ball, pw.power);
  if (g.adv_active)
    _num_pop(ball->position() + Vec2{-10, -40}, fmt_int("+%lld", pw.power), 20, fx_col);
  // 44. The spice burn and the purple grab.
  if (active) {
    if (g.finish_proc(dish, "red")) _spice_burn(ball, pw.power);
    if (g.finish_proc(dish, "purple")) _purple_grab(ball);
  }
}

// ===== Outcomes of the contact pass =============================================================

void BattleScreen::_contact_outcome(ContactOutcomes::Outcome o) {
  contact_outcomes.push(o);
  if (_outcomes_due || !tree()) return;
  _outcomes_due = true;
  tree()->call_deferred([self = eng::Ref<BattleScreen>(this)] {
    if (auto* s = self.get()) s->_apply_contact_outcomes();
  });
}

void BattleScreen::_apply_contact_outcomes() {
  _outcomes_due = false;
  if (contact_outcomes.empty()) return;
  Game& g = _g();
  bool save = false;
  int64_t gold = 0;
  for (const ContactOutcomes::Outcome& o : contact_outcomes.take()) {
    if (const auto* worn = std::get_if<ContactOutcomes::TableWornOut>(&o)) {
      save = true;
      if (PegField::Piece* p = pegs.find(worn->entry)) _paint_broken(*p);
      if (auto* area = play_area.get())
        UILib::float_text(area, worn->at + Vec2{-46, -70}, "BROKEN", Color::hex("f07850"));
      g.sfx("pop", -4.0, 0.6);
    } else if (const auto* kind = std::get_if<ContactOutcomes::KindBroken>(&o)) {
      if (PegField::Piece* p = pegs.find(kind->entry)) _paint_broken(*p);
      UILib::float_text(world.get(), kind->at + Vec2{-110, -80}, "BROKEN - tap to repair",
                        Color::hex("f07850"));
    } else if (const auto* rested = std::get_if<ContactOutcomes::DishRested>(&o)) {
      if (eng::StaticBody* peg = pegs.body(rested->entry))
        for (const auto& c : peg->children())
          if (auto* spr = dynamic_cast<BoardSprite*>(c.get())) spr->set_modulate(REST_TINT);
    } else if (const auto* pay = std::get_if<ContactOutcomes::Pay>(&o)) {
      gold += pay->coins;
    }
  }
  if (gold > 0) g.earn_coins(gold);
  if (save) g.save_game();
}
