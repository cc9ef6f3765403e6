// The shell with the gear screens: a few owned pieces, pointer gestures delivered to the window,
// and lookups of the inventory's cards, slots and popup.
#pragma once
#include <string>

#include "engine/Button.h"
#include "engine/Input.h"
#include "screens/GearPopup.h"
#include "screens/InventoryScreen.h"
#include "screens/SmithScreen.h"
#include "shell/ShellFixture.h"
#include "ui/DragCard.h"
#include "ui/DropSlot.h"

namespace inventory_test {

struct GearScreens : shell_test::ShellTest {
  void SetUp() override {
    ShellTest::SetUp();
    // Both screens open at level 1 (no lock holds them), so no level-up popup covers them.
    // whisk x1 (E), ladle x3 (D), cleaver x6 (B), chefknife x15 (A, at the top level).
    game->gear = {{"whisk", 1}, {"ladle", 3}, {"cleaver", 6}, {"chefknife", 15}};
  }
  /// Shows a screen and lets it build and lay out.
  void open(const std::string& key) {
    shell->show_screen(key);
    step(2);
    eng::Control::flush_layout();
  }
  void pointer(eng::InputType t, eng::Vec2 at) {
    eng::InputEvent ev;
    ev.type = t;
    ev.position = at;
    ev.pressed = t != eng::InputType::PointerUp;
    ev.touch = true;
    tree->deliver_input(ev);
  }
  /// A finger pressed at `from`, moved in steps to `to` and lifted there.
  void drag(eng::Vec2 from, eng::Vec2 to) {
    eng::Control::flush_layout();
    pointer(eng::InputType::PointerDown, from);
    for (int i = 1; i <= 6; ++i)
      pointer(eng::InputType::PointerMove, from + (to - from) * (i / 6.0));
    pointer(eng::InputType::PointerUp, to);
  }
  void tap(eng::Vec2 at) {
    eng::Control::flush_layout();
    pointer(eng::InputType::PointerDown, at);
    pointer(eng::InputType::PointerUp, at);
  }
  static eng::Vec2 centre(eng::Control* c) { return c->get_global_rect().center(); }

  eng::Node* screen() const { return shell->current_screen(); }
  DragCard* card(const std::string& key) const {
    return dynamic_cast<DragCard*>(find(screen(), [&](eng::Node* n) {
      auto* c = dynamic_cast<DragCard*>(n);
      return c && c->gear_key == key;
    }));
  }
  DropSlot* slot(int i) const {
    return dynamic_cast<DropSlot*>(find(screen(), [&](eng::Node* n) {
      auto* s = dynamic_cast<DropSlot*>(n);
      return s && s->slot_index == i;
    }));
  }
  GearPopup* popup() const {
    return dynamic_cast<GearPopup*>(
        find(tree->root(), [](eng::Node* n) { return dynamic_cast<GearPopup*>(n) != nullptr; }));
  }
  eng::Button* button(eng::Node* root, const std::string& name) const {
    return dynamic_cast<eng::Button*>(find(
        root, [&](eng::Node* n) { return n->name() == name && dynamic_cast<eng::Button*>(n); }));
  }
};

}  // namespace inventory_test
