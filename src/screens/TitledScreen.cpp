/*
 * Builds a titled column on first entry and hands it to `_build_body`, which a subclass may
 * override. The build waits for `_enter_tree` because a virtual call from the constructor would
 * not reach the subclass. The node named "Column" doubles as the mark that the build is done.
 */
#include "screens/TitledScreen.h"

#include "engine/BoxContainer.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/StyleBoxFlat.h"
#include "game/Game.h"
#include "ui/UILib.h"

TitledScreen::TitledScreen(Game& g, std::string title, std::string note, bool scroll)
    : title_(std::move(title)), note_(std::move(note)), scroll_(scroll), g_(g) {}

eng::VBoxContainer* TitledScreen::column() const {
  return dynamic_cast<eng::VBoxContainer*>(find_child("Column"));
}

void TitledScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_h_size_flags(eng::SIZE_EXPAND_FILL);
  set_v_size_flags(eng::SIZE_EXPAND_FILL);
  if (column()) return;  // re-entering after a move keeps what was built
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(14);
  std::unique_ptr<eng::Label> t = UILib::outline_label(title_, 40);
  // Named before the move, since `t` is empty afterwards.
  t->set_name("Title");
  col->add_child(std::move(t));
  _build_body(col);
}

void TitledScreen::_exit_tree() {}

void TitledScreen::_build_body(eng::VBoxContainer* body) {
  // An empty note leaves just the title, with no empty card under it.
  if (note_.empty()) return;
  // `host` is where the card goes: the body itself, or the list inside the scroll container when
  // `scroll_` is set.
  eng::Control* host = body;
  if (scroll_) {
    auto* scroll = body->add<eng::ScrollContainer>("Scroll");
    scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
    UILib::style_scroll(scroll);
    auto* list = scroll->add<eng::VBoxContainer>("List");
    list->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    host = list;
  }
  auto* card = host->add<eng::PanelContainer>("Card");
  card->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::BG, 22, 5));
  std::unique_ptr<eng::Label> l = UILib::outline_label(note_, 24);
  l->set_name("Note");
  // Wrapping lets a long note grow downward instead of widening the card.
  l->set_autowrap_mode(eng::AutowrapMode::Word);
  card->add_child(std::move(l));
}
