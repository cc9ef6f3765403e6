/*
 * Turns an ordinary seated guest into an adventure boss and runs its timed attacks. spawn tags the
 * guest's record, resizes and tints the ball, then starts the behaviours that belong to the boss
 * id. Fire, ink and rage go round through _after, which drops the next step once the screen, the
 * boss or the level is gone, and so ends the loop. The cook's pulse goes round on a tween of its
 * face instead. Frost hands are bodies of their own that report back through hand_hit; the effects
 * on the board land in Hazards.
 */
#include "screens/dinner/BossFight.h"

#include <algorithm>
#include <cmath>

#include "engine/CollisionShape.h"
#include "engine/Control.h"
#include "engine/PhysicsMaterial.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/GuestRecord.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "screens/dinner/Hazards.h"
#include "screens/dinner/PegField.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

// Null for a null ball, for a ball without a "Face" child and for a face of another type, so
// callers test the result.
BoardSprite* face_of(eng::Node* ball) {
  return ball ? dynamic_cast<BoardSprite*>(ball->find_child("Face")) : nullptr;
}

/// Sets every rigid body's own material to this bounce (bodies on the defaults keep them).
void set_own_bounce(const std::vector<eng::RigidBody*>& bodies, double bounce) {
  // Bounce and friction are set in one call, so the body's own friction is read back and passed on
  // unchanged.
  for (eng::RigidBody* b : bodies)
    if (b->material()) b->set_bounce_friction(bounce, b->material()->friction);
}

}  // namespace

BossFight::BossFight(Host host, double ball_r, double wall_t, int face_px)
    : host_(std::move(host)), ball_r_(ball_r), wall_t_(wall_t), face_px_(face_px) {}

bool BossFight::_live() const {
  return host_.screen && host_.screen->is_inside_tree() && host_.game && host_.game->adv_active;
}

// The one gate for the timed loops: `fn` is called only if everything it needs has lasted through
// the wait. A loop goes on by calling _after again from inside `fn`, so one failed test ends it
// for good and there is no timer to cancel.
void BossFight::_after(double secs, eng::RigidBody* boss, std::function<void(eng::RigidBody*)> fn) {
  eng::SceneTree* tree = host_.screen ? host_.screen->tree() : nullptr;
  if (!tree || !boss) return;
  // The part lives as long as its screen: `this` is used only while the screen's handle holds.
  tree->create_timer(secs, [this, scr = eng::NodeRef(host_.screen),
                            ref = eng::Ref<eng::RigidBody>(boss), fn = std::move(fn)] {
    // This test comes first because _live reads members of this part, which may be gone with the
    // screen.
    if (!scr.get()) return;
    eng::RigidBody* b = ref.get();
    if (!b || !_live()) return;
    fn(b);
  });
}

// ===== Making a boss ============================================================================

eng::RigidBody* BossFight::spawn(const std::string& boss_id) {
  if (!host_.game) return nullptr;
  Game& g = *host_.game;
  const auto& info = Game::BOSS_INFO[boss_id];
  eng::RigidBody* ball = host_.seat_guest();
  GuestRecord* rec = ball ? host_.guest(ball) : nullptr;
  // A ball without a guest record is handed back as it is, an ordinary guest with no boss
  // behaviour.
  if (!ball || !rec) return ball;
  // A listed scale is held to at least 0.2, so the collision circle can't shrink to nothing. An
  // unlisted id keeps the guest's size.
  const double s = info.found() ? std::max(0.2, info.scale) : 1.0;
  // 2. Tags.
  rec->adv_boss = boss_id;
  rec->passes = 5;
  rec->needmult = info.found() ? info.need : 1.0;
  rec->crave = boss_id == "kid" ? "sweet" : (rec->crave.empty() ? "mixed" : rec->crave);
  // 3. Size: the face and the collision circle, not the mass or the bars.
  BoardSprite* face = face_of(ball);
  if (face) host_.rest_scale(face, face->scale() * s);
  double r = ball_r_ * 1.3;
  // The fallback radius counts only for a ball without shapes. Otherwise the real radius is read
  // before it is replaced, as the shift below needs the old one.
  if (auto shapes = ball->shapes(); !shapes.empty()) {
    r = shapes.front()->shape().radius;
    shapes.front()->set_shape(eng::Shape2D::circle(r * s));
  }
  // Keep the bigger ball clear of the lane wall while it waits to launch.
  ball->teleport(ball->position() - Vec2{r * (s - 1.0), 0});
  // 4. Tint.
  ball->set_modulate(UILib::lightened(info.found() ? info.color : eng::colors::WHITE, 0.25));
  // 5. By id. An ordinary guest's face is BALL_R x 1.3 x 2.2 wide.
  const double guest_face_w = ball_r_ * 1.3 * 2.2;
  // Puts a picture on the face at an absolute scale, replacing the scale set in step 3. With
  // BALL_R 10, s 1.5 and a texture 96 px wide, the face is 42.9 px wide and k is about 0.447. A
  // texture that failed to load leaves the old face and scale.
  auto use_face = [&](eng::TextureRef tex) {
    if (!face || !tex || tex->width() <= 0) return;
    face->set_texture(tex);
    const double k = guest_face_w * s / tex->width();
    host_.rest_scale(face, {k, k});
  };
  if (boss_id == "kid") {
    ball->set_bounce_friction(0.92, 1.0);
  } else if (boss_id == "cook") {
    // The pulse starts only for a record already tagged "cook", so the tags of step 2 must be set
    // before this call.
    _cook_pulse(ball);
  } else if (boss_id == "yeti") {
    use_face(eng::load_texture("assets/ui/yeti.svg", face_px_));
    ball->set_modulate(eng::colors::WHITE);
    spawn_hand(ball, -1);
    spawn_hand(ball, 1);
  } else if (boss_id == "dragon") {
    use_face(eng::load_texture("assets/customers/dragoni.svg", face_px_));
    _fire_loop(ball);
  } else if (boss_id == "bramblo") {
    // White goes with the head picture, which has its own colours; without the picture the boss
    // keeps the tint of step 4.
    if (auto head = UILib::_bramblo_tex()) {
      use_face(head);
      ball->set_modulate(eng::colors::WHITE);
    }
    spawn_hand(ball, -1);
    spawn_hand(ball, 1);
    _fire_loop(ball);
    _rage(ball);
  } else if (boss_id == "quibbo") {
    ball->set_modulate({0.85f, 0.7f, 1.0f, 1.0f});
    _ink_loop(ball);
  }
  // 6. First sighting.
  if (!g.boss_seen.count(boss_id) && host_.sighted) host_.sighted(boss_id, ball);
  return ball;
}

// ===== Frost hands ==============================================================================

eng::RigidBody* BossFight::spawn_hand(eng::RigidBody* boss, int side) {
  eng::Node2D* wn = host_.layer();
  if (!wn || !boss) return nullptr;
  auto* hand = wn->add<eng::RigidBody>("FrostHand");
  // The hand starts 70 px to the boss's side but at least 34 px off the band. With a 46 px band, a
  // boss at x 100 would throw a left hand from x 30, and the clamp makes that 80.
  const double x =
      std::clamp(boss->position().x + 70.0 * side, wall_t_ + 34, host_.board_w() - wall_t_ - 34);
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
  // The picture is 38 px wide over a circle 32 px across. Without a texture there is no width to
  // divide by, so the scale is left alone.
  if (tex && tex->width() > 0) spr->set_scale({38.0 / tex->width(), 38.0 / tex->width()});
  // The connection dies with the screen (and so with this part).
  hand->body_entered.connect(
      [this, ref = eng::Ref<eng::RigidBody>(hand)](eng::PhysicsBody* other) {
        if (auto* h = ref.get()) hand_hit(other, h);
      },
      host_.screen);
  // y runs down, so the hand is thrown outwards and a little up.
  hand->apply_impulse({130.0 * side, -60.0});
  return hand;
}

void BossFight::hand_hit(eng::PhysicsBody* body, eng::RigidBody* hand) {
  // queue_free doesn't remove the hand at once, so more contacts can still arrive. The "spent"
  // mark makes sure one hand freezes one table.
  if (!hand || hand->is_queued_for_deletion() || hand->has_meta("spent") || !body) return;
  const PegField::Piece* piece = host_.pegs ? host_.pegs->of_node(body) : nullptr;
  // Walls, guests and pieces without a table id don't use the hand up; it flies on.
  if (!piece || piece->table.empty()) return;
  hand->set_meta("spent", true);
  if (host_.hazards) host_.hazards->freeze(piece->entry);
  if (eng::Node2D* wn = host_.layer())
    for (int k = 0; k < 8; ++k) UILib::spawn_sparkle(wn, hand->position(), Color::hex("8ecff0"));
  hand->queue_free();
}

// ===== Fire =====================================================================================

void BossFight::_fire_loop(eng::RigidBody* boss) {
  // The wait is drawn anew each round, and the first breath also comes only after 5 to 8 s.
  _after(rnd(5.0, 8.0), boss, [this](eng::RigidBody* b) {
    if (host_.hazards) host_.hazards->breath();
    _fire_loop(b);
  });
}

// ===== The cook's pulse =========================================================================

void BossFight::_cook_pulse(eng::RigidBody* boss) {
  GuestRecord* rec = boss ? host_.guest(boss) : nullptr;
  BoardSprite* face = face_of(boss);
  eng::SceneTree* tree = host_.screen ? host_.screen->tree() : nullptr;
  // The whole state is tested again on each round, since the boss may have lost its record or its
  // face since the last one.
  if (!boss || !rec || rec->adv_boss != "cook" || !face || !tree) return;
  const double tw_px = face->texture() ? std::max(1, face->texture()->width()) : 72;
  // Aims at a face 50.4 to 115.2 px wide, whatever the texture's width. Only the picture pulses;
  // the collision circle keeps its size.
  const double k = 72.0 / tw_px * rnd(0.7, 1.6);
  // The new size is the face's resting scale from now on; the tween grows it there.
  const Vec2 now = face->scale();
  host_.rest_scale(face, {k, k});
  // rest_scale also applies the scale at once, so the old one is put back for the tween to start
  // from.
  face->set_scale(now);
  auto tw = tree->create_tween(face);
  tw->tween_property(face, "scale", Vec2{k, k}, 0.8).trans(eng::Trans::Sine);
  tw->tween_interval(rnd(1.5, 3.0));
  // The next round is started from here, so pulses never overlap: one takes 0.8 s and then rests
  // for 1.5 to 3 s.
  tw->tween_callback(
      [this, scr = eng::NodeRef(host_.screen), ref = eng::Ref<eng::RigidBody>(boss)] {
        if (!scr.get()) return;
        if (auto* b = ref.get()) _cook_pulse(b);
      });
}

// ===== The mascot's rage ========================================================================

void BossFight::_rage(eng::RigidBody* boss) {
  // 1. Calm for 5 s, then test again.
  _after(5.0, boss, [this](eng::RigidBody* b) {
    // 2. Rage: everything on the board almost stops, then bounces wildly.
    if (host_.hazards) host_.hazards->set_rage(true);
    b->set_modulate({1.0f, 0.5f, 0.45f, 1.0f});
    // _after has just found the screen in the tree, so neither it nor its tree needs a null test
    // here.
    eng::Control* s = host_.screen;
    UILib::float_text(s, {s->size().x / 2 - 170, 120}, "BRAMBLO IS FURIOUS!", Color::hex("f07850"));
    const auto bodies = host_.bodies();
    // A body at 600 px/s drops to 60. Its direction stays, and the higher bounce then carries it
    // on.
    for (eng::RigidBody* body : bodies) body->set_velocity(body->velocity() * 0.1);
    set_own_bounce(bodies, 0.9);
    // 3. After 5 s the rage ends, whatever ended meanwhile.
    s->tree()->create_timer(5.0, [this, scr = eng::NodeRef(s), ref = eng::Ref<eng::RigidBody>(b)] {
      // This timer doesn't go through _after, which would skip the end of the rage if the boss or
      // the level had gone.
      if (!scr.get()) return;
      if (host_.hazards) host_.hazards->set_rage(false);
      if (auto* b2 = ref.get()) b2->set_modulate(eng::colors::WHITE);
      // The bodies are listed again, as some may have left and others joined during the 5 s.
      set_own_bounce(host_.bodies(), 0.6);
      // Only a boss that still exists starts the next round, which again begins with the 5 s calm.
      if (auto* b2 = ref.get()) _rage(b2);
    });
  });
}

// ===== The critic's ink =========================================================================

void BossFight::_ink_loop(eng::RigidBody* boss) {
  // The wait is fixed, so the ink comes every 10 s, the first time 10 s after the boss is made.
  _after(10.0, boss, [this](eng::RigidBody* b) {
    if (host_.hazards) host_.hazards->ink();
    _ink_loop(b);
  });
}
