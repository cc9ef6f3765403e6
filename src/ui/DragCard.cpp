/*
 * Turns a press on the card into either a drag or a tap. pressed_ links the calls: a press sets
 * it, and the start of a drag, a cancel or the release clears it, so a release is a tap only while
 * its press still stands.
 */
#include "ui/DragCard.h"

#include "engine/GuiInput.h"
#include "engine/Node.h"

DragCard::DragCard(std::string name) : eng::PanelContainer(std::move(name)) {
  set_mouse_filter(eng::MouseFilter::Stop);
}

std::any DragCard::_get_drag_data(eng::Vec2 at) {
  // Leaves pressed_ as it is, so a card without a key can still be tapped.
  if (gear_key.empty()) return {};
  pressed_ = false;  // a drag is no tap
  std::unique_ptr<eng::Control> pv;
  if (make_preview) pv = make_preview();
  if (!pv) {
    auto plain = std::make_unique<eng::PanelContainer>("Preview");
    if (auto sb = get_theme_stylebox("panel")) plain->add_theme_stylebox_override("panel", sb);
    pv = std::move(plain);
  }
  pv->set_name("DragPreview");
  pv->set_custom_minimum_size(size());
  pv->set_size(size());
  pv->set_modulate({1, 1, 1, PREVIEW_ALPHA});
  pv->set_position(eng::Vec2{0, 0} - at);  // held where the finger grabbed the card
  set_drag_preview(std::move(pv));
  return payload();
}

void DragCard::_gui_input(const eng::InputEvent& ev) {
  if (ev.type == eng::InputType::PointerDown) {
    pressed_ = true;
    accept_event();
  } else if (ev.type == eng::InputType::PointerUp) {
    // A finger that slid off the card before the release makes no tap.
    const bool tap = pressed_ && has_point(ev.position);
    pressed_ = false;
    accept_event();
    if (tap && on_tap) on_tap(gear_key);  // may open a popup; nothing here runs after it
  }
}

void DragCard::_pointer_cancelled() {
  pressed_ = false;
}
