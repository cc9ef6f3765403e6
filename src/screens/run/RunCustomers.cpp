/*
 * Runs the customers while they are in play: launches and spawns them, scores their bites, pops
 * and restores dots, and corrects their motion every physics step. launch() needs a waiting
 * customer and an empty board; spawn() wires contacts to on_hit(). step() counts down the timers
 * first, then goes through the customers, and last asks for a redraw of the effects. The screen s_
 * holds the shared state (balls left, pieces, cabinet), while this class keeps handles to its
 * customers, so a freed one drops out instead of being followed.
 */
#include "screens/run/RunCustomers.h"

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
#include "screens/run/RunCustomersLook.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

using namespace run_look;

std::string fmt(const char* f, long long v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

}  // namespace

// ===== Pure rules ================================================================================

int64_t RunCustomers::appetite(int64_t level) {
  return sat::add(10, sat::mul(2, std::max<int64_t>(1, level)));
}

int64_t RunCustomers::exit_pay(int64_t bites, int64_t hole_mult, int64_t app) {
  const int64_t pay = sat::mul(std::max<int64_t>(0, bites), std::max<int64_t>(0, hole_mult));
  // A customer who has eaten the full appetite pays double: at appetite 20 and hole multiplier 3,
  // 20 bites pay 120 but 19 bites pay 57. Negative bites or multipliers count as 0.
  return bites >= app ? sat::mul(pay, 2) : pay;
}

double RunCustomers::dot_regen_s(bool fast_regen, bool slow_curse) {
  return DOT_REGEN * (fast_regen ? 0.5 : 1.0) * (slow_curse ? 3.0 : 1.0);
}

int64_t RunCustomers::gold_peg_pay(int64_t level, bool gold_rush) {
  const int64_t base = sat::add(2, std::max<int64_t>(1, level));
  // x1.5 with halves taken up: (3 base + 1) / 2 in whole numbers.
  return gold_rush ? sat::mul(base, 3) / 2 + (base % 2) : base;
}

double RunCustomers::launch_speed(double power) {
  return 1300.0 + 450.0 * std::clamp(power, 0.0, 1.0);
}

double RunCustomers::lane_relaunch_speed(double y, double gravity) {
  // 1200 clears the lane of a short board only; a taller board, or heavy gravity, needs the
  // speed that rises from y past the divider's top (y = 150) with a margin, so a customer at
  // the lane's foot never bounces up and down it for ever.
  const double rise = std::max(0.0, y - 100.0);
  // The speed for a free rise to y = 100, 50 px over the divider's top, plus a tenth. With gravity
  // 1000, y = 900 gives 1265 and so about 1391, while y = 600 gives only 1100 and the 1200 minimum
  // wins.
  return std::max(1200.0, 1.1 * std::sqrt(2.0 * std::max(0.0, gravity) * rise));
}

// ===== Customers =================================================================================

std::vector<RunBall*> RunCustomers::balls() const {
  // The customers spawned, in spawn order; those gone or freed drop out of the list here.
  std::vector<RunBall*> out;
  // Dropping dead handles first is what makes each get() below non-null. The result is a separate
  // vector, so a spawn during a walk over it does not disturb the loop.
  std::erase_if(live_, [](const eng::Ref<RunBall>& r) {
    const RunBall* b = r.get();
    return !b || b->gone || b->is_queued_for_deletion();
  });
  out.reserve(live_.size());
  for (const auto& r : live_) out.push_back(r.get());
  return out;
}

int RunCustomers::in_play() const {
  return static_cast<int>(balls().size());
}

bool RunCustomers::launch() {
  if (!s_.built || !s_.waiting_ball || s_.balls_left <= 0 || s_.level_over || in_play() > 0)
    return false;
  --s_.balls_left;
  s_.waiting_ball = false;
  const double w = s_.cabinet.w(), h = s_.cabinet.h();
  RunBall* b = spawn({w - 25, h - 60});
  b->set_velocity({0, -launch_speed(lane_power)});
  if (s_.has_mod("ball_save")) gate_t = std::max(gate_t, BALL_SAVE_S);
  s_.game().sfx("boing", -6, 0.8);
  s_._update_hud();
  return true;
}

RunBall* RunCustomers::spawn(Vec2 at) {
  auto* w = s_.world.get();
  if (!w) return nullptr;
  auto* b = w->add<RunBall>();
  live_.push_back(eng::Ref<RunBall>(b));
  b->set_position(at);
  b->add_shape(eng::Shape2D::circle(BALL_R));
  b->set_mass(1.0);
  b->set_can_sleep(false);
  b->set_bullet(true);
  b->set_contact_monitor(true, 4);
  // Bouncy Board: x1.15 here, on the dots and on the pieces. Two bounces add up and clamp at 1,
  // so against dots (0.55), pegs and foodies (0.6), the Big Table, the plate and the exit-lock
  // bar the sum is already 1 and nothing changes; it shows on the walls and ceiling (0.45 ->
  // 0.52), the lane divider (0.65 -> 0.72), the deflector (0.75 -> 0.82), the corner cut (0.85
  // -> 0.92), between two customers (0.9 -> 1) and on the Trampoline's pad (0.65 -> 0.75, though
  // its hit sets the speed anyway).
  b->set_bounce_friction(0.45 * (s_.has_mod("bouncy") ? 1.15 : 1.0), 0.3);
  b->set_meta("customer", true);
  b->mult = s_.has_mod("start_mult") ? 2 : 1;
  b->set_z_index(10);
  b->body_entered.connect(
      [this, ref = eng::Ref<RunBall>(b)](eng::PhysicsBody* other) {
        // The handler holds a handle, not the bare pointer, so a contact reported after the
        // customer is freed does nothing.
        if (auto* me = ref.get()) on_hit(other, me);
      },
      b);
  // A cream disc under the face, so a customer without art still reads as one.
  b->add<BoardDraw>("Disc", [](BoardDraw& d) {
    d.draw_circle({0, 0}, BALL_R + 1.5, UILib::INK, 20);
    d.draw_circle({0, 0}, BALL_R, CREAM, 20);
  });
  {
    const auto pool = s_.game().cust_pool();
    if (!pool.empty()) {
      const std::string& art =
          Game::CUSTOMER_TYPES[pool[eng::global_rng().pick_index(pool.size())]].art;
      if (!art.empty() && eng::resource_exists(art))
        if (auto tex = eng::load_texture(art, static_cast<int>(2.3 * BALL_R * 2)))
          if (tex->width() > 0) {
            auto* face = b->add<eng::Sprite2D>("Face");
            face->set_texture(tex);
            // Brings the art to 2.3 radii wide whatever size was loaded; the width test above
            // keeps this from dividing by zero. With no pool or no art, the disc shows alone.
            const double k = 2.3 * BALL_R / tex->width();
            face->set_scale({k, k});
          }
    }
  }
  // A child of the world, not of the customer, so it does not turn with the rolling body; step()
  // moves it along, using the same offset as here.
  auto* tag = w->add<eng::Label2D>("Tag");
  if (auto f = UILib::bubbly_font()) tag->set_font(f);
  tag->set_font_size(15);
  tag->set_color(CREAM);
  tag->set_outline(6, UILib::INK);
  tag->set_alignment(eng::HAlign::Left, eng::VAlign::Top);
  tag->set_position(at + Vec2{-45, -36});
  tag->set_z_index(TAG_Z);
  b->tag = tag;
  return b;
}

void RunCustomers::bite(RunBall* b, int64_t n, Vec2 at, Color col) {
  if (n <= 0 || !b || b->gone) return;
  if (s_.has_mod("glimmy") && eng::global_rng().randf() < 0.15) {
    n = sat::mul(n, 2);
    col = RunCabinet::NEON_B;
  }
  // The appetite counts bites without the multiplier, while the score includes it: 2 bites at
  // multiplier 3 add 2 here and 6 points. Six points also reach the largest pop size, 12 + 18 =
  // 30.
  b->bites = sat::add(b->bites, n);
  const int64_t points = sat::mul(n, b->mult);
  const double dx = eng::global_rng().randf_range(-10, 4);
  pop(at + Vec2{dx, -22}, fmt("+%lld", points),
      12 + 3 * static_cast<int>(std::min<int64_t>(points, 6)), col);
  s_.add_score(points);  // runs the end check when the quota is reached
}

void RunCustomers::pop(Vec2 at, const std::string& text, int size, Color col) {
  auto* w = s_.world.get();
  if (!w) return;
  auto* l = w->add<eng::Label2D>("Pop");
  if (auto f = UILib::bubbly_font()) l->set_font(f);
  l->set_font_size(size);
  l->set_color(col);
  l->set_outline(std::max(4, size / 3), UILib::INK);
  l->set_text(text);
  l->set_position(at);
  l->set_z_index(POP_Z);
  auto tw = s_.tree()->create_tween(l);
  tw->tween_property(l, "position:y", at.y - 26, 0.5).ease(eng::Ease::Out);
  tw->parallel().tween_property(l, "modulate:a", 0.0, 0.35).delay(0.2);
  tw->tween_callback([ref = eng::NodeRef(l)] {
    if (auto* n = ref.get()) n->queue_free();
  });
}

bool RunCustomers::cooldown_ok(RunBall* b, const eng::Node* node, double secs) {
  const uint64_t t = now_ms();
  auto it = b->hit_ms.find(node);
  // A refused hit leaves the stored time alone, so steady contact counts again once the period is
  // over: with 0.5 s, a hit at 1000 ms blocks others until 1500 ms. The node pointer is only a key
  // here and is not followed.
  if (it != b->hit_ms.end() && t < it->second + static_cast<uint64_t>(secs * 1000.0)) return false;
  b->hit_ms[node] = t;
  return true;
}

void RunCustomers::pop_dot(int slot, double secs) {
  auto it = s_.pieces.dots().find(slot);
  if (it == s_.pieces.dots().end()) return;
  auto* dot = dynamic_cast<eng::StaticBody*>(it->second.get());
  if (!dot) return;
  // The timer starts only once the dot is known to exist. The dot stays in the tree, disabled and
  // faint, until step() gets the slot back from regen_ and undoes both.
  regen_.sleep(static_cast<uint64_t>(slot), secs);
  dot->set_enabled(false);
  dot->set_modulate({1, 1, 1, 0.12f});
}

double RunCustomers::dot_left(int slot) const {
  return regen_.left(static_cast<uint64_t>(slot));
}

// ===== Per step ==================================================================================

void RunCustomers::step_meter(double dt) {
  // The power meter sweeps empty to full in about 0.71 s and back.
  lane_power += lane_dir * dt * 1.4;
  // Overshoot is cut off, so the power stays within 0..1: 0.95 plus a 0.1 s step makes 1.09,
  // stored as 1 with the direction reversed.
  if (lane_power > 1) {
    lane_power = 1;
    lane_dir = -1;
  } else if (lane_power < 0) {
    lane_power = 0;
    lane_dir = 1;
  }
}

void RunCustomers::step(double dt, int step_index) {
  (void)step_index;
  if (gate_t > 0) gate_t = std::max(0.0, gate_t - dt);
  if ((gate_t > 0) != s_.cabinet.exit_lock()) s_.cabinet.set_exit_lock(gate_t > 0);
  // Popped dots cost nothing until the earliest one is due.
  regen_.advance(dt, [this](uint64_t slot) {
    auto d = s_.pieces.dots().find(static_cast<int>(slot));
    if (d != s_.pieces.dots().end())
      if (auto* dot = dynamic_cast<eng::StaticBody*>(d->second.get())) {
        dot->set_enabled(true);
        dot->set_modulate({1, 1, 1, 1});
      }
  });
  // Gathered once per step so the customer loop need not search the pieces again; the same pass
  // counts down the pieces' cooldowns.
  std::vector<Vec2> magnets;
  for (const auto& [slot, ref] : s_.pieces.pieces()) {
    auto* p = ref.get();
    if (!p) continue;
    const double cd = p->get_meta("cooldown", 0.0).as_real();
    if (cd > 0) p->set_meta("cooldown", std::max(0.0, cd - dt));
    if (p->get_meta("piece", std::string{}).as_string() == "magnet")
      magnets.push_back(static_cast<eng::Node2D*>(p)->position());
  }
  const double w = s_.cabinet.w(), h = s_.cabinet.h(), hw = s_.cabinet.hw();
  const double app = static_cast<double>(appetite(s_.lvl));
  const bool wind = s_.curse == "wind";
  const double wind_f = 160.0 * std::sin(static_cast<double>(now_ms()) / 900.0);
  auto& rng = eng::global_rng();
  const double gravity = s_.world ? s_.world->gravity().y : eng::PhysicsWorld::DEFAULT_GRAVITY.y;
  for (RunBall* b : balls()) {
    // A stored move is carried out before the position is read, so the bounds, magnet and tag
    // steps below use the new place.
    if (b->teleport_to) {
      b->teleport(*b->teleport_to);
      b->teleport_to.reset();
    }
    Vec2 p = b->position();
    // Catches a customer that has got past the walls and drops it back in near the top; p is read
    // again for the steps below.
    if (p.x < -30 || p.x > w + 30 || p.y < -60 || p.y > h + 80) {
      b->teleport({hw / 2, 90});
      b->set_velocity({rng.randf_range(-80, 80), 60});
      p = b->position();
    }
    Vec2 v = b->velocity();
    const double speed = v.length();
    if (speed > MAX_SPEED) {
      v = v * (MAX_SPEED / speed);
      b->set_velocity(v);
    }
    if (wind) b->apply_force({wind_f, 0});
    for (const Vec2& m : magnets) {
      const Vec2 d = m - p;
      const double len = d.length();
      // The pull is a constant 520 at any distance in range, and several magnets add up. The lower
      // limit avoids dividing by a length near zero.
      if (len < 150 && len > 4) b->apply_force(d / len * 520.0);
    }
    if (auto* tag = b->tag.get()) {
      tag->set_position(p + Vec2{-45, -36});
      tag->set_text(static_cast<double>(b->bites) >= app
                        ? fmt("\u2605 \u00d7%lld", b->mult)
                        : fmt("%lld", b->bites) + "/" + fmt("%lld", static_cast<long long>(app)) +
                              " \u00d7" + fmt("%lld", b->mult));
    }
    // Staying under 15 px/s for more than 2.5 s without a break earns a kick upward and toward the
    // middle of the play width, so a customer does not stay perched on a piece.
    if (v.length() < 15) {
      b->still_s += dt;
      if (b->still_s > 2.5) {
        b->still_s = 0;
        const double dir = p.x < hw / 2 ? 1.0 : -1.0;
        b->set_velocity({dir * rng.randf_range(180, 260), -200});
      }
    } else {
      b->still_s = 0;
    }
    // Reads the velocity anew instead of using v, so a kick given just above is not overwritten. A
    // fresh launch also starts in this area, but at 1300 or more, so it is left alone.
    if (p.x > hw && p.y > h - 90 && b->velocity().length() < 20)
      b->set_velocity({0, -lane_relaunch_speed(p.y, gravity)});
  }
  if (auto* f = fx_.get()) f->queue_redraw();
}

void RunCustomers::build_fx(eng::Node* fx) {
  if (!fx) return;
  auto* d = fx->add<BoardDraw>("Effects", [this](BoardDraw& bd) { _draw_fx(bd); });
  fx_ = d;
}

void RunCustomers::_draw_fx(BoardDraw& d) const {
  const double w = s_.cabinet.w(), h = s_.cabinet.h(), hw = s_.cabinet.hw();
  const double t = static_cast<double>(now_ms());
  if (gate_t > 0) {
    const float k = static_cast<float>(0.6 + 0.4 * std::sin(t / 80.0));
    d.draw_line({0, h - 48}, {hw, h - 48}, RunCabinet::NEON_A.with_alpha(0.25f * k), 12);
    d.draw_line({0, h - 48}, {hw, h - 48}, RunCabinet::NEON_A.with_alpha(k), 3);
  }
  if (s_.waiting_ball && s_.balls_left > 0 && !s_.level_over) {
    const double cx = w - RunCabinet::LANE_W / 2, bottom = h - 80;
    d.draw_rect({cx - 6, bottom - 150, 12, 150}, Color::hex("1a0f33"));
    const double fill = 150 * std::clamp(lane_power, 0.0, 1.0);
    const Color col = RunCabinet::NEON_A.lerp(RunCabinet::NEON_P, static_cast<float>(lane_power));
    d.draw_rect({cx - 6, bottom - fill, 12, fill}, col);
    d.draw_circle({w - 25, h - 60}, BALL_R, CREAM, 20);
  }
  // The ring's radius of 150 px is the magnet's reach in step(); change both together.
  for (const auto& [slot, ref] : s_.pieces.pieces())
    if (auto* p = dynamic_cast<eng::Node2D*>(ref.get());
        p && p->get_meta("piece", std::string{}).as_string() == "magnet")
      d.draw_arc(p->position(), 150, 0, eng::TAU, 48, Color::hex("e8e8f0").with_alpha(0.12f), 2);
}
