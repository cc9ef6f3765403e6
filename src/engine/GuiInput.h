// The GUI's input router: installed as the tree's `gui_dispatch` when the first control
// enters a tree. It hit-tests pointer events from the topmost layer down (reverse draw order),
// honours pointer filters, keeps each pointer's press on the control that took it (capture),
// tracks hover, focus, tooltips, and drag and drop between controls, and routes text and key
// events to the focused control.
//
// Order for a pointer event on a captured gesture: the ancestors of the captured control see it
// first through `_intercept_pointer` (a scroll list taking over a drag); then, once the pointer
// has moved DRAG_THRESHOLD px, the control and its ancestors are asked for drag data; then the
// control gets it, handed on to its parents while filters say Pass.
#pragma once
#include <any>
#include <functional>
#include <memory>

#include "engine/Input.h"

namespace eng {

class Control;
class SceneTree;

class GuiInput {
 public:
  /// Movement in px after which a press may become a drag and drop.
  static constexpr double DRAG_THRESHOLD = 10.0;
  /// Seconds the pointer rests on a control before its tooltip shows.
  static constexpr double TOOLTIP_DELAY = 0.6;
  /// Draw layer of the drag preview and of tooltips (above every game layer). The layer node,
  /// "GuiTopLayer", is made on first use as the window root's first child.
  static constexpr int TOP_LAYER = 128;

  /// Installs the router on `tree` (once per tree); called by controls entering it.
  static void ensure(SceneTree* tree);
  /// The dispatcher: answers true when a control took the event.
  static bool dispatch(const InputEvent& ev);
  /// The topmost control under a canvas point that takes pointer events (nullptr: none).
  static Control* control_at(Vec2 canvas_point);

  /// Marks the event being delivered as taken.
  static void accept();
  static bool accepted();
  /// A number that grows with every dispatched event (to tell events apart).
  static uint64_t event_serial();

  /// The control holding pointer `pointer`'s press (nullptr: none).
  static Control* capture(int pointer = 0);
  static bool has_capture(const Control* c);
  /// Drops pointer `pointer`'s press: the holder and its ancestors get _pointer_cancelled.
  static void cancel_pointer(int pointer = 0);
  /// The innermost hovered control.
  static Control* hovered();

  static Control* focused();
  /// Gives keyboard focus to `c` (nullptr clears it).
  static void set_focus(Control* c);
  /// Asked when the focused control wants (true) or no longer wants (false) text input, so
  /// the platform can show its on-screen keyboard.
  static std::function<void(bool)> text_input_hook;

  /// Used by Control::set_drag_preview during _get_drag_data.
  static void set_drag_preview(std::unique_ptr<Control> preview);
  static bool dragging();
  static bool drag_successful();
  /// The data of the running drag (empty when none).
  static const std::any& drag_data();

  /// Controls tell the router when they leave the tree or hide.
  static void control_exiting(Control* c);
  static void control_hidden(Control* c);
  /// Tells every control that themes changed if any theme did since the last check.
  static void check_theme_generation();

  /// Internal: the router's state (one tree at a time).
  struct State;
  static State& _st();
};

}  // namespace eng
