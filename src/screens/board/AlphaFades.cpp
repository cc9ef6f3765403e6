#include "screens/board/AlphaFades.h"

#include <cstddef>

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
  for (size_t i = 0; i < fades_.size(); ++i) {
    Fade& f = fades_[i];
    auto* item = eng::node_cast<eng::CanvasItem>(f.node.get());
    if (!item) continue;
    if (!f.began) {  // from where the node stands when the fade first moves
      f.began = true;
      if (when_drawn_) {
        // The earlier fades of the node, already moved this frame, land it first.
        for (size_t j = 0; j < i; ++j)
          if (fades_[j].node == f.node) _put(fades_[j], item);
      }
      f.a0 = item->modulate().a;
    }
    double used = 0.0;
    f.t = f.clock.step(dt, used);
    f.moved = true;
    if (!when_drawn_ || f.clock.done) _put(f, item);
    if (f.clock.done && when_drawn_) {
      // Its last word stands over the earlier fades of the node this frame.
      for (size_t j = 0; j < i; ++j)
        if (fades_[j].node == f.node) fades_[j].moved = false;
    }
    if (f.clock.done && f.free_at_end) item->queue_free();
  }
  std::erase_if(fades_, [](const Fade& f) { return f.clock.done || !f.node.get(); });
}

void AlphaFades::show() {
  for (Fade& f : fades_)
    if (f.moved) _put(f, eng::node_cast<eng::CanvasItem>(f.node.get()));
}

void AlphaFades::_put(Fade& f, eng::CanvasItem* item) {
  if (!f.moved || !item) return;
  f.moved = false;
  const double k = eng::Tween::ease_value(f.trans, f.ease, f.t);
  eng::Color m = item->modulate();
  m.a = static_cast<float>(eng::lerp(f.a0, f.to, k));
  item->set_modulate(m);
}

}  // namespace board
