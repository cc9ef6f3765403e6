#include "screens/MiniKitchenScreen.h"

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "ui/UILib.h"

void MiniKitchenScreen::_build_body(eng::VBoxContainer* body) {
  MinigameScreen::_build_body(body);
  std::unique_ptr<eng::Button> step = UILib::big_button("CHOP!", eng::Color::hex("ff8c42"), 30);
  step->set_name("StepButton");
  step->pressed.connect([this] { _tap_step(); }, this);
  body->add_child(std::move(step));
}

void MiniKitchenScreen::_start_try() {
  steps_ = 0;
  MinigameScreen::_start_try();
}

void MiniKitchenScreen::_tap_step() {
  if (try_running()) ++steps_;
}

void MiniKitchenScreen::_skip_run() {
  if (!try_running()) return;
  _settle();
}

void MiniKitchenScreen::_settle() {
  UILib::show_rewards(this, "KITCHEN CLOSED", {"Steps cooked: " + std::to_string(steps_)});
  _end_try();
}
