#include "screens/dinner/BarsStrip.h"

#include <algorithm>

#include "engine/RigidBody.h"
#include "screens/GuestRecord.h"
#include "screens/board/BoardDraw.h"

using eng::Color;
using eng::Vec2;

namespace {
const Color BAR_TEAL = Color::hex("7af0d0");
const Color BAR_GOLD = Color::hex("ffd24a");
}  // namespace

BarsStrip::BarsStrip(Records* records, double wall_t, double top_b, double lane_w)
    : records_(records), wall_t_(wall_t), top_b_(top_b), lane_w_(lane_w) {}

BoardDraw* BarsStrip::_add(eng::RigidBody* b, Strip& st) {
  // The holder sits on the ball's centre and keeps out of its turn (the ball's scale still
  // applies), so the strip inside it stays upright however the ball rolls.
  auto* holder = b->add<eng::Node2D>("BarsVis");
  holder->set_ignore_parent_rotation(true);
  const uint64_t id = b->id();
  auto* strip = holder->add<BoardDraw>("Bars", [all = records_, id](BoardDraw& n) {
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
  strip->set_z_index(Z);
  st.node = eng::NodeRef(strip);
  st.sig = -1;
  st.placed = false;
  st.shown = true;
  return strip;
}

Vec2 BarsStrip::_offset(Vec2 at, Vec2 board) const {
  // The strip's corner is kept inside the board; each side the edges leave alone keeps the
  // plain offset exactly, so a ball rolling in the open moves nothing.
  const double lo_x = wall_t_ + 8, hi_x = std::max(lo_x, board.x - wall_t_ - lane_w_ - 56);
  const double lo_y = top_b_ + 6, hi_y = std::max(lo_y, board.y - 70);
  Vec2 d{OFF_X, OFF_Y};
  if (const double x = at.x + OFF_X; x < lo_x)
    d.x = lo_x - at.x;
  else if (hi_x < x)
    d.x = hi_x - at.x;
  if (const double y = at.y + OFF_Y; y < lo_y)
    d.y = lo_y - at.y;
  else if (hi_y < y)
    d.y = hi_y - at.y;
  return d;
}

void BarsStrip::tick(const FrameBodies& bodies, Vec2 board, bool hud_shown) {
  ++frame_;
  size_t n_seen = 0;
  strips_.begin();
  for (const FrameBodies::Body& fb : bodies) {
    const GuestRecord* rec = fb.rec;
    if (!rec) continue;
    eng::RigidBody* b = fb.body;
    Strip& st = strips_.at(b->id());
    st.frame = frame_;
    ++n_seen;
    // The physics steps of this frame have turned the ball since its HUD was last set upright.
    if (hud_shown)
      if (auto* hud = eng::node_cast<eng::Node2D>(b->find_child("HUD")))
        hud->set_rotation(-b->rotation());
    // What the strip should show; a strip that shows it already is not even looked at.
    const bool gone = fb.marks->left || fb.marks->fading;
    Vec2 off;
    int64_t sig = 0;
    bool change = st.node.id() == 0 || st.shown == gone;
    if (!gone) {
      // A ball rolling in the open keeps its strip where it is; an edge moves it in its holder.
      off = _offset(b->position(), board);
      sig = (static_cast<int64_t>(rec->bars) << 40) | (int64_t{rec->super} << 39) |
            static_cast<int64_t>(std::max(0, rec->bar_pts));
      change = change || !st.placed || off != st.off || sig != st.sig;
    }
    if (!change) continue;
    auto* strip = static_cast<BoardDraw*>(st.node.get());  // the handle only ever holds a strip
    if (!strip) strip = _add(b, st);
    if (gone) {
      if (st.shown) strip->hide();
      st.shown = false;
      continue;
    }
    if (!st.shown) strip->show();
    st.shown = true;
    if (!st.placed || off != st.off) {
      st.placed = true;
      st.off = off;
      strip->set_position(off);
    }
    // Redrawn only when the meter changed; moving it needs no new drawing.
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
