/*
 * Passes drops and presses on to the game as equipment changes and lights up under a fitting drag.
 * The slot keeps no copy of what it holds but asks the game at each press. _can_drop_data()
 * decides both the drop and the glow, so the two agree.
 */
#include "ui/DropSlot.h"

#include "engine/GuiInput.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "ui/DragCard.h"

DropSlot::DropSlot(std::string name) : eng::PanelContainer(std::move(name)) {
  set_mouse_filter(eng::MouseFilter::Stop);
}

std::string DropSlot::payload_key(const std::any& data) {
  // The pointer form of any_cast gives null for another type instead of throwing.
  const auto* p = std::any_cast<GearPayload>(&data);
  if (!p) return {};
  auto it = p->find("gear_key");
  return it == p->end() ? std::string() : it->second;
}

bool DropSlot::_can_drop_data(eng::Vec2, const std::any& data) const {
  const auto* p = std::any_cast<GearPayload>(&data);
  return p && p->count("gear_key") > 0;
}

void DropSlot::_drop_data(eng::Vec2, const std::any& data) {
  if (!_can_drop_data({}, data)) return;
  if (Game* g = Game::get()) g->equip(slot_index, payload_key(data));
  changed.emit();
}

void DropSlot::_gui_input(const eng::InputEvent& ev) {
  if (ev.type != eng::InputType::PointerDown) return;
  accept_event();
  Game* g = Game::get();
  if (!g || g->equipped_at(slot_index).empty()) return;
  g->equip(slot_index, "");
  changed.emit();
}

void DropSlot::_enter_tree() {
  // The glow is found by polling the pointer, so the slot needs frame calls.
  set_process(true);
}

void DropSlot::_process(double) {
  // The glow under a running drag this slot would take.
  bool on = false;
  if (eng::GuiInput* g = gui(); g && g->dragging()) {
    const eng::Vec2 p = tree()->pointer_position();
    on = get_global_rect().has_point(p) && _can_drop_data({}, g->drag_data());
  }
  // The modulate is set only when the glow flips, not on each frame.
  if (on == glow_) return;
  glow_ = on;
  set_self_modulate(on ? eng::Color{1.35f, 1.35f, 1.35f, 1} : eng::Color{1, 1, 1, 1});
}
