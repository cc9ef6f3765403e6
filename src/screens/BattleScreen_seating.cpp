// Seating guests on the Dinner: the one seating operation (tap, idle service, auto-play), the
// customer ball with its guest record, face and HUD, the lane launch, and the first-sighting
// request to the shell's scanner.
//
// The guest record lives in `guests` under the ball's node id and is dropped with the ball; the
// frame's marks ("born", "launched", "done", "sinking") are tags on the body.
#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "screens/GuestHud.h"
#include "screens/Screen.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardParticles.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

/// Raster size of guest faces and HUD pictures, px (drawn smaller, so they stay crisp).
constexpr int FACE_PX = 96;

/// A board picture `width` px wide with its top-left corner at `at` (centred when `centred`).
BoardSprite* add_picture(eng::Node* parent, const char* name, eng::TextureRef tex, double width,
                         Vec2 at, bool centred = false) {
  auto* s = parent->add<BoardSprite>(name, tex);
  s->set_centered(centred);
  s->set_position(at);
  if (tex && tex->width() > 0) {
    const double k = width / tex->width();
    s->set_scale({k, k});
  }
  return s;
}
}  // namespace

// ===== Seating ==================================================================================

void BattleScreen::_drop_customer() {
  if (!built || !world) return;
  Game& g = _g();
  if (g.adv_active) return;  // adventure levels seat their own guests
  if (_adv_over()) return;   // nobody is seated under a level's result card
  if (static_cast<int>(_balls().size()) >= g.cust_capacity()) {
    if (auto* area = play_area.get())
      UILib::float_text(area, {bw() / 2 - 200, bh() * 0.35},
                        "Restaurant is FULL - let them finish!", Color::hex("f07850"));
    return;
  }
  if (!g.spend_customer()) return;
  _waves.guest_seated();
  _spawn_ball("");
  if (ShellApi* shell = ShellApi::find()) shell->tutorial_notify("seat");
}

// ===== The customer ball ========================================================================

eng::RigidBody* BattleScreen::_spawn_ball(const std::string& boss_kind) {
  eng::Node2D* wn = world.get();
  if (!wn) return nullptr;
  Game& g = _g();
  const bool walkin = !boss_kind.empty();
  const double r = walkin ? BALL_R * 1.3 * 1.9 : BALL_R * 1.3;
  const double w = bw(), h = bh();

  auto owned = std::make_unique<eng::RigidBody>(walkin ? "Boss" : "Guest");
  eng::RigidBody* ball = owned.get();
  GuestRecord& rec = guests[ball->id()];

  // Placement: a walk-in boss drops in below the ceiling; everyone else waits at the lane's top.
  Vec2 launch_v;
  if (walkin) {
    ball->set_position({rnd(WALL_T + r + 10, w - WALL_T - r - 10), TOPB + r + 12 + rnd(0, 30)});
  } else {
    ball->set_position({w - WALL_T - LANE_W - r - 10, TOPB + r + 26 + rnd(0, 16)});
    ball->set_freeze(true);
    launch_v = {-rnd(260, 720), -rnd(10, 45)};
  }

  // Five-bar meter.
  rec.bars_cap = std::max(1, g.bars_capacity()) * (walkin ? 3 : 1);
  rec.bar_pts = 0;
  rec.bars = 0;
  rec.super = false;

  // Body.
  ball->set_mass(walkin ? 2.5 : 1.0);
  ball->set_gravity_scale(1.0);
  ball->set_can_sleep(false);
  ball->set_meta("born", static_cast<int64_t>(eng::clock().msec()));
  ball->set_contact_monitor(true, 6);
  ball->set_bullet(true);
  ball->set_bounce_friction(0.6, 0.85);
  ball->add_shape(eng::Shape2D::circle(r));

  // Face.
  std::string art;
  if (boss_kind == "dragon") {
    art = "assets/customers/dragoni.svg";
  } else if (boss_kind == "grumbo") {
    art = "assets/customers/grumbo.svg";
  } else {
    const auto pool = g.cust_pool();
    rec.ctype = pool.empty() ? std::string() : pool[eng::global_rng().pick_index(pool.size())];
    const std::string& a = Game::CUSTOMER_TYPES[rec.ctype].art;
    if (!a.empty() && eng::resource_exists(a))
      art = a;
    else if (!Game::CUSTOMERS.empty())
      art = Game::CUSTOMERS[eng::global_rng().pick_index(Game::CUSTOMERS.size())];
  }
  auto face_tex =
      art.empty() ? nullptr : eng::load_texture(art, walkin ? BattleScreen::BOSS_FACE_PX : FACE_PX);
  auto* face = ball->add<BoardSprite>("Face", face_tex);
  if (face_tex && face_tex->width() > 0) {
    const double k = 2.2 * r / face_tex->width();
    face->set_scale({k, k});
  }

  // HUD: bubble, satisfaction bar, percent and happiness; shown only during adventures.
  auto* hud = ball->add<GuestHud>();
  hud->set_visible(g.adv_active);

  rec.sat = 0.0;
  rec.boss = boss_kind;

  // Craving, one guest ahead on the normal dinner.
  if (!walkin) {
    if (g.adv_active) {
      rec.crave = g.adv_crave(g.adventure_level);
      rec.fav_dish.clear();
      rec.crave_specific = false;
      hud->set_crave_icon(g.class_icon_tex(rec.crave));
    } else {
      if (!next_crv_pending) next_crv = g.random_craving();
      rec.crave = next_crv.cls;
      rec.fav_dish = next_crv.fav;
      rec.crave_specific = next_crv.specific;
      next_crv = g.random_craving();
      next_crv_pending = true;
    }
  }
  rec.last_hit.clear();

  // A small shove; a guest frozen in the lane ignores it and starts with its launch velocity.
  ball->apply_impulse({rnd(-120, 120), rnd(30, 90)});

  // Every body the ball starts touching goes to the bounce rule (after the physics step).
  ball->body_entered.connect(
      [this, ref = eng::Ref<eng::RigidBody>(ball)](eng::PhysicsBody* other) {
        if (auto* b = ref.get()) _on_ball_hit(other, b);
      },
      this);

  wn->add_child(std::move(owned));
  if (_vats_held) ball->set_freeze(true);  // seated under the scanner: it waits for the release

  if (!walkin) {
    // The lane: a face rises to the top while the plunger fires; the launch follows 0.22 s on.
    auto lane_art =
        Game::CUSTOMER_TYPES.empty()
            ? eng::TextureRef()
            : g.art_tex(Game::CUSTOMER_TYPES
                            .row(eng::global_rng().pick_index(Game::CUSTOMER_TYPES.size()))
                            .id);
    if (lane_art) {
      const double lane_x = w - WALL_T - LANE_W / 2;
      auto* riser = add_picture(wn, "LaneRiser", lane_art, 26, {lane_x, h - 84}, true);
      riser->set_z_index(20);
      auto tw = tree()->create_tween(riser);
      tw->tween_property(riser, "position:y", TOPB + 40, 0.22)
          .trans(eng::Trans::Quad)
          .ease(eng::Ease::In);
      tw->tween_callback([ref = eng::NodeRef(riser)] {
        if (auto* n = ref.get()) n->queue_free();
      });
    }
    auto launch = tree()->create_tween(this);
    launch->tween_interval(0.22);
    launch->tween_callback(
        [self = eng::Ref<BattleScreen>(this), ref = eng::Ref<eng::RigidBody>(ball), launch_v] {
          eng::RigidBody* b = ref.get();
          BattleScreen* scr = self.get();
          if (!b || !scr) return;
          // While the scanner holds the board the guest keeps waiting in the lane; a frozen body
          // keeps the velocity, so the release sends it off at the launch speed.
          if (!scr->_vats_held) b->set_freeze(false);
          b->set_meta("launched", true);
          b->set_velocity(launch_v);
        });
    _lane_new_face();
    _plunger_kick();
  }

  // Adventure: the incoming bubble shows what the guest craves.
  if (g.adv_active && !walkin) {
    eng::TextureRef pic;
    if (rec.crave_specific && !rec.fav_dish.empty()) pic = g.art_tex(rec.fav_dish);
    if (!pic) pic = g.class_icon_tex(rec.crave.empty() ? "mixed" : rec.crave);
    auto* holder = wn->add<eng::Node2D>("Incoming");
    holder->set_position(ball->position() + Vec2{0, 30});
    holder->set_z_index(30);
    add_picture(holder, "Bg", UILib::ui_tex("assets/ui/bub_bg.svg"), 110, {0, 0}, true);
    add_picture(holder, "Pic", pic, 62, {0, -8}, true);
    holder->set_scale({0.2, 0.2});
    auto tw = tree()->create_tween(holder);
    tw->tween_property(holder, "scale", Vec2{1, 1}, 0.25)
        .trans(eng::Trans::Back)
        .ease(eng::Ease::Out);
    tw->tween_interval(0.9);
    tw->tween_property(holder, "modulate:a", 0.0, 0.3);
    tw->tween_callback([ref = eng::NodeRef(holder)] {
      if (auto* n = ref.get()) n->queue_free();
    });
  }

  // First sighting of a guest type, or of a walk-in boss.
  if (!rec.ctype.empty() && !g.cust_seen.count(rec.ctype)) _vats_spot("cust", rec.ctype, ball);
  if (walkin && !g.boss_seen.count(boss_kind)) _vats_spot("boss", boss_kind, ball);
  return ball;
}

// ===== First sighting ===========================================================================

void BattleScreen::_vats_spot(const std::string& kind, const std::string& id,
                              eng::RigidBody* ball) {
  if (!tree()) return;
  tree()->create_timer(
      0.85, [self = eng::Ref<BattleScreen>(this), ref = eng::Ref<eng::RigidBody>(ball), kind, id] {
        BattleScreen* s = self.get();
        eng::RigidBody* b = ref.get();
        if (!s || !s->is_inside_tree() || !b) return;
        Game* g = &s->_g();
        // An adventure boss wears an ordinary guest's body: it is sighted as the boss only.
        const GuestRecord* rec = s->_guest(b);
        if (kind == "cust" && rec && !rec->adv_boss.empty()) return;
        const bool first = kind == "boss" ? g->codex_see_boss(id) : g->codex_see_cust(id);
        if (!first) return;
        ShellApi* shell = ShellApi::find();
        if (!shell) return;
        double half = 70;
        if (auto* face = dynamic_cast<BoardSprite*>(b->find_child("Face")); face && face->texture())
          half = std::max(46.0, face->texture()->width() * std::abs(face->scale().x) * 0.62);
        const Vec2 c = b->global_position();
        shell->vats_request(kind, id, eng::Rect2{c - Vec2{half, half}, Vec2{2 * half, 2 * half}});
      });
}

// ===== Puff =====================================================================================

void BattleScreen::_burst(Vec2 pos, Color col) {
  BoardParticles* layer = _particles();
  if (!layer) return;
  for (int k = 0; k < 6; ++k)
    layer->puff(pos, pos + Vec2::from_angle(rnd(0, eng::TAU)) * rnd(40, 90), col, rnd(0, eng::TAU));
}
