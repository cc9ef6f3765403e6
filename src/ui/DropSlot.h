// DropSlot: one of the four equipment slots; it takes a dragged DragCard.
//
// It accepts a drop only when the payload is a GearPayload holding "gear_key"; anything else is
// refused while it is dragged over the slot (the slot then shows no welcome). A drop calls
// Game::equip(slot_index, key) and emits `changed`; a press on a filled slot empties it through
// Game::equip(slot_index, "") and emits `changed`; a press on an empty slot does nothing.
// While a drag it would take hovers over it, the slot glows.
//
// A receiver of `changed` that rebuilds the screen holding the slot must do so through the
// deferred queue: the drop is still being delivered to this slot when the signal comes.
#pragma once
#include <any>

#include "engine/PanelContainer.h"
#include "engine/Signal.h"

class Game;

class DropSlot : public eng::PanelContainer {
 public:
  explicit DropSlot(std::string name = "DropSlot");
  const char* kind() const override { return "DropSlot"; }

  /// The slot this control edits (0..3).
  int slot_index = 0;
  /// After the slot was filled or emptied.
  eng::Signal<> changed;

  /// The gear key a payload carries, or "" when the payload is not a gear drag.
  static std::string payload_key(const std::any& data);
  /// True while a drag that this slot would take is over it (the glow is on).
  bool glowing() const { return glow_; }

  bool _can_drop_data(eng::Vec2 at, const std::any& data) const override;
  void _drop_data(eng::Vec2 at, const std::any& data) override;
  void _gui_input(const eng::InputEvent& ev) override;
  void _enter_tree() override;
  void _process(double delta) override;

 private:
  /// The window root's child "Game" of this slot's tree (nullptr when there is none).
  Game* _game() const;
  bool glow_ = false;
};
