// The bounce rule's hooks into the board (dinner/BounceRule): guest records, dots, pegs' looks,
// bites, satisfaction and the board's puffs and pops.
#include "engine/RigidBody.h"
#include "screens/BattleScreen.h"

// Hands the bounce rule a table of borrowed pointers and callbacks through which it reads and
// changes the board. Each callback captures the screen, so the table must not be used once the
// screen is gone. Layer, play area, board size and the playing test are looked up at the moment of
// the call, so the rule sees the current board, and a layer or area may come back null.
BounceRule::Host BattleScreen::_bounce_host() {
  // The initialisers must keep the order in which the Host declares its fields. The marks callback
  // spells out its reference return type because a plain lambda would return a copy, and changes
  // to that would be lost.
  return {.screen = this,
          .game = &g_,
          .pegs = &pegs,
          .hazards = &_hazards,
          .objects = &_objects,
          .playing = [this] { return built && !_adv_over(); },
          .layer = [this] { return world.get(); },
          .area = [this] { return play_area.get(); },
          .board_size =
              [this] {
                return eng::Vec2{bw(), bh()};
              },
          .guest = [this](eng::Node* b) { return _guest(b); },
          .bodies = [this] { return _balls(); },
          .forget_guest = [this](eng::RigidBody* b) { _service.forget(b); },
          .marks = [this]() -> BodyMarks& { return _service.marks(); },
          .dot_hit = [this](eng::StaticBody* dot, eng::RigidBody* b) { _dot_hit(dot, b); },
          .bites = [this](eng::RigidBody* b, int n, const eng::Vec2* at) { _bar_point(b, n, at); },
          .add_sat = [this](eng::RigidBody* b, int power) { _add_sat(b, power); },
          .boss_bar = [this](eng::RigidBody* b, double ratio) { _boss_bar(b, ratio); },
          .hit_fx = [this](eng::StaticBody* peg, bool food) { _hit_fx(peg, food); },
          .break_fx = [this](eng::StaticBody* peg) { _break_table_fx(peg); },
          .paint_broken = [this](PegField::Piece& p) { _paint_broken(p); },
          .burst = [this](eng::Vec2 at, eng::Color col) { _burst(at, col); },
          .pop_scale = [this](eng::Node2D* n, eng::Vec2 up, double t_up,
                              double t_down) { _pop_scale(n, up, t_up, t_down); },
          .num_pop = [this](eng::Vec2 at, const std::string& text, int size,
                            eng::Color col) { _num_pop(at, text, size, col); }};
}
