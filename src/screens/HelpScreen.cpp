/*
 * Builds the whole help page once, when the screen first enters the tree: a full-size scroll area
 * holding a margin and one column, filled from top to bottom. The guide sections come from
 * HelpGuide, the material panels and makers' names from Game's tables. Nothing here refreshes the
 * text later, so its numbers are those of the moment it was built.
 */
#include "screens/HelpScreen.h"

#include "engine/BoxContainer.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/PanelContainer.h"
#include "engine/ScrollContainer.h"
#include "engine/StyleBoxFlat.h"
#include "game/Game.h"
#include "screens/HelpGuide.h"
#include "ui/UILib.h"

using eng::Color;

namespace {
const Color BODY_LAVENDER = Color::hex("d9d0f5");
const Color LILAC = Color::hex("c88ae0");
const Color PINK = Color::hex("f26d8d");

// Puts the label under `parent` and returns it so the caller can name it. It expands to the
// column's width, which gives word wrapping a width to break lines at.
eng::Label* left_label(eng::Node* parent, const std::string& text, int size, Color color,
                       bool wrap) {
  eng::Label* l = UILib::put(parent, UILib::outline_label(text, size, color));
  l->set_horizontal_alignment(eng::HAlign::Left);
  if (wrap) l->set_autowrap_mode(eng::AutowrapMode::Word);
  l->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  return l;
}
}  // namespace

HelpScreen::HelpScreen(Game& g) : eng::Control("HelpScreen"), g_(g) {}

// Works only on the column it is given and uses no screen state, so it can be called without a
// HelpScreen. Heading and body both wrap, since either can be wider than a phone's column.
void HelpScreen::_sect(eng::VBoxContainer* column, const std::string& heading, Color color,
                       const std::string& body) {
  auto* panel = column->add<eng::PanelContainer>("Section");
  panel->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::BG, 18, 5));
  auto* col = panel->add<eng::VBoxContainer>("Column");
  col->set_separation(6);
  left_label(col, heading, 24, color, true)->set_name("Heading");
  left_label(col, body, 17, BODY_LAVENDER, true)->set_name("Body");
}

void HelpScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // Entering the tree again finds the scroll area and stops here; without this check a second copy
  // of the page would be added. The anchors above are set again on every entry.
  if (find_child("Scroll")) return;
  Game* g = &g_;
  auto* scroll = add<eng::ScrollContainer>("Scroll");
  scroll->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  UILib::style_scroll(scroll);
  auto* margin = scroll->add<eng::MarginContainer>("Margin");
  // Stretches the content to the scroll area's width, so the wrapped labels below get the full
  // line length less 10 px on each side.
  margin->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  for (const char* side : {"margin_left", "margin_top", "margin_right", "margin_bottom"})
    margin->add_theme_constant_override(side, 10);
  auto* col = margin->add<eng::VBoxContainer>("Column");
  col->set_separation(12);
  UILib::put(col, UILib::outline_label("?  HELP", 38, UILib::GOLD))->set_name("Title");

  // The returned list lives until the loop ends, and its sections own their strings, so they do
  // not depend on the temporary Numbers.
  for (const auto& s : HelpGuide::sections(HelpGuide::numbers(g)))
    _sect(col, s.heading, s.color, s.body);

  UILib::put(col, UILib::outline_label("— Where to get things —", 24))->set_name("WhereHeading");
  // One panel per entry, in the table's own order. Only the description wraps; the material's name
  // stays on one line, so a very long one would widen the panel.
  for (const auto& [name, text] : Game::MATERIAL_GUIDE) {
    auto* panel = col->add<eng::PanelContainer>("Material");
    panel->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::PILL, 16, 4));
    auto* c = panel->add<eng::VBoxContainer>("Column");
    c->set_separation(4);
    left_label(c, name, 20, UILib::GOLD, false)->set_name("Name");
    left_label(c, text, 16, {1, 1, 1, 1}, true)->set_name("Text");
  }

  auto* makers = col->add<eng::PanelContainer>("Makers");
  makers->add_theme_stylebox_override("panel",
                                      UILib::chunky_style(UILib::darkened(LILAC, 0.45), 20, 5));
  auto* mc = makers->add<eng::VBoxContainer>("Column");
  mc->set_separation(6);
  UILib::put(mc, UILib::outline_label("Glimmy Pot", 26, UILib::GOLD))->set_name("Game");
  UILib::put(mc, UILib::outline_label("a Zudirure Dodizez game", 20))->set_name("Studio");
  // The names are read by position, the first also being the creative lead, so reordering the list
  // changes the credit. A missing entry shows as "?" instead of being read past the end.
  const auto& who = Game::CREDITS_MAKERS;
  const std::string a = who.size() > 0 ? who[0] : std::string("?");
  const std::string b = who.size() > 1 ? who[1] : std::string("?");
  eng::Label* created = UILib::put(mc, UILib::outline_label("Created by " + a + " & " + b, 22));
  created->set_name("Created");
  created->set_autowrap_mode(eng::AutowrapMode::Word);
  UILib::put(mc, UILib::outline_label("Creative lead: " + a, 20, PINK))->set_name("Lead");
  eng::Label* small = UILib::put(
      mc, UILib::outline_label("Additional item art by Pip Marlowe · kitchen art set licensed from "
                               "the Cozy Kitchen Pack · made with our own engine on SDL2",
                               15));
  small->set_name("Small");
  small->set_autowrap_mode(eng::AutowrapMode::Word);
}
