/*
 * Turns the Game record of a gear piece into widgets inside a panel that the caller supplies. fill
 * checks the record, then gets its words from title_text and its picture from art, while nothing
 * is kept between calls. The result is a snapshot: a later change of level shows only on a card
 * built anew.
 */
#include "screens/GearCard.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Label.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "ui/UILib.h"

// A label "Rare", the name "Ladle", a gap of two spaces and level 3 give "Rare Ladle  Lv3". Text
// past 199 bytes is cut.
std::string GearCard::title_text(const Game& g, const std::string& key, const char* gap) {
  const auto& rec = g.gear_info(key);
  const auto& rar = Game::RARITIES[rec.rarity];
  char buf[200];
  std::snprintf(buf, sizeof buf, "%s %s%sLv%d", rar.label.c_str(), rec.name.c_str(), gap,
                g.gear_level(key));
  return buf;
}

eng::TextureRef GearCard::art(const Game& g, const std::string& key) {
  return UILib::ui_tex(g.gear_info(key).art);
}

// Meant for one call per panel, because it adds a row without removing an earlier one.
eng::VBoxContainer* GearCard::fill(eng::PanelContainer* panel, const Game& g,
                                   const std::string& key, const char* gap, int title_size) {
  const auto& rec = g.gear_info(key);
  // Checked before the panel is touched, so a refused panel keeps its look and children.
  if (!panel || !rec.found()) return nullptr;
  const auto& rar = Game::RARITIES[rec.rarity];
  // A rarity without a record borrows the colour of the first RARITIES row, so the card still gets
  // a face.
  const eng::Color col = rar.found() ? rar.color : Game::RARITIES.row(0).rec.color;
  auto face = UILib::chunky_style(col, 14, 4);
  face->set_content_margin_all(8);
  panel->add_theme_stylebox_override("panel", face);
  auto* row = panel->add<eng::HBoxContainer>("Row");
  row->set_separation(8);
  row->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* pic = row->add<eng::TextureRect>("Art");
  pic->set_texture(art(g, key));
  pic->set_expand_mode(eng::ExpandMode::IgnoreSize);
  pic->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  pic->set_custom_minimum_size({64, 64});
  pic->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  pic->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* texts = row->add<eng::VBoxContainer>("Texts");
  texts->set_separation(2);
  texts->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  texts->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* title = UILib::put(texts, UILib::outline_label(title_text(g, key, gap), title_size));
  title->set_name("Title");
  title->set_autowrap_mode(eng::AutowrapMode::Word);
  title->set_horizontal_alignment(eng::HAlign::Left);
  title->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* eff = UILib::put(texts, UILib::outline_label(g.gear_effect_text(key), 13, EFFECT_INK));
  eff->set_name("Effect");
  eff->set_autowrap_mode(eng::AutowrapMode::Word);
  eff->set_horizontal_alignment(eng::HAlign::Left);
  eff->set_mouse_filter(eng::MouseFilter::Ignore);
  return texts;
}
