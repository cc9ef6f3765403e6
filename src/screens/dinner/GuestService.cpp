#include "screens/dinner/GuestService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/DinnerRules.h"
#include "screens/GuestHud.h"
#include "screens/Screen.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "screens/dinner/BoardTips.h"
#include "screens/dinner/IdleService.h"
#include "screens/dinner/SatisfactionMeter.h"
#include "screens/dinner/Waves.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

/// Raster size of guest faces and HUD pictures, px (drawn smaller, so they stay crisp).
constexpr int FACE_PX = 96;

const Color BAR_TEAL = Color::hex("7af0d0");
const Color BAR_GOLD = Color::hex("ffd24a");

std::string plus(int64_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "+%lld", static_cast<long long>(v));
  return buf;
}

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

GuestService::GuestService(Host host, Measures m)
    : host_(std::move(host)),
      m_(m),
      exit_({.screen = host_.screen,
             .game = host_.game,
             .layer = host_.layer,
             .board_h = [this] { return host_.board_size().y; },
             .level_over = host_.level_over,
             .num_pop = host_.num_pop,
             .shake = host_.shake,
             .slot_mult = host_.slot_mult,
             .adventure_exit = host_.adventure_exit},
            *this, m.bottom_keepout),
      strips_(&guests_, m.wall_t, m.top_b, m.lane_w),
      lanes_([this](eng::RigidBody* b, Vec2 v) {
        // While the scanner holds the board the guest keeps waiting in the lane; a frozen body
        // keeps the velocity, so the release sends it off at the launch speed.
        if (!host_.held()) b->set_freeze(false);
        marks_.of(b).launched = true;
        b->set_velocity(v);
      }) {}

// ===== Records ==================================================================================

GuestRecord* GuestService::guest(const eng::Node* body) {
  if (!body) return nullptr;
  return guests_.find(body->id());
}

void GuestService::forget(const eng::Node* body) {
  if (body) guests_.erase(body->id());
}

// ===== Seating ==================================================================================

void GuestService::seat() {
  if (!host_.built() || !host_.layer()) return;
  Game& g = *host_.game;
  if (g.adv_active) return;        // adventure levels seat their own guests
  if (host_.level_over()) return;  // nobody is seated under a level's result card
  if (static_cast<int>(host_.bodies().size()) >= g.cust_capacity()) {
    if (auto* area = host_.area())
      UILib::float_text(area, {host_.board_size().x / 2 - 200, host_.board_size().y * 0.35},
                        "Restaurant is FULL - let them finish!", Color::hex("f07850"));
    return;
  }
  if (!g.spend_customer()) return;
  host_.waves->guest_seated();
  spawn("");
  if (ShellApi* shell = ShellApi::find()) shell->tutorial_notify("seat");
}

void GuestService::roll_craving() {
  next_crv_ = host_.game->random_craving();
  next_crv_pending_ = true;
}

eng::RigidBody* GuestService::spawn(const std::string& boss_kind) {
  eng::Node2D* wn = host_.layer();
  if (!wn) return nullptr;
  Game& g = *host_.game;
  eng::SceneTree* tree = host_.screen->tree();
  const bool walkin = !boss_kind.empty();
  const double r = walkin ? m_.ball_r * 1.3 * 1.9 : m_.ball_r * 1.3;
  const Vec2 size = host_.board_size();
  const double w = size.x, h = size.y;

  auto owned = std::make_unique<eng::RigidBody>(walkin ? "Boss" : "Guest");
  eng::RigidBody* ball = owned.get();
  GuestRecord& rec = guests_.of(ball->id());

  // Placement: a walk-in boss drops in below the ceiling; everyone else waits at the lane's top.
  Vec2 launch_v;
  if (walkin) {
    ball->set_position(
        {rnd(m_.wall_t + r + 10, w - m_.wall_t - r - 10), m_.top_b + r + 12 + rnd(0, 30)});
  } else {
    ball->set_position({w - m_.wall_t - m_.lane_w - r - 10, m_.top_b + r + 26 + rnd(0, 16)});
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
  marks_.of(ball).born_ms = static_cast<int64_t>(eng::clock().msec());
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
    if (!a.empty() && _art_found(a))
      art = a;
    else if (!Game::CUSTOMERS.empty())
      art = Game::CUSTOMERS[eng::global_rng().pick_index(Game::CUSTOMERS.size())];
  }
  auto face_tex =
      art.empty() ? nullptr : eng::load_texture(art, walkin ? m_.boss_face_px : FACE_PX);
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
      if (!next_crv_pending_) next_crv_ = g.random_craving();
      rec.crave = next_crv_.cls;
      rec.fav_dish = next_crv_.fav;
      rec.crave_specific = next_crv_.specific;
      next_crv_ = g.random_craving();
      next_crv_pending_ = true;
    }
  }
  rec.last_hit.clear();

  // A small shove; a guest frozen in the lane ignores it and starts with its launch velocity.
  ball->apply_impulse({rnd(-120, 120), rnd(30, 90)});

  // Every body the ball starts touching goes to the bounce rule (after the physics step).
  ball->body_entered.connect(
      [this, ref = eng::Ref<eng::RigidBody>(ball)](eng::PhysicsBody* other) {
        if (auto* b = ref.get()) host_.bounce(other, b);
      },
      host_.screen);

  wn->add_child(std::move(owned));
  if (host_.held()) ball->set_freeze(true);  // seated under the scanner: it waits for the release

  if (!walkin) {
    // The lane: a face rises to the top while the plunger fires; the launch follows 0.22 s on.
    auto lane_art =
        Game::CUSTOMER_TYPES.empty()
            ? eng::TextureRef()
            : g.art_tex(Game::CUSTOMER_TYPES
                            .row(eng::global_rng().pick_index(Game::CUSTOMER_TYPES.size()))
                            .id);
    if (lane_art) {
      const double lane_x = w - m_.wall_t - m_.lane_w / 2;
      auto* riser = add_picture(wn, "LaneRiser", lane_art, 26, {lane_x, h - 84}, true);
      riser->set_z_index(20);
      lanes_.rise(riser, m_.top_b + 40);
    }
    lanes_.launch(ball, launch_v);
    host_.lane_fired();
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
    auto tw = tree->create_tween(holder);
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
  if (!rec.ctype.empty() && !g.cust_seen.count(rec.ctype)) sighting("cust", rec.ctype, ball);
  if (walkin && !g.boss_seen.count(boss_kind)) sighting("boss", boss_kind, ball);
  return ball;
}

bool GuestService::_art_found(const std::string& path) {
  // A picture once found stays (files are never taken away while the game runs); one not
  // found yet is looked for again, as it may still arrive.
  if (art_found_.count(path)) return true;
  if (!eng::resource_exists(path)) return false;
  art_found_.insert(path);
  return true;
}

// ===== First sighting ===========================================================================

void GuestService::sighting(const std::string& kind, const std::string& id, eng::RigidBody* ball) {
  eng::SceneTree* tree = host_.screen->tree();
  if (!tree) return;
  tree->create_timer(0.85, [this, screen = eng::NodeRef(host_.screen),
                            ref = eng::Ref<eng::RigidBody>(ball), kind, id] {
    eng::Node* s = screen.get();
    eng::RigidBody* b = ref.get();
    if (!s || !s->is_inside_tree() || !b) return;
    Game* g = host_.game;
    // An adventure boss wears an ordinary guest's body: it is sighted as the boss only.
    const GuestRecord* rec = guest(b);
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

// ===== Bites and satisfaction ===================================================================

void GuestService::bite(eng::RigidBody* ball, int amount, const Vec2* at) {
  GuestRecord* rec = guest(ball);
  if (!ball || !rec) return;
  Game& g = *host_.game;
  const Vec2 pt = (at ? *at : ball->position()) + Vec2{rnd(-14, 2), -26};
  const DinnerRules::MeterStep step = DinnerRules::meter_add(*rec, amount);
  if (step.gold > 0) {
    g.earn_coins(step.gold);
    host_.num_pop(pt, plus(step.gold), 13 + 3 * static_cast<int>(std::min<int64_t>(step.gold, 6)),
                  BAR_GOLD, true);
    return;
  }
  host_.num_pop(pt, plus(step.amount), 12 + 4 * std::min(step.amount, 6),
                step.amount == 1 ? Color::hex("d8fff0") : BAR_TEAL, false);
  eng::Node* fxp = host_.layer();
  for (int bars : step.stars) {
    UILib::float_text(fxp, ball->position() + Vec2{-20, -70}, "\u2605" + std::to_string(bars),
                      BAR_TEAL, 30);
  }
  if (step.became_super) {
    ball->set_modulate({1.35f, 1.2f, 0.75f, 1.0f});
    UILib::float_text(fxp, ball->position() + Vec2{-50, -90}, "MAX!", UILib::GOLD, 44);
    host_.shake(0.25);
  }
}

void GuestService::add_sat(eng::RigidBody* ball, int power) {
  if (GuestRecord* rec = guest(ball))
    SatisfactionMeter::add(*host_.game, *rec, SatisfactionMeter::hud_of(ball), power);
}

void GuestService::boss_bar(eng::RigidBody* ball, double ratio) {
  SatisfactionMeter::boss_bar(SatisfactionMeter::hud_of(ball), ratio);
}

bool GuestService::has_art_bonus(const eng::Node* body) {
  const GuestRecord* rec = guest(body);
  return rec && rec->art_bonus;
}

void GuestService::strips_tick(const FrameBodies& bodies) {
  if (!host_.layer()) return;
  strips_.tick(bodies, host_.board_size(), host_.game->adv_active);
}

void GuestService::strips_tick(const std::vector<eng::RigidBody*>& bodies) {
  FrameBodies frame;
  frame.fill(bodies, guests_, marks_);
  strips_tick(frame);
}

// ===== First-visit tips =========================================================================

void GuestService::tips() {
  if (host_.game->tut_has("bars_v75")) return;
  // The tips wait for the game to show: at start-up the board is built under the intro.
  tips_armed_ = true;
  tips_tick();
}

void GuestService::tips_tick() {
  if (!tips_armed_) return;
  if (const ShellApi* shell = ShellApi::find(); shell && shell->booting()) return;
  tips_armed_ = false;
  Game& g = *host_.game;
  if (g.tut_has("bars_v75")) return;
  g.tut_mark("bars_v75");  // adds the mark and saves
  static const board_tips::Line LINES[] = {
      {0.8, "WELCOME TO YOUR OWN BALL-DROP DINER!"},
      {3.6, "TAP the board = seat a customer"},
      {6.6, "FEED THE CUSTOMERS - bounces fill 5 bars"},
      {10.0, "Every FULL bar = gold \u00d72 at the exit"},
      {13.4, "Build with \u270e EDIT (top-left)"},
      {16.8, "More help any time: \u2630 \u2192 ? HELP"},
  };
  board_tips::show(host_.screen, LINES,
                   {host_.built, host_.area, host_.board_size, 230, Color::hex("7af0d0"), 22});
}

// ===== Idle service =============================================================================

void GuestService::toggle_idle() {
  IdleService::toggle(*host_.game, host_.layer(), host_.board_size().x);
}

void GuestService::idle_tick(double d) {
  IdleService::tick(*host_.game, d, [this] { seat(); });
}
