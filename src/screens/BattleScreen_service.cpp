// The Dinner's guest service wiring (dinner/GuestService): its hooks into the board, the board's
// measures it uses, the service group's per-frame entry, which after the idle step runs the
// adventure level's clock and keeps the adventure key current (BattleScreen_adventure.cpp), and
// the board's small puff.
#include "engine/RigidBody.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "screens/board/BoardParticles.h"
#include "screens/board/BoardRandom.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

GuestService::Host BattleScreen::_service_host() {
  return {.screen = this,
          .game = &g_,
          .waves = &_waves,
          .built = [this] { return built; },
          .layer = [this] { return world.get(); },
          .area = [this] { return play_area.get(); },
          .board_size =
              [this] {
                return Vec2{bw(), bh()};
              },
          .bodies = [this] { return _balls(); },
          .held = [this] { return _vats_held; },
          .level_over = [this] { return _adv_over(); },
          .bounce = [this](eng::PhysicsBody* other, eng::RigidBody* b) { _on_ball_hit(other, b); },
          .lane_fired =
              [this] {
                _lane_new_face();
                _plunger_kick();
              },
          .num_pop = [this](Vec2 at, const std::string& text, int size, Color col,
                            bool coin) { _num_pop(at, text, size, col, coin); },
          .shake = [this](double s) { _shake(s); },
          .slot_mult = [this](int i, int n) { return _slot_mult(i, n); },
          .adventure_exit = [this](eng::RigidBody* b, int hole) { _adv_exit(b, hole); }};
}

GuestService::Measures BattleScreen::_service_measures() {
  return {.ball_r = BALL_R,
          .wall_t = WALL_T,
          .top_b = TOPB,
          .lane_w = LANE_W,
          .bottom_keepout = BOTTOM_KEEPOUT,
          .boss_face_px = BOSS_FACE_PX};
}

void BattleScreen::_auto_tick(double d) {
  _service.idle_tick(d);
  _adv_tick(d);
}

void BattleScreen::_burst(Vec2 pos, Color col) {
  BoardParticles* layer = _particles();
  if (!layer) return;
  for (int k = 0; k < 6; ++k)
    layer->puff(pos, pos + Vec2::from_angle(rnd(0, eng::TAU)) * rnd(40, 90), col, rnd(0, eng::TAU));
}
