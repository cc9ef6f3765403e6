#include "screens/ModeMenu.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/ScrollContainer.h"
#include "game/Game.h"
#include "screens/Screen.h"
#include "ui/UILib.h"

void ModeMenu::open(const std::string& key) {
  if (ShellApi* s = ShellApi::find()) s->show_screen(key);
}

std::unique_ptr<eng::Button> ModeMenu::banner(const Row& row) {
  std::function<void()> cb = row.on_press;
  if (!cb) {
    std::string key = row.key;
    cb = [key] { open(key); };
  }
  std::unique_ptr<eng::Button> b = UILib::mode_banner(row.title, row.sub, row.color, row.art, cb);
  b->set_name("Banner" + (row.key.empty() ? row.title : row.key));
  Game* g = Game::get();
  if (!g || row.key.empty()) return b;
  if (g->mode_disabled(row.key)) b->hide();
  if (g->is_fresh(row.key)) {
    std::unique_ptr<eng::Label> nw = UILib::outline_label("NEW!", 22, eng::Color::hex("ffd21e"));
    nw->set_name("NewMark");
    nw->set_mouse_filter(eng::MouseFilter::Ignore);
    nw->set_anchors_preset(eng::PRESET_TOP_RIGHT);
    nw->set_offsets(-150, -16, -40, 24);
    nw->set_rotation(0.18);
    b->add_child(std::move(nw));
  }
  const auto& lock = Game::MODE_LOCKS[row.key];
  if (lock.found() && g->mode_locked(row.key)) {
    b->set_modulate(eng::Color{0.62f, 0.62f, 0.70f, 1});
    char buf[48];
    std::snprintf(buf, sizeof buf, "\xF0\x9F\x94\x92 Lv %d", lock.level);
    std::unique_ptr<eng::Label> lk = UILib::outline_label(buf, 22);
    lk->set_name("LockMark");
    lk->set_mouse_filter(eng::MouseFilter::Ignore);
    lk->set_anchors_preset(eng::PRESET_CENTER_RIGHT);
    lk->set_offsets(-260, -24, -116, 24);
    b->add_child(std::move(lk));
  }
  return b;
}

eng::VBoxContainer* ModeMenu::build(eng::Control* parent, const std::vector<Row>& rows) {
  auto* scroll = parent->add<eng::ScrollContainer>("Scroll");
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  scroll->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(scroll);
  auto* list = scroll->add<eng::VBoxContainer>("List");
  list->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  list->set_separation(14);
  for (const Row& r : rows) list->add_child(banner(r));
  return list;
}
