// Adventure bosses on the Dinner: an oversized guest made from an ordinary customer ball, with
// its tags, size, tint and face, and the behaviours that act on the board itself: frost hands
// (yeti, mascot), fire breath (dragon, mascot), the mascot's rage window, the cook's pulse and
// the critic's ink. What bosses do on a table bounce and at the exit lives with those rules.
//
// The loops run on one-shot timers, which outlive the screen, so each one holds weak handles and
// tests after every wait that the screen is still in the tree, the boss still exists and the
// level still runs. The rage's end always runs, so no body keeps the rage bounce.
#include <algorithm>
#include <cmath>

#include "engine/CollisionShape.h"
#include "engine/PhysicsMaterial.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

/// Width of an ordinary guest's face, px: BALL_R x 1.3 x 2.2.
constexpr double GUEST_FACE_W = BattleScreen::BALL_R * 1.3 * 2.2;

BoardSprite* face_of(eng::Node* ball) {
  return ball ? dynamic_cast<BoardSprite*>(ball->find_child("Face")) : nullptr;
}

/// Sets every rigid body's own material to this bounce (bodies on the defaults keep them).
void set_own_bounce(const std::vector<eng::RigidBody*>& bodies, double bounce) {
  for (eng::RigidBody* b : bodies)
    if (b->material()) b->set_bounce_friction(bounce, b->material()->friction);
}
}  // namespace

// ===== Making a boss ============================================================================

eng::RigidBody* BattleScreen::_spawn_adv_boss(const std::string& boss_id) {
  Game& g = _g();
  const auto& info = Game::BOSS_INFO[boss_id];
  eng::RigidBody* ball = _spawn_ball("");
  GuestRecord* rec = _guest(ball);
  if (!ball || !rec) return ball;
  const double s = info.found() ? std::max(0.2, info.scale) : 1.0;
  // 2. Tags.
  rec->adv_boss = boss_id;
  rec->passes = 5;
  rec->needmult = info.found() ? info.need : 1.0;
  rec->crave = boss_id == "kid" ? "sweet" : (rec->crave.empty() ? "mixed" : rec->crave);
  // 3. Size: the face and the collision circle, not the mass or the bars.
  BoardSprite* face = face_of(ball);
  auto rest_at = [this](eng::Node2D* n, Vec2 sc) {
    n->set_scale(sc);
    ScaleTags& t = _scale_tags[n->id()];
    t.base = sc;
    t.has_base = true;
  };
  if (face) rest_at(face, face->scale() * s);
  double r = BALL_R * 1.3;
  if (auto shapes = ball->shapes(); !shapes.empty()) {
    r = shapes.front()->shape().radius;
    shapes.front()->set_shape(eng::Shape2D::circle(r * s));
  }
  // Keep the bigger ball clear of the lane wall while it waits to launch.
  ball->teleport(ball->position() - Vec2{r * (s - 1.0), 0});
  // 4. Tint.
  ball->set_modulate(UILib::lightened(info.found() ? info.color : eng::colors::WHITE, 0.25));
  // 5. By id.
  auto use_face = [&](eng::TextureRef tex) {
    if (!face || !tex || tex->width() <= 0) return;
    face->set_texture(tex);
    const double k = GUEST_FACE_W * s / tex->width();
    rest_at(face, {k, k});
  };
  if (boss_id == "kid") {
    ball->set_bounce_friction(0.92, 1.0);
  } else if (boss_id == "cook") {
    _cook_pulse(ball);
  } else if (boss_id == "yeti") {
    use_face(eng::load_texture("assets/ui/yeti.svg", BattleScreen::BOSS_FACE_PX));
    ball->set_modulate(eng::colors::WHITE);
    _spawn_yeti_hand(ball, -1);
    _spawn_yeti_hand(ball, 1);
  } else if (boss_id == "dragon") {
    use_face(eng::load_texture("assets/customers/dragoni.svg", BattleScreen::BOSS_FACE_PX));
    _dragon_fire_loop(ball);
  } else if (boss_id == "bramblo") {
    if (auto head = UILib::_bramblo_tex()) {
      use_face(head);
      ball->set_modulate(eng::colors::WHITE);
    }
    _spawn_yeti_hand(ball, -1);
    _spawn_yeti_hand(ball, 1);
    _dragon_fire_loop(ball);
    _bramblo_rage(ball);
  } else if (boss_id == "quibbo") {
    ball->set_modulate({0.85f, 0.7f, 1.0f, 1.0f});
    _quibbo_draw_loop(ball);
  }
  // 6. First sighting.
  if (!g.boss_seen.count(boss_id)) _vats_spot("boss", boss_id, ball);
  return ball;
}

// ===== Frost hands ==============================================================================

eng::RigidBody* BattleScreen::_spawn_yeti_hand(eng::RigidBody* boss, int side) {
  eng::Node2D* wn = world.get();
  if (!wn || !boss) return nullptr;
  auto* hand = wn->add<eng::RigidBody>("FrostHand");
  const double x = std::clamp(boss->position().x + 70.0 * side, WALL_T + 34, bw() - WALL_T - 34);
  hand->set_position({x, boss->position().y - 20});
  hand->add_shape(eng::Shape2D::circle(16));
  hand->set_gravity_scale(0.5);
  hand->set_bounce_friction(0.72, eng::PhysicsMaterial::DEFAULT_FRICTION);
  hand->set_contact_monitor(true, 4);
  hand->set_can_sleep(false);
  hand->set_bullet(true);
  hand->set_meta("yeti_hand", true);
  auto tex = eng::load_texture("assets/ui/yeti.svg", 96);
  auto* spr = hand->add<BoardSprite>("Hand", tex);
  if (tex && tex->width() > 0) spr->set_scale({38.0 / tex->width(), 38.0 / tex->width()});
  hand->body_entered.connect(
      [this, ref = eng::Ref<eng::RigidBody>(hand)](eng::PhysicsBody* other) {
        if (auto* h = ref.get()) _on_hand_hit(other, h);
      },
      this);
  hand->apply_impulse({130.0 * side, -60.0});
  return hand;
}

void BattleScreen::_on_hand_hit(eng::PhysicsBody* body, eng::RigidBody* hand) {
  if (!hand || hand->is_queued_for_deletion() || hand->has_meta("spent") || !body) return;
  const PegField::Piece* piece = pegs.of_node(body);
  if (!piece || piece->table.empty()) return;
  hand->set_meta("spent", true);
  _hazards.freeze(piece->entry);
  if (eng::Node2D* wn = world.get())
    for (int k = 0; k < 8; ++k) UILib::spawn_sparkle(wn, hand->position(), Color::hex("8ecff0"));
  hand->queue_free();
}

// ===== Fire =====================================================================================

void BattleScreen::_dragon_fire_loop(eng::RigidBody* boss) {
  if (!tree() || !boss) return;
  tree()->create_timer(rnd(5.0, 8.0),
                       [self = eng::Ref<BattleScreen>(this), ref = eng::Ref<eng::RigidBody>(boss)] {
                         BattleScreen* s = self.get();
                         eng::RigidBody* b = ref.get();
                         if (!s || !s->is_inside_tree() || !b || !s->_g().adv_active) return;
                         s->_hazards.breath();
                         s->_dragon_fire_loop(b);
                       });
}

// ===== The cook's pulse =========================================================================

void BattleScreen::_cook_pulse(eng::RigidBody* boss) {
  GuestRecord* rec = _guest(boss);
  BoardSprite* face = face_of(boss);
  if (!boss || !rec || rec->adv_boss != "cook" || !face || !tree()) return;
  const double tw_px = face->texture() ? std::max(1, face->texture()->width()) : 72;
  const double k = 72.0 / tw_px * rnd(0.7, 1.6);
  ScaleTags& t = _scale_tags[face->id()];
  t.base = {k, k};
  t.has_base = true;
  auto tw = tree()->create_tween(face);
  tw->tween_property(face, "scale", Vec2{k, k}, 0.8).trans(eng::Trans::Sine);
  tw->tween_interval(rnd(1.5, 3.0));
  tw->tween_callback([self = eng::Ref<BattleScreen>(this), ref = eng::Ref<eng::RigidBody>(boss)] {
    if (auto* s = self.get())
      if (auto* b = ref.get()) s->_cook_pulse(b);
  });
}

// ===== The mascot's rage ========================================================================

void BattleScreen::_bramblo_rage(eng::RigidBody* boss) {
  if (!tree() || !boss) return;
  // 1. Calm for 5 s, then test again.
  tree()->create_timer(5.0, [self = eng::Ref<BattleScreen>(this),
                             ref = eng::Ref<eng::RigidBody>(boss)] {
    BattleScreen* s = self.get();
    eng::RigidBody* b = ref.get();
    if (!s || !s->is_inside_tree() || !b || !s->_g().adv_active) return;
    // 2. Rage: everything on the board almost stops, then bounces wildly.
    s->_hazards.set_rage(true);
    b->set_modulate({1.0f, 0.5f, 0.45f, 1.0f});
    UILib::float_text(s, {s->size().x / 2 - 170, 120}, "BRAMBLO IS FURIOUS!", Color::hex("f07850"));
    const auto bodies = s->_balls();
    for (eng::RigidBody* body : bodies) body->set_velocity(body->velocity() * 0.1);
    set_own_bounce(bodies, 0.9);
    // 3. After 5 s the rage ends, whatever ended meanwhile.
    s->tree()->create_timer(5.0, [self2 = eng::Ref<BattleScreen>(s), ref] {
      BattleScreen* s2 = self2.get();
      if (!s2) return;
      s2->_hazards.set_rage(false);
      if (auto* b2 = ref.get()) b2->set_modulate(eng::colors::WHITE);
      set_own_bounce(s2->_balls(), 0.6);
      if (auto* b2 = ref.get()) s2->_bramblo_rage(b2);
    });
  });
}

// ===== The critic's ink =========================================================================

void BattleScreen::_quibbo_draw_loop(eng::RigidBody* boss) {
  if (!tree() || !boss) return;
  tree()->create_timer(10.0,
                       [self = eng::Ref<BattleScreen>(this), ref = eng::Ref<eng::RigidBody>(boss)] {
                         BattleScreen* s = self.get();
                         eng::RigidBody* b = ref.get();
                         if (!s || !s->is_inside_tree() || !b || !s->_g().adv_active) return;
                         s->_hazards.ink();
                         s->_quibbo_draw_loop(b);
                       });
}
