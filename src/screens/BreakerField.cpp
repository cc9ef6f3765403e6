#include "screens/BreakerField.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "game/Bundle.h"

BreakerField::BreakerField(eng::Rng& rng, std::vector<Dish> dishes)
    : rng_(&rng), dishes_(std::move(dishes)) {}

void BreakerField::set_size(eng::Vec2 size) {
  size_ = {std::max(size.x, 1.0), std::max(size.y, 1.0)};
}

int BreakerField::rarity_index(const std::string& r) {
  for (int i = 0; i < 7; ++i)
    if (r == RARITY_ORDER[i]) return i;
  return -1;
}

int BreakerField::top_tier(int level) {
  if (level <= 1) return 0;  // E
  if (level <= 3) return 2;  // E, D, C
  if (level <= 5) return 3;  // up to B
  return 4;                  // up to A; S and SS never appear
}

int BreakerField::brick_hp(int ri, int level) {
  return 1 + std::max(ri, 0) / 2 + std::max(level, 1) / 4;
}

int BreakerField::wave_rows(int level) {
  return std::min(3 + (std::max(level, 1) - 1) / 2, 5);
}

std::vector<const BreakerField::Dish*> BreakerField::pool(int level) const {
  std::vector<const Dish*> out;
  int top = top_tier(level);
  for (const Dish& d : dishes_) {
    int ri = rarity_index(d.rarity);
    if (ri >= 0 && ri <= top) out.push_back(&d);
  }
  return out;
}

void BreakerField::start() {
  level_ = 1;
  smashed_ = 0;
  spawn_wave();
  ball_ = {size_.x / 2, size_.y - 120};
  vel_ = {rng_->randf_range(-200, 200), -560};
  sink_ = 0;
}

void BreakerField::spawn_wave() {
  bricks_.clear();
  std::vector<const Dish*> p = pool(level_);
  int rows = wave_rows(level_);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < CUST_COLS; ++c) {
      Brick b;
      b.pos = {(c + 0.5) * size_.x / CUST_COLS, 60.0 + 90.0 * r};
      // No dish in the pool (a catalogue without plain dishes): a plain brick of the lowest
      // rarity, so the wave still has to be cleared instead of levelling up every frame.
      int ri = 0;
      if (!p.empty()) {
        const Dish* d = p[rng_->pick_index(p.size())];
        b.id = d->id;
        ri = rarity_index(d->rarity);
      }
      b.hp = b.max_hp = brick_hp(ri, level_);
      bricks_.push_back(std::move(b));
    }
  }
}

eng::Vec2 BreakerField::with_speed(eng::Vec2 v, double speed) {
  double len = std::hypot(v.x, v.y);
  if (len <= 1e-9) return {0, -speed};
  return {v.x / len * speed, v.y / len * speed};
}

void BreakerField::point_paddle(double x) {
  paddle_x_ = std::clamp(x / size_.x, PADDLE_MIN, PADDLE_MAX);
}

BreakerField::Event BreakerField::advance(double dt) {
  if (!(dt > 0)) return Event::None;
  // Equal steps of at most MAX_STEP; the small slack keeps an exact 1/60 frame one step.
  int n = std::max(1, static_cast<int>(std::ceil(dt / MAX_STEP - 1e-6)));
  double h = dt / n;
  for (int i = 0; i < n; ++i) {
    Event e = step(h);
    if (e != Event::None) return e;
  }
  return Event::None;
}

BreakerField::Event BreakerField::step(double dt) {
  const double W = size_.x, H = size_.y;
  ball_.x += vel_.x * dt;
  ball_.y += vel_.y * dt;
  // Walls: left, right and top; there is no bottom wall.
  if (ball_.x < BALL_R) {
    ball_.x = BALL_R;
    vel_.x = std::abs(vel_.x);
  } else if (ball_.x > W - BALL_R) {
    ball_.x = W - BALL_R;
    vel_.x = -std::abs(vel_.x);
  }
  if (ball_.y < BALL_R) {
    ball_.y = BALL_R;
    vel_.y = std::abs(vel_.y);
  }
  // The paddle sends a falling ball back up, steered by where it met it.
  double px = paddle_px();
  if (vel_.y > 0 && std::abs(ball_.y - paddle_y()) < BALL_R &&
      std::abs(ball_.x - px) < PADDLE_HALF) {
    vel_.y = -std::abs(vel_.y);
    vel_.x += (ball_.x - px) * 4.0;
    double speed = std::clamp(std::hypot(vel_.x, vel_.y), SPEED_MIN, SPEED_MAX);
    vel_ = with_speed(vel_, speed);
  }
  if (ball_.y > H + BALL_R) return Event::BallLost;
  for (size_t k = bricks_.size(); k-- > 0;) {
    Brick& b = bricks_[k];
    double d = std::hypot(ball_.x - b.pos.x, ball_.y - b.pos.y);
    if (d < HIT_DIST) {
      vel_.y = ball_.y > b.pos.y ? std::abs(vel_.y) : -std::abs(vel_.y);
      if (--b.hp <= 0) {
        bricks_.erase(bricks_.begin() + static_cast<std::ptrdiff_t>(k));
        ++smashed_;
      }
    } else if (b.pos.y > H - 100) {
      return Event::BrickSank;
    }
  }
  if (bricks_.empty()) {
    ++level_;
    spawn_wave();
    vel_ = with_speed(vel_, std::min(SPEED_MAX, SPEED_MIN + 30.0 * level_));
    return Event::LevelUp;
  }
  sink_ += dt;
  if (sink_ > SINK_EVERY) {
    sink_ = 0;
    for (Brick& b : bricks_) b.pos.y += SINK_PX;
  }
  return Event::None;
}

int64_t BreakerField::reward(int64_t smashed, int level) {
  return sat::add(sat::mul(std::max<int64_t>(smashed, 0), 12),
                  sat::mul(std::max<int64_t>(level, 0), 60));
}
