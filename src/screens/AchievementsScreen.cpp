#include "screens/AchievementsScreen.h"

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "game/Game.h"
#include "ui/UILib.h"

namespace {
struct Tab {
  const char* key;
  const char* label;
};
constexpr Tab TABS[] = {{"quests", "Quests"}, {"daily", "Daily"}, {"achievements", "Awards"}};
}  // namespace

void AchievementsScreen::_build_body(eng::VBoxContainer* body) {
  auto* row = body->add<eng::HBoxContainer>("Tabs");
  row->set_separation(10);
  for (const Tab& t : TABS) {
    std::unique_ptr<eng::Button> b = UILib::big_button(t.label, eng::Color::hex("6aa9d8"), 24);
    b->set_name(std::string("Tab_") + t.key);
    b->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    std::string key = t.key;
    b->pressed.connect(
        [this, key] {
          if (Game* g = game()) g->board_tab = key;
          _show_tab();
        },
        this);
    row->add_child(std::move(b));
  }
  std::unique_ptr<eng::Label> l = UILib::outline_label("", 26);
  l->set_name("TabNote");
  body->add_child(std::move(l));
  _show_tab();
}

void AchievementsScreen::_show_tab() {
  Game* g = game();
  std::string tab = g ? g->board_tab : "quests";
  auto* l = dynamic_cast<eng::Label*>(find_child("TabNote", true));
  if (!l) return;
  const char* label = "Quests";
  for (const Tab& t : TABS)
    if (tab == t.key) label = t.label;
  l->set_text(std::string(label) + ": more to come soon!");
}
