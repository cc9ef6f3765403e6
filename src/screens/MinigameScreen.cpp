/*
 * Gives a minigame screen a status line and, if it takes the lock, buttons that start and end a
 * try. The running state is not stored: it is worked out from the key in `Game` and the static id
 * of the screen that locked last, so clearing the key elsewhere ends the try here too.
 */
#include "screens/MinigameScreen.h"

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "game/Game.h"
#include "ui/UILib.h"

uint64_t MinigameScreen::lock_owner_ = 0;

MinigameScreen::MinigameScreen(Game& g, std::string key, std::string title, bool takes_lock)
    : TitledScreen(g, std::move(title), ""), key_(std::move(key)), takes_lock_(takes_lock) {}

bool MinigameScreen::try_running() const {
  Game* g = game();
  // The key alone is not enough, since two instances can share it while a screen is being rebuilt;
  // the id tells them apart.
  return g && g->minigame_active == key_ && lock_owner_ == id();
}

void MinigameScreen::_build_body(eng::VBoxContainer* body) {
  std::unique_ptr<eng::Label> status = UILib::outline_label("", 26);
  status->set_name("Status");
  body->add_child(std::move(status));
  if (takes_lock_) {
    std::unique_ptr<eng::Button> play = UILib::big_button("PLAY", eng::Color::hex("7ec96b"), 30);
    play->set_name("PlayButton");
    play->pressed.connect([this] { _start_try(); }, this);
    body->add_child(std::move(play));
    std::unique_ptr<eng::Button> fin = UILib::big_button("FINISH", UILib::GOLD, 30);
    fin->set_name("FinishButton");
    fin->pressed.connect([this] { _end_try(); }, this);
    body->add_child(std::move(fin));
  }
  _show_status();
}

void MinigameScreen::_start_try() {
  Game* g = game();
  // Refuses while any key holds the lock, including this screen's own, so a second press cannot
  // restart a try.
  if (!g || !takes_lock_ || !g->minigame_active.empty()) return;
  g->minigame_active = key_;
  lock_owner_ = id();
  _show_status();
}

void MinigameScreen::_end_try() {
  Game* g = game();
  if (g && try_running()) g->minigame_active.clear();
  _show_status();
}

void MinigameScreen::_show_status() {
  auto* l = dynamic_cast<eng::Label*>(find_child("Status", true));
  if (!l) return;
  if (!takes_lock_)
    l->set_text("The dig site opens soon!");
  else
    l->set_text(try_running() ? "A try is running!" : "Ready for a try?");
}

void MinigameScreen::_exit_tree() {
  // The lock never outlives its game.
  Game* g = game();
  if (g && try_running()) g->minigame_active.clear();
  TitledScreen::_exit_tree();
}
