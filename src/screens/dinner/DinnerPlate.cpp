/*
 * Builds two modal panels straight from the game's current values, and the presses on them write
 * back to the game. A successful purchase or a picked dish also calls `reset`, and a purchase then
 * reopens the menu so that captions, prices and locks are computed afresh. `wire` has to run
 * before `open`, which returns without a game or a living owner. Presses and the picker's answer
 * can arrive late, so they hold weak handles and test the owner before touching the part.
 */
#include "screens/dinner/DinnerPlate.h"

#include <cstdio>

#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/GridContainer.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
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
  // The dim takes the mouse so that presses beside the panel don't reach the board, while the
  // centring container ignores it and lets them fall through to the dim.
  dim->set_mouse_filter(eng::MouseFilter::Stop);
  auto* center = dim->add<eng::CenterContainer>("Center");
  center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  center->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* panel = center->add<eng::PanelContainer>("Panel");
  auto st = UILib::chunky_style(face, radius, 6);
  st->set_content_margin_all(26);
  panel->add_theme_stylebox_override("panel", st);
  panel->set_custom_minimum_size({min_w, 0});
  // The column goes back through `col_out` because the caller fills it, while the returned dim is
  // the node to free: the whole panel hangs below it.
  col_out = panel->add<eng::VBoxContainer>("Column");
  col_out->set_separation(sep);
  return dim;
}

}  // namespace

// `kind` is the key passed to the game's level, price and buy calls, and it also ends the button's
// node name, as in "Track_kiln".
const std::array<DinnerPlate::Track, 3> DinnerPlate::TRACKS = {{
    {"sturdy", "STURDIER", "+2 hits before it shatters", "7ec96b"},
    {"kiln", "FASTER KILN", "-2s rebuild time", "f2a93b"},
    {"style", "FANCIER STYLE", "+14% serving power & a new look", "c88ae0"},
}};

// Level 2 of 5 gives two stars and three dots. A level above `levels` gives stars only, and
// `levels` of 0 gives an empty string.
std::string DinnerPlate::pips(int level, int levels) {
  std::string out;
  for (int i = 0; i < levels; ++i) out += i < level ? "\u2605" : "\u00b7";
  return out;
}

// With level 2 of 5, 300 coins and 12 materials, the label and pips are followed by a second line,
// "300 gold + 12 mats". A full track returns before the price is formatted, so its cost arguments
// don't matter.
std::string DinnerPlate::track_text(const Track& t, int level, int levels, int64_t coins,
                                    int64_t materials) {
  std::string out = std::string(t.label) + "  " + pips(level, levels);
  if (level >= levels) return out;
  // Two 64-bit numbers of at most 20 characters each plus the fixed text and the terminator need
  // 55 bytes, so 96 can't cut the price short.
  char buf[96];
  std::snprintf(buf, sizeof buf, "\n%lld gold + %lld mats", static_cast<long long>(coins),
                static_cast<long long>(materials));
  return out + buf;
}

void DinnerPlate::wire(eng::Node* owner, Game* game, Hooks hooks) {
  owner_ = eng::NodeRef(owner);
  game_ = game;
  // Any hook may be left empty, since each is tested before it is called.
  hooks_ = std::move(hooks);
}

void DinnerPlate::open() {
  eng::Node* owner = owner_.get();
  if (!_live() || !owner->tree()) return;
  eng::SceneTree* tree = owner->tree();
  Game& g = *game_;
  // One menu at a time: a second request replaces the first.
  if (eng::Node* old = menu_.get()) old->queue_free();
  eng::VBoxContainer* col = nullptr;
  eng::ColorRect* dim = open_panel(tree->root(), tree->canvas_size(), "PlateMenu", 0.6f,
                                   UILib::darkened(Color::hex("8ecff0"), 0.35), 20, 600, 12, col);
  menu_ = eng::NodeRef(dim);
  // Holds the dim by handle and not by pointer, because several presses carry a copy and the panel
  // may already be gone when one of them runs.
  auto close = [dref = eng::NodeRef(dim)] {
    if (eng::Node* d = dref.get()) d->queue_free();
  };

  UILib::put(col, UILib::outline_label("The Plate", 32, UILib::GOLD))->set_name("Title");
  UILib::put(col, UILib::outline_label("Drag it left & right under the action!", 20))
      ->set_name("Sub");

  // The three tracks.
  for (const Track& t : TRACKS) {
    const int level = g.plate_lvl(t.kind), levels = g.plate_track_max(t.kind);
    const bool full = level >= levels;
    // The cost is asked for on full tracks too, but `track_text` drops it there.
    const PlateCost cost = g.plate_cost(t.kind);
    auto* key =
        UILib::put(col, UILib::big_button(track_text(t, level, levels, cost.coins, cost.materials),
                                          full ? Color::hex("3d2a7a") : Color::hex(t.color), 20));
    key->set_name(std::string("Track_") + t.kind);
    key->set_tooltip_text(t.desc);
    key->set_disabled(full);
    const std::string kind = t.kind;
    key->pressed.connect(
        [this, owner = owner_, kind, close, dref = eng::NodeRef(dim)] {
          // This test uses the lambda's own copy of the handle and comes before any member is
          // read, since `this` dies with the screen.
          if (!owner.valid()) return;  // the screen, and this part with it, is gone
          Game& gg = *game_;
          // A refused purchase leaves the menu open and floats the message over it. Nothing else
          // changes, so no rebuild is needed.
          if (!gg.plate_buy(kind)) {
            if (eng::Node* d = dref.get())
              UILib::float_text(d, {220, 200}, "Can't afford!", Color::hex("f07850"));
            return;
          }
          // Read after the purchase, so it is true when this very level filled the last track.
          const bool maxed = gg.plate_maxed();
          close();
          reset();
          if (maxed) _max_fx();
          // The rebuilt menu shows the new level, the next price and, once all tracks are full,
          // the unlocked skill-tree key.
          open();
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
        [this, owner = owner_, close] {
          close();
          // `close` relies only on its own handle and may run first, but `open_tree` reads members
          // and needs the living owner.
          if (owner.valid()) open_tree();
        },
        key);
  }

  // The dish key.
  {
    // Without a `busy` hook the dish key counts as free to use.
    const bool busy = hooks_.busy && hooks_.busy();
    const auto& rec = g.item_info(g.plate.dish);
    const std::string name = rec.name.empty() ? "None" : rec.name;
    auto* key = UILib::put(col, UILib::big_button(busy ? "Plate dish locked while customers dine!"
                                                       : "Plate dish: " + name + "  \u25b8 pick",
                                                  Color::hex("f26d8d"), 18));
    key->set_name("DishKey");
    key->set_disabled(busy);
    key->pressed.connect(
        [this, owner = owner_, close] {
          // The board may have filled since the build.
          if (!owner.valid() || (hooks_.busy && hooks_.busy()) || !hooks_.pick) return;
          // Reached only when a picker exists, so the menu never closes with nothing to take its
          // place.
          close();
          // The current dish is passed along so the hook can tell it apart from the others. With
          // no hook the picker gets an empty list.
          const std::vector<std::string> options = hooks_.free_dishes
                                                       ? hooks_.free_dishes(game_->plate.dish)
                                                       : std::vector<std::string>{};
          hooks_.pick("Dish for the Plate", options, [this, owner](const std::string& id) {
            // The choice comes back at a later time, when the screen may have gone, so the owner
            // is tested a second time.
            if (!owner.valid()) return;
            game_->plate.dish = id;  // "" clears the plate's dish
            // Saved at once, before the plate is reset and the tutorial hears of the choice.
            game_->save_game();
            reset();
            if (ShellApi* sh = ShellApi::find()) sh->tutorial_notify("plate_dish");
          });
        },
        key);
  }

  auto* shut = UILib::put(col, UILib::big_button("Close", Color::hex("3d2a7a"), 20));
  shut->set_name("CloseKey");
  shut->pressed.connect(close, shut);
}

// Needs only the owner and its tree, not the game. The panel isn't stored in `menu_`, so `menu()`
// doesn't report it.
void DinnerPlate::open_tree() {
  eng::Node* owner = owner_.get();
  if (!owner || !owner->tree()) return;
  eng::SceneTree* tree = owner->tree();
  eng::VBoxContainer* col = nullptr;
  eng::ColorRect* dim = open_panel(tree->root(), tree->canvas_size(), "PlateTree", 0.68f,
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
  // Six tiles in three columns make two rows. A row is 3 * 180 + 2 * 12 = 564 px wide, which fits
  // the 568 px that the 620 px panel keeps between its 26 px margins.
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

void DinnerPlate::reset() {
  if (eng::Node* b = body_.get()) b->queue_free();
  if (eng::Node* p = pic_.get()) p->queue_free();
  // Clearing the handles makes a repeated call harmless: it finds nothing to free and just sets
  // the hits to 0 again.
  body_ = {};
  pic_ = {};
  hits_ = 0;
}
