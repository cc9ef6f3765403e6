#include "screens/dinner/LaneLaunches.h"

#include <algorithm>

#include "engine/CanvasItem.h"
#include "engine/RigidBody.h"
#include "engine/Tween.h"

void LaneLaunches::rise(eng::Node2D* riser, double to_y) {
  if (!riser) return;
  Riser r;
  r.node = eng::NodeRef(riser);
  r.y1 = to_y;
  r.clock.secs = RISE_S;
  risers_.push_back(r);
}

void LaneLaunches::launch(eng::RigidBody* ball, eng::Vec2 v) {
  if (!ball) return;
  Launch l;
  l.ball = eng::Ref<eng::RigidBody>(ball);
  l.v = v;
  l.clock.secs = RISE_S;
  launches_.push_back(l);
}

void LaneLaunches::advance(double dt) {
  if (!risers_.empty()) {
    std::erase_if(risers_, [dt](Riser& r) {
      auto* n = static_cast<eng::Node2D*>(r.node.get());  // only Node2Ds rise
      if (!n) return true;
      if (!r.began) {  // from where the face stands when it first moves
        r.began = true;
        r.y0 = n->position().y;
      }
      double used = 0.0;
      const double t = r.clock.step(dt, used);
      const double k = eng::Tween::ease_value(eng::Trans::Quad, eng::Ease::In, t);
      n->set_position({n->position().x, eng::lerp(r.y0, r.y1, k)});
      if (!r.clock.done) return false;
      n->queue_free();
      return true;
    });
  }
  if (launches_.empty()) return;
  // A launch may seat or free guests: the due ones are taken out before any is sent.
  std::vector<Launch> due;
  std::erase_if(launches_, [dt, &due](Launch& l) {
    double used = 0.0;
    l.clock.step(dt, used);
    if (!l.clock.done) return false;
    due.push_back(l);
    return true;
  });
  for (const Launch& l : due)
    if (eng::RigidBody* b = l.ball.get()) launch_(b, l.v);
}
