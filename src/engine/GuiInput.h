// The GUI's input router: one per scene tree (the tree owns it, `SceneTree::gui()`), installed
// as that tree's `gui_dispatch`. It hit-tests pointer events from the topmost layer down
// (reverse draw order), honours pointer filters, keeps each pointer's press on the control that
// took it (capture), tracks hover, focus, tooltips, and drag and drop between controls, and
// routes text and key events to the focused control. Everything it remembers (presses, hover,
// focus, the running drag, the tooltip) belongs to its tree: two trees in one process never
// see each other's input.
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

  /// The router of `tree`: made by the tree itself, which it must not outlive.
  explicit GuiInput(SceneTree& tree);
  ~GuiInput();
  GuiInput(const GuiInput&) = delete;
  GuiInput& operator=(const GuiInput&) = delete;

  /// The dispatcher: answers true when a control took the event.
  bool dispatch(const InputEvent& ev);
  /// The topmost control under a canvas point that takes pointer events (nullptr: none).
  Control* control_at(Vec2 canvas_point);

  /// Marks the event being delivered as taken.
  void accept();
  bool accepted() const;
  /// A number that grows with every dispatched event (to tell events apart).
  uint64_t event_serial() const;

  /// The control holding pointer `pointer`'s press (nullptr: none).
  Control* capture(int pointer = 0) const;
  bool has_capture(const Control* c) const;
  /// Drops pointer `pointer`'s press: the holder and its ancestors get _pointer_cancelled.
  void cancel_pointer(int pointer = 0);
  /// The innermost hovered control.
  Control* hovered() const;

  Control* focused() const;
  /// Gives keyboard focus to `c` (nullptr clears it).
  void set_focus(Control* c);
  /// Asked when the focused control wants (true) or no longer wants (false) text input, so
  /// the platform can show its on-screen keyboard.
  std::function<void(bool)> text_input_hook;

  /// Used by Control::set_drag_preview during _get_drag_data.
  void set_drag_preview(std::unique_ptr<Control> preview);
  bool dragging() const;
  bool drag_successful() const;
  /// The data of the running drag (empty when none).
  const std::any& drag_data() const;

  /// Controls tell the router when they leave the tree or hide.
  void control_exiting(Control* c);
  void control_hidden(Control* c);

  /// Internal: the router's remembered input.
  struct State;

 private:
  std::unique_ptr<State> st_;
};

}  // namespace eng
