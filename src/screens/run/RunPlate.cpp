/*
 * Moves a static capsule sideways and sends customers back up by setting their velocity directly.
 * `build` creates the body and its look, `reset` sets width and strength and brings a broken plate
 * back, and `hit` and `step` work on that state during play. The body is held by a handle that may
 * be empty, so `reset` before `build` just stores the numbers, and `build` then uses the stored
 * width.
 */
#include "screens/run/RunPlate.h"

#include <algorithm>
#include <cmath>

#include "engine/CollisionShape.h"
#include "engine/RigidBody.h"
#include "engine/Shape2D.h"
#include "engine/StaticBody.h"
#include "screens/board/BoardDraw.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

// The two factors stack: with both, 128 becomes 104.
double RunPlate::width_for(bool wide_plate, bool short_curse) {
  return PLATE_W * (wide_plate ? 1.25 : 1.0) * (short_curse ? 0.65 : 1.0);
}

int RunPlate::full_hp_for(bool sturdy) {
  return PLATE_HP + (sturdy ? 8 : 0);
}

int RunPlate::dots_for(int full) {
  return std::clamp(full, 0, 14);
}

// Rounding up keeps one dot gold until the last hit: 1 of 22 still gives (14 + 21) / 22 = 1.
int RunPlate::gold_dots_for(int hp, int full) {
  if (full <= 0 || hp <= 0) return 0;
  const int dots = dots_for(full);
  // Whole-number ceil(hp / full x dots), so 20 of 22 shows 13 of 14.
  return std::min(dots, (hp * dots + full - 1) / full);
}

void RunPlate::build(eng::Node2D* layer, double hw, double h) {
  if (!layer) return;
  hw_ = hw;
  y_ = h - 118;
  auto* b = layer->add<eng::StaticBody>("Plate");
  b->set_position({hw / 2, y_});
  b->add_shape(eng::Shape2D::capsule(PLATE_H / 2, width_), {}, eng::PI / 2);
  b->set_bounce_friction(BOUNCE, 0.2);
  b->set_meta("plate", true);
  body_ = b;
  auto* look = b->add<BoardDraw>("PlateLook", [this](BoardDraw& d) { _draw(d); });
  look->set_z_index(5);
  look_ = look;
}

void RunPlate::reset(double width, int full_hp) {
  width_ = std::max(PLATE_H, width);
  full_ = std::max(1, full_hp);
  hp_ = full_;
  if (auto* b = body_.get()) {
    // Resizes the shapes in place, so the body and handles to it survive a level change.
    for (auto* s : b->shapes()) s->set_shape(eng::Shape2D::capsule(PLATE_H / 2, width_));
    b->set_enabled(true);
    b->show();
    const double half = width_ / 2 + 4;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow. On a 400 px board a 128 px plate stays between 68 and 332.
    const double x = std::clamp(b->position().x, half, std::max(half, hw_ - half));
    b->set_position({x, y_});
  }
  if (auto* l = look_.get()) l->queue_redraw();
}

bool RunPlate::hit(eng::RigidBody* ball, bool& broke_now) {
  broke_now = false;
  if (hp_ <= 0 || !ball) return false;
  --hp_;
  const Vec2 v = ball->velocity();
  // Off-centre hits steer: landing 30 px right of the middle adds 120 px/s to the right.
  const double vx = 0.8 * v.x + 4.0 * (ball->position().x - x());
  // Up is negative y. A fall at 900 px/s leaves at 810, while a slow one at 400 still leaves at
  // 520.
  const double vy = -std::max(520.0, 0.9 * std::abs(v.y));
  ball->set_velocity({vx, vy});
  if (hp_ <= 0) {
    // Set for one hit only, since later ones return at the top. The breaking hit has already given
    // its bounce.
    broke_now = true;
    if (auto* b = body_.get()) {
      b->set_enabled(false);
      b->hide();
    }
  }
  if (auto* l = look_.get()) l->queue_redraw();
  return true;
}

void RunPlate::step(double dt, bool left, bool right) {
  auto* b = body_.get();
  if (!b) return;
  double target = drag_x.value_or(b->position().x);
  if (left) target -= 700.0 * dt;
  if (right) target += 700.0 * dt;
  // Stored back so that the plate stays where the keys took it and does not return to an older
  // drag target.
  if (left || right) drag_x = target;
  // Limits a far drag to a fast slide, about 43 px per step at 60 steps a second.
  const double max_move = 2600.0 * dt;
  double x = b->position().x + std::clamp(target - b->position().x, -max_move, max_move);
  const double half = width_ / 2 + 4;
  x = std::clamp(x, half, std::max(half, hw_ - half));
  if (x != b->position().x) b->set_position({x, y_});
}

double RunPlate::x() const {
  auto* b = body_.get();
  return b ? b->position().x : hw_ / 2;
}

Vec2 RunPlate::position() const {
  return {x(), y_};
}

void RunPlate::_draw(BoardDraw& d) const {
  const double half = width_ / 2, r = PLATE_H / 2;
  const Color teal = Color::hex("7af0d0");
  d.draw_line({-half, 0}, {half, 0}, teal.with_alpha(0.18f), PLATE_H + 12);
  d.draw_line({-half, 0}, {half, 0}, UILib::INK, PLATE_H + 4);
  d.draw_line({-half, 0}, {half, 0}, Color::hex("fff4dc"), PLATE_H - 2);
  d.draw_circle({-half, 0}, r + 2, UILib::INK, 16);
  d.draw_circle({half, 0}, r + 2, UILib::INK, 16);
  d.draw_circle({-half, 0}, r - 1, Color::hex("fff4dc"), 16);
  d.draw_circle({half, 0}, r - 1, Color::hex("fff4dc"), 16);
  const int dots = dots_for(full_), gold = gold_dots_for(hp_, full_);
  const double span = 0.72 * width_;
  for (int i = 0; i < dots; ++i) {
    // A single dot goes in the middle, which also avoids dividing by zero.
    const double x = dots > 1 ? -span / 2 + span * i / (dots - 1) : 0.0;
    d.draw_circle({x, 0}, 2.6, i < gold ? Color::hex("f5b93d") : Color::hex("9c94a8"), 8);
  }
}

eng::StaticBody* RunPlate::body() const {
  return body_.get();
}
