// Push buttons: a caption and an optional icon over one of five faces (style boxes "normal",
// "hover", "pressed", "disabled", and "focus" drawn over the face while focused), with caption
// colours per state ("font_color", "font_hover_color", "font_pressed_color",
// "font_hover_pressed_color", "font_disabled_color", "font_focus_color"), an outline
// ("outline_size", "font_outline_color"), and icon constants "h_separation" (icon to caption,
// px) and "icon_max_width" (px, 0 = no limit).
//
// A press fires on release inside the button (`pressed`), after `button_down` on the press and
// `button_up` on the release; toggle buttons flip `button_pressed` and emit `toggled`. A press
// that is taken away (a scroll takes the drag, the button is disabled or hidden) ends with
// `button_up` and does not fire. The caption sits in the current face's content rectangle, so
// faces with different margins move it (a pressed key's caption sinks).
//
// Buttons take no keyboard focus by default (a touch game has no use for focus rings).
#pragma once
#include "engine/Control.h"
#include "engine/Font.h"

namespace eng {

enum class ButtonDrawMode : uint8_t { Normal, Hover, Pressed, HoverPressed, Disabled };
enum class ActionMode : uint8_t { ButtonPress, ButtonRelease };

class Button : public Control {
 public:
  explicit Button(std::string name = {});
  /// A button with a name and a caption.
  Button(std::string name, std::string text);
  const char* kind() const override { return "Button"; }
  std::span<const char* const> theme_type_chain() const override;

  const std::string& text() const { return text_; }
  void set_text(std::string t);
  const std::shared_ptr<Texture>& icon() const { return icon_; }
  void set_icon(std::shared_ptr<Texture> t);
  /// No face is painted (the caption and icon still are).
  bool flat() const { return flat_; }
  void set_flat(bool on);
  /// Caption alignment within the space left by the icon.
  HAlign alignment() const { return align_; }
  void set_alignment(HAlign a);
  /// Where the icon sits: left, centre or right (horizontal) ...
  HAlign icon_alignment() const { return icon_align_; }
  void set_icon_alignment(HAlign a);
  /// ... and top, centre or bottom (vertical; top and bottom stack it over / under the caption).
  VAlign vertical_icon_alignment() const { return icon_valign_; }
  void set_vertical_icon_alignment(VAlign a);
  /// The icon scales to fit the space left by the caption (keeping its aspect).
  bool expand_icon() const { return expand_icon_; }
  void set_expand_icon(bool on);
  /// Clip the caption to the button; it then needs no width.
  bool clip_text() const { return clip_text_; }
  void set_clip_text(bool on);

  bool disabled() const { return disabled_; }
  /// Disabling during a press cancels it.
  void set_disabled(bool on);
  bool toggle_mode() const { return toggle_mode_; }
  void set_toggle_mode(bool on);
  /// The toggled state (toggle buttons).
  bool button_pressed() const { return pressed_; }
  /// Sets the toggled state; emits `toggled` when it changes (toggle buttons only).
  void set_pressed(bool on);
  void set_pressed_no_signal(bool on);
  /// The finger or mouse is down on the button right now.
  bool is_pressing() const { return pressing_; }
  ActionMode action_mode() const { return action_mode_; }
  void set_action_mode(ActionMode m) { action_mode_ = m; }
  /// The face drawn now.
  ButtonDrawMode draw_mode() const;
  /// The style box of a state as drawn (override, else theme).
  std::shared_ptr<StyleBox> face_for(ButtonDrawMode m) const;
  /// The caption colour of a state as drawn.
  Color caption_color_for(ButtonDrawMode m) const;

  /// Shortcut for the "font_size" override.
  void set_font_size(int px) { add_theme_font_size_override("font_size", px); }
  int font_size() const { return get_theme_font_size("font_size"); }
  const ShapedText& shaped() const;

  /// Fires on release inside (or on press, with ActionMode::ButtonPress).
  Signal<> pressed;
  Signal<> button_down;
  Signal<> button_up;
  Signal<bool> toggled;

  Vec2 _get_minimum_size() const override;
  void _gui_input(const InputEvent& ev) override;
  void _pointer_cancelled() override;
  void describe(NodeDescription& d) const override;

 protected:
  void _draw_builtin() override;
  void _hover_changed() override { queue_redraw(); }
  void _theme_changed() override;
  void _visibility_changed() override;
  /// Room for a check indicator (check boxes), px; zero for push buttons.
  virtual Vec2 _indicator_size() const { return {}; }
  /// The indicator sits at the right end (check buttons) instead of the left.
  virtual bool _indicator_on_right() const { return false; }
  /// Draws the indicator into `r` (local px).
  virtual void _draw_indicator(Rect2 r) {}
  /// Called when the button fires, before `pressed` is emitted.
  virtual void _on_pressed() {}

 private:
  void _sync() const;
  void _fire();
  void _end_press(bool fire);
  Vec2 _icon_draw_size(Rect2 content, Vec2 text_size) const;
  Vec2 _content_min() const;

  std::string text_;
  std::shared_ptr<Texture> icon_;
  bool flat_ = false;
  HAlign align_ = HAlign::Center;
  HAlign icon_align_ = HAlign::Left;
  VAlign icon_valign_ = VAlign::Center;
  bool expand_icon_ = false;
  bool clip_text_ = false;
  bool disabled_ = false;
  bool toggle_mode_ = false;
  bool pressed_ = false;
  bool pressing_ = false;
  bool inside_ = false;
  int press_pointer_ = 0;
  ActionMode action_mode_ = ActionMode::ButtonRelease;
  mutable ShapedText shaped_;
  mutable bool dirty_ = true;
};

}  // namespace eng
