/*
 * Builds a column of named controls once, then rewrites them from `Game` on every frame. No
 * pointers to the controls are kept: `_build()` names them, and `_refresh()` and `serve()` find
 * them by those names, so a renamed child is silently no longer updated. A press on the key runs
 * `serve()`, which changes the game, writes the result line and refreshes at once.
 */
#include "screens/PotScreen.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/ResourceLoader.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "ui/UILib.h"

namespace {

const eng::Color SERVE_GREEN = eng::Color::hex("6fc46a");

eng::Label* label(eng::Node* parent, const std::string& name, int size) {
  auto* l = parent->add<eng::Label>(name);
  l->set_font_size(size);
  l->set_horizontal_alignment(eng::HAlign::Center);
  l->set_autowrap_mode(eng::AutowrapMode::Word);
  return l;
}

// Runs every frame for the stock and timer lines, so a label is written only when its words
// differ. A null label, from a lookup that found nothing, is skipped.
void set_text_if(eng::Label* l, const std::string& t) {
  if (l && l->text() != t) l->set_text(t);
}

}  // namespace

PotScreen::PotScreen(Game& g) : eng::Control("PotScreen"), g_(g) {}

void PotScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // A screen that enters the tree again keeps its column; a second build would leave two children
  // of each name.
  if (!find_child("Column")) _build();
  set_process(true);
  _refresh();
}

void PotScreen::_build() {
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(16);
  auto* title = UILib::put(col, UILib::outline_label("The Pot", 44, UILib::GOLD));
  title->set_name("Title");
  title->set_horizontal_alignment(eng::HAlign::Center);
  auto* pic = col->add<eng::TextureRect>("Art");
  pic->set_texture(eng::load_texture(POT_ART, 0, 320));
  pic->set_expand_mode(eng::ExpandMode::IgnoreSize);
  pic->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  pic->set_custom_minimum_size({0, 320});
  label(col, "Stock", 34);
  auto* bar = col->add<eng::ProgressBar>("Bar");
  bar->set_custom_minimum_size({0, 26});
  auto fill = std::make_shared<eng::StyleBoxFlat>(eng::Color::hex("f5c542"));
  fill->set_corner_radius_all(8);
  auto bg = std::make_shared<eng::StyleBoxFlat>(eng::Color::hex("241f38"));
  bg->set_corner_radius_all(8);
  bar->add_theme_stylebox_override("fill", fill);
  bar->add_theme_stylebox_override("background", bg);
  label(col, "Timer", 26);
  auto* serve_btn = UILib::put(col, UILib::big_button("SERVE", SERVE_GREEN, 34));
  serve_btn->set_name("ServeButton");
  serve_btn->pressed.connect([this] { serve(); }, this);
  label(col, "Result", 26);
}

std::string PotScreen::serve() {
  Game* g = &g_;
  if (!g) return {};
  std::string id = g->pot_serve();
  auto* result = dynamic_cast<eng::Label*>(find_child("Result", true));
  if (result) {
    // An empty id means nothing was served. Otherwise the line shows the card's name, or the bare
    // id when the record is missing or nameless. `_refresh()` never writes this label, so the text
    // stands until the next press.
    if (id.empty()) {
      result->set_text("The pot is empty - come back soon!");
    } else {
      const auto& rec = g->item_info(id);
      result->set_text("You got " + (rec.found() && !rec.name.empty() ? rec.name : id) + "!");
    }
  }
  _refresh();
  return id;
}

void PotScreen::_process(double) {
  _refresh();
}

void PotScreen::_refresh() {
  Game* g = &g_;
  if (!g) return;
  int64_t cap = g->pot_capacity();
  double interval = g->pot_interval_eff();
  bool full = g->pot_stock >= cap;
  char buf[96];
  std::snprintf(buf, sizeof buf, "%lld / %lld servings ready", static_cast<long long>(g->pot_stock),
                static_cast<long long>(cap));
  set_text_if(dynamic_cast<eng::Label*>(find_child("Stock", true)), buf);
  if (auto* bar = dynamic_cast<eng::ProgressBar*>(find_child("Bar", true))) {
    bar->set_max(interval);
    // A full pot shows a full bar whatever progress is stored. With an interval of 60 and a
    // progress of 15 the bar stands at a quarter.
    bar->set_value(full ? interval : g->pot_progress);
  }
  std::string timer =
      full ? "The pot is full!" : "Next serving in " + std::to_string(g->pot_seconds_left()) + "s";
  set_text_if(dynamic_cast<eng::Label*>(find_child("Timer", true)), timer);
  if (auto* b = dynamic_cast<eng::Button*>(find_child("ServeButton", true))) {
    // A key that works looks like one: bright green with a serving waiting, dimmed without.
    const bool ready = g->pot_stock > 0;
    // The key is wrong exactly when both flags are equal. With stock 0 and an enabled key, false
    // == false, so it is disabled, reads "EMPTY" and is dimmed; on the next frame true == false
    // and nothing is touched.
    if (b->disabled() == ready) {
      b->set_disabled(!ready);
      b->set_text(ready ? "SERVE" : "EMPTY");
      b->set_modulate(ready ? eng::Color{1, 1, 1, 1} : eng::Color{0.55f, 0.55f, 0.6f, 1});
    }
  }
}
