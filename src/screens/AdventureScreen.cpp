#include "screens/AdventureScreen.h"

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "game/Game.h"
#include "screens/ModeMenu.h"
#include "ui/UILib.h"

void AdventureScreen::_build_body(eng::VBoxContainer* body) {
  Game* g = game();
  std::string lvl = "Next level: " + std::to_string(g ? g->adventure_level : 1);
  std::unique_ptr<eng::Label> l = UILib::outline_label(lvl, 28);
  l->set_name("NextLevel");
  body->add_child(std::move(l));
  std::unique_ptr<eng::Button> play = UILib::big_button("PLAY", eng::Color::hex("7ec96b"), 32);
  play->set_name("PlayButton");
  play->pressed.connect([] { ModeMenu::open("run"); }, this);
  body->add_child(std::move(play));
}
