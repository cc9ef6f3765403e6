// The run board's plate: a static capsule near the foot of the board that the player drags
// sideways, that bounces customers up and breaks after a number of hits. It owns its body, its
// drawing, its strength and its movement; the screen feeds it the drag target and held keys.
#pragma once
#include <cstdint>
#include <optional>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Node2D;
class StaticBody;
class RigidBody;
}  // namespace eng
class BoardDraw;

class RunPlate {
 public:
  static constexpr double PLATE_W = 128.0;  ///< width before modifiers and curse, px
  static constexpr double PLATE_H = 22.0;   ///< thickness, px (round ends of radius 11)
  static constexpr int PLATE_HP = 14;       ///< strength in hits
  static constexpr double BOUNCE = 0.55;

  /// Plate width: x1.25 with wide_plate, x0.65 under the "short" curse.
  static double width_for(bool wide_plate, bool short_curse);
  /// Full strength: PLATE_HP, + 8 with sturdy.
  static int full_hp_for(bool sturdy);
  /// Strength dots shown: min(full, 14) dots, of which ceil(hp / full x dots) are gold.
  static int dots_for(int full);
  static int gold_dots_for(int hp, int full);

  /// Builds the plate under the board layer at (hw / 2, h - 118).
  void build(eng::Node2D* layer, double hw, double h);
  /// Full strength, the given width, collision on, shown.
  void reset(double width, int full_hp);
  /// A hit by customer `b`: strength - 1 and the bounce up; false when broken (nothing done).
  /// Sets `broke_now` when this hit broke it.
  bool hit(eng::RigidBody* b, bool& broke_now);
  /// Moves toward the target (the drag target, else its own x) and the held keys, clamped.
  void step(double dt, bool left, bool right);

  /// Drag target x (board px), unset until the first drag.
  std::optional<double> drag_x;
  int hp() const { return hp_; }
  int full_hp() const { return full_; }
  double width() const { return width_; }
  double x() const;
  eng::Vec2 position() const;
  bool broken() const { return hp_ <= 0; }
  eng::StaticBody* body() const;

 private:
  void _draw(BoardDraw& d) const;
  eng::Ref<eng::StaticBody> body_;
  eng::Ref<BoardDraw> look_;
  double hw_ = 0, y_ = 0;
  double width_ = PLATE_W;
  int hp_ = PLATE_HP, full_ = PLATE_HP;
};
