/*
 * Takes a body off the board once a hole or the fall-out reports it, paying the guest where pay is
 * due. Control enters at `enter`, which picks one branch per body; the normal-dinner branch goes
 * through `payout`, which ends in `sink`. `sink` only starts the fade and queues it in `sinks_`;
 * `tick` must then run every frame to finish it, free the body and drop its record. The left and
 * fading marks, kept by the guest service, stop a body from being handled or faded twice.
 */
#include "screens/dinner/GuestExit.h"

#include <algorithm>
#include <cstdio>

#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/DinnerRules.h"
#include "screens/dinner/GuestService.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {
/// Seconds an exit fade waits, then fades.
constexpr double SINK_WAIT_S = 0.20, SINK_FADE_S = 0.34;

std::string plus(int64_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "+%lld", static_cast<long long>(v));
  return buf;
}
}  // namespace

GuestExit::GuestExit(Host host, GuestService& service, double bottom_keepout)
    : host_(std::move(host)), service_(service), bottom_keepout_(bottom_keepout) {}

// The smaller y is the higher point, so a text is only ever lifted: with a board 800 px high and a
// keepout of 160, a guest at y 750 gets 600, while one at y 300 keeps 300.
Vec2 GuestExit::text_at(Vec2 at) const {
  // A guest in a hole sits on the hole row; its texts rise from the band above the row so
  // they never cover the holes' multipliers.
  return {at.x, std::min(at.y, host_.board_h() - bottom_keepout_ - 40.0)};
}

void GuestExit::enter(eng::Node* body, int hole) {
  auto* ball = dynamic_cast<eng::RigidBody*>(body);
  BodyMarks& marks = service_.marks();
  if (!ball || ball->is_queued_for_deletion() || marks.left(ball)) return;
  GuestRecord* rec = service_.guest(ball);
  if (ball->has_meta("yeti_hand") || !rec) {  // not a customer ball: it just goes, quietly
    marks.set_left(ball, true);
    ball->queue_free();
    return;
  }
  // Set before any branch, because the body lives on through its fade and a further trigger must
  // find it already handled.
  marks.set_left(ball, true);
  if (host_.level_over()) {  // the level on this board is over: guests leave without pay
    sink(ball);
    return;
  }
  if (!rec->boss.empty()) {
    const bool dragon = rec->boss == "dragon";
    UILib::float_text(
        host_.layer(), text_at(ball->position()) + Vec2{-150, -80},
        dragon ? "Dragoni flies off... damage saved!" : "Grumbo waddles off... damage saved!",
        Color::hex("9a8fd0"));
    sink(ball);
    return;
  }
  if (!host_.game->adv_active) {
    payout(ball, hole);
    return;
  }
  host_.adventure_exit(ball, hole);
}

// Does not look at the left mark itself, so paying once per guest rests on the caller, as `enter`
// does.
void GuestExit::payout(eng::RigidBody* body, int hole) {
  GuestRecord* rec = service_.guest(body);
  if (!body || !rec) return;
  Game& g = *host_.game;
  const int bars = rec->bars;
  const int cap = rec->bars_cap > 0 ? rec->bars_cap : DinnerRules::DEFAULT_BARS_CAP;
  // At least 1, so the clamp below has a valid range even with no slots; with 7 slots, hole 9
  // counts as hole 6.
  const int n = std::max<int>(1, static_cast<int>(g.slot_values().size()));
  const int m = host_.slot_mult(std::clamp(hole, 0, n - 1), n);
  const int64_t gold = DinnerRules::bars_gold(cap, m, bars, g.incr_mult() * g.utensil_gold_mult());
  const Vec2 at = body->position();
  if (bars >= 5) {
    UILib::float_text(host_.layer(), text_at(at) + Vec2{-90, -110}, "SATISFIED!", UILib::GOLD, 38);
    g.sfx("sogood", -1.0, 1.05);
  }
  g.earn_coins(gold);
  g.add_xp(1.0 + bars);
  if (bars >= 1) {
    g.streak_hit();
    g.sfx(bars >= 3 ? "sogood" : "tasty", -4.0, 1.0 + 0.05 * bars);
  }
  host_.num_pop(at + Vec2{-16, -48}, plus(gold), bars > 0 ? 26 : 18, UILib::GOLD, true);
  if (bars >= 5) host_.shake(0.4);
  xp_particles(at);
  sink(body);
}

void GuestExit::sink(eng::RigidBody* body) {
  BodyMarks& marks = service_.marks();
  if (!body || body->is_queued_for_deletion() || marks.fading(body)) return;
  marks.set_fading(body);
  body->set_collision_layer(0);
  body->set_collision_mask(0);
  const Vec2 v = body->velocity();
  // Slows the sideways drift and forces a fall: (400, 100) becomes (100, 620), while a faster fall
  // is kept.
  body->set_velocity({v.x * 0.25, std::max(v.y, 620.0)});
  body->set_z_index(-3);  // above the floor, behind the holes' throats and lips
  if (auto* hud = dynamic_cast<eng::CanvasItem*>(body->find_child("HUD"))) hud->hide();
  Sink s;
  s.body = eng::NodeRef(body);
  sinks_.push_back(s);
}

bool GuestExit::_sink_run(Sink& s, double dt) {
  auto* b = eng::node_cast<eng::CanvasItem>(s.body.get());
  if (!b) return true;
  const bool over = s.legs.run(
      dt, 2, [](int leg) { return leg == 0 ? SINK_WAIT_S : SINK_FADE_S; },
      [&s, b](int leg) {
        if (leg == 1) s.a0 = b->modulate().a;  // the fade starts from where the body stands
      },
      [&s, b](int leg, double t) {
        if (leg == 0) return;  // the wait moves nothing
        const double k = eng::Tween::ease_value(eng::Trans::Linear, eng::Ease::InOut, t);
        // Read afresh each step and changed in alpha only, so a tint on the guest survives the
        // fade.
        Color m = b->modulate();
        m.a = static_cast<float>(eng::lerp(s.a0, 0.0, k));
        b->set_modulate(m);
      });
  if (!over) return false;
  // The record is found by the body's id, so it is dropped while the body still exists.
  service_.forget(b);
  b->queue_free();
  return true;
}

void GuestExit::xp_particles(Vec2 from) {
  eng::Node2D* wn = host_.layer();
  eng::Control* screen = host_.screen;
  if (!wn) return;
  XpMotes* motes = motes_.get();
  if (!motes) {
    motes = screen->add<XpMotes>();
    motes_ = eng::Ref<XpMotes>(motes);
  }
  // Board point to the screen's own coordinates.
  const Vec2 p0 = wn->global_position() + from - screen->global_position();
  motes->burst(p0, {screen->size().x / 2, 4}, Color::hex("8fe07a"));
}

void GuestExit::tick(double dt) {
  // A fade that answers true is erased during the same pass.
  if (!sinks_.empty()) std::erase_if(sinks_, [this, dt](Sink& s) { return _sink_run(s, dt); });
  if (XpMotes* motes = motes_.get()) motes->advance(dt);
}
