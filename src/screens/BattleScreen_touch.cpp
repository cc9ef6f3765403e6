// Board touch on the Dinner: a tap on the empty board seats a guest, a tap on a piece opens its
// table menu (choose a table, choose the dish of a seat, repair a broken table), a drag moves a
// piece (replacing what it lands on, or serving a foodie's dish onto a table), and a quick
// second tap turns the long table. Also the full-window item picker and the edit mode.
//
// The long table's double tap: its first tap waits DOUBLE_TAP_S before opening the dish picker
// (which covers the whole window), so a second tap within that time reaches the board and turns
// the table instead. Every other piece opens its menu at once.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/Clock.h"
#include "engine/ColorRect.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/StaticBody.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/LayoutIds.h"
#include "screens/BattleScreen.h"
#include "screens/Screen.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {
/// Seconds within which a second tap on the long table turns it.
constexpr double DOUBLE_TAP_S = 0.45;
/// Travel in px after which a press on a piece becomes a drag.
constexpr double DRAG_PX = 12.0;
/// Room a picker tile keeps above and below its column: the chunky border and a little air.
constexpr double TILE_PAD = 10.0;

double now_s() {
  return static_cast<double>(eng::clock().msec()) / 1000.0;
}

std::string* seat_of(LayoutEntry& e, int seat) {
  return seat == 1 ? &e.dish : seat == 2 ? &e.dish2 : &e.dish3;
}
}  // namespace

// ===== Gestures =================================================================================

void BattleScreen::_area_input(const eng::InputEvent& ev) {
  if (!built || !world) return;
  Game& g = _g();
  const Vec2 pos = ev.position - world->position();  // board coordinates (the board may shake)
  const bool busy = _balls_active();
  switch (ev.type) {
    case eng::InputType::PointerDown: {
      const int i = _peg_at(pos);
      drag_id = i >= 0 ? g.layout[i].id : 0;
      if (i >= 0 && (edit_mode || !busy)) _show_place_zones(i);
      drag_moved = false;
      if (i >= 0) {
        drag_start = pos;
        drag_origin = _entry_pos(g.layout[i]);
      } else if (!edit_mode && pos.y > TOPB + 10 && pos.y < bh() - BOTTOM_KEEPOUT) {
        _drop_customer();
      }
      break;
    }
    case eng::InputType::PointerMove: {
      if (!ev.pressed || drag_id == 0) break;
      if (busy && !edit_mode) {
        drag_id = 0;
        _hide_place_zones();
        break;
      }
      if (auto* z = dynamic_cast<eng::CanvasItem*>(place_overlay.get())) z->queue_redraw();
      if (pos.distance_to(drag_start) > DRAG_PX) drag_moved = true;
      if (drag_moved)
        if (auto* n = pegs.node(drag_id)) n->set_position(pos);
      break;
    }
    case eng::InputType::PointerUp: {
      if (drag_id != 0) {
        // The entry is looked up again: one erased during the drag takes nothing, one that
        // moved in the list is still the one dragged.
        const int i = LayoutIds::index_of(g.layout, drag_id);
        _hide_place_zones();
        if (i < 0)
          _refresh_pegs();
        else if (drag_moved)
          _drop_piece(i);
        else
          _tap_piece(i);
      }
      drag_id = 0;
      break;
    }
    default:
      break;
  }
}

int BattleScreen::_peg_at(Vec2 pos) const {
  const Game& g = _g();
  const int n = static_cast<int>(g.layout.size());
  for (int i = 0; i < n; ++i) {
    auto* node = pegs.node(g.layout[i].id);
    if (!node) continue;
    if (node->position().distance_to(pos) <= _entry_r(g.layout[i]) + 14.0) return i;
  }
  return -1;
}

void BattleScreen::_drop_piece(int i) {
  Game& g = _g();
  if (i < 0 || i >= static_cast<int>(g.layout.size())) return;
  eng::Node2D* node = pegs.node(g.layout[i].id);
  if (!node) {  // the piece went away during the drag (a boss ate it): just redraw the floor
    _refresh_pegs();
    return;
  }
  const double w = bw(), h = bh();
  const Vec2 pos = _snap_to_dot(node->position());
  if (_valid_pos(i, pos)) {
    node->set_position(pos);
    g.layout[i].x = pos.x / w;
    g.layout[i].y = pos.y / h;
    g.save_game();
    _refresh_dots();
    return;
  }
  if (!_pos_in_bounds(i, pos)) {
    node->set_position(drag_origin);
    if (auto* area = play_area.get())
      UILib::float_text(area, drag_origin - Vec2{90, 70}, "Too close to another table!",
                        Color::hex("f07850"));
    return;
  }
  std::vector<int> victims = _overlap_entries(i, pos);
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
      if (seat_of(t, s)->empty()) {
        seat = s;
        break;
      }
    std::string* dst = seat_of(t, seat);
    if (!dst->empty()) _fly_to_collection(_entry_pos(t), *dst);  // a full table: first seat
    *dst = g.layout[i].dish;
    g.layout[i].dish.clear();
    g.layout[i].table.clear();
  } else {
    // A paid spot never vanishes: every piece it lands on moves to the free position nearest
    // the dragged piece's old place (a swap when it fits there), else goes back to the
    // Collection and leaves its spot as an empty pad at the nearest free position. When even a
    // pad finds no room the drop is refused and nothing changes.
    const Vec2 home = _entry_pos(g.layout[i]);
    const std::vector<LayoutEntry> before = g.layout;
    g.layout[i].x = pos.x / w;
    g.layout[i].y = pos.y / h;
    std::vector<int> cleared;
    bool ok = true;
    for (int j : victims) {
      if (_rehome_entry(j, home)) continue;
      LayoutEntry pad = g.layout[j];
      pad.table.clear();
      pad.dish.clear();
      pad.dish2.clear();
      pad.dish3.clear();
      std::swap(pad, g.layout[j]);  // measure the spot as a pad
      const bool fits = _rehome_entry(j, home);
      LayoutEntry moved = g.layout[j];
      g.layout[j] = pad;  // the full entry again, for the send-back below
      if (!fits) {
        ok = false;
        break;
      }
      g.layout[j].x = moved.x;
      g.layout[j].y = moved.y;
      cleared.push_back(j);
    }
    if (!ok) {
      g.layout = before;
      node->set_position(drag_origin);
      if (auto* area = play_area.get())
        UILib::float_text(area, drag_origin - Vec2{90, 70}, "No room to move that table!",
                          Color::hex("f07850"));
      return;
    }
    for (int j : cleared) {
      // Send the pieces home from where they stood, then leave the empty pad.
      const LayoutEntry& was = before[j];
      const double nx = g.layout[j].x, ny = g.layout[j].y;
      g.layout[j].x = was.x;
      g.layout[j].y = was.y;
      _clear_entry(j);
      g.layout[j].x = nx;
      g.layout[j].y = ny;
    }
  }
  g.save_game();
  _refresh_pegs();
  _refresh_dots();
}

void BattleScreen::_tap_piece(int i) {
  Game& g = _g();
  if (i < 0 || i >= static_cast<int>(g.layout.size())) return;
  const double now = now_s();
  const bool is_long = g.layout[i].table == "longboi";
  const bool may_turn = edit_mode || !_balls_active();
  const int64_t id = g.layout[i].id;
  if (is_long && _last_tap_id == id && now - _last_tap_t < DOUBLE_TAP_S && may_turn) {
    ++_pending_tap;  // the first tap's menu never opens
    LayoutEntry& e = g.layout[i];
    e.rot = (e.rot + 1) % 3;
    g.save_game();
    _refresh_pegs();
    _refresh_dots();
    if (auto* area = play_area.get())
      UILib::float_text(area, _entry_pos(e) - Vec2{56, 72}, "Rotated!", UILib::CYAN);
  } else if (is_long && may_turn) {
    const uint64_t serial = ++_pending_tap;
    // The timer holds the entry's id: an entry erased meanwhile opens nothing, and one that
    // moved in the list opens its own menu.
    tree()->create_timer(DOUBLE_TAP_S, [self = eng::Ref<BattleScreen>(this), id, serial] {
      BattleScreen* s = self.get();
      if (!s || serial != s->_pending_tap) return;
      const int at = LayoutIds::index_of(s->_g().layout, id);
      if (at >= 0) s->_open_table_menu(at);
    });
  } else {
    _open_table_menu(i);
  }
  _last_tap_id = id;
  _last_tap_t = now;
}

// ===== Table menu ===============================================================================

void BattleScreen::_open_table_menu(int i) {
  Game& g = _g();
  if (!built || i < 0 || i >= static_cast<int>(g.layout.size())) return;
  // 1. The service lock.
  if (_balls_active() && !edit_mode) {
    UILib::float_text(this, {size().x / 2 - 60, size().y - 300}, "WAIT", Color::hex("f07850"), 38);
    return;
  }
  LayoutEntry& e = g.layout[i];
  const Vec2 at = _entry_pos(e);
  eng::Control* area = play_area.get();
  // 2. Repair: the entry's own wear-out, or a kind that the singleton counts as broken (both
  //    come back to service with one repair).
  if (e.broken || (!e.table.empty() && g.table_broken(e.table))) {
    const Bundle fix = Bundle::of_coins(TABLE_FIX_COST);
    if (!g.can_pay(fix)) {
      if (area) UILib::float_text(area, at - Vec2{30, 60}, "$\u2715", Color::hex("f07850"), 38);
      return;
    }
    // The repair is written first; the payment then saves once and emits state_changed.
    e.broken = false;
    e.wear = 0;
    g.table_repair(e.table);
    if (!g.pay(fix)) return;
    _refresh_pegs();
    char buf[32];
    std::snprintf(buf, sizeof buf, "FIXED! -%dg", TABLE_FIX_COST);
    if (area) UILib::float_text(area, at - Vec2{50, 70}, buf, Color::hex("7ec96b"), 26);
    g.sfx("levelup", -8.0, 1.3);
    return;
  }
  // The pickers hold the entry's id and look it up when the choice comes: an entry erased
  // while a picker is open takes nothing, one that moved in the list takes its own choice.
  auto self = eng::Ref<BattleScreen>(this);
  LayoutIds::assign(g.layout);
  const int64_t entry = e.id;
  // 3. An empty spot takes a table first.
  if (e.table.empty()) {
    _quick_pick("Choose a Table", _unplaced_tables("", i), [self, entry](const std::string& id) {
      BattleScreen* s = self.get();
      if (!s || id.empty()) return;
      Game& gg = s->_g();
      const int at = LayoutIds::index_of(gg.layout, entry);
      if (at < 0) return;
      gg.layout[at].table = id;
      gg.save_game();
      s->_refresh_pegs();
      s->_refresh_dots();
      if (id == "longboi")
        if (auto* a = s->play_area.get())
          UILib::float_text(a, s->_entry_pos(gg.layout[at]) - Vec2{110, 80},
                            "Double-tap the long table to ROTATE it!", UILib::CYAN);
      s->_open_table_menu(at);
    });
    return;
  }
  // 4. The seat: the long table's first empty seat, else the next one round.
  int seat = 1;
  const bool is_long = e.table == "longboi";
  if (is_long) {
    seat = 0;
    for (int s = 1; s <= 3; ++s)
      if (seat_of(e, s)->empty()) {
        seat = s;
        break;
      }
    if (seat == 0) {
      e.dsel = ((e.dsel < 0 ? -1 : e.dsel) + 1) % 3;
      seat = e.dsel + 1;
    }
  }
  // 5. The dishes that may go there (not the ones on the entry's other seats).
  std::vector<std::string> options = _unplaced_dishes(*seat_of(e, seat), i);
  for (int s = 1; s <= 3; ++s) {
    if (s == seat || !is_long) continue;
    const std::string& other = *seat_of(e, s);
    if (!other.empty())
      options.erase(std::remove(options.begin(), options.end(), other), options.end());
  }
  // 6. Title.
  std::string title = "Choose a Dish";
  if (is_long) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Long Table \u00b7 seat %d / 3", seat);
    title = buf;
  }
  // 7. The pick.
  _quick_pick(title, options, [self, entry, seat](const std::string& id) {
    BattleScreen* s = self.get();
    if (!s) return;
    Game& gg = s->_g();
    LayoutEntry* target = LayoutIds::find(gg.layout, entry);
    if (!target) return;
    *seat_of(*target, seat) = id;
    if (!id.empty()) gg.ach_bump("placed");
    gg.save_game();
    s->_refresh_pegs();
    if (!id.empty())
      if (ShellApi* shell = ShellApi::find()) shell->tutorial_notify("table_dish");
  });
}

// ===== The item picker ==========================================================================

void BattleScreen::_quick_pick(const std::string& title, const std::vector<std::string>& options,
                               std::function<void(const std::string&)> on_pick) {
  if (!tree()) return;
  auto* layer = tree()->root()->add<eng::CanvasLayer>(88, "ItemPicker");
  auto* bg = layer->add<eng::ColorRect>("PickerBg", Color{0.055f, 0.045f, 0.10f, 0.985f});
  bg->set_size(tree()->canvas_size());
  bg->set_mouse_filter(eng::MouseFilter::Stop);
  // The layer goes with its colour (the back button frees the layer; either way both go).
  bg->tree_exiting.connect(
      [lref = eng::NodeRef(layer)] {
        if (auto* l = lref.get()) l->queue_free();
      },
      layer);
  auto close = [lref = eng::NodeRef(layer)] {
    if (auto* l = lref.get()) l->queue_free();
  };
  auto pick = std::make_shared<std::function<void(const std::string&)>>(std::move(on_pick));

  auto* col = bg->add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(8);
  eng::Label* t = UILib::outline_label(title, 32, UILib::GOLD).release();
  col->add_child(std::unique_ptr<eng::Node>(t));

  eng::Button* none = UILib::big_button("\u2014 None \u2014", Color::hex("3d2a7a"), 22).release();
  none->pressed.connect(
      [pick, close] {
        close();
        (*pick)("");
      },
      layer);
  col->add_child(std::unique_ptr<eng::Node>(none));

  auto* grid = UILib::scroll_grid(col, 3);
  for (const std::string& id : options) {
    eng::Button* tile = _pick_tile(id, [pick, close, id] {
      close();
      (*pick)(id);
    });
    grid->add_child(std::unique_ptr<eng::Node>(tile));
  }

  eng::Button* cancel = UILib::big_button("Cancel", Color::hex("3d2a7a"), 22).release();
  cancel->pressed.connect([close] { close(); }, layer);
  col->add_child(std::unique_ptr<eng::Node>(cancel));
}

eng::Button* BattleScreen::_pick_tile(const std::string& id, std::function<void()> cb) {
  Game& g = _g();
  const auto& info = g.item_info(id);
  const auto& rar = Game::RARITIES[info.rarity];
  const Color rc = rar.found() ? rar.color : Color::hex("9a8fd0");
  auto* tile = new eng::Button("Tile");
  for (const char* st : {"normal", "hover", "pressed", "focus"})
    tile->add_theme_stylebox_override(st, UILib::chunky_style(rc, 14, 4));
  tile->set_meta("flat", true);
  tile->set_custom_minimum_size({0, 150});
  tile->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  tile->pressed.connect([cb = std::move(cb)] { cb(); }, tile);

  auto* colm = tile->add<eng::VBoxContainer>("Inner");
  colm->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  colm->set_mouse_filter(eng::MouseFilter::Ignore);
  colm->set_alignment(eng::BoxAlignment::Center);
  auto* art = colm->add<eng::TextureRect>("Art");
  art->set_texture(g.art_tex(id));
  art->set_expand_mode(eng::ExpandMode::IgnoreSize);
  art->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  art->set_custom_minimum_size({0, 74});
  art->set_mouse_filter(eng::MouseFilter::Ignore);
  auto add_line = [&](const std::string& text, int size, Color c) {
    eng::Label* l = UILib::outline_label(text, size, c).release();
    l->set_mouse_filter(eng::MouseFilter::Ignore);
    colm->add_child(std::unique_ptr<eng::Node>(l));
  };
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s \u00b7 \u2605%d", rar.label.c_str(), g.stars_for(id));
  add_line(buf, 16, eng::colors::WHITE);
  if (g.is_dish(id)) {
    const double rest = g.dish_standby(id);
    if (rest > 0)
      add_line("\u23f1 resting " + Game::fmt_cooldown(rest), 13, Color::hex("f07850"));
    else
      add_line("\u23f1 cooldown " + Game::fmt_cooldown(g.dish_rest_total(id)), 13,
               Color::hex("bdb6a0"));
    const std::string cls = g.class_of(id);
    std::string line = Game::CLASSES[cls].name;
    for (const auto& ct : Game::CUSTOMER_TYPES)
      if (ct.rec.cls == cls) {
        line += "  \u25b8 " + ct.rec.name;
        break;
      }
    add_line(line, 12, Color::hex("dcd7ef"));
  }
  // The tile grows to hold its column (art and every text line, with the border's room), never
  // below its 150 px, so no line hides under the next row.
  const double inner = colm->get_combined_minimum_size().y;
  tile->set_custom_minimum_size({0, std::max(150.0, inner + 2.0 * TILE_PAD)});
  return tile;
}

// ===== Edit mode ================================================================================

void BattleScreen::_toggle_edit() {
  edit_mode = !edit_mode;
  if (auto* key = dynamic_cast<eng::Button*>(edit_btn.get())) {
    key->set_text(edit_mode ? "\u2714 DONE" : "\u270e EDIT");
    const Color c = Color::hex(edit_mode ? "ffd24a" : "d8c9ff");
    for (const char* n : {"font_color", "font_hover_color", "font_pressed_color"})
      key->add_theme_color_override(n, c);
  }
  if (auto* old = edit_layer.get()) old->queue_free();
  edit_layer = eng::NodeRef();
  if (!edit_mode) return;
  Game& g = _g();
  const Vec2 s = size();
  auto* ov = add<eng::Control>("EditLayer");
  ov->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  ov->set_mouse_filter(eng::MouseFilter::Ignore);
  ov->set_z_index(20);
  edit_layer = eng::NodeRef(ov);

  eng::Label* hint = UILib::outline_label("EDIT \u00b7 drag tables \u00b7 tap one for its dish", 17,
                                          Color::hex("ffd24a"))
                         .release();
  hint->set_mouse_filter(eng::MouseFilter::Ignore);
  hint->set_horizontal_alignment(eng::HAlign::Center);
  hint->set_position({0, TOPB + 14});
  hint->set_size({s.x, 22});
  ov->add_child(std::unique_ptr<eng::Node>(hint));

  auto* row = ov->add<eng::HBoxContainer>("EditKeys");
  row->set_separation(10);
  row->set_alignment(eng::BoxAlignment::Center);
  row->set_mouse_filter(eng::MouseFilter::Ignore);
  row->set_position({s.x * 0.5 - 165, s.y - 196});
  row->set_size({330, 64});
  const bool can_table = g.build_unlocked("table");
  std::string table_txt = "+ TABLE";
  if (!can_table) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "\U0001f512 Lv %d", Game::BUILD_LOCKS["table"].level);
    table_txt = buf;
  }
  eng::Button* add_table =
      UILib::big_button(table_txt, Color::hex("c88ae0"), 17, can_table ? UILib::IC_COIN : "")
          .release();
  add_table->set_custom_minimum_size({150, 58});
  add_table->set_disabled(!can_table);
  add_table->pressed.connect([this] { _buy_space(); }, ov);
  row->add_child(std::unique_ptr<eng::Node>(add_table));
  eng::Button* add_foodie =
      UILib::big_button("+ FOODIE", Color::hex("7ec96b"), 17, UILib::IC_COIN).release();
  add_foodie->set_custom_minimum_size({150, 58});
  add_foodie->pressed.connect([this] { _buy_space(true); }, ov);
  row->add_child(std::unique_ptr<eng::Node>(add_foodie));

  _edit_tutorial();
}

void BattleScreen::_edit_tutorial() {
  Game& g = _g();
  if (g.tut_has("edit_v81")) return;
  g.tut_mark("edit_v81");
  static const std::pair<double, const char*> LINES[] = {
      {0.4, "+ FOODIE = snack on a dot (+2)"},
      {3.6, "+ TABLE holds foodies (+1 per dish)"},
      {6.8, "LONG table: 3 dots, 3 foodies!"},
      {10.2, "Drag to move \u00b7 \u2714 DONE"},
  };
  for (const auto& [t, line] : LINES) {
    tree()->create_timer(t, [self = eng::Ref<BattleScreen>(this), text = std::string(line)] {
      BattleScreen* s = self.get();
      if (!s || !s->built || !s->play_area) return;
      UILib::float_text(s->play_area.get(), {s->bw() / 2 - 160, 210}, text, Color::hex("ffd24a"),
                        20);
    });
  }
}
