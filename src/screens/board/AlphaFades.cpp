#include "screens/board/AlphaFades.h"

#include "engine/CanvasItem.h"

namespace board {

void AlphaFades::start(eng::CanvasItem* node, double to, double secs, eng::Trans trans,
                       eng::Ease ease, bool free_at_end) {
  if (!node) return;
  Fade f;
  f.node = eng::NodeRef(node);
  f.clock.secs = secs;
  f.to = to;
  f.trans = trans;
  f.ease = ease;
  f.free_at_end = free_at_end;
  fades_.push_back(f);
}

void AlphaFades::advance(double dt) {
  if (fades_.empty()) return;
  std::erase_if(fades_, [dt](Fade& f) {
    auto* item = eng::node_cast<eng::CanvasItem>(f.node.get());
    if (!item) return true;
    if (!f.began) {  // from where the node stands when the fade first moves
      f.began = true;
      f.a0 = item->modulate().a;
    }
    double used = 0.0;
    const double k = eng::Tween::ease_value(f.trans, f.ease, f.clock.step(dt, used));
    eng::Color m = item->modulate();
    m.a = static_cast<float>(eng::lerp(f.a0, f.to, k));
    item->set_modulate(m);
    if (!f.clock.done) return false;
    if (f.free_at_end) item->queue_free();
    return true;
  });
}

}  // namespace board
