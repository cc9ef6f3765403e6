/*
 * Keeps one flag, `on_`, and two pieces of interface that follow it: a key on the board layer and
 * an overlay on the screen. `toggle` flips the flag first, then updates the key and drops or
 * builds the overlay to match. `build_key` reads the same flag, so a key built again in the middle
 * of editing shows the right state. Both nodes are held weakly because either can vanish on its
 * own.
 */
#include "screens/dinner/EditMode.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/dinner/FloorHost.h"
#include "screens/dinner/SpotShop.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {
/// The edit key's text colour in and out of edit mode.
Color key_color(bool editing) {
  return Color::hex(editing ? "ffd24a" : "d8c9ff");
}
}  // namespace

// The host and the shop are kept by reference, so both must outlive this object.
EditMode::EditMode(const FloorHost& host, SpotShop& shop, double top_b)
    : host_(host), shop_(shop), top_b_(top_b) {}

void EditMode::build_key(eng::Node2D* layer, Vec2 at) {
  auto* key = layer->add<eng::Button>("EditKey", on_ ? "\u2714 DONE" : "\u270e EDIT");
  // Every state gets the same box, so hovering or pressing doesn't change the key's shape.
  for (const char* st : {"normal", "hover", "pressed", "focus"})
    key->add_theme_stylebox_override(st, UILib::chunky_style(Color::hex("2a1f4e"), 10, 2));
  UILib::white_text(key, 5);
  key->add_theme_font_size_override("font_size", 17);
  for (const char* n : {"font_color", "font_hover_color", "font_pressed_color"})
    key->add_theme_color_override(n, key_color(on_));
  key->set_meta("flat", true);  // the restyle passes leave it alone
  key->set_custom_minimum_size({104, 44});
  key->set_position(at);
  key->set_size({104, 44});
  key->set_z_index(10);
  key->pressed.connect([this] { toggle(); }, host_.screen);
  key_ = eng::NodeRef(key);
}

void EditMode::toggle() {
  on_ = !on_;
  // If the board layer took the key with it, the cast gives null and the mode still switches.
  if (auto* key = dynamic_cast<eng::Button*>(key_.get())) {
    key->set_text(on_ ? "\u2714 DONE" : "\u270e EDIT");
    for (const char* n : {"font_color", "font_hover_color", "font_pressed_color"})
      key->add_theme_color_override(n, key_color(on_));
  }
  // The old overlay goes in both directions, so switching on never leaves two of them.
  if (auto* old = layer_.get()) old->queue_free();
  layer_ = eng::NodeRef();
  if (!on_) return;
  Game& g = *host_.game;
  eng::Control* screen = host_.screen;
  const Vec2 s = screen->size();
  auto* ov = screen->add<eng::Control>("EditLayer");
  ov->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  ov->set_mouse_filter(eng::MouseFilter::Ignore);
  ov->set_z_index(20);
  layer_ = eng::NodeRef(ov);

  eng::Label* hint = UILib::outline_label("EDIT \u00b7 drag tables \u00b7 tap one for its dish", 17,
                                          Color::hex("ffd24a"))
                         .release();
  hint->set_mouse_filter(eng::MouseFilter::Ignore);
  hint->set_horizontal_alignment(eng::HAlign::Center);
  hint->set_position({0, top_b_ + 14});
  hint->set_size({s.x, 22});
  // `release` left the label without an owner, and wrapping it again here hands it to the overlay.
  ov->add_child(std::unique_ptr<eng::Node>(hint));

  auto* row = ov->add<eng::HBoxContainer>("EditKeys");
  row->set_separation(10);
  row->set_alignment(eng::BoxAlignment::Center);
  row->set_mouse_filter(eng::MouseFilter::Ignore);
  // Half the row's 330 px is 165, which centres it: on a 720 px screen it starts at 195. The two
  // 150 px keys and their 10 px gap take 310 of it.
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
  // The flag picks the purchase: false for a table, true for a foodie spot. Only the table has a
  // level lock here.
  add_table->pressed.connect([this] { shop_.buy(false); }, ov);
  row->add_child(std::unique_ptr<eng::Node>(add_table));
  eng::Button* add_foodie =
      UILib::big_button("+ FOODIE", Color::hex("7ec96b"), 17, UILib::IC_COIN).release();
  add_foodie->set_custom_minimum_size({150, 58});
  add_foodie->pressed.connect([this] { shop_.buy(true); }, ov);
  row->add_child(std::unique_ptr<eng::Node>(add_foodie));

  _tutorial();
}

void EditMode::_tutorial() {
  Game& g = *host_.game;
  if (g.tut_has("edit_v81")) return;
  // Marked before the timers start, so toggling again while the tips are still due doesn't queue
  // them twice.
  g.tut_mark("edit_v81");
  static const std::pair<double, const char*> LINES[] = {
      {0.4, "+ FOODIE = snack on a dot (+2)"},
      {3.6, "+ TABLE holds foodies (+1 per dish)"},
      {6.8, "LONG table: 3 dots, 3 foodies!"},
      {10.2, "Drag to move \u00b7 \u2714 DONE"},
  };
  for (const auto& [t, line] : LINES) {
    host_.screen->tree()->create_timer(
        t, [this, scr = eng::NodeRef(host_.screen), text = std::string(line)] {
          // The screen's handle is tested first, since `host_` may be read only while the screen
          // lives. Leaving edit mode doesn't cancel the tips.
          if (!scr.get() || !host_.built()) return;
          eng::Control* area = host_.area();
          if (!area) return;
          UILib::float_text(area, {host_.board_size().x / 2 - 160, 210}, text, Color::hex("ffd24a"),
                            20);
        });
  }
}
