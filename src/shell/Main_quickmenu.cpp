// Main: the quick menu behind the top bar's three-bar key.
//
// Ten rows: four Dinner actions, the quest board on three tabs, the Story Road, the settings and
// the help. Rows the account level does not allow yet stay visible, greyed, with their level.
// The Dinner rows reach the screen that was current when the menu opened, and only when it has
// `_toggle_autoplay` (the Dinner); elsewhere they only close the menu. The menu lies on the
// window root, so the back button closes it like any popup.
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "game/Game.h"
#include "shell/Main.h"
#include "ui/UILib.h"

using eng::Color;

const std::array<Main::QuickRow, 10> Main::QUICK_ROWS = {{
    {"+ Table", Color::hex("c88ae0"), 2, QuickAction::BuySpace},
    {"Auto-Play (AI plays)", Color::hex("9b59ff"), 3, QuickAction::Autoplay},
    {"Upgrade Dinner", Color::hex("ff8c42"), 4, QuickAction::UpgradeDinner},
    {"Idle service ON/OFF", Color::hex("5aa9e6"), 3, QuickAction::IdleService},
    {"Quests", Color::hex("f2a93b"), 1, QuickAction::Quests},
    {"Awards", Color::hex("f2a93b"), 2, QuickAction::Awards},
    {"Daily", Color::hex("7ec96b"), 3, QuickAction::Daily},
    {"Adventure Run", Color::hex("ff4fa8"), 5, QuickAction::Adventure},
    {"Settings & Support", Color::hex("3a72c8"), 1, QuickAction::Settings},
    {"?  Help · How to play", Color::hex("2ec4b6"), 1, QuickAction::Help},
}};

std::string Main::quick_row_text(const QuickRow& row, const Game* game) {
  if (row.action != QuickAction::UpgradeDinner || !game) return row.label;
  if (game->dinner_maxed()) return "Upgrade Dinner (MAX - more holes at higher levels)";
  return "Upgrade Dinner (" + UILib::amt_txt(game->dinner_up_cost()) + " g)";
}

void Main::_open_quick_menu() {
  eng::SceneTree* t = tree();
  if (!t || !t->root()) return;
  Game* g = _game();
  const eng::Vec2 vp = _vp();

  // 1. The dim on the window root; a press on it outside the panel closes the menu.
  auto* dim = t->root()->add<eng::ColorRect>("QuickMenu", Color{0, 0, 0, 0.72f});
  dim->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  dim->set_mouse_filter(eng::MouseFilter::Stop);
  dim->set_z_index(POPUP_Z);
  quick_menu_ = dim;
  eng::NodeRef dim_ref(dim);
  auto close = [dim_ref] {
    if (eng::Node* d = dim_ref.get()) d->queue_free();
  };
  dim->gui_input.connect(
      [close](const eng::InputEvent& ev) {
        if (ev.type == eng::InputType::PointerDown) close();
      },
      dim);

  auto* center = dim->add<eng::CenterContainer>("Center");
  center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  center->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* panel = center->add<eng::PanelContainer>("Panel");
  panel->add_theme_stylebox_override("panel", UILib::chunky_style(Color::hex("1b1430"), 22, 5));
  panel->set_custom_minimum_size({std::max(430.0, std::min(620.0, vp.x - 120)), 0});
  panel->set_mouse_filter(eng::MouseFilter::Stop);  // a press between the keys keeps it open
  auto* col = panel->add<eng::VBoxContainer>("Column");
  col->add_theme_constant_override("separation", 12);

  // 2. The title.
  auto* title = UILib::put(col, UILib::outline_label("Menu", 30, UILib::GOLD));
  title->set_name("Title");

  // 3. The Dinner target: the screen shown now, when it is the Dinner.
  eng::Control* screen = current_screen();
  eng::NodeRef target;
  if (screen && Screen::node_has(screen, ScreenHook::ToggleAutoplay)) target = eng::NodeRef(screen);

  // 4. The rows.
  const int level = g ? g->account_level : 1;
  for (size_t i = 0; i < QUICK_ROWS.size(); ++i) {
    const QuickRow& row = QUICK_ROWS[i];
    const std::string text = quick_row_text(row, g);
    std::unique_ptr<eng::Button> b;
    if (level < row.level) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "🔒 Lv %d  ·  %s", row.level, text.c_str());
      b = UILib::big_button(buf, Color::hex("3a3355"), 22);
      b->set_custom_minimum_size({0, 74});
      b->set_disabled(true);
    } else {
      b = UILib::big_button(text, row.color, 22);
      b->set_custom_minimum_size({0, 84});
      const QuickAction action = row.action;
      b->pressed.connect(
          [this, close, target, action] {
            // The menu goes first; the action may change the screen.
            close();
            auto dinner = [&](void (Screen::*fn)()) {
              if (Screen* s = Screen::of(target.get())) (s->*fn)();
            };
            Game* gg = _game();
            switch (action) {
              case QuickAction::BuySpace:
                return dinner(&Screen::_buy_space);
              case QuickAction::Autoplay:
                return dinner(&Screen::_toggle_autoplay);
              case QuickAction::UpgradeDinner:
                return dinner(&Screen::_upgrade_dinner);
              case QuickAction::IdleService:
                return dinner(&Screen::_toggle_auto);
              case QuickAction::Quests:
              case QuickAction::Awards:
              case QuickAction::Daily:
                // The tab is set even when the switch is then refused.
                if (gg)
                  gg->board_tab = action == QuickAction::Quests   ? "quests"
                                  : action == QuickAction::Awards ? "achievements"
                                                                  : "daily";
                return show_screen("achievements");
              case QuickAction::Adventure:
                return show_screen("adventure");
              case QuickAction::Settings:
                return show_screen("settings");
              case QuickAction::Help:
                return show_screen("help");
            }
          },
          dim);
    }
    UILib::white_text(b.get());
    b->set_name("Row" + std::to_string(i));
    col->add_child(std::move(b));
  }

  // 5. Close.
  auto c = UILib::big_button("Close", Color::hex("6b628f"), 20);
  UILib::white_text(c.get());
  c->set_name("CloseButton");
  c->pressed.connect(close, dim);
  col->add_child(std::move(c));
}
