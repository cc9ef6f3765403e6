// The customers' hit, zone and exit rules, the cash-out and the Bomb Peg's blast. They run from
// the world's contact delivery after its step, so every body change here is outside the
// simulation.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Clock.h"
#include "engine/Label2D.h"
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/SceneTree.h"
#include "engine/Shape2D.h"
#include "engine/Sprite2D.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "game/Bundle.h"
#include "game/Game.h"
#include "screens/RunScreen.h"
#include "screens/board/BoardDraw.h"
#include "screens/run/RunCustomers.h"
#include "screens/run/RunCustomersLook.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

using namespace run_look;

// Turns v by a radians. With y pointing down, a positive angle is clockwise on screen: up {0, -1}
// turned by a quarter circle becomes right {1, 0}.
Vec2 rotated(Vec2 v, double a) {
  const double c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The format must hold exactly one long long conversion such as %lld, and the result is cut at 63
// characters.
std::string fmt(const char* f, long long v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

}  // namespace
// ===== Hits, zones, holes ========================================================================

void RunCustomers::on_hit(eng::PhysicsBody* body, RunBall* b) {
  // Contacts are delivered after the step, so one may still arrive for a customer that left
  // earlier in the same delivery; gone filters it out.
  if (!body || !b || b->gone || s_.level_over) return;
  if (body->get_meta("dot", false).truthy()) {
    const int slot = static_cast<int>(body->get_meta("slot", -1).as_int());
    // The popped test comes first, so touching a sleeping dot does not start the 0.2 s cooldown.
    if (dot_popped(slot) || !cooldown_ok(b, body, 0.2)) return;
    // Under the stingy curse the dot still pops and the customer gets 0 bites; otherwise it is 1
    // plus the number of dot_plus mods.
    const int64_t n = s_.curse == "stingy" ? 0 : sat::add(1, s_.game().run_mod_count("dot_plus"));
    pop_dot(slot, dot_regen_s(s_.has_mod("fast_regen"), s_.curse == "slow"));
    s_.game().sfx("pop", -18, eng::global_rng().randf_range(1.3, 1.6));
    bite(b, n, body->position(), RunCabinet::NEON_A);
    return;
  }
  if (body->get_meta("plate", false).truthy()) {
    if (cooldown_ok(b, body, 0.12)) s_._hit_plate(b);
    return;
  }
  // Bodies with no piece name stop here, before cooldown_ok can record a touch for them.
  if (body->get_meta("piece", std::string{}).as_string().empty()) return;
  if (!cooldown_ok(b, body, 0.15)) return;
  _hit_piece(body, b);
}

// Jumps the piece's look to 1.3 times its size and eases it back in 0.15 s. Only the look child is
// scaled, not the piece itself; a piece without that child or outside the tree is skipped.
static void flash(eng::Node* piece) {
  auto* look = piece ? dynamic_cast<eng::Node2D*>(piece->find_child("PieceLook", false)) : nullptr;
  if (!look || !look->tree()) return;
  look->set_scale({1.3, 1.3});
  auto tw = look->tree()->create_tween(look);
  tw->tween_property(look, "scale", Vec2{1, 1}, 0.15);
}

// Applies one accepted touch, chosen by the piece's name. The caller has already passed the
// cooldown, and the piece must be a Node2D because the cast below is unchecked.
void RunCustomers::_hit_piece(eng::Node* piece, RunBall* b) {
  Game* g = &s_.game();
  const std::string t = piece->get_meta("piece", std::string{}).as_string();
  const Vec2 at = static_cast<eng::Node2D*>(piece)->position();
  flash(piece);
  if (t == "foodie") {
    const std::string dish = piece->get_meta("dish", std::string{}).as_string();
    if (g) g->sfx("tasty", -14, eng::global_rng().randf_range(1.0, 1.25));
    bite(b, g ? g->run_foodie_bites(dish) : 2, at, RunCabinet::NEON_B);
  } else if (t == "spring") {
    // Sets the upward speed whatever the ball came in with and keeps 40% of the sideways speed:
    // {500, 300} becomes {200, -1050}.
    b->set_velocity({0.4 * b->velocity().x, -1050});
    if (g) g->sfx("boing", -8, 1.6);
    bite(b, 1, at, RunCabinet::NEON_A);
  } else if (t == "spice") {
    // Adds to the multiplier without feeding a bite, so it counts only for what the customer eats
    // afterwards.
    b->mult = sat::add(b->mult, 1);
    pop(at + Vec2{0, -20}, "\u00d7+1", 18, RED);
  } else if (t == "gold") {
    const int64_t coins = gold_peg_pay(s_.lvl, s_.has_mod("gold_rush"));
    // Through the economy core; the next save point of the run persists it.
    if (g) g->grant(Bundle::of_coins(coins), Persist::Dirty);
    pop(at + Vec2{0, -34}, fmt("+%lldg", coins), 18, RunCabinet::NEON_B);
    bite(b, 3, at, RunCabinet::NEON_B);
  } else if (t == "refresh") {
    regen_.wake_all_next();
    bite(b, 1, at, RunCabinet::NEON_A);
  } else if (t == "table") {
    bite(b, 4, at, RunCabinet::NEON_V);
  } else if (t == "bomb") {
    // This cooldown is stored on the piece, so a blast set off by one customer holds the bomb back
    // for the others too; cooldown_ok works per customer.
    if (piece->get_meta("cooldown", 0.0).as_real() > 0) return;  // cooling: the flash only
    piece->set_meta("cooldown", BOMB_COOLDOWN);
    bite(b, 6, at, ORANGE);
    explode(at);
  } else if (t == "magnet") {
    bite(b, 2, at, RunCabinet::NEON_A);
  } else if (t == "lock") {
    // A hit renews the lock and does not add to it: with 3 s left it goes to 5 s, not 8.
    gate_t = std::max(gate_t, GATE_LOCK_S);
    pop(at + Vec2{0, -20}, "LOCK!", 18, Color::hex("5fd4e8"));
    bite(b, 1, at, RunCabinet::NEON_A);
  } else if (t == "splitter") {
    _split(b);
  }
}

// Turns one customer into two that fly apart, 0.6 rad (about 34 degrees) to each side of the old
// course. Both are marked split, so neither can split again, and nothing happens once MAX_BALLS
// are in play.
void RunCustomers::_split(RunBall* b) {
  if (b->split || in_play() >= MAX_BALLS) return;
  b->split = true;
  const Vec2 v = b->velocity();
  RunBall* c = spawn(b->position() + Vec2{14, -6});
  if (!c) return;
  c->split = true;
  // Replaces whatever mult spawn gave the new ball; the bites eaten so far are not copied.
  c->mult = b->mult;
  c->set_velocity(rotated(v, 0.6));
  b->set_velocity(rotated(v, -0.6));
  pop(b->position() + Vec2{0, -24}, "SPLIT!", 18, Color::hex("5fd4e8"));
}

void RunCustomers::on_zone(eng::PhysicsBody* body, int slot) {
  auto* b = dynamic_cast<RunBall*>(body);
  if (!b || b->gone || s_.level_over) return;
  auto it = s_.pieces.pieces().find(slot);
  // The piece is looked up by slot at delivery time, so an entry for a slot that no longer holds
  // one is dropped.
  if (it == s_.pieces.pieces().end()) return;
  auto* zone = dynamic_cast<eng::Node2D*>(it->second.get());
  if (!zone) return;
  const std::string t = zone->get_meta("piece", std::string{}).as_string();
  const Vec2 at = zone->position();
  if (t == "booster") {
    if (!cooldown_ok(b, zone, 0.4)) return;
    // Replaces the velocity with 1100 along the piece's own up direction: rotation 0 shoots
    // straight up, a quarter turn clockwise shoots right.
    b->set_velocity(rotated({0, -1}, zone->rotation()) * 1100.0);
    flash(zone);
    bite(b, 1, at, Color::hex("5fd4e8"));
  } else if (t == "ring") {
    // insert reports false for a slot already in the set, so passing the same ring again does
    // nothing, while two different rings give x4.
    if (!b->rings.insert(slot).second) return;
    b->mult = sat::mul(b->mult, 2);
    pop(at + Vec2{0, -24}, "MULT \u00d72", 18, RunCabinet::NEON_V);
    flash(zone);
  } else if (t == "hole") {
    cash_out(b, 3, at);
  } else if (t == "portal") {
    const auto& ps = s_.pieces.portal_slots();
    if (ps.size() < 2 || !cooldown_ok(b, zone, 0.8)) return;
    const int exit_slot = slot == ps[0] ? ps[1] : ps[0];
    auto ex = s_.pieces.pieces().find(exit_slot);
    if (ex == s_.pieces.pieces().end()) return;
    auto* exit = dynamic_cast<eng::Node2D*>(ex->second.get());
    if (!exit) return;  // the partner vanished
    // Stamps the exit as just touched. Without this, arriving inside the exit's zone would pass
    // its 0.8 s cooldown and send the customer straight back.
    b->hit_ms[exit] = now_ms();
    b->teleport_to = exit->position();
    flash(zone);
    flash(exit);
    bite(b, 3, at, Color::hex("5fa8ff"));
  }
}

// Pays a customer that drops out through hole i. The pay uses the bites and the hole's multiplier,
// not the customer's own mult. At level 3 the appetite is 10 + 2 x 3 = 16, so 16 bites in a x2
// hole give 32, doubled to 64.
void RunCustomers::on_hole(eng::PhysicsBody* body, int i) {
  auto* b = dynamic_cast<RunBall*>(body);
  if (!b || b->gone || s_.level_over) return;
  const int64_t app = appetite(s_.lvl);
  const bool satisfied = b->bites >= app;
  const int64_t pay = exit_pay(b->bites, s_._hole_mult(i), app);
  const Vec2 at = b->position();
  // Set before paying, so a second hole or zone entry in the same delivery cannot pay again.
  b->gone = true;
  b->set_meta("customer", false);
  if (pay > 0) s_.score = sat::add(s_.score, pay);
  Game* g = &s_.game();
  if (satisfied) {
    pop(at + Vec2{0, -50}, "SATISFIED!", 24, RunCabinet::NEON_B);
    if (g) g->sfx("sogood", -3, 1.0);
    if (auto* w = s_.world.get()) UILib::particles(w, at, RunCabinet::NEON_B, 14);
  } else if (g) {
    g->sfx("tasty", -8, 1.0);
  }
  pop(at + Vec2{0, -24}, fmt("+%lld", pay), satisfied ? 26 : 18,
      satisfied ? RunCabinet::NEON_B : RunCabinet::NEON_A);
  _leave(b, false);
  s_._update_hud();
  s_._check_end();
}

// The bites were already scored when eaten, so only the extra share is added: 10 bites at mult 2
// with factor 3 give 20 x 2 = 40. A factor of 1 or less adds nothing.
void RunCustomers::cash_out(RunBall* b, double factor, Vec2 at) {
  if (!b || b->gone) return;
  b->gone = true;
  b->set_meta("customer", false);
  const double k = std::max(0.0, factor - 1.0);
  const int64_t bonus =
      static_cast<int64_t>(std::min(9.0e18, static_cast<double>(sat::mul(b->bites, b->mult)) * k));
  if (bonus > 0) {
    s_.score = sat::add(s_.score, bonus);
    pop(at + Vec2{0, -26}, fmt("BONUS +%lld", bonus), 22, RunCabinet::NEON_B);
    s_.game().sfx("sogood", -6, 1.0);
  } else if (!s_.level_over) {
    pop(at + Vec2{0, -26}, "BYE", 20, PINK);
  }
  _leave(b, true);
  s_._update_hud();
  s_._check_end();
}

void RunCustomers::cash_out_all() {
  // balls() returns its own vector, so the loop is unaffected by customers leaving during it.
  for (RunBall* b : balls()) cash_out(b, 1, b->position());
}

void RunCustomers::remove_all() {
  // Walks the world's children instead of balls(), so customers still fading out after _leave are
  // removed too. queue_free is deferred, which keeps the child list intact during the loop.
  if (auto* w = s_.world.get())
    for (const auto& c : w->children())
      if (auto* b = dynamic_cast<RunBall*>(c.get())) {
        b->gone = true;
        b->set_meta("customer", false);
        if (auto* t = b->tag.get()) t->queue_free();
        b->queue_free();
      }
}

// Takes the ball out of play at once and frees it after a 0.25 s shrink or fade. Callers set gone
// first.
void RunCustomers::_leave(RunBall* b, bool shrink) {
  if (auto* t = b->tag.get()) t->queue_free();
  b->tag = {};
  b->set_freeze(true);
  b->set_enabled(false);
  auto tw = s_.tree()->create_tween(b);
  if (shrink)
    tw->tween_property(b, "scale", Vec2{0.2, 0.2}, 0.25);
  else
    tw->tween_property(b, "modulate:a", 0.0, 0.25);
  // The weak reference covers a ball that was freed by other means before the tween ended.
  tw->tween_callback([ref = eng::NodeRef(b)] {
    if (auto* n = ref.get()) n->queue_free();
  });
}

void RunCustomers::explode(Vec2 at) {
  auto* w = s_.world.get();
  if (!w) return;
  UILib::ripple(w, at, ORANGE, 0.3, 3.2, 0.4);
  UILib::particles(w, at, ORANGE, 14);
  s_.game().sfx("pop", -2, 0.6);
  for (RunBall* b : balls()) {
    const Vec2 d = b->position() - at;
    const double len = d.length();
    if (len >= 150) continue;
    // A ball exactly on the centre has no direction, so it is thrown upward and the division by
    // zero is avoided.
    const Vec2 dir = len > 1e-6 ? d / len : Vec2{0, -1};
    // The push is added to the current velocity and is equally strong anywhere within the 150 px
    // radius.
    b->set_velocity(b->velocity() + dir * 600.0);
  }
  for (const auto& [slot, ref] : s_.pieces.dots()) {
    auto* dot = dynamic_cast<eng::Node2D*>(ref.get());
    // Blasted dots feed nobody and sleep for the plain DOT_REGEN. Dots already popped are skipped,
    // so their running time is not restarted.
    if (dot && !dot_popped(slot) && dot->position().distance_to(at) < 110) pop_dot(slot, DOT_REGEN);
  }
}
