/*
 * Builds a full-screen column with the player's friend code, a field for entering a code, an add
 * button and a note. Everything is created once, on first entering the tree, and children appear
 * from top to bottom in the order they are added. The code text is read from the game at that
 * moment, and pressing the button floats a notice over the screen.
 */
#include "screens/FriendsScreen.h"

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/LineEdit.h"
#include "engine/PanelContainer.h"
#include "engine/StyleBoxFlat.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;

FriendsScreen::FriendsScreen(Game& g) : eng::Control("FriendsScreen"), g_(g) {}

void FriendsScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // Entering the tree again finds the existing column and stops, which prevents a second set of
  // widgets and a second button connection.
  if (find_child("Column")) return;
  Game* g = &g_;
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(14);
  UILib::put(col, UILib::outline_label("Friends", 40, UILib::GOLD))->set_name("Title");

  auto* code = col->add<eng::PanelContainer>("CodePanel");
  code->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::PILL, 18, 5));
  UILib::put(code,
             UILib::outline_label("Your Friend Code\n" + (g ? g->friend_code_get() : std::string()),
                                  28, UILib::CYAN))
      ->set_name("Code");

  auto* field = col->add<eng::LineEdit>("CodeField");
  field->set_placeholder_text(PLACEHOLDER);
  field->set_custom_minimum_size({0, 70});
  field->add_theme_font_size_override("font_size", 24);
  field->set_max_length(32);
  auto box = UILib::chunky_style(UILib::PILL, 14, 4);
  field->add_theme_stylebox_override("normal", box);
  // Built separately from the normal box so the cyan border is set on the focus style alone.
  auto focus = UILib::chunky_style(UILib::PILL, 14, 4);
  focus->set_border_color(UILib::CYAN);
  field->add_theme_stylebox_override("focus", focus);
  field->add_theme_color_override("font_color", UILib::CAPTION_CREAM);
  field->add_theme_color_override("font_placeholder_color", Color::hex("8b80b0"));
  field->add_theme_color_override("caret_color", UILib::CYAN);

  eng::Button* add_b = UILib::put(
      col, UILib::big_button("ADD FRIEND", Color::hex("6aa9d8"), 24, "assets/ui/ic_friends.svg"));
  add_b->set_name("AddFriend");
  add_b->pressed.connect(
      [this] {
        // The viewport size is read at each press, so the notice's position follows the current
        // window size.
        const eng::Vec2 vp = UILib::vp_size(this);
        UILib::float_text(this, {vp.x * 0.5 - 300, vp.y * 0.35}, NOTICE, Color::hex("f07850"), 28);
      },
      this);

  eng::Label* note = UILib::put(
      col, UILib::outline_label("Friend lists, gifting and co-op events go live\nwhen the official "
                                "server launches. Your code is\nsaved and ready!",
                                20));
  note->set_name("Note");
  // Takes the column's leftover height and lets mouse input pass through the empty area.
  auto* filler = col->add<eng::Control>("Filler");
  filler->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  filler->set_mouse_filter(eng::MouseFilter::Ignore);
}
