/*
 * Applies the numbers DinnerRules works out to the guest's body and record, and shows them as
 * text, bursts and tweens. Each public call looks up the guest's or the piece's record through the
 * host and does nothing without one. The timed effects raise a flag on that record first, which
 * turns away a second start, and a delayed callback lowers it again. Those callbacks carry weak
 * handles or an entry id and fetch the record afresh, because it may be gone or replaced after the
 * wait.
 */
#include "screens/dinner/ObjectEffects.h"

#include <cstdio>
#include <vector>

#include "engine/Control.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/DinnerRules.h"
#include "screens/GuestHud.h"
#include "screens/GuestRecord.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "screens/dinner/PegField.h"
#include "ui/UILib.h"

using board::away_from;
using eng::Color;
using eng::Vec2;

namespace {

/// The dish pictures among a peg's children.
std::vector<BoardSprite*> dish_sprites(eng::StaticBody* piece) {
  std::vector<BoardSprite*> out;
  for (const auto& c : piece->children()) {
    auto* spr = dynamic_cast<BoardSprite*>(c.get());
    // PegBuilder gives this kind to the main and side dishes. A skin's overlay is a BoardSprite as
    // well but has no such mark, so the type test alone would let it in.
    if (spr && spr->get_meta("kind").as_string() == "dish") out.push_back(spr);
  }
  return out;
}

}  // namespace

ObjectEffects::ObjectEffects(Host host) : host_(std::move(host)) {}

void ObjectEffects::_say(Vec2 at, const std::string& text, Color col, int size) const {
  UILib::float_text(host_.layer(), at, text, col, size);
}

// ===== Object and power-up pieces ===============================================================

void ObjectEffects::hit(const std::string& piece_id, eng::RigidBody* ball, eng::StaticBody* piece) {
  GuestRecord* rec = host_.guest(ball);
  if (!rec || !piece) return;
  Game& g = *host_.game;
  const int level = g.pu_level(piece_id);
  const DinnerRules::ObjectEffect fx = DinnerRules::object_effect(piece_id, level, *rec);
  const Vec2 away = away_from(piece->position(), ball->position());
  // The multiplier works on the speed the guest already has, and the push is added after it. In
  // the other order a multiplier of 0.5 would halve the push too.
  if (fx.vel_mult != 1.0) ball->set_velocity(ball->velocity() * fx.vel_mult);
  if (fx.impulse > 0) ball->apply_impulse(away * fx.impulse);
  if (fx.coins > 0) {
    g.earn_coins(fx.coins);
    // The longest text is a plus sign, 19 digits and the closing zero, 21 bytes, so a 64-bit
    // amount fits.
    char buf[24];
    std::snprintf(buf, sizeof buf, "+%lld", static_cast<long long>(fx.coins));
    if (fx.num_pop) host_.num_pop(ball->position() + Vec2{-10, -40}, buf, 18, UILib::GOLD, true);
  }
  // A shout a guest could repeat on every bounce is said once per guest and piece kind.
  if (!fx.msg.empty()) {
    const std::string said = "said_" + piece_id;
    if (!ball->has_meta(said)) {
      ball->set_meta(said, true);
      _say(ball->position() + Vec2{-60, -70}, fx.msg, UILib::CYAN);
    }
  }
  if (fx.sat > 0) {
    host_.add_sat(ball, fx.sat);
    // The satisfaction above counts in either mode; just the number on screen depends on
    // adv_active.
    if (fx.adv_pop && g.adv_active) {
      char buf[24];
      std::snprintf(buf, sizeof buf, "+%d", fx.sat);
      host_.num_pop(ball->position() + Vec2{-10, -40}, buf, 20, Color::hex("7ec96b"), false);
    }
  }
  // Computed from the record and not scaled from the current value, so repeated hits do not
  // compound.
  ball->set_gravity_scale(DinnerRules::grav(rec->bounces, rec->gravmul));
}

// ===== Card finish effects ======================================================================

void ObjectEffects::spice_burn(eng::RigidBody* ball, int power) {
  GuestRecord* rec = host_.guest(ball);
  if (!ball || !rec || rec->burning) return;
  rec->burning = true;
  _say(ball->position() + Vec2{-70, -80}, "SPICE BURN!", Color::hex("ff5a4d"), 34);
  host_.burst(ball->position(), Color::hex("ff5a4d"));
  host_.game->sfx("pop", -6.0, 1.35);
  // Each amount becomes one wait and one callback. With steps {3, 2, 1} the guest gains 3 after
  // one second, 2 after two and 1 after three, and then the closing callback clears `burning`. An
  // empty list leaves just that closing callback.
  const std::vector<int> steps = DinnerRules::spice_burn_steps(power);
  auto tw = host_.screen->tree()->create_tween(ball);
  // The part lives as long as its screen: `this` is used only while the screen's handle holds.
  for (int amount : steps) {
    tw->tween_interval(1.0);
    tw->tween_callback(
        [this, scr = eng::NodeRef(host_.screen), ref = eng::Ref<eng::RigidBody>(ball), amount] {
          eng::RigidBody* b = ref.get();
          // A guest marked done gains nothing more, but the tween runs on, so the closing callback
          // still clears `burning`.
          if (!scr.get() || !b || b->has_meta("done")) return;
          host_.add_sat(b, amount);
          host_.burst(b->position(), Color::hex("ff8a4d"));
          if (host_.game->adv_active)
            host_.num_pop(b->position() + Vec2{-10, -40}, "+" + std::to_string(amount), 18,
                          Color::hex("ff8a4d"), false);
        });
  }
  tw->tween_callback(
      [this, scr = eng::NodeRef(host_.screen), ref = eng::Ref<eng::RigidBody>(ball)] {
        if (!scr.get()) return;
        if (eng::RigidBody* b = ref.get())
          if (GuestRecord* r = host_.guest(b)) r->burning = false;
      });
}

void ObjectEffects::purple_grab(eng::RigidBody* ball) {
  GuestRecord* rec = host_.guest(ball);
  if (!ball || !rec || rec->grabbed) return;
  rec->grabbed = true;
  // Both values travel in the timer's capture, since the record has no field for them here. They
  // must be read before the freeze.
  const Vec2 keep_v = ball->velocity();
  const double keep_w = ball->angular_velocity();
  ball->set_freeze(true);
  _say(ball->position() + Vec2{-60, -80}, "GRABBED!", Color::hex("c46bff"), 34);
  host_.burst(ball->position(), Color::hex("c46bff"));
  host_.game->sfx("boing", -6.0, 0.7);
  const Color base = ball->modulate();
  eng::SceneTree* tree = host_.screen->tree();
  auto tw = tree->create_tween(ball);
  // Four pulses of 0.25 s out and 0.25 s back take 2.0 s, the same as GRAB_SECS. Change one and
  // the other has to follow, or the tint stops before the release or runs past it.
  for (int k = 0; k < 4; ++k) {
    tw->tween_property(ball, "modulate", Color{0.78f, 0.52f, 1.0f, base.a}, 0.25);
    tw->tween_property(ball, "modulate", base, 0.25);
  }
  // Unlike the pulse tween, this timer is not bound to the ball and can fire after the ball is
  // gone, hence the tests at its start.
  tree->create_timer(GRAB_SECS, [this, scr = eng::NodeRef(host_.screen),
                                 ref = eng::Ref<eng::RigidBody>(ball), keep_v, keep_w] {
    eng::RigidBody* b = ref.get();
    if (!scr.get() || !b) return;
    b->set_freeze(false);
    b->set_velocity(keep_v);
    b->set_angular_velocity(keep_w);
    b->set_modulate(eng::colors::WHITE);
    if (GuestRecord* r = host_.guest(b)) {
      r->grabbed = false;
      if (r->super) b->set_modulate({1.35f, 1.2f, 0.75f, 1.0f});  // keeps its MAX glow
    }
    host_.burst(b->position(), Color::hex("c46bff"));
  });
}

// ===== The machete guest ========================================================================

void ObjectEffects::add_machete(eng::RigidBody* ball) {
  GuestRecord* rec = host_.guest(ball);
  if (!ball || !rec) return;
  rec->machete = true;
  ball->set_modulate(Color::hex("8fd06b"));
  auto* m = ball->add<BoardDraw>("Machete", [](BoardDraw& n) {
    // The blade runs from x = 0 to 52 and the handle from -14 to 0, so the node's origin lies
    // where they meet and the rotation swings the blade around that point.
    n.draw_colored_polygon({{0, -4}, {40, -10}, {52, -2}, {40, 6}, {0, 4}}, Color::hex("d8dee9"));
    n.draw_rect({-14, -4, 14, 8}, Color::hex("6b4a2a"));
  });
  m->set_z_index(3);
  auto tw = host_.screen->tree()->create_tween(m);
  tw->set_loops(0);
  // Each pass starts at 0 and ends a full turn later, which looks the same, so the repeat shows no
  // jump.
  tw->tween_property(m, "rotation", eng::TAU, 0.9).from(0.0);
}

void ObjectEffects::chop(eng::StaticBody* piece) {
  PegField::Piece* rec = host_.pegs->of_node(piece);
  // A chop on a piece already chopped is dropped and does not lengthen the wait. The lookup above
  // may come before the null test because of_node answers null for a null node.
  if (!piece || piece->is_queued_for_deletion() || !rec || rec->chopped) return;
  rec->chopped = true;
  // Copied out because `rec` points into the PegField, and a board refresh during the wait empties
  // it.
  const int64_t entry = rec->entry;
  eng::SceneTree* tree = host_.screen->tree();
  // The fade runs on the pictures' own opacity: the hit flash that has just started animates
  // their modulate and would otherwise bring the dish straight back.
  for (BoardSprite* spr : dish_sprites(piece)) {
    auto tw = tree->create_tween(spr);
    tw->tween_property(spr, "self_modulate:a", 0.0, 0.3);
  }
  _say(piece->position() + Vec2{-60, -80}, "CHOPPED!", Color::hex("8fd06b"));
  host_.game->sfx("boing", -2.0, 0.7);
  // Bound to the screen, so it dies with it; the piece is looked up again by its entry.
  auto back = tree->create_tween(host_.screen);
  back->tween_interval(CHOP_SECS);
  back->tween_callback([this, ref = eng::Ref<eng::StaticBody>(piece), entry] {
    eng::StaticBody* p = ref.get();
    PegField::Piece* now = host_.pegs->find(entry);
    // After a refresh the same entry id can belong to a new peg, whose `chopped` starts false.
    // Comparing bodies keeps this callback to the peg it was started for.
    if (!p || !now || now->body.get() != p) return;
    now->chopped = false;
    _restore_dishes(p);
  });
}

void ObjectEffects::_restore_dishes(eng::StaticBody* piece) {
  for (BoardSprite* spr : dish_sprites(piece)) {
    Color col = spr->self_modulate();
    // Only the opacity is written, so the pictures keep their colour; this undoes the 0.3 s fade
    // in one step.
    col.a = 1.0f;
    spr->set_self_modulate(col);
  }
}

// ===== The robot boss ===========================================================================

void ObjectEffects::robot_bar(eng::RigidBody* ball, int n) {
  GuestRecord* rec = host_.guest(ball);
  if (!ball || !rec) return;
  const DinnerRules::RobotBar bar = DinnerRules::robot_bar(n);
  // A guest without a HUD skips just the bar; the message and the full-bar ending still follow.
  if (auto* hud = dynamic_cast<GuestHud*>(ball->find_child("HUD")))
    hud->set_bar(bar.bar_w, Color::hex(bar.full ? "ff7ad9" : "8ecff0"));
  if (!bar.msg.empty()) _say(ball->position() + Vec2{-70, -80}, bar.msg, Color::hex("8ecff0"));
  // The bar may be reported full again on later counts, and `robot_done` lets the ending run once.
  // Satisfaction is overwritten, not added to: a need of 100 sets it to 200.
  if (bar.full && !rec->robot_done) {
    rec->robot_done = true;
    rec->sat = DinnerRules::need_of(host_.game->sat_need(), rec->needmult) * 2.0;
    rec->bstage = 4;
    _say(ball->position() + Vec2{-120, -100}, "ROBOT SHORT-CIRCUITED!", UILib::GOLD);
    host_.burst(ball->position(), Color::hex("8ecff0"));
  }
}
