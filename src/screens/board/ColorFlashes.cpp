/*
 * Keeps a list of two-leg colour fades and steps them together, each flash carrying its own leg
 * chain.
 */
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

// With legs of 0.1 s and 0.3 s, a first step of 0.15 s sets the peak, then begins the second leg
// from it and runs that for 0.05 s, a sixth of the way back.
bool ColorFlashes::_run(Flash& f, double dt) {
  auto* item = eng::node_cast<eng::CanvasItem>(f.node.get());
  if (!item) return true;
  return f.legs.run(
      dt, 2, [&f](int leg) { return f.secs[leg]; },
      [&f, item](int) { f.from = item->modulate(); },  // from where the node stands then
      [&f, item](int leg, double t) {
        const double k = eng::Tween::ease_value(eng::Trans::Linear, eng::Ease::InOut, t);
        item->set_modulate(eng::lerp(f.from, f.to[leg], k));
      });
}

}  // namespace board
