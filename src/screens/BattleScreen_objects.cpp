// Bounces with an effect of their own: furniture and power-up pieces (DinnerRules::object_effect),
// the two card-finish effects of a fed bounce (spice burn, purple grab), the jungle machete
// guest that chops a table's dish off, and the robot boss's bounce bar.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "screens/DinnerRules.h"
#include "screens/GuestHud.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardParticles.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "ui/UILib.h"

using board::away_from;
using board::rnd;
using eng::Color;
using eng::Vec2;

// ===== Object and power-up pieces ===============================================================

void BattleScreen::_object_hit(const std::string& piece_id, eng::RigidBody* ball,
                               eng::StaticBody* piece) {
  GuestRecord* rec = _guest(ball);
  if (!rec || !piece) return;
  Game& g = _g();
  const int level = g.pu_level(piece_id);
  const DinnerRules::ObjectEffect fx = DinnerRules::object_effect(piece_id, level, *rec);
  const Vec2 away = away_from(piece->position(), ball->position());
  if (fx.vel_mult != 1.0) ball->set_velocity(ball->velocity() * fx.vel_mult);
  if (fx.impulse > 0) ball->apply_impulse(away * fx.impulse);
  if (fx.coins > 0) {
    g.earn_coins(fx.coins);
    char buf[24];
    std::snprintf(buf, sizeof buf, "+%lld", static_cast<long long>(fx.coins));
    if (fx.num_pop) _num_pop(ball->position() + Vec2{-10, -40}, buf, 18, UILib::GOLD, true);
  }
  // A shout a guest could repeat on every bounce is said once per guest and piece kind.
  if (!fx.msg.empty()) {
    const std::string said = "said_" + piece_id;
    if (!ball->has_meta(said)) {
      ball->set_meta(said, true);
      UILib::float_text(world.get(), ball->position() + Vec2{-60, -70}, fx.msg, UILib::CYAN);
    }
  }
  if (fx.sat > 0) {
    _add_sat(ball, fx.sat);
    if (fx.adv_pop && g.adv_active) {
      char buf[24];
      std::snprintf(buf, sizeof buf, "+%d", fx.sat);
      _num_pop(ball->position() + Vec2{-10, -40}, buf, 20, Color::hex("7ec96b"));
    }
  }
  ball->set_gravity_scale(_grav(ball, rec->bounces));
}

// ===== Card finish effects ======================================================================

void BattleScreen::_spice_burn(eng::RigidBody* ball, int power) {
  GuestRecord* rec = _guest(ball);
  if (!ball || !rec || rec->burning) return;
  rec->burning = true;
  UILib::float_text(world.get(), ball->position() + Vec2{-70, -80}, "SPICE BURN!",
                    Color::hex("ff5a4d"), 34);
  _burst(ball->position(), Color::hex("ff5a4d"));
  _g().sfx("pop", -6.0, 1.35);
  const std::vector<int> steps = DinnerRules::spice_burn_steps(power);
  auto tw = tree()->create_tween(ball);
  for (int amount : steps) {
    tw->tween_interval(1.0);
    tw->tween_callback(
        [self = eng::Ref<BattleScreen>(this), ref = eng::Ref<eng::RigidBody>(ball), amount] {
          BattleScreen* s = self.get();
          eng::RigidBody* b = ref.get();
          if (!s || !b || b->has_meta("done")) return;
          s->_add_sat(b, amount);
          s->_burst(b->position(), Color::hex("ff8a4d"));
          if (s->_g().adv_active)
            s->_num_pop(b->position() + Vec2{-10, -40}, "+" + std::to_string(amount), 18,
                        Color::hex("ff8a4d"));
        });
  }
  tw->tween_callback([self = eng::Ref<BattleScreen>(this), ref = eng::Ref<eng::RigidBody>(ball)] {
    if (auto* s = self.get())
      if (auto* b = ref.get())
        if (GuestRecord* r = s->_guest(b)) r->burning = false;
  });
}

void BattleScreen::_purple_grab(eng::RigidBody* ball) {
  GuestRecord* rec = _guest(ball);
  if (!ball || !rec || rec->grabbed) return;
  rec->grabbed = true;
  const Vec2 keep_v = ball->velocity();
  const double keep_w = ball->angular_velocity();
  ball->set_freeze(true);
  UILib::float_text(world.get(), ball->position() + Vec2{-60, -80}, "GRABBED!",
                    Color::hex("c46bff"), 34);
  _burst(ball->position(), Color::hex("c46bff"));
  _g().sfx("boing", -6.0, 0.7);
  const Color base = ball->modulate();
  auto tw = tree()->create_tween(ball);
  for (int k = 0; k < 4; ++k) {
    tw->tween_property(ball, "modulate", Color{0.78f, 0.52f, 1.0f, base.a}, 0.25);
    tw->tween_property(ball, "modulate", base, 0.25);
  }
  tree()->create_timer(2.0, [self = eng::Ref<BattleScreen>(this),
                             ref = eng::Ref<eng::RigidBody>(ball), keep_v, keep_w] {
    BattleScreen* s = self.get();
    eng::RigidBody* b = ref.get();
    if (!s || !b) return;
    b->set_freeze(false);
    b->set_velocity(keep_v);
    b->set_angular_velocity(keep_w);
    b->set_modulate(eng::colors::WHITE);
    if (GuestRecord* r = s->_guest(b)) {
      r->grabbed = false;
      if (r->super) b->set_modulate({1.35f, 1.2f, 0.75f, 1.0f});  // keeps its MAX glow
    }
    s->_burst(b->position(), Color::hex("c46bff"));
  });
}

// ===== The machete guest ========================================================================

void BattleScreen::_add_machete(eng::RigidBody* ball) {
  GuestRecord* rec = _guest(ball);
  if (!ball || !rec) return;
  rec->machete = true;
  ball->set_modulate(Color::hex("8fd06b"));
  auto* m = ball->add<BoardDraw>("Machete", [](BoardDraw& n) {
    n.draw_colored_polygon({{0, -4}, {40, -10}, {52, -2}, {40, 6}, {0, 4}}, Color::hex("d8dee9"));
    n.draw_rect({-14, -4, 14, 8}, Color::hex("6b4a2a"));
  });
  m->set_z_index(3);
  auto tw = tree()->create_tween(m);
  tw->set_loops(0);
  tw->tween_property(m, "rotation", eng::TAU, 0.9).from(0.0);
}

void BattleScreen::_chop_table(eng::StaticBody* piece) {
  PegField::Piece* rec = pegs.of_node(piece);
  if (!piece || piece->is_queued_for_deletion() || !rec || rec->chopped) return;
  rec->chopped = true;
  const int64_t entry = rec->entry;
  for (const auto& c : piece->children()) {
    auto* spr = dynamic_cast<BoardSprite*>(c.get());
    if (!spr || spr->get_meta("kind").as_string() != "dish") continue;
    auto tw = tree()->create_tween(spr);
    tw->tween_property(spr, "modulate:a", 0.0, 0.3);
  }
  UILib::float_text(world.get(), piece->position() + Vec2{-60, -80}, "CHOPPED!",
                    Color::hex("8fd06b"));
  _g().sfx("boing", -2.0, 0.7);
  auto back = tree()->create_tween(this);
  back->tween_interval(5.0);
  back->tween_callback([this, ref = eng::Ref<eng::StaticBody>(piece), entry] {
    eng::StaticBody* p = ref.get();
    PegField::Piece* rec = pegs.find(entry);
    if (!p || !rec || rec->body.get() != p) return;
    rec->chopped = false;
    for (const auto& c : p->children()) {
      auto* spr = dynamic_cast<BoardSprite*>(c.get());
      if (!spr || spr->get_meta("kind").as_string() != "dish") continue;
      Color col = spr->modulate();
      col.a = 1.0f;
      spr->set_modulate(col);
    }
  });
}

// ===== The robot boss ===========================================================================

void BattleScreen::_robot_bar(eng::RigidBody* ball, int n) {
  GuestRecord* rec = _guest(ball);
  if (!ball || !rec) return;
  const DinnerRules::RobotBar bar = DinnerRules::robot_bar(n);
  if (auto* hud = dynamic_cast<GuestHud*>(ball->find_child("HUD")))
    hud->set_bar(bar.bar_w, Color::hex(bar.full ? "ff7ad9" : "8ecff0"));
  if (!bar.msg.empty())
    UILib::float_text(world.get(), ball->position() + Vec2{-70, -80}, bar.msg,
                      Color::hex("8ecff0"));
  if (bar.full && !rec->robot_done) {
    rec->robot_done = true;
    Game& g = _g();
    rec->sat = DinnerRules::need_of(g.sat_need(), rec->needmult) * 2.0;
    rec->bstage = 4;
    UILib::float_text(world.get(), ball->position() + Vec2{-120, -100}, "ROBOT SHORT-CIRCUITED!",
                      UILib::GOLD);
    _burst(ball->position(), Color::hex("8ecff0"));
  }
}

// ===== Splinters and the particle layer =========================================================

BoardParticles* BattleScreen::_particles() {
  eng::Node2D* wn = world.get();
  if (!wn) return nullptr;
  auto* layer = dynamic_cast<BoardParticles*>(_particle_layer.get());
  if (!layer || layer->parent() != wn) {
    layer = wn->add<BoardParticles>();
    _particle_layer = eng::NodeRef(layer);
  }
  return layer;
}

void BattleScreen::_debris(Vec2 pos, Color col, double size, bool star) {
  BoardParticles* layer = _particles();
  if (!layer) return;
  const double rot0 = star ? eng::PI / 4 : rnd(0, eng::TAU);
  const double ang = eng::deg_to_rad(rnd(-180, 0));
  const Vec2 to = pos + Vec2::from_angle(ang) * rnd(50, 130);
  layer->splinter(pos, to, col, size, rot0, rnd(-2, 2));
}
