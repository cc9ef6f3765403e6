// BreakerField: the rules of Food Breaker, without any drawing.
//
// Board px from the top-left corner, y downward; W x H is the board's size. A ball of radius
// BALL_R flies between three walls (no bottom wall) and a 180 px paddle on the line 60 px above
// the bottom; bricks are dish pictures in rows of six whose hit points grow with their rarity
// and the level. The bricks sink 42 px every 7 s; a brick that gets below H - 100 ends the rush,
// as does a ball that falls out. A cleared wave brings the next level with more rows, tougher
// dishes and a faster ball.
//
// Motion is sub-stepped: a frame of game time is split into equal steps of at most 1/60 s, and
// each step moves the ball and runs every test (walls, paddle, loss, bricks, level-up, sinking),
// so neither a fast-forward nor a long frame lets the ball tunnel through the paddle or a brick.
// At x1 and 60 fps a frame is one step, exactly the plain per-frame rules.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Rng;
}

class BreakerField {
 public:
  static constexpr int CUST_COLS = 6;          ///< bricks per row
  static constexpr double BALL_R = 20.0;       ///< ball radius, px
  static constexpr double PADDLE_HALF = 90.0;  ///< half the paddle's width, px
  static constexpr double PADDLE_UP = 60.0;    ///< paddle line above the bottom, px
  static constexpr double PADDLE_MIN = 0.08;   ///< paddle centre, share of W
  static constexpr double PADDLE_MAX = 0.92;
  static constexpr double HIT_DIST = BALL_R + 34;  ///< ball-to-brick-centre hit distance, px
  static constexpr double SPEED_MIN = 500.0;       ///< ball speed after a paddle bounce, px/s
  static constexpr double SPEED_MAX = 760.0;
  static constexpr double SINK_EVERY = 7.0;  ///< seconds between sinks
  static constexpr double SINK_PX = 42.0;
  static constexpr double MAX_STEP = 1.0 / 60.0;  ///< longest motion step, seconds
  /// The rarity letters from lowest to highest.
  static constexpr const char* RARITY_ORDER[7] = {"E", "D", "C", "B", "A", "S", "SS"};

  /// A dish a brick can show: its id and rarity letter.
  struct Dish {
    std::string id;
    std::string rarity;
  };
  struct Brick {
    eng::Vec2 pos;   ///< centre, px
    std::string id;  ///< dish id; empty for a plain brick (the pool was empty)
    int hp = 1;
    int max_hp = 1;
  };
  /// What a frame did to the rush.
  enum class Event { None, LevelUp, BallLost, BrickSank };

  /// `rng` deals the waves and the serve; `dishes` is the catalogue the pools draw from (hidden
  /// dishes already taken out). Both must outlive the field.
  BreakerField(eng::Rng& rng, std::vector<Dish> dishes);

  /// The board's size, px (at least 1 x 1).
  void set_size(eng::Vec2 size);
  eng::Vec2 size() const { return size_; }

  /// The index of a rarity letter in RARITY_ORDER, or -1.
  static int rarity_index(const std::string& r);
  /// The highest rarity index in the level's pool: E; E-C at 2-3; E-B at 4-5; E-A from 6.
  static int top_tier(int level);
  /// Hit points of a brick of rarity index `ri` born at `level`: 1 + ri / 2 + level / 4.
  static int brick_hp(int ri, int level);
  /// Rows of a wave: min(3 + (level - 1) / 2, 5).
  static int wave_rows(int level);
  /// The dish ids of the level's pool.
  std::vector<const Dish*> pool(int level) const;

  /// A new rush: level 1, nothing smashed, the first wave, the serve from (W / 2, H - 120).
  void start();
  /// Replaces the bricks by a new wave of the current level. With an empty pool the wave is
  /// made of plain bricks, so a level always has something to clear.
  void spawn_wave();
  /// Runs `dt` seconds of game time in sub-steps; answers the first event that ends the frame
  /// (the rest of the frame is skipped after it).
  Event advance(double dt);
  /// One step of at most MAX_STEP seconds.
  Event step(double dt);

  /// Puts the paddle under a board x (px), clamped to its range.
  void point_paddle(double x);
  double paddle_x() const { return paddle_x_; }
  /// The paddle's centre, px.
  double paddle_px() const { return paddle_x_ * size_.x; }
  double paddle_y() const { return size_.y - PADDLE_UP; }

  int level() const { return level_; }
  int64_t smashed() const { return smashed_; }
  double sink_timer() const { return sink_; }
  const std::vector<Brick>& bricks() const { return bricks_; }
  std::vector<Brick>& bricks_mut() { return bricks_; }
  eng::Vec2 ball() const { return ball_; }
  eng::Vec2 velocity() const { return vel_; }
  void set_ball(eng::Vec2 pos, eng::Vec2 vel) {
    ball_ = pos;
    vel_ = vel;
  }
  void set_level(int level) { level_ = level < 1 ? 1 : level; }

  /// Gold for a rush: 12 per brick smashed plus 60 per level reached.
  static int64_t reward(int64_t smashed, int level);

 private:
  static eng::Vec2 with_speed(eng::Vec2 v, double speed);

  eng::Rng* rng_;
  std::vector<Dish> dishes_;
  eng::Vec2 size_{1080, 1200};
  double paddle_x_ = 0.5;
  eng::Vec2 ball_;
  eng::Vec2 vel_;
  std::vector<Brick> bricks_;
  int level_ = 1;
  int64_t smashed_ = 0;
  double sink_ = 0;
};
