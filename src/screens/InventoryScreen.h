// Inventory (screen key "inventory"): everything the player owns at a glance.
//
// One vertical scroll list, top to bottom: the title; the twelve resource cells; the gear cards
// (DragCard: a tap opens the gear popup, a drag carries the piece to a slot); the four
// equipment slots (DropSlot: a drop equips, a press on a filled slot empties it); and the totals
// of the food cards. Every change (a drop, a press on a filled slot, an equip or a sale from the
// popup) asks the shell to show "inventory" again through the deferred queue, so the whole
// screen is built anew from `Game`; the screen keeps no state of its own. The gear popup lives
// on the window root (the back button closes it) and is freed when this screen leaves.
#pragma once
#include <memory>
#include <string>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "screens/Screen.h"

namespace eng {
class VBoxContainer;
class PanelContainer;
}  // namespace eng
class DragCard;
class DropSlot;
class GearPopup;
class Game;

class InventoryScreen : public eng::Control, public Screen {
 public:
  explicit InventoryScreen(Game& g);
  const char* kind() const override { return "InventoryScreen"; }

  /// One resource cell: icon (a path, or "" with a drawn texture) and its text.
  struct ResourceCell {
    std::string icon;
    std::string text;
  };
  /// The twelve cells in order, texts filled from the singleton.
  static std::vector<ResourceCell> resource_cells(const Game& g);
  /// "%d/%d dishes discovered · %d total copies\n(full details in the Cards tab)".
  static std::string food_text(const Game& g);

  /// The card of a gear piece (nullptr for a key without a record).
  std::unique_ptr<DragCard> _gear_card(const std::string& key);
  /// Equipment slot i (0..3).
  std::unique_ptr<DropSlot> _slot(int i);
  /// Opens the gear popup of a piece on the window root (replacing an open one).
  void _gear_popup(const std::string& key);
  /// The open gear popup, or nullptr.
  GearPopup* popup() const;

  void _enter_tree() override;
  void _exit_tree() override;

 private:
  void _build();
  void _build_resources(eng::VBoxContainer* list);
  void _build_gear(eng::VBoxContainer* list);
  void _build_slots(eng::VBoxContainer* list);
  // Shows "inventory" again from the deferred queue (a slot's `changed`).
  void _reshow();
  eng::Ref<GearPopup> popup_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
