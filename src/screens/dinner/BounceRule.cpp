/*
 * Works out what one touch between a guest and a board piece does: speed, wear, bites, coins, food
 * power and the texts that show it. hit runs the steps in a fixed order over one Contact, which
 * earlier steps fill and later ones read, and stops early for dots, repeated touches, objects and
 * broken tables. Flags in the guest's record keep most shouts to one per guest. Changes to the
 * pieces' look, coins and saving are not made during the contact: record queues them and
 * apply_outcomes carries them out together in one deferred call.
 */
#include "screens/dinner/BounceRule.h"

#include <algorithm>
#include <cstdio>
#include <variant>

#include "engine/Clock.h"
#include "engine/Control.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/LayoutIds.h"
#include "screens/GuestRecord.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "screens/dinner/Hazards.h"
#include "screens/dinner/ObjectEffects.h"
#include "ui/UILib.h"

using board::away_from;
using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

// `f` must hold exactly one %lld; the cast makes the argument match it on platforms where int64_t
// is a plain long. Text beyond 95 characters is cut off.
std::string fmt_int(const char* f, int64_t v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, f, static_cast<long long>(v));
  return buf;
}

/// The dim tint of a resting dish.
const Color REST_TINT{0.30f, 0.30f, 0.38f, 1.0f};
/// Below this speed a guest gets a kick off the piece, px/s.
constexpr double SLOW_GUEST = 170.0;

}  // namespace

BounceRule::BounceRule(Host host) : host_(std::move(host)) {}

void BounceRule::_say(Vec2 at, const std::string& text, Color col) const {
  UILib::float_text(host_.layer(), at, text, col);
}

// ===== Speed boost and gravity ==================================================================

void BounceRule::boost(eng::RigidBody* ball) {
  // The bounce is counted at once but the speed changes later. The deferred call works on the
  // velocity the ball has by then, so the kick and push of the same hit are boosted too. Without a
  // record or a tree, nothing is counted either.
  GuestRecord* rec = host_.guest(ball);
  eng::SceneTree* tree = host_.screen ? host_.screen->tree() : nullptr;
  if (!rec || !tree) return;
  ++rec->bounces;
  tree->call_deferred([scr = eng::NodeRef(host_.screen), ref = eng::Ref<eng::RigidBody>(ball)] {
    if (!scr.get()) return;
    eng::RigidBody* b = ref.get();
    if (b && b->velocity().length() >= MIN_SPEED) b->set_velocity(boosted(b->velocity()));
  });
}

// Slow guests are left as they are. The gain comes before the cap, so the result never passes
// MAX_SPEED, and a guest already above it is brought down to it. The direction is kept.
Vec2 BounceRule::boosted(Vec2 v) {
  if (v.length() < MIN_SPEED) return v;
  v = v * GAIN;
  if (v.length() > MAX_SPEED) v = v.normalized() * MAX_SPEED;
  return v;
}

double BounceRule::gravity(const GuestRecord* rec, int n) {
  return DinnerRules::grav(n, rec ? rec->gravmul : 1.0);
}

// ===== The bounce rule ==========================================================================

void BounceRule::hit(eng::PhysicsBody* body, eng::RigidBody* ball) {
  // The order matters: _dish decides whether the dish is active, which the boss, power, element,
  // finish and fatigue steps read. _power also makes the random rolls that _element and _finish
  // show.
  GuestRecord* rec = _taker(body, ball);
  if (!rec) return;
  // Dots are sorted out before the piece lookup, so they cause no wear, bites or tips here.
  if (body->get_meta("dot").truthy()) {
    if (auto* dot = dynamic_cast<eng::StaticBody*>(body)) host_.dot_hit(dot, ball);
    return;
  }
  Contact c;
  if (!_contact(body, ball, rec, c) || !_peg(c)) return;
  // An object has already had its bounce, wear and bites in _peg; only the food part is replaced
  // by its own effect.
  if (host_.game->is_object(c.table)) {
    host_.objects->hit(c.table, ball, c.piece);
    return;
  }
  if (!_table(c)) return;
  _dish(c);
  // Comes before _power, so a vomit zone left by this very bounce can already count in near_vomit.
  _boss_on_table(c);
  const DinnerRules::PowerOut pw = _power(c);
  _shouts(c, pw);
  Color col = _element(c, pw);
  _finish(c, col);
  // Comes after the power is worked out, so the bounce that tires a dish out is still served in
  // full.
  _fatigue(c);
  _count_and_push(c, col);
  // No food: bites and a bounce, no satisfaction.
  if (pw.food) _feed(c, pw, col);
}

GuestRecord* BounceRule::_taker(eng::PhysicsBody* body, eng::RigidBody* ball) const {
  // A body waiting to be freed can still report contacts, so it is turned away here, before its
  // piece is looked up.
  if (!host_.playing() || !body || !ball || body->is_queued_for_deletion()) return nullptr;
  GuestRecord* rec = host_.guest(ball);
  if (!rec || ball->get_meta("sinking").truthy()) return nullptr;
  return rec;
}

bool BounceRule::_contact(eng::PhysicsBody* body, eng::RigidBody* ball, GuestRecord* rec,
                          Contact& c) const {
  // Only pieces count: walls, the lane, frost hands and other guests bounce by physics alone.
  const PegField::Piece* pc = host_.pegs->of_node(body);
  c.piece = pc ? pc->body.get() : nullptr;
  if (!c.piece) return false;
  c.ball = ball;
  c.rec = rec;
  c.table = pc->table;
  c.dish = pc->dish;
  c.ndish = pc->ndish;
  c.entry = pc->entry;
  // The index is negative when the entry is not in the layout; _wear tests for that before using
  // it.
  c.li = LayoutIds::index_of(host_.game->layout, c.entry);
  c.at = c.piece->position();
  return true;
}

// ===== Every peg ================================================================================

bool BounceRule::_peg(Contact& c) {
  // Debounces per guest and piece, so two guests on one table don't block each other. A refused
  // touch doesn't renew the time stamp: a guest that stays in contact counts again once
  // DEBOUNCE_MS have passed since its last counted hit.
  const uint64_t now = eng::clock().msec();
  auto it = c.rec->last_hit.find(c.piece->id());
  if (it != c.rec->last_hit.end() && now - it->second < DEBOUNCE_MS) return false;
  c.rec->last_hit[c.piece->id()] = now;

  boost(c.ball);  // counts the bounce
  int bites = DinnerRules::bites_for(c.table, c.ndish);
  _kick(c);
  // Wear may take the bites away, so it must run before they are handed to the guest.
  bites = _wear(c, bites);
  if (bites > 0) host_.bites(c.ball, bites, &c.at);  // the five-bar meter
  _experience(c);
  _tips(c);
  host_.hit_fx(c.piece, !c.dish.empty());
  return true;
}

void BounceRule::_kick(const Contact& c) {
  if (c.ball->velocity().length() >= SLOW_GUEST) return;
  // The upward share keeps a slow guest from being pushed only sideways. A guest straight to the
  // right, with direction (1, 0), is sent along about (0.84, -0.54).
  const Vec2 dir = (away_from(c.at, c.ball->position()) + Vec2{0, -0.65}).normalized();
  c.ball->apply_impulse(dir * rnd(180, 240));
}

// Counts one use of the layout entry and returns the bites that remain. An entry that was broken
// before gives none, while the hit that breaks it still gives its full bites.
int BounceRule::_wear(const Contact& c, int bites) {
  Game& g = *host_.game;
  // Foodies never wear.
  if (c.table == "solo" || c.li < 0 || c.li >= static_cast<int>(g.layout.size())) return bites;
  switch (DinnerRules::wear_entry(g.layout[c.li])) {
    case DinnerRules::Wear::AlreadyBroken:
      return 0;
    case DinnerRules::Wear::Broke:
      // Only noted here; the picture, the text and the save follow in apply_outcomes.
      record(ContactOutcomes::TableWornOut{c.entry, c.at});
      break;
    case DinnerRules::Wear::Counted:
      break;
  }
  return bites;
}

void BounceRule::_experience(const Contact& c) {
  Game& g = *host_.game;
  // Faster hits and fuller guests teach more. At 600 px/s sf is 0.5; with half the need filled,
  // the hit gives 0.02 x 0.5 x 1.5 = 0.015 xp. The clamp stops at 1.5, reached at 1800 px/s, and
  // the need counts as at least 1, so the division holds.
  const double sf = std::clamp(c.ball->velocity().length() / 1200.0, 0.15, 1.5);
  const double need = DinnerRules::need_of(g.sat_need(), c.rec->needmult);
  const double fill = c.rec->sat / std::max(1.0, need);
  g.add_xp(0.02 * sf * (1.0 + fill));
}

void BounceRule::_tips(const Contact& c) {
  // Tips from a guest at full happiness, off a dish that is ready to serve.
  Game& g = *host_.game;
  if (c.rec->happy_lv < 10 || c.dish.empty() || g.dish_standby(c.dish) > 0) return;
  const auto values = g.slot_values();
  if (values.empty()) return;  // no holes: nothing to base a tip on
  // With five values this takes the third, with four also the third. A middle value of 500 and a
  // served_mult of 2 give a tip of 10 coins; small results are raised to 1.
  const double mid = static_cast<double>(values[values.size() / 2]);
  const int64_t tip = std::max<int64_t>(1, DinnerRules::round_half(0.01 * mid * g.served_mult()));
  record(ContactOutcomes::Pay{tip});
  // The flag limits the text only; the tip is paid on each bounce that gets this far.
  if (!c.rec->tip_said) {
    c.rec->tip_said = true;
    _say(c.ball->position() + Vec2{-80, -70}, fmt_int("TIPPING! +%lld/bounce", tip), UILib::GOLD);
  }
}

// ===== Tables and dishes ========================================================================

bool BounceRule::_table(Contact& c) {
  Game& g = *host_.game;
  // Read before table_bounce, so this test doesn't see what that call changes.
  bool broken = g.table_broken(c.table);
  g.table_bounce(c.table);
  // The same-table run (the robot never starts one).
  if (!broken && c.rec->adv_boss != "robot") {
    const int run = DinnerRules::run_step(*c.rec, c.piece->id());
    // table_smash may refuse; the table then stays whole and the bounce goes on as usual.
    if (run >= DinnerRules::SAME_TABLE_RUN && g.table_smash(c.table)) {
      host_.break_fx(c.piece);
      broken = true;
    }
  }
  // A kind counted as broken serves nothing until it is repaired.
  if (broken) record(ContactOutcomes::KindBroken{c.entry, c.at});
  return !broken;
}

void BounceRule::_dish(Contact& c) {
  // A guest with the machete chops one dish and no more. The flag is set only when there is a
  // dish, so an empty table doesn't use up the chop.
  if (c.rec->machete && !c.rec->chopped_one && !c.dish.empty()) {
    c.rec->chopped_one = true;
    host_.objects->chop(c.piece);
  }
  // The piece is looked up again because the chop just above may have changed it. A chopped piece
  // counts as having no dish, also for later guests.
  if (const PegField::Piece* now = host_.pegs->find(c.entry); now && now->chopped) c.dish.clear();
  c.has_dish = !c.dish.empty();
  c.resting = c.has_dish && host_.game->dish_standby(c.dish) > 0;
  // A resting dish still counts as a dish for the power, but element, finish and fatigue need an
  // active one.
  c.active = c.has_dish && !c.resting;
}

void BounceRule::_boss_on_table(const Contact& c) {
  GuestRecord& rec = *c.rec;
  // The drunk boss sways on every table bounce; every tenth leaves a vomit zone.
  if (rec.adv_boss == "drunk") {
    // A drunk guest at 400 px/s leaves at 440. The counter rises before the test, so zones come on
    // bounces 10, 20 and so on, not on the first.
    c.ball->set_velocity(c.ball->velocity() * 1.10);
    if (++rec.drunk_hits % 10 == 0) host_.hazards->vomit(c.ball->position());
  }
  // The glutton boss's first dish (the eating itself belongs to the adventure bosses).
  if (rec.adv_boss == "fat" && c.active && !rec.fat_ate) {
    // The flag is set only on an active dish, so a resting one doesn't use up the meal.
    rec.fat_ate = true;
    host_.hazards->eat(c.piece);
  }
}

// ===== The power chain and what shows it ========================================================

DinnerRules::PowerOut BounceRule::_power(Contact& c) {
  Game& g = *host_.game;
  const GuestRecord& rec = *c.rec;
  const Hazards& hz = *host_.hazards;
  // Gathers what the power depends on in one struct, with the dice already thrown, and leaves the
  // arithmetic to DinnerRules.
  DinnerRules::PowerIn in;
  in.has_dish = c.has_dish;
  in.resting = c.resting;
  in.dish_power = c.has_dish ? g.power_of(c.dish) : 0;
  in.piece_boost = g.table_boost(c.table);
  in.burnt = hz.has(Hazards::Mark::Burnt, c.entry);
  in.penned = hz.has(Hazards::Mark::Penned, c.entry);
  in.taste = rec.taste;
  in.adv_boss = rec.adv_boss;
  const std::string cls = c.has_dish ? g.class_of(c.dish) : std::string();
  in.dish_sweet = cls == "sweet";
  in.near_vomit = hz.near_vomit(c.at);
  in.adventure = g.adv_active;
  in.level_fav = g.adv_active && c.has_dish && c.dish == g.adv_fav(g.adventure_level);
  in.beloved = c.has_dish && c.dish == rec.fav_dish;
  // The crave must be non-empty, or a guest without one would match a dish without a class.
  in.craved = c.has_dish && !rec.crave.empty() && cls == rec.crave;
  in.class_match_mult = Game::CLASS_MATCH_MULT;
  // The element stays empty for a resting dish, which switches off the fire roll here and the
  // whole element step later.
  c.elem = c.active ? g.item_info(c.dish).elem : std::string();
  in.fire_crit = c.elem == "fire" && eng::global_rng().chance(0.2);
  const double holo = c.active ? g.finish_crit(c.dish) : 0.0;
  // The chance is tested first, so no random number is drawn for a dish without this finish.
  in.holo_crit = holo > 0 && eng::global_rng().chance(holo);
  in.rage = hz.rage();
  in.level_sat_mult = g.adv_class_sat_mult(c.resting ? std::string() : c.dish);
  // Kept in the contact because later steps must show the same rolls that went into the power;
  // rolling again could give another answer.
  c.burnt = in.burnt;
  c.fire_crit = in.fire_crit;
  c.holo_crit = in.holo_crit;
  return DinnerRules::bounce_power(in);
}

void BounceRule::_shouts(const Contact& c, const DinnerRules::PowerOut& pw) {
  GuestRecord& rec = *c.rec;
  if (pw.exhausted && !rec.exh_said) {
    rec.exh_said = true;
    _say(c.at + Vec2{-70, -80}, "EXHAUSTED", Color::hex("9a8fd0"));
  }
  // Love shouts once per guest.
  if (pw.love != DinnerRules::Love::None && !rec.love_said) {
    // The three shouts share one flag, so a guest that has said "LOVES IT!" won't shout for a
    // favourite later.
    rec.love_said = true;
    const char* shout = pw.love == DinnerRules::Love::LevelFav  ? "FAVORITE! x2.5"
                        : pw.love == DinnerRules::Love::Beloved ? "BELOVED DISH! x2"
                                                                : "LOVES IT!";
    _say(c.ball->position() + Vec2{-60, -70}, shout, Color::hex("ff7ad9"));
  }
}

Color BounceRule::_element(const Contact& c, const DinnerRules::PowerOut& pw) {
  GuestRecord& rec = *c.rec;
  eng::RigidBody* ball = c.ball;
  // The colour for a plain bounce. Fire without a crit, and bolt without its 25 percent roll, keep
  // it too.
  Color col = Color::hex("7ec96b");
  if (c.elem == "fire") {
    if (c.fire_crit) {
      col = Color::hex("f07850");
      if (!rec.crit_said) {
        rec.crit_said = true;
        _say(ball->position() + Vec2{-40, -70}, "CRIT!", col);
      }
    }
  } else if (c.elem == "water") {
    col = Color::hex("6db9e8");
    // Slows the guest for a second. The tween then sets the damping to 0, not to an earlier value,
    // and its weak handle covers a guest freed meanwhile.
    ball->set_linear_damp(2.5);
    auto tw = host_.screen->tree()->create_tween(ball);
    tw->tween_interval(1.0);
    tw->tween_callback([ref = eng::Ref<eng::RigidBody>(ball)] {
      if (auto* b = ref.get()) b->set_linear_damp(0.0);
    });
  } else if (c.elem == "leaf") {
    record(ContactOutcomes::Pay{2});
  } else if (c.elem == "bolt") {
    if (eng::global_rng().chance(0.25)) {
      col = Color::hex("f5c93d");
      _bolt(c, pw, col);
    }
  } else if (c.elem == "heart") {
    col = Color::hex("f26d8d");
    if (eng::global_rng().chance(0.1)) {
      // Paid on each lucky roll, while the text appears only the first time.
      record(ContactOutcomes::Pay{8});
      if (!rec.gift_said) {
        rec.gift_said = true;
        _say(ball->position() + Vec2{-70, -70}, "+8 gold gifts!", col);
      }
    }
  }
  return col;
}

// Passes half of the elemental power on to one other guest, the first in the list that qualifies.
// Hands have no guest record and are skipped, as are walk-in bosses and bodies marked "done".
void BounceRule::_bolt(const Contact& c, const DinnerRules::PowerOut& pw, Color col) {
  for (eng::RigidBody* other : host_.bodies()) {
    if (other == c.ball || other->has_meta("done")) continue;
    const GuestRecord* orec = host_.guest(other);
    if (!orec || !orec->boss.empty()) continue;
    host_.add_sat(other, pw.power_elem / 2);
    host_.burst(other->position(), col);
    break;
  }
}

void BounceRule::_finish(const Contact& c, Color& col) {
  if (!c.active) return;
  GuestRecord& rec = *c.rec;
  if (c.holo_crit) {
    // Runs after _element and so replaces its colour: a holo crit on a fire crit shows as holo in
    // the burst.
    col = Color::hex("8fe6ff");
    if (!rec.holo_said) {
      rec.holo_said = true;
      _say(c.ball->position() + Vec2{-60, -90}, "HOLO CRIT!", col);
    }
  }
  const double fg = host_.game->finish_gold_mult(c.dish);
  // Keeps the best multiplier met so far instead of multiplying them: 1.5 followed by 1.2 stays
  // 1.5.
  if (fg > 1.0) rec.fin_gold = std::max(rec.fin_gold, fg);
}

void BounceRule::_fatigue(const Contact& c) {
  // A dish serves so many bounces, then rests (a burnt piece tires it faster).
  if (!c.active) return;
  Game& g = *host_.game;
  double rest = g.dish_hit_fatigue(c.dish);
  // A burnt piece counts up to three bounces in one, but stops as soon as the dish goes to rest,
  // so the rest time isn't overwritten by a further count.
  for (int extra = 0; c.burnt && rest <= 0 && extra < 2; ++extra) rest = g.dish_hit_fatigue(c.dish);
  if (rest <= 0) return;
  record(ContactOutcomes::DishRested{c.entry});
  char buf[160];
  // The rest is in seconds and the minutes are rounded down, so 150 s reads as 2min.
  std::snprintf(buf, sizeof buf, "%s needs a break! (%dmin)", g.item_info(c.dish).name.c_str(),
                static_cast<int>(rest) / 60);
  _say(c.at + Vec2{-110, -90}, buf, Color::hex("bdb6a0"));
}

void BounceRule::_count_and_push(const Contact& c, Color col) {
  Game& g = *host_.game;
  eng::RigidBody* ball = c.ball;
  // The second count of this bounce; gravity follows it.
  const int n = c.rec->bounces + 1;
  c.rec->bounces = n;
  ball->set_gravity_scale(gravity(c.rec, n));
  g.ach_bump("bounces");
  if (c.rec->adv_boss == "robot") host_.objects->robot_bar(ball, n);

  g.sfx("boing", -4.0, rnd(0.92, 1.12));
  const Vec2 away = away_from(c.at, ball->position());
  ball->apply_impulse(away * DinnerRules::push_impulse(n));
  // The guest gains about 7 percent, with a floor tested after the gain. 300 px/s becomes about
  // 321, while 80 becomes 85.6, which is under 90, and is replaced by 150 straight away from the
  // piece.
  Vec2 v = ball->velocity() * 1.07 * 1.0005;
  if (v.length() < 90.0) v = away * 150.0;
  ball->set_velocity(v);
  // The burst sits 20 px back from the guest's centre towards the piece, near the point of
  // contact.
  host_.burst(ball->position() - away * 20.0, col);
  if (auto* face = dynamic_cast<eng::Node2D*>(ball->find_child("Face")))
    host_.pop_scale(face, {1.25, 0.78}, 0.07, 0.14);
}

// ===== Who eats the power =======================================================================

void BounceRule::_feed(const Contact& c, const DinnerRules::PowerOut& pw, Color col) {
  const GuestRecord& rec = *c.rec;
  eng::RigidBody* ball = c.ball;
  // `boss` marks a walk-in boss and `adv_boss` an adventure one. Walk-in bosses fill a counter in
  // Game instead of their own satisfaction, so they must branch off before add_sat.
  if (rec.boss == "grumbo" || rec.boss == "dragon") {
    _walk_in_boss(c, pw);
    return;
  }
  // The robot is never fed by food.
  if (rec.adv_boss == "robot") {
    _say(ball->position() + Vec2{-50, -70}, "no effect!", Color::hex("9a8fd0"));
    return;
  }
  Game& g = *host_.game;
  host_.add_sat(ball, pw.power);
  if (g.adv_active)
    host_.num_pop(ball->position() + Vec2{-10, -40}, fmt_int("+%lld", pw.power), 20, col);
  // The spice burn and the purple grab.
  if (c.active) {
    if (g.finish_proc(c.dish, "red")) host_.objects->spice_burn(ball, pw.power);
    if (g.finish_proc(c.dish, "purple")) host_.objects->purple_grab(ball);
  }
}

void BounceRule::_walk_in_boss(const Contact& c, const DinnerRules::PowerOut& pw) {
  Game& g = *host_.game;
  eng::RigidBody* ball = c.ball;
  // Copied into a local, since the record may be gone after forget_guest below.
  const bool dragon = c.rec->boss == "dragon";
  const bool fed = dragon ? g.dragon_hit(pw.power_boss) : g.boss_hit(pw.power_boss);
  if (fed) {
    if (eng::Control* area = host_.area()) {
      const Vec2 size = host_.board_size();
      UILib::float_text(area, {size.x / 2 - 200, size.y * 0.3},
                        dragon ? "DRAGON FEASTED! +120 GEMS!" : "BOSS SATISFIED! +GEMS +MATS!",
                        UILib::GOLD, 34);
    }
    // The ball stays in the tree until the deferred free, and the "done" mark makes _bolt pass
    // over it until then. Nothing may read c.rec after forget_guest; that holds because feeding is
    // the last step of hit.
    ball->set_meta("done", true);
    host_.forget_guest(ball);
    ball->queue_free();
    return;
  }
  const double need = static_cast<double>(dragon ? g.dragon_need() : g.boss_need());
  const double dmg = static_cast<double>(dragon ? g.dragon_dmg : g.boss_dmg);
  // A need of zero shows a full bar instead of dividing by it; 30 of 120 shows a quarter.
  host_.boss_bar(ball, need > 0 ? dmg / need : 1.0);
  host_.num_pop(ball->position() + Vec2{-10, -40}, fmt_int("+%lld", pw.power_boss), 20,
                Color::hex("f07850"));
}

// ===== Outcomes of the contact pass =============================================================

void BounceRule::record(ContactOutcomes::Outcome o) {
  // The first outcome of a batch schedules the pass and later ones only join the queue. Without a
  // tree the outcome still waits in the queue for the next pass.
  outcomes_.push(o);
  eng::SceneTree* tree = host_.screen ? host_.screen->tree() : nullptr;
  if (due_ || !tree) return;
  due_ = true;
  // The part lives as long as its screen: `this` is used only while the screen's handle holds.
  tree->call_deferred([this, scr = eng::NodeRef(host_.screen)] {
    if (scr.get()) apply_outcomes();
  });
}

void BounceRule::apply_outcomes() {
  // Cleared before the work starts, so an outcome recorded during this pass can schedule another
  // one.
  due_ = false;
  if (outcomes_.empty()) return;
  Game& g = *host_.game;
  PegField& pegs = *host_.pegs;
  bool save = false;
  int64_t gold = 0;
  for (const ContactOutcomes::Outcome& o : outcomes_.take()) {
    if (const auto* worn = std::get_if<ContactOutcomes::TableWornOut>(&o)) {
      save = true;
      // Outcomes carry the entry and not a pointer, as the piece may have gone since the contact.
      // A missing piece only loses its repaint; the text and the save still come.
      if (PegField::Piece* p = pegs.find(worn->entry)) host_.paint_broken(*p);
      if (eng::Control* area = host_.area())
        UILib::float_text(area, worn->at + Vec2{-46, -70}, "BROKEN", Color::hex("f07850"));
      g.sfx("pop", -4.0, 0.6);
    } else if (const auto* kind = std::get_if<ContactOutcomes::KindBroken>(&o)) {
      if (PegField::Piece* p = pegs.find(kind->entry)) host_.paint_broken(*p);
      _say(kind->at + Vec2{-110, -80}, "BROKEN - tap to repair", Color::hex("f07850"));
    } else if (const auto* rested = std::get_if<ContactOutcomes::DishRested>(&o)) {
      if (eng::StaticBody* peg = pegs.body(rested->entry))
        for (const auto& ch : peg->children())
          if (auto* spr = dynamic_cast<BoardSprite*>(ch.get())) spr->set_modulate(REST_TINT);
    } else if (const auto* pay = std::get_if<ContactOutcomes::Pay>(&o)) {
      // Added up so that many small payments make one call: 2, 8 and 10 are earned as 20.
      gold += pay->coins;
    }
  }
  // The coins go in before the save, so a save made in this pass includes them.
  if (gold > 0) g.earn_coins(gold);
  if (save) g.save_game();
}
