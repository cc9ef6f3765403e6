#include "screens/board/ColorFlashes.h"

#include <algorithm>

#include "engine/CanvasItem.h"
#include "engine/Tween.h"

namespace board {

void ColorFlashes::start(eng::CanvasItem* node, eng::Color peak, double up_s, eng::Color back,
                         double down_s) {
  if (!node) return;
  flashes_.push_back({.node = eng::NodeRef(node), .to = {peak, back}, .secs = {up_s, down_s}});
}

void ColorFlashes::advance(double dt) {
  if (flashes_.empty()) return;
  std::erase_if(flashes_, [dt](Flash& f) { return _run(f, dt); });
}

bool ColorFlashes::_run(Flash& f, double dt) {
  auto* item = eng::node_cast<eng::CanvasItem>(f.node.get());
  if (!item) return true;
  while (true) {
    if (!f.began) {  // from where the node stands when the leg begins
      f.began = true;
      f.from = item->modulate();
      f.clock = {};
      f.clock.secs = f.secs[f.leg];
    }
    double used = 0.0;
    const double t = f.clock.step(dt, used);
    const double k = eng::Tween::ease_value(eng::Trans::Linear, eng::Ease::InOut, t);
    item->set_modulate(eng::lerp(f.from, f.to[f.leg], k));
    dt = std::max(0.0, dt - used);
    if (t < 1.0) return false;
    if (f.leg == 1) return true;
    f.leg = 1;
    f.began = false;
  }
}

}  // namespace board
