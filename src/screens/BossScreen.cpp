#include "screens/BossScreen.h"

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "game/Game.h"
#include "screens/ModeMenu.h"
#include "ui/UILib.h"

void BossScreen::_build_body(eng::VBoxContainer* body) {
  struct Pick {
    const char* id;
    const char* label;
    const char* color;
  };
  for (Pick p :
       {Pick{"grumbo", "Call Grumbo", "f26d8d"}, Pick{"dragon", "Call the Dragon", "f0703a"}}) {
    std::unique_ptr<eng::Button> b = UILib::big_button(p.label, eng::Color::hex(p.color), 30);
    b->set_name(std::string("Call_") + p.id);
    std::string id = p.id;
    b->pressed.connect(
        [id] {
          if (Game* g = Game::get()) g->boss_requested = id;
          ModeMenu::open("battle");
        },
        this);
    body->add_child(std::move(b));
  }
}
