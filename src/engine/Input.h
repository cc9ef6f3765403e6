// Input events in canvas coordinates: mouse and touch arrive as one stream of pointer events.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace eng {

enum class InputType : uint8_t {
  PointerDown,  ///< a finger or the left mouse button went down
  PointerMove,  ///< the pointer moved (pressed or not)
  PointerUp,    ///< the finger lifted or the button was released
  Wheel,        ///< mouse wheel: delta.y in notches (positive = away from the user)
  Back,         ///< the platform's back request (Android back, Escape)
  Close,        ///< the platform's close request
  Text,         ///< typed text (UTF-8 in `text`), for the focused text field
  Key,          ///< an editing key (`key`), for the focused text field
};

/// Editing keys delivered as InputType::Key (for text fields).
enum class EditKey : uint8_t { None, Backspace, Delete, Left, Right, Home, End, Enter };

struct InputEvent {
  InputType type = InputType::PointerMove;
  /// Canvas px.
  Vec2 position;
  /// Movement since the last event of this pointer (canvas px), or wheel notches.
  Vec2 delta;
  /// Which pointer (0 for the mouse and the first finger).
  int pointer = 0;
  /// Whether the pointer is held down (for moves).
  bool pressed = false;
  /// A finger rather than a mouse (a lifted finger hovers nothing).
  bool touch = false;
  /// Set by the GUI dispatcher when a control took the event.
  mutable bool handled = false;
  /// Typed text (Text events).
  std::string text;
  /// The key (Key events).
  EditKey key = EditKey::None;

  bool is_pointer() const {
    return type == InputType::PointerDown || type == InputType::PointerMove ||
           type == InputType::PointerUp;
  }
};

}  // namespace eng
