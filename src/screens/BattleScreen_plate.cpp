// The plate menu of the Dinner: a panel over the board where the plate's three upgrade tracks
// are bought for gold and materials and the plate's dish is chosen, and the skill-tree panel that
// opens once every track is full (placeholders only).
//
// The menu keeps no state: every purchase closes it and opens a fresh one built from the
// singleton's values. The Home banner hands the request over through `plate_menu_requested`;
// the board's build clears it and opens the menu 0.35 s later (BattleScreen.cpp). The board
// itself builds no plate: `_build_plate` only forgets whatever plate a later board might hold.
#include <cstdio>

#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/GridContainer.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "screens/Screen.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Control;

namespace {

// A full-window dim on the window root holding a centred chunky panel with a column; answers
// the dim and sets `col_out` to the column.
eng::ColorRect* open_panel(eng::Node* root, eng::Vec2 vp, const char* name, float dim_alpha,
                           Color face, int radius, double min_w, double sep,
                           eng::VBoxContainer*& col_out) {
  auto* dim = root->add<eng::ColorRect>(name, Color(0, 0, 0, dim_alpha));
  dim->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  dim->set_size(vp);
  dim->set_mouse_filter(eng::MouseFilter::Stop);
  auto* center = dim->add<eng::CenterContainer>("Center");
  center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  center->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* panel = center->add<eng::PanelContainer>("Panel");
  auto st = UILib::chunky_style(face, radius, 6);
  st->set_content_margin_all(26);
  panel->add_theme_stylebox_override("panel", st);
  panel->set_custom_minimum_size({min_w, 0});
  col_out = panel->add<eng::VBoxContainer>("Column");
  col_out->set_separation(sep);
  return dim;
}

}  // namespace

const std::array<BattleScreen::PlateTrack, 3> BattleScreen::PLATE_MENU_TRACKS = {{
    {"sturdy", "STURDIER", "+2 hits before it shatters", "7ec96b"},
    {"kiln", "FASTER KILN", "-2s rebuild time", "f2a93b"},
    {"style", "FANCIER STYLE", "+14% serving power & a new look", "c88ae0"},
}};

std::string BattleScreen::_plate_pips(int level, int levels) {
  std::string out;
  for (int i = 0; i < levels; ++i) out += i < level ? "\u2605" : "\u00b7";
  return out;
}

std::string BattleScreen::_plate_track_txt(const PlateTrack& t, int level, int levels,
                                           int64_t coins, int64_t materials) {
  std::string out = std::string(t.label) + "  " + _plate_pips(level, levels);
  if (level >= levels) return out;
  char buf[96];
  std::snprintf(buf, sizeof buf, "\n%lld gold + %lld mats", static_cast<long long>(coins),
                static_cast<long long>(materials));
  return out + buf;
}

void BattleScreen::_plate_menu() {
  if (!tree()) return;
  Game& g = _g();
  // One menu at a time: a second request replaces the first.
  if (eng::Node* old = plate_menu_node.get()) old->queue_free();
  eng::VBoxContainer* col = nullptr;
  eng::ColorRect* dim = open_panel(tree()->root(), tree()->canvas_size(), "PlateMenu", 0.6f,
                                   UILib::darkened(Color::hex("8ecff0"), 0.35), 20, 600, 12, col);
  plate_menu_node = eng::NodeRef(dim);
  eng::Ref<BattleScreen> self(this);
  auto close = [dref = eng::NodeRef(dim)] {
    if (eng::Node* d = dref.get()) d->queue_free();
  };

  UILib::put(col, UILib::outline_label("The Plate", 32, UILib::GOLD))->set_name("Title");
  UILib::put(col, UILib::outline_label("Drag it left & right under the action!", 20))
      ->set_name("Sub");

  // The three tracks.
  for (const PlateTrack& t : PLATE_MENU_TRACKS) {
    const int level = g.plate_lvl(t.kind), levels = g.plate_track_max(t.kind);
    const bool full = level >= levels;
    const PlateCost cost = g.plate_cost(t.kind);
    auto* key = UILib::put(
        col, UILib::big_button(_plate_track_txt(t, level, levels, cost.coins, cost.materials),
                               full ? Color::hex("3d2a7a") : Color::hex(t.color), 20));
    key->set_name(std::string("Track_") + t.kind);
    key->set_tooltip_text(t.desc);
    key->set_disabled(full);
    const std::string kind = t.kind;
    key->pressed.connect(
        [self, kind, close, dref = eng::NodeRef(dim)] {
          BattleScreen* s = self.get();
          if (!s) return;
          Game& gg = s->_g();
          if (!gg.plate_buy(kind)) {
            if (eng::Node* d = dref.get())
              UILib::float_text(d, {220, 200}, "Can't afford!", Color::hex("f07850"));
            return;
          }
          const bool maxed = gg.plate_maxed();
          close();
          s->_build_plate();
          if (maxed) s->_plate_max_fx();
          s->_plate_menu();
        },
        key);
  }

  // The skill-tree key.
  {
    const bool maxed = g.plate_maxed();
    auto* key = UILib::put(
        col, UILib::big_button(maxed ? "PLATE SKILL TREE  >" : "SKILL TREE \u00b7 max all 3 first",
                               maxed ? Color::hex("f6d365") : Color::hex("3d2a7a"), 18));
    key->set_name("SkillTreeKey");
    key->set_disabled(!maxed);
    key->pressed.connect(
        [self, close] {
          close();
          if (BattleScreen* s = self.get()) s->_plate_tree();
        },
        key);
  }

  // The dish key.
  {
    const bool busy = _balls_active();
    const auto& rec = g.item_info(g.plate.dish);
    const std::string name = rec.name.empty() ? "None" : rec.name;
    auto* key = UILib::put(col, UILib::big_button(busy ? "Plate dish locked while customers dine!"
                                                       : "Plate dish: " + name + "  \u25b8 pick",
                                                  Color::hex("f26d8d"), 18));
    key->set_name("DishKey");
    key->set_disabled(busy);
    key->pressed.connect(
        [self, close] {
          BattleScreen* s = self.get();
          if (!s || s->_balls_active()) return;  // the board may have filled since the build
          close();
          Game& gg = s->_g();
          s->_quick_pick("Dish for the Plate", s->_unplaced_dishes(gg.plate.dish, -1),
                         [self](const std::string& id) {
                           Game* g2 = Game::get();
                           if (!g2) return;
                           g2->plate.dish = id;  // "" clears the plate's dish
                           g2->save_game();
                           if (BattleScreen* s2 = self.get()) s2->_build_plate();
                           if (ShellApi* sh = ShellApi::find()) sh->tutorial_notify("plate_dish");
                         });
        },
        key);
  }

  auto* shut = UILib::put(col, UILib::big_button("Close", Color::hex("3d2a7a"), 20));
  shut->set_name("CloseKey");
  shut->pressed.connect(close, shut);
}

void BattleScreen::_plate_tree() {
  if (!tree()) return;
  eng::VBoxContainer* col = nullptr;
  eng::ColorRect* dim = open_panel(tree()->root(), tree()->canvas_size(), "PlateTree", 0.68f,
                                   UILib::darkened(Color::hex("6b4f9e"), 0.25), 22, 620, 14, col);
  UILib::put(col, UILib::outline_label("Plate Skill Tree", 34, Color::hex("f6d365")));
  auto* sub = UILib::put(
      col,
      UILib::outline_label("Your plate is fully forged - sturdy, kiln and style all maxed.", 18));
  sub->set_autowrap_mode(eng::AutowrapMode::Word);
  auto* grid = col->add<eng::GridContainer>("Grid");
  grid->set_columns(3);
  grid->set_h_separation(12);
  grid->set_v_separation(12);
  for (int i = 0; i < 6; ++i) {
    auto* tile = grid->add<eng::PanelContainer>("Tile");
    tile->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::BG, 16, 4));
    tile->set_custom_minimum_size({180, 92});
    auto* l = UILib::put(tile, UILib::outline_label("coming ...", 20, Color::hex("9a8fd0")));
    l->set_vertical_alignment(eng::VAlign::Center);
  }
  UILib::put(col, UILib::outline_label("coming ...", 24, Color::hex("f6d365")));
  auto* shut = UILib::put(col, UILib::big_button("Close", Color::hex("3d2a7a"), 20));
  shut->set_name("CloseKey");
  shut->pressed.connect(
      [dref = eng::NodeRef(dim)] {
        if (eng::Node* d = dref.get()) d->queue_free();
      },
      shut);
}

void BattleScreen::_build_plate() {
  if (eng::Node* b = plate_body.get()) b->queue_free();
  if (eng::Node* p = plate_pic.get()) p->queue_free();
  plate_body = {};
  plate_pic = {};
  plate_hits = 0;
}

void BattleScreen::_plate_max_fx() {}
