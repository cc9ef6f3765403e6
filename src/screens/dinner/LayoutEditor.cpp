#include "screens/dinner/LayoutEditor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/Clock.h"
#include "engine/Control.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/LayoutIds.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardSprite.h"
#include "screens/dinner/PegField.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {
/// The wall clock in seconds (the double tap is timed by it, not by the game speed).
double now_s() {
  return static_cast<double>(eng::clock().msec()) / 1000.0;
}
}  // namespace

LayoutEditor::LayoutEditor(FloorHost host, PlacementRules::Board board, PlacementRules::Measures m,
                           double top_b)
    : host_(std::move(host)),
      rules_(*host_.game, std::move(board), m),
      picker_(*host_.game),
      menu_(host_, rules_, picker_, [this] { return host_.busy() && !edit_.on(); }),
      shop_(host_, rules_, menu_),
      edit_(host_, shop_, top_b) {}

// ===== Gestures =================================================================================

bool LayoutEditor::input(const eng::InputEvent& ev, Vec2 pos) {
  Game& g = *host_.game;
  const bool busy = host_.busy();
  switch (ev.type) {
    case eng::InputType::PointerDown: {
      const int i = peg_at(pos);
      drag_id_ = i >= 0 ? g.layout[i].id : 0;
      if (i >= 0 && (edit_.on() || !busy)) _show_place_zones(i);
      drag_moved_ = false;
      if (i < 0) return edit_.on();
      drag_start_ = pos;
      drag_origin_ = rules_.entry_pos(g.layout[i]);
      return true;
    }
    case eng::InputType::PointerMove: {
      if (!ev.pressed || drag_id_ == 0) return true;
      if (busy && !edit_.on()) {
        drag_id_ = 0;
        _hide_place_zones();
        return true;
      }
      if (auto* z = dynamic_cast<eng::CanvasItem*>(place_overlay_.get())) z->queue_redraw();
      if (pos.distance_to(drag_start_) > DRAG_PX) drag_moved_ = true;
      if (drag_moved_)
        if (auto* n = host_.pegs->node(drag_id_)) n->set_position(pos);
      return true;
    }
    case eng::InputType::PointerUp: {
      if (drag_id_ != 0) {
        // The entry is looked up again: one erased during the drag takes nothing, one that
        // moved in the list is still the one dragged.
        const int i = LayoutIds::index_of(g.layout, drag_id_);
        _hide_place_zones();
        if (i < 0)
          host_.refresh_pegs();
        else if (drag_moved_)
          drop_piece(i);
        else
          tap_piece(i);
      }
      drag_id_ = 0;
      return true;
    }
    default:
      return true;
  }
}

int LayoutEditor::peg_at(Vec2 pos) const {
  const Game& g = *host_.game;
  const int n = static_cast<int>(g.layout.size());
  for (int i = 0; i < n; ++i) {
    auto* node = host_.pegs->node(g.layout[i].id);
    if (!node) continue;
    if (node->position().distance_to(pos) <= rules_.entry_r(g.layout[i]) + 14.0) return i;
  }
  return -1;
}

void LayoutEditor::_refuse_drop(eng::Node2D* node, const char* why) {
  node->set_position(drag_origin_);
  if (auto* area = host_.area())
    UILib::float_text(area, drag_origin_ - Vec2{90, 70}, why, Color::hex("f07850"));
}

void LayoutEditor::drop_piece(int i) {
  Game& g = *host_.game;
  if (i < 0 || i >= static_cast<int>(g.layout.size())) return;
  eng::Node2D* node = host_.pegs->node(g.layout[i].id);
  if (!node) {  // the piece went away during the drag (a boss ate it): just redraw the floor
    host_.refresh_pegs();
    return;
  }
  const Vec2 size = host_.board_size();
  const Vec2 pos = rules_.snap(node->position());
  if (rules_.valid(i, pos)) {
    node->set_position(pos);
    g.layout[i].x = pos.x / size.x;
    g.layout[i].y = pos.y / size.y;
    g.save_game();
    host_.refresh_dots();
    return;
  }
  if (!rules_.in_bounds(i, pos)) {
    _refuse_drop(node, "Too close to another table!");
    return;
  }
  const std::vector<int> victims = rules_.overlaps(i, pos);
  const LayoutEntry& me = g.layout[i];
  const bool joins = me.table == "solo" && victims.size() == 1 &&
                     !g.layout[victims[0]].table.empty() && g.layout[victims[0]].table != "solo";
  if (joins) {
    // A foodie served onto a table: its dish takes the first free seat, else the first seat.
    // The foodie's spot was paid for, so it stays where the foodie stood, as an empty pad.
    LayoutEntry& t = g.layout[victims[0]];
    const int seats = t.table == "longboi" ? 3 : 1;
    int seat = 1;
    for (int s = 1; s <= seats; ++s)
      if (TableMenu::seat_of(t, s)->empty()) {
        seat = s;
        break;
      }
    std::string* dst = TableMenu::seat_of(t, seat);
    if (!dst->empty()) _fly_to_collection(rules_.entry_pos(t), *dst);  // a full table: first seat
    *dst = g.layout[i].dish;
    g.layout[i].dish.clear();
    g.layout[i].table.clear();
  } else if (!_replace_victims(i, pos)) {
    _refuse_drop(node, "No room to move that table!");
    return;
  }
  g.save_game();
  host_.refresh_pegs();
  host_.refresh_dots();
}

bool LayoutEditor::_replace_victims(int i, Vec2 pos) {
  // A paid spot never vanishes: every piece it lands on moves to the free position nearest
  // the dragged piece's old place (a swap when it fits there), else goes back to the
  // Collection and leaves its spot as an empty pad at the nearest free position. When even a
  // pad finds no room the drop is refused and nothing changes.
  Game& g = *host_.game;
  const Vec2 size = host_.board_size();
  const std::vector<int> victims = rules_.overlaps(i, pos);
  const Vec2 home = rules_.entry_pos(g.layout[i]);
  const std::vector<LayoutEntry> before = g.layout;
  g.layout[i].x = pos.x / size.x;
  g.layout[i].y = pos.y / size.y;
  std::vector<int> cleared;
  for (int j : victims) {
    if (rules_.rehome(j, home)) continue;
    LayoutEntry pad = g.layout[j];
    pad.table.clear();
    pad.dish.clear();
    pad.dish2.clear();
    pad.dish3.clear();
    std::swap(pad, g.layout[j]);  // measure the spot as a pad
    const bool fits = rules_.rehome(j, home);
    LayoutEntry moved = g.layout[j];
    g.layout[j] = pad;  // the full entry again, for the send-back below
    if (!fits) {
      g.layout = before;
      return false;
    }
    g.layout[j].x = moved.x;
    g.layout[j].y = moved.y;
    cleared.push_back(j);
  }
  for (int j : cleared) {
    // Send the pieces home from where they stood, then leave the empty pad.
    const LayoutEntry& was = before[j];
    const double nx = g.layout[j].x, ny = g.layout[j].y;
    g.layout[j].x = was.x;
    g.layout[j].y = was.y;
    clear(j);
    g.layout[j].x = nx;
    g.layout[j].y = ny;
  }
  return true;
}

void LayoutEditor::tap_piece(int i) {
  Game& g = *host_.game;
  if (i < 0 || i >= static_cast<int>(g.layout.size())) return;
  const double now = now_s();
  const bool is_long = g.layout[i].table == "longboi";
  const bool may_turn = edit_.on() || !host_.busy();
  const int64_t id = g.layout[i].id;
  if (is_long && last_tap_id_ == id && now - last_tap_t_ < DOUBLE_TAP_S && may_turn) {
    ++pending_tap_;  // the first tap's menu never opens
    LayoutEntry& e = g.layout[i];
    e.rot = (e.rot + 1) % 3;
    g.save_game();
    host_.refresh_pegs();
    host_.refresh_dots();
    if (auto* area = host_.area())
      UILib::float_text(area, rules_.entry_pos(e) - Vec2{56, 72}, "Rotated!", UILib::CYAN);
  } else if (is_long && may_turn) {
    const uint64_t serial = ++pending_tap_;
    // The timer holds the entry's id: an entry erased meanwhile opens nothing, and one that
    // moved in the list opens its own menu.
    host_.screen->tree()->create_timer(DOUBLE_TAP_S,
                                       [this, scr = eng::NodeRef(host_.screen), id, serial] {
                                         if (!scr.get() || serial != pending_tap_) return;
                                         const int at = LayoutIds::index_of(host_.game->layout, id);
                                         if (at >= 0) menu_.open(at);
                                       });
  } else {
    menu_.open(i);
  }
  last_tap_id_ = id;
  last_tap_t_ = now;
}

// ===== Send back to the Collection ==============================================================

void LayoutEditor::_fly_to_collection(Vec2 from, const std::string& art_id) {
  eng::Node2D* wn = host_.layer();
  if (!wn) return;
  Game& g = *host_.game;
  auto art = g.art_tex(art_id);
  if (!art) {
    UILib::ripple(wn, from, Color::hex("c88ae0"), 0.3);
    return;
  }
  auto* spr = wn->add<BoardSprite>("FlyHome", art);
  spr->set_position(from);
  spr->set_z_index(60);
  const double k = 46.0 / std::max(1, art->width());
  spr->set_scale({k, k});
  // Target: the shell's Collection tab, else off the bottom of the board.
  Vec2 target = from + Vec2{80, host_.board_size().y};
  if (auto* tab = host_.collection_tab()) {
    const eng::Rect2 r = tab->get_global_rect();
    target = wn->global_transform().inverse().xform(r.center());
  }
  auto tw = host_.screen->tree()->create_tween(spr);
  tw->tween_property(spr, "rotation", 0.28, 0.07);
  tw->tween_property(spr, "rotation", -0.28, 0.09);
  tw->tween_property(spr, "rotation", 0.18, 0.08);
  tw->tween_property(spr, "position", target, 0.5).trans(eng::Trans::Quad).ease(eng::Ease::In);
  tw->parallel().tween_property(spr, "scale", Vec2{k / 4, k / 4}, 0.5);
  tw->parallel().tween_property(spr, "rotation", eng::TAU, 0.5);
  tw->tween_callback([ref = eng::NodeRef(spr)] {
    if (auto* n = ref.get()) n->queue_free();
  });
  g.sfx("pop", -8.0, 0.9);
}

void LayoutEditor::evict(int j) {
  auto& lay = host_.game->layout;
  if (j < 0 || j >= static_cast<int>(lay.size())) return;
  const LayoutEntry e = lay[j];
  const Vec2 at = rules_.entry_pos(e);
  auto& rng = eng::global_rng();
  for (const std::string* d : {&e.dish, &e.dish2, &e.dish3})
    if (!d->empty())
      _fly_to_collection(at + Vec2{rng.randf_range(-18, 18), rng.randf_range(-26, -6)}, *d);
  if (!e.table.empty() && e.table != "solo") _fly_to_collection(at, e.table);
  const int64_t gone = e.id;
  lay.erase(lay.begin() + j);
  host_.erased(gone);
}

void LayoutEditor::clear(int j) {
  auto& lay = host_.game->layout;
  if (j < 0 || j >= static_cast<int>(lay.size())) return;
  LayoutEntry& e = lay[j];
  const Vec2 at = rules_.entry_pos(e);
  auto& rng = eng::global_rng();
  for (std::string* d : {&e.dish, &e.dish2, &e.dish3})
    if (!d->empty()) {
      _fly_to_collection(at + Vec2{rng.randf_range(-18, 18), rng.randf_range(-26, -6)}, *d);
      d->clear();
    }
  if (!e.table.empty() && e.table != "solo") _fly_to_collection(at, e.table);
  e.table.clear();
  e.rot = 0;
  e.wear = 0;
  e.broken = false;
  e.dsel = -1;
}

// ===== No-go zones while dragging ===============================================================

void LayoutEditor::_show_place_zones(int i) {
  _hide_place_zones();
  eng::Node2D* wn = host_.layer();
  if (!wn) return;
  auto* ov = wn->add<BoardDraw>("PlaceZones");
  ov->set_z_index(50);
  const auto& layout = host_.game->layout;
  const int64_t dragged = i >= 0 && i < static_cast<int>(layout.size()) ? layout[i].id : 0;
  ov->painter = [this, dragged](BoardDraw& d) {
    const auto& lay = host_.game->layout;
    // The entry is looked up on every redraw: the list may change under a drag.
    const int i = LayoutIds::index_of(lay, dragged);
    if (i < 0) return;
    const PlacementRules::Measures& m = rules_.measures();
    const Vec2 size = host_.board_size();
    const double w = size.x, h = size.y, r = rules_.entry_r(lay[i]);
    const double side = m.wall_t + m.side_margin;
    const Color edge{0.55f, 0.55f, 0.62f, 0.28f};
    d.draw_rect({0, 0, w, rules_.top_keepout()}, edge);
    d.draw_rect({0, h - m.bottom_keepout - r, w, m.bottom_keepout + r}, edge);
    d.draw_rect({0, 0, side, h}, edge);
    d.draw_rect({w - side, 0, side, h}, edge);
    for (int j = 0; j < static_cast<int>(lay.size()); ++j) {
      if (j == i) continue;
      const Vec2 c = rules_.entry_pos(lay[j]);
      const double er = rules_.excl_radius(lay[i], lay[j]);
      d.draw_circle(c, er, {0.55f, 0.55f, 0.62f, 0.30f}, 40);
      d.draw_arc(c, er, 0, eng::TAU, 40, {0.4f, 0.4f, 0.5f, 0.6f}, 3);
    }
    if (auto* peg = host_.pegs->node(dragged)) {
      const Vec2 p = peg->position();
      const bool ok = rules_.valid(i, p);
      d.draw_circle(p, r + 12,
                    ok ? Color{0.49f, 0.79f, 0.42f, 0.28f} : Color{0.85f, 0.31f, 0.31f, 0.32f}, 40);
    }
  };
  place_overlay_ = eng::NodeRef(ov);
}

void LayoutEditor::_hide_place_zones() {
  if (auto* n = place_overlay_.get()) n->queue_free();
  place_overlay_ = eng::NodeRef();
}
