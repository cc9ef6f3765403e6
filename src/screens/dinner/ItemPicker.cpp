/*
 * Builds the item picker as a tree of nodes and returns at once; the choice comes later, through
 * `on_pick`, when a button is pressed. `open` makes the layer, the backdrop and the column, and
 * has `tile` build each grid cell around a callback that closes the picker and reports the id. The
 * object keeps no pointer to an open picker: the button callbacks share a handle to the layer
 * instead.
 */
#include "screens/dinner/ItemPicker.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/ColorRect.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;

namespace {
/// Room a picker tile keeps above and below its column: the chunky border and a little air, px.
constexpr double TILE_PAD = 10.0;
}  // namespace

void ItemPicker::open(eng::SceneTree* tree, const std::string& title,
                      const std::vector<std::string>& options,
                      std::function<void(const std::string&)> on_pick) const {
  if (!tree) return;
  auto* layer = tree->root()->add<eng::CanvasLayer>(88, "ItemPicker");
  auto* bg = layer->add<eng::ColorRect>("PickerBg", Color{0.055f, 0.045f, 0.10f, 0.985f});
  bg->set_size(tree->canvas_size());
  // Stops the mouse here, so presses beside the buttons do not reach what lies under the picker.
  bg->set_mouse_filter(eng::MouseFilter::Stop);
  // The layer goes with its colour (the back button frees the layer; either way both go).
  bg->tree_exiting.connect(
      [lref = eng::NodeRef(layer)] {
        if (auto* l = lref.get()) l->queue_free();
      },
      layer);
  // Freeing is only queued, so the button whose press is being handled outlives its own callback.
  auto close = [lref = eng::NodeRef(layer)] {
    if (auto* l = lref.get()) l->queue_free();
  };
  // One shared copy of the callback serves "None" and every tile, and lives on after `open` has
  // returned.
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
    // The id is captured by value because `options` belongs to the caller and may be gone by the
    // time of the press. `this->` is needed since the local variable hides the method.
    eng::Button* tile = this->tile(id, [pick, close, id] {
      close();
      (*pick)(id);
    });
    grid->add_child(std::unique_ptr<eng::Node>(tile));
  }

  // Cancelling only closes: `on_pick` is not called, unlike "None", which reports "".
  eng::Button* cancel = UILib::big_button("Cancel", Color::hex("3d2a7a"), 22).release();
  cancel->pressed.connect([close] { close(); }, layer);
  col->add_child(std::unique_ptr<eng::Node>(cancel));
}

// The tile comes back without a parent; the caller must hand it to one, as `open` does with the
// grid, or delete it.
eng::Button* ItemPicker::tile(const std::string& id, std::function<void()> cb) const {
  Game& g = g_;
  const auto& info = g.item_info(id);
  const auto& rar = Game::RARITIES[info.rarity];
  const Color rc = rar.found() ? rar.color : Color::hex("9a8fd0");
  auto* tile = new eng::Button("Tile");
  // The same box in all four states keeps the rarity border while the tile is hovered, pressed or
  // focused.
  for (const char* st : {"normal", "hover", "pressed", "focus"})
    tile->add_theme_stylebox_override(st, UILib::chunky_style(rc, 14, 4));
  tile->set_meta("flat", true);
  tile->set_custom_minimum_size({0, 150});
  tile->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  tile->pressed.connect([cb = std::move(cb)] { cb(); }, tile);

  auto* colm = tile->add<eng::VBoxContainer>("Inner");
  colm->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // The column covers the whole button, so it, the art and the labels ignore the mouse to let
  // presses through to the tile.
  colm->set_mouse_filter(eng::MouseFilter::Ignore);
  colm->set_alignment(eng::BoxAlignment::Center);
  auto* art = colm->add<eng::TextureRect>("Art");
  art->set_texture(g.art_tex(id));
  art->set_expand_mode(eng::ExpandMode::IgnoreSize);
  art->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  // With its texture's size ignored, the art needs this minimum to keep its height in the column.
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
    // Names the first customer type of the dish's class; when none matches, the class name stands
    // alone.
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
