// The Story Road and the boss challenge in a running game without a window: the quiet screens'
// fixture (intro skipped, every mode open) plus real presses on the map's nodes.
#pragma once
#include <string>

#include "engine/Control.h"
#include "engine/Input.h"
#include "market/QuietFixture.h"

namespace road_test {

struct RoadTest : quiet_test::QuietTest {
  void SetUp() override {
    QuietTest::SetUp();
    step(2);
    // The shell's take-overs (the level-up card of unlocking every mode) would catch taps.
    while (eng::Node* l = find(shell, [](eng::Node* n) { return n->name() == "SkipLayer"; }))
      l->queue_free();
    step(1);
  }
  /// A pointer going down at a canvas point.
  void press_at(eng::Vec2 at) {
    eng::Control::flush_layout();
    eng::InputEvent down;
    down.type = eng::InputType::PointerDown;
    down.position = at;
    down.pressed = true;
    tree->deliver_input(down);
  }
  /// The pointer lifting at a canvas point.
  void release_at(eng::Vec2 at) {
    eng::InputEvent up;
    up.type = eng::InputType::PointerUp;
    up.position = at;
    tree->deliver_input(up);
  }
  /// The kind of the shown screen ("" when none).
  std::string screen_kind() const {
    eng::Control* s = shell->current_screen();
    return s ? s->kind() : "";
  }
};

}  // namespace road_test
