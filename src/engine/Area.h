// A trigger area: detects the rigid bodies that overlap its shapes and blocks nothing (exit
// holes, zones). body_entered fires once per body however many of its shapes overlap, after the
// step in which the overlap began; body_exited after the step in which it ended. A body that is
// freed or leaves the tree while inside sends no exit. Areas see rigid bodies only (frozen ones
// stay inside while frozen), never static or kinematic bodies or other areas. Areas have no
// continuous detection: a body that crosses one within a single step (faster than the area's
// depth plus its own size per 1/60 s) may slip past unseen; make trigger areas deep enough.
#pragma once
#include "engine/PhysicsBody.h"
#include "engine/Signal.h"

namespace eng {

class Area : public PhysicsBody {
 public:
  explicit Area(std::string name = "Area");
  ~Area() override;
  const char* kind() const override { return "Area"; }

  /// A monitoring area reports bodies (default on). Turned off, it reports nothing new.
  bool monitoring() const { return _reports(); }
  void set_monitoring(bool on) { _set_reports(on); }
  /// Bodies inside now, as reported, in the order they were made.
  std::vector<PhysicsBody*> overlapping_bodies() const;
  /// Emitted after the step in which `body` started to overlap the area. The pointer is valid
  /// during the call; keep a Ref to hold on to it.
  Signal<PhysicsBody*> body_entered;
  /// Emitted after the step in which `body` stopped overlapping the area.
  Signal<PhysicsBody*> body_exited;

  void _emit_entered(PhysicsBody* other) override { body_entered.emit(other); }
  void _emit_exited(PhysicsBody* other) override { body_exited.emit(other); }
};

}  // namespace eng
