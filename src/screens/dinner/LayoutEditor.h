// The Dinner's floor editor: the pieces on the board are moved, replaced, turned and furnished
// here. A press on a piece starts a drag (it becomes one after DRAG_PX of travel) and shows the
// no-go zones; a released drag moves the piece, replaces what it lands on (or serves a foodie's
// dish onto a table), or sends it back; a tap opens the piece's table menu, and a quick second
// tap turns the long table. Edit mode (the wave banner's edit key) lets all of that happen while
// guests are on the board and offers "+ TABLE" and "+ FOODIE".
//
// The long table's double tap: its first tap waits DOUBLE_TAP_S before opening the dish picker
// (which covers the whole window), so a second tap within that time reaches the board and turns
// the table instead. Every other piece opens its menu at once.
//
// Floor entries are known by their stable id (LayoutIds): the drag, the pending first tap, the
// pickers and the no-go overlay hold the id and look the entry up again when they act.
//
// Parts: PlacementRules (where an entry may stand), ItemPicker (the full-window picker),
// TableMenu (a piece's menu), SpotShop (buying spots, auto-play's build step), EditMode (the
// edit key, the hint and the spot keys).
#pragma once
#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/dinner/EditMode.h"
#include "screens/dinner/FloorHost.h"
#include "screens/dinner/ItemPicker.h"
#include "screens/dinner/PlacementRules.h"
#include "screens/dinner/SpotShop.h"
#include "screens/dinner/TableMenu.h"

namespace eng {
struct InputEvent;
}  // namespace eng

class LayoutEditor {
 public:
  /// Seconds within which a second tap on the long table turns it.
  static constexpr double DOUBLE_TAP_S = 0.45;
  /// Travel in px after which a press on a piece becomes a drag.
  static constexpr double DRAG_PX = 12.0;

  /// `top_b`: the top banner's height, px (edit mode's hint sits under it).
  LayoutEditor(FloorHost host, PlacementRules::Board board, PlacementRules::Measures m,
               double top_b);
  LayoutEditor(const LayoutEditor&) = delete;
  LayoutEditor& operator=(const LayoutEditor&) = delete;

  /// Where entries may stand and what may still be placed.
  PlacementRules& rules() { return rules_; }
  const PlacementRules& rules() const { return rules_; }
  /// The full-window item picker.
  const ItemPicker& picker() const { return picker_; }
  /// The table menu of a floor entry.
  TableMenu& menu() { return menu_; }
  /// Buying spots and auto-play's build step.
  SpotShop& shop() { return shop_; }

  // --- Edit mode -------------------------------------------------------------------------------
  /// True while edit mode is on.
  bool editing() const { return edit_.on(); }
  /// Edit mode on or off (the wave banner's edit key).
  void toggle_edit() { edit_.toggle(); }
  /// Puts the edit key on the board layer at `at` (board px), showing the current mode.
  void build_key(eng::Node2D* layer, eng::Vec2 at) { edit_.build_key(layer, at); }

  // --- Gestures ----------------------------------------------------------------------------------
  /// A touch or mouse event on the play area at board point `pos`. True when the editor took it:
  /// every move and release, and a press on a piece or in edit mode (the board's seat tap
  /// wants the others).
  bool input(const eng::InputEvent& ev, eng::Vec2 pos);
  /// Layout index of the piece under a board point (touch radius), or -1.
  int peg_at(eng::Vec2 pos) const;
  /// A released drag of entry i: move it, replace what it lands on, or go back.
  void drop_piece(int i);
  /// A tap on entry i: the long table's double tap turns it; else its table menu.
  void tap_piece(int i);

  // --- Sending back ------------------------------------------------------------------------------
  /// Sends entry j's pieces back to the Collection and removes it (caller saves and rebuilds).
  void evict(int j);
  /// Empties entry j into the Collection (its table and dishes fly home); the spot stays.
  void clear(int j);

 private:
  /// Flies an item's art from a board point to the shell's Collection tab.
  void _fly_to_collection(eng::Vec2 from, const std::string& art_id);
  /// The no-go overlay while entry i is dragged.
  void _show_place_zones(int i);
  void _hide_place_zones();
  /// A drop that lands on other pieces: each moves to the free place nearest the dragged
  /// piece's old one, else goes home as an empty pad; false (nothing changed) when one can't.
  bool _replace_victims(int i, eng::Vec2 pos);
  /// The dragged piece goes back to where the drag began, with `why` over it.
  void _refuse_drop(eng::Node2D* node, const char* why);

  FloorHost host_;
  PlacementRules rules_;
  ItemPicker picker_;
  TableMenu menu_;
  SpotShop shop_;
  EditMode edit_;

  /// The no-go overlay while a piece is dragged.
  eng::NodeRef place_overlay_;
  /// The drag in progress: floor entry id (0 none), press point, piece point, moved > DRAG_PX.
  int64_t drag_id_ = 0;
  eng::Vec2 drag_start_, drag_origin_;
  bool drag_moved_ = false;
  /// Last tapped entry (its id, 0 none) and when (seconds), for the double tap.
  int64_t last_tap_id_ = 0;
  double last_tap_t_ = 0.0;
  /// Serial of the long table's last first tap: a later tap makes its pending menu stale.
  uint64_t pending_tap_ = 0;
};
