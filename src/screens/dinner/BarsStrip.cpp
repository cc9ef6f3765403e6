#include "screens/dinner/BarsStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/RigidBody.h"
#include "screens/GuestRecord.h"
#include "screens/board/BoardDraw.h"
#include "screens/dinner/BodyMarks.h"

using eng::Color;
using eng::Vec2;

namespace {
const Color BAR_TEAL = Color::hex("7af0d0");
const Color BAR_GOLD = Color::hex("ffd24a");
}  // namespace

BarsStrip::BarsStrip(Records* records, double wall_t, double top_b, double lane_w)
    : records_(records), wall_t_(wall_t), top_b_(top_b), lane_w_(lane_w) {}

void BarsStrip::tick(const std::vector<eng::RigidBody*>& bodies, const BodyMarks& marks, Vec2 board,
                     bool hud_shown) {
  Records& records = *records_;
  const double w = board.x, h = board.y;
  ++frame_;
  size_t n_seen = 0;
  strips_.begin();
  for (eng::RigidBody* b : bodies) {
    const GuestRecord* rec = records.find(b->id());
    if (!rec) continue;
    Strip& st = strips_.at(b->id());
    st.frame = frame_;
    ++n_seen;
    const double rot = b->rotation();
    // The physics steps of this frame have turned the ball since its HUD was last set upright.
    if (hud_shown)
      if (auto* hud = eng::node_cast<eng::Node2D>(b->find_child("HUD"))) hud->set_rotation(-rot);
    eng::Node* strip_node = st.node.get();
    auto* strip = static_cast<BoardDraw*>(strip_node);  // the handle only ever holds a strip
    if (!strip) {
      const uint64_t id = b->id();
      strip = b->add<BoardDraw>("BarsVis", [all = records_, id](BoardDraw& n) {
        const GuestRecord* found = all->find(id);
        if (!found) return;
        const GuestRecord& r = *found;
        n.draw_rect({-1.5, -1.5, 9.5 * 4 + 8 + 3, 7}, {0, 0, 0, 0.55f});
        const Color full = r.super ? BAR_GOLD : BAR_TEAL;
        for (int k = 0; k < 5; ++k) {
          const double x = 9.5 * k;
          if (r.super || k < r.bars) {
            n.draw_rect({x + 0.5, 0.5, 7, 3}, full);
          } else if (k == r.bars) {
            const double part = static_cast<double>(r.bar_pts) / std::max(1, r.bars_cap);
            if (part > 0) n.draw_rect({x + 0.5, 0.5, 7 * part, 3}, BAR_GOLD);
          }
        }
      });
      strip->set_z_index(30);
      st.node = eng::NodeRef(strip);
      st.sig = -1;
      st.placed = false;
    }
    if (const BodyMarks::Marks* m = marks.find(b); m && (m->left || m->fading)) {
      if (strip->visible()) strip->hide();
      continue;
    }
    if (!strip->visible()) strip->show();
    // Upright and unturned over the rolling ball (a direct child of the unscaled board layer);
    // a ball that has not moved or turned since the last frame keeps its strip where it is.
    const Vec2 at = b->position();
    if (!st.placed || at.x != st.x || at.y != st.y || rot != st.rot) {
      st.placed = true;
      st.x = at.x;
      st.y = at.y;
      st.rot = rot;
      Vec2 p = at + Vec2{-22, -26};
      p.x = std::clamp(p.x, wall_t_ + 8, std::max(wall_t_ + 8, w - wall_t_ - lane_w_ - 56));
      p.y = std::clamp(p.y, top_b_ + 6, std::max(top_b_ + 6, h - 70));
      strip->set_rotation(-rot);
      // The offset turned back by the ball's angle, as Vec2::rotated would, with both sides of
      // the angle from one call.
      double sn = 0.0, cs = 1.0;
      ::sincos(-rot, &sn, &cs);
      const Vec2 d = p - at;
      strip->set_position({d.x * cs - d.y * sn, d.x * sn + d.y * cs});
    }
    // Redrawn only when the meter changed; moving it needs no new drawing.
    const int64_t sig = (static_cast<int64_t>(rec->bars) << 40) | (int64_t{rec->super} << 39) |
                        static_cast<int64_t>(std::max(0, rec->bar_pts));
    if (st.sig != sig) {
      st.sig = sig;
      strip->queue_redraw();
    }
  }
  strips_.end();
  // Guests that left, or lost their record: their entries go.
  if (strips_.size() == n_seen) return;
  strips_.erase_if([this](const Strip& st) { return st.frame != frame_; });
}
