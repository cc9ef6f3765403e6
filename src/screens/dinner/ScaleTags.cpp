#include "screens/dinner/ScaleTags.h"

#include <algorithm>
#include <cmath>

#include "engine/CanvasItem.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "screens/board/BoardRandom.h"
#include "screens/dinner/LoopedSway.h"

using board::rnd;
using eng::Vec2;

namespace {
/// True when `n` is `layer` or lies anywhere under it.
bool under(const eng::Node* n, const eng::Node* layer) {
  for (; n; n = n->parent())
    if (n == layer) return true;
  return false;
}
}  // namespace

Vec2 ScaleTags::base(eng::Node2D* n) {
  Tag& tag = tags_[n->id()];
  if (!tag.has_base) {
    tag.base = n->scale();
    tag.has_base = true;
  }
  return tag.base;
}

void ScaleTags::rest(eng::Node2D* n, Vec2 scale) {
  n->set_scale(scale);
  Tag& tag = tags_[n->id()];
  tag.base = scale;
  tag.has_base = true;
}

void ScaleTags::pop(eng::Node2D* n, Vec2 up, double t_up, double t_down) {
  eng::SceneTree* tree = n && n->tree() ? n->tree() : eng::SceneTree::current();
  if (!n || !tree) return;
  up.x = std::min(up.x, POP_MAX);
  up.y = std::min(up.y, POP_MAX);
  const Vec2 rest_scale = base(n);
  const uint64_t id = n->id();
  // A new pop replaces the running one, which stops where it stands.
  std::erase_if(pops_, [id](const Pop& p) { return p.id == id; });
  tags_[id].popping = true;
  sway_.hold(id, true);
  n->set_scale(rest_scale);
  pops_.push_back({.id = id,
                   .node = eng::NodeRef(n),
                   .peak = rest_scale * up,
                   .rest = rest_scale,
                   .t_up = t_up,
                   .t_down = t_down});
}

void ScaleTags::advance(double dt) {
  if (pops_.empty()) return;
  std::erase_if(pops_, [this, dt](Pop& p) { return _run(p, dt); });
}

bool ScaleTags::_run(Pop& p, double dt) {
  auto* n = static_cast<eng::Node2D*>(p.node.get());  // only Node2Ds pop
  if (!n) {
    if (auto it = tags_.find(p.id); it != tags_.end()) it->second.popping = false;
    return true;
  }
  const bool over = p.legs.run(
      dt, 2, [&p](int leg) { return leg == 0 ? p.t_up : p.t_down; },
      [&p, n](int) { p.from = n->scale(); },
      [&p, n](int leg, double t) {
        const double k = leg == 0 ? eng::Tween::ease_value(eng::Trans::Sine, eng::Ease::Out, t)
                                  : eng::Tween::ease_value(eng::Trans::Back, eng::Ease::Out, t);
        n->set_scale(p.from.lerp(leg == 0 ? p.peak : p.rest, k));
      });
  if (!over) return false;
  // Over: the sprite rests at its resting scale (as recorded now) and its wobble goes on.
  Tag& tag = tags_[p.id];
  n->set_scale(tag.base);
  tag.popping = false;
  sway_.hold(p.id, false);
  return true;
}

void ScaleTags::wobble(eng::Node2D* spr, double secs) {
  if (!spr || !spr->is_inside_tree()) return;
  const Vec2 rest_scale = base(spr);
  sway_.stop(spr->id());
  const double d = secs * rnd(0.82, 1.20);
  const double amp = 0.11;
  spr->set_rotation(rnd(-amp, amp));
  // Leans one way squashed, then the other way stretched, for as long as the dish stands.
  sway_.start(spr, {{.secs = d, .rotation = amp, .scale = rest_scale * Vec2{1.07, 0.94}},
                    {.secs = d, .rotation = -amp, .scale = rest_scale * Vec2{0.94, 1.07}}});
}

void ScaleTags::watchdog(eng::Node2D* layer, double d) {
  if (!layer) return;
  watch_t_ -= d;
  if (watch_t_ > 0) return;
  watch_t_ = WATCH_EVERY;
  _settle(layer);
}

void ScaleTags::_settle(eng::Node2D* layer) {
  // Only tagged nodes can drift from a recorded rest: the pass walks the tags, not the board.
  for (auto it = tags_.begin(); it != tags_.end();) {
    auto* n2 = dynamic_cast<eng::Node2D*>(eng::detail::lookup_node(it->first));
    if (!n2) {
      it = tags_.erase(it);  // the node is gone
      continue;
    }
    Tag& t = it->second;
    ++it;
    if (!t.has_base || !under(n2, layer)) continue;
    if (t.popping) continue;
    if (sway_.running(n2->id())) continue;
    if (t.base.length() < 0.0001) continue;
    if ((n2->scale() - t.base).length() > 0.18 * t.base.length()) {
      n2->set_scale(t.base);
      if (std::abs(n2->rotation()) < 0.5) n2->set_rotation(0);
      sway_.hold(n2->id(), false);
    }
  }
}
