/*
 * Cuts a width into equal holes and builds a trigger for each, with a post on the left edge of
 * each hole but the first. The row keeps references to these nodes so that a rebuild can free the
 * old ones.
 */
#include "screens/board/ExitHoleRow.h"

#include <algorithm>

#include "engine/Area.h"
#include "engine/StaticBody.h"

namespace board {

std::vector<ExitHoleRow::Hole> ExitHoleRow::even(double x0, double width, int n) {
  std::vector<Hole> out;
  n = std::max(1, n);
  for (int i = 0; i < n; ++i) {
    // Width 300 from 0 in 3 holes puts hole 1 at 100 to 200, centre 150. Neighbours work out their
    // shared edge by the same formula, so no gap opens between them.
    const double a = x0 + width * i / n, b = x0 + width * (i + 1) / n;
    out.push_back({a, b, (a + b) / 2.0});
  }
  return out;
}

void ExitHoleRow::clear() {
  for (const auto& ref : nodes_)
    if (auto* n = ref.get()) n->queue_free();
  nodes_.clear();
  holes_.clear();
}

void ExitHoleRow::build(eng::Node2D* parent, const Setup& setup, OnEnter on_enter,
                        eng::Node* owner) {
  // Comes before the parent check, so a null parent still removes the old row.
  clear();
  if (!parent) return;
  holes_ = setup.holes;
  for (size_t i = 0; i < setup.holes.size(); ++i) {
    const Hole& h = setup.holes[i];
    // A box, not a line, so fast bodies are knocked about instead of passing through.
    if (i > 0) {
      auto* post = parent->add<eng::StaticBody>("Divider");
      post->set_position({h.x0, setup.post_y});
      post->add_shape(eng::Shape2D::rectangle(setup.post_size));
      nodes_.push_back(eng::NodeRef(post));
    }
    auto* area = parent->add<eng::Area>("Exit");
    area->set_position({h.cx, setup.trigger_y});
    area->add_shape(eng::Shape2D::rectangle({setup.trigger_w(h.x1 - h.x0), setup.trigger_h}));
    const int index = static_cast<int>(i);
    area->body_entered.connect(
        [on_enter, index](eng::PhysicsBody* body) {
          if (on_enter) on_enter(body, index);
        },
        owner);
    nodes_.push_back(eng::NodeRef(area));
  }
}

}  // namespace board
