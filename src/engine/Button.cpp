/*
 * Turns pointer events into press, toggle and fire signals, and works out the button's size, face
 * and caption. A press starts in the input handler and ends in one shared routine, whether by
 * release, cancel, disabling or hiding, and that routine decides if the button fires. Signals run
 * handlers that may free the button, so the firing code holds a node reference and checks it
 * between steps. The caption is shaped lazily: changes mark it dirty, and the next measurement or
 * draw rebuilds it.
 */
#include "engine/Button.h"

#include <cmath>

#include "engine/GuiInput.h"
#include "engine/Texture.h"
#include "engine/Theme.h"

namespace eng {

Button::Button(std::string name) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::Stop);
}

Button::Button(std::string name, std::string text) : Button(std::move(name)) {
  text_ = std::move(text);
}

std::span<const char* const> Button::theme_type_chain() const {
  static const char* const chain[] = {"Button"};
  return chain;
}

void Button::set_text(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  dirty_ = true;
  update_minimum_size();
  queue_redraw();
}

void Button::set_icon(std::shared_ptr<Texture> t) {
  if (t == icon_) return;
  icon_ = std::move(t);
  update_minimum_size();
  queue_redraw();
}

void Button::set_flat(bool on) {
  flat_ = on;
  queue_redraw();
}

void Button::set_alignment(HAlign a) {
  align_ = a;
  dirty_ = true;
  queue_redraw();
}

void Button::set_icon_alignment(HAlign a) {
  icon_align_ = a;
  update_minimum_size();
  queue_redraw();
}

void Button::set_vertical_icon_alignment(VAlign a) {
  icon_valign_ = a;
  update_minimum_size();
  queue_redraw();
}

void Button::set_expand_icon(bool on) {
  expand_icon_ = on;
  update_minimum_size();
  queue_redraw();
}

void Button::set_clip_text(bool on) {
  clip_text_ = on;
  set_clip_contents(on);
  update_minimum_size();
  queue_redraw();
}

void Button::set_disabled(bool on) {
  if (on == disabled_) return;
  disabled_ = on;
  // The flag is already set here, so the cancelled press sends button_up but cannot fire.
  if (on && pressing_) _end_press(false);
  queue_redraw();
}

void Button::set_toggle_mode(bool on) {
  toggle_mode_ = on;
  // Leaving toggle mode drops the toggled state without emitting toggled.
  if (!on) pressed_ = false;
  queue_redraw();
}

void Button::set_pressed(bool on) {
  if (!toggle_mode_ || on == pressed_) return;
  pressed_ = on;
  queue_redraw();
  toggled.emit(on);
}

void Button::set_pressed_no_signal(bool on) {
  if (!toggle_mode_) return;
  pressed_ = on;
  queue_redraw();
}

void Button::_theme_changed() {
  dirty_ = true;
  Control::_theme_changed();
}

void Button::_visibility_changed() {
  Control::_visibility_changed();
  if (!visible() && pressing_) _end_press(false);
}

ButtonDrawMode Button::draw_mode() const {
  if (disabled_) return ButtonDrawMode::Disabled;
  // A press dragged off the button stops looking pressed, and hover is ruled out while pressing,
  // so a plain button shows Normal until the pointer returns.
  if (pressing_ && inside_) return ButtonDrawMode::Pressed;
  if (toggle_mode_ && pressed_)
    return is_hovered() ? ButtonDrawMode::HoverPressed : ButtonDrawMode::Pressed;
  if (is_hovered() && !pressing_) return ButtonDrawMode::Hover;
  return ButtonDrawMode::Normal;
}

namespace {

// A state that the caller left unset falls back to a related state the caller did set, so a
// button given only some faces never shows the theme's look in the others.
std::shared_ptr<StyleBox> face_with_fallback(const Button& b,
                                             std::initializer_list<const char*> names) {
  // Overrides are tried in the order given, and with none set the first name is looked up as
  // usual. With only a pressed override, HoverPressed finds no hover_pressed and takes pressed.
  // The list must not be empty.
  for (const char* n : names)
    if (b.has_theme_stylebox_override(n)) return b.get_theme_stylebox(n);
  return b.get_theme_stylebox(*names.begin());
}

Color color_with_fallback(const Button& b, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (b.has_theme_color_override(n)) return b.get_theme_color(n);
  return b.get_theme_color(*names.begin());
}

}  // namespace

std::shared_ptr<StyleBox> Button::face_for(ButtonDrawMode m) const {
  switch (m) {
    case ButtonDrawMode::Normal:
      return get_theme_stylebox("normal");
    case ButtonDrawMode::Hover:
      return face_with_fallback(*this, {"hover", "normal"});
    case ButtonDrawMode::Pressed:
      return face_with_fallback(*this, {"pressed", "normal"});
    case ButtonDrawMode::HoverPressed:
      return face_with_fallback(*this, {"hover_pressed", "pressed", "normal"});
    case ButtonDrawMode::Disabled:
      return face_with_fallback(*this, {"disabled", "normal"});
  }
  return get_theme_stylebox("normal");
}

Color Button::caption_color_for(ButtonDrawMode m) const {
  switch (m) {
    case ButtonDrawMode::Normal:
      // The focus colour replaces only the Normal one; hovered, pressed and disabled captions keep
      // their own colours while focused.
      if (has_focus()) return color_with_fallback(*this, {"font_focus_color", "font_color"});
      return get_theme_color("font_color");
    case ButtonDrawMode::Hover:
      return color_with_fallback(*this, {"font_hover_color", "font_color"});
    case ButtonDrawMode::Pressed:
      return color_with_fallback(*this, {"font_pressed_color", "font_color"});
    case ButtonDrawMode::HoverPressed:
      return color_with_fallback(*this,
                                 {"font_hover_pressed_color", "font_pressed_color", "font_color"});
    case ButtonDrawMode::Disabled:
      return get_theme_color("font_disabled_color");
  }
  return get_theme_color("font_color");
}

// Const so that measuring can trigger it, which is why the shaped text and the dirty flag are
// mutable. While the flag is clear, the last shaped result stands.
void Button::_sync() const {
  if (!dirty_) return;
  dirty_ = false;
  shaped_.set_font(get_theme_font("font"));
  shaped_.set_size(get_theme_font_size("font_size"));
  shaped_.set_outline_size(static_cast<int>(get_theme_constant("outline_size")));
  shaped_.set_align(align_);
  shaped_.set_text(text_);
}

const ShapedText& Button::shaped() const {
  _sync();
  return shaped_;
}

// Size the icon is drawn at, zero when there is none. A 64x32 icon expanding in a 100x40 content
// area beside a 40 px wide caption with a 4 px gap has 56x40 left, so it scales by 0.875 to 56x28.
// An icon centred both ways shares the area with the caption and gives up no room to it.
Vec2 Button::_icon_draw_size(Rect2 content, Vec2 t) const {
  if (!icon_ || icon_->width() <= 0 || icon_->height() <= 0) return {};
  Vec2 n = icon_->size();
  Vec2 s = n;
  double sep = text_.empty() ? 0 : get_theme_constant("h_separation");
  if (expand_icon_) {
    double aw = content.size.x, ah = content.size.y;
    bool stacked = icon_valign_ != VAlign::Center;
    if (!text_.empty()) {
      if (stacked)
        ah -= t.y + sep;
      else if (icon_align_ != HAlign::Center)
        aw -= t.x + sep;
    }
    double k = std::min(std::max(0.0, aw) / n.x, std::max(0.0, ah) / n.y);
    s = n * k;
  }
  double mw = get_theme_constant("icon_max_width");
  // The limit scales both sides, so the aspect is kept: 56x28 under a limit of 28 becomes 28x14.
  if (mw > 0 && s.x > mw) s = s * (mw / s.x);
  return s;
}

Vec2 Button::_content_min() const {
  Vec2 t = text_.empty() ? Vec2{} : shaped().size();
  t = {std::ceil(t.x), std::ceil(t.y)};
  // The height stays, so a clipped caption still reserves its line.
  if (clip_text_) t.x = 0;
  Vec2 c = t;
  // An expanding icon adds nothing to the minimum, because it takes its size from whatever room
  // the button gets.
  if (icon_ && !expand_icon_) {
    Vec2 is = _icon_draw_size({}, t);
    is = {std::ceil(is.x), std::ceil(is.y)};
    double sep = text_.empty() ? 0 : get_theme_constant("h_separation");
    if (icon_valign_ != VAlign::Center)
      c = {std::max(t.x, is.x), t.y + sep + is.y};
    else if (icon_align_ == HAlign::Center)
      c = {std::max(t.x, is.x), std::max(t.y, is.y)};
    else
      c = {t.x + sep + is.x, std::max(t.y, is.y)};
  }
  Vec2 ind = _indicator_size();
  if (ind.x > 0) {
    double sep = get_theme_constant("h_separation");
    c.x += ind.x + (c.x > 0 ? sep : 0);
    c.y = std::max(c.y, ind.y);
  }
  return c;
}

Vec2 Button::_get_minimum_size() const {
  // Room for the largest face, so the caption fits in every state.
  Vec2 face;
  for (ButtonDrawMode m : {ButtonDrawMode::Normal, ButtonDrawMode::Hover, ButtonDrawMode::Pressed,
                           ButtonDrawMode::Disabled}) {
    Vec2 fm = face_for(m)->get_minimum_size();
    face = {std::max(face.x, fm.x), std::max(face.y, fm.y)};
  }
  return _content_min() + face;
}

void Button::_draw_builtin() {
  ButtonDrawMode mode = draw_mode();
  auto face = face_for(mode);
  Rect2 rect{{0, 0}, size()};
  // A flat button skips only the painting; the face's margins still place the content below.
  if (!flat_) face->draw(*this, rect);
  if (has_focus()) get_theme_stylebox("focus")->draw(*this, rect);
  Rect2 content = face->content_rect(rect);

  Vec2 ind = _indicator_size();
  // The indicator takes its strip first, and the icon and caption are laid out in what remains.
  if (ind.x > 0) {
    double sep = get_theme_constant("h_separation");
    double y = content.position.y + std::round((content.size.y - ind.y) * 0.5);
    if (_indicator_on_right()) {
      _draw_indicator({content.end().x - ind.x, y, ind.x, ind.y});
      content.size.x -= ind.x + sep;
    } else {
      _draw_indicator({content.position.x, y, ind.x, ind.y});
      content.position.x += ind.x + sep;
      content.size.x -= ind.x + sep;
    }
  }

  Vec2 t = text_.empty() ? Vec2{} : shaped().size();
  Rect2 text_area = content;
  if (icon_) {
    Vec2 is = _icon_draw_size(content, t);
    double sep = text_.empty() ? 0 : get_theme_constant("h_separation");
    Vec2 ip;
    auto x_for = [&](double area_x, double area_w) {
      if (icon_align_ == HAlign::Left) return area_x;
      if (icon_align_ == HAlign::Right) return area_x + area_w - is.x;
      return area_x + (area_w - is.x) * 0.5;
    };
    if (icon_valign_ == VAlign::Top) {
      ip = {x_for(content.position.x, content.size.x), content.position.y};
      text_area.position.y += is.y + sep;
      text_area.size.y -= is.y + sep;
    } else if (icon_valign_ == VAlign::Bottom) {
      ip = {x_for(content.position.x, content.size.x), content.end().y - is.y};
      text_area.size.y -= is.y + sep;
    } else {
      ip = {x_for(content.position.x, content.size.x),
            content.position.y + (content.size.y - is.y) * 0.5};
      // An icon centred both ways leaves the text area whole, so the caption is drawn over it.
      if (icon_align_ == HAlign::Left) {
        text_area.position.x += is.x + sep;
        text_area.size.x -= is.x + sep;
      } else if (icon_align_ == HAlign::Right) {
        text_area.size.x -= is.x + sep;
      }
    }
    Color ic =
        disabled_ ? get_theme_color("icon_disabled_color") : get_theme_color("icon_normal_color");
    if (is.x > 0 && is.y > 0)
      draw_texture_rect(icon_, {{std::round(ip.x), std::round(ip.y)}, is}, ic);
  }
  if (!text_.empty()) {
    TextStyle st;
    st.color = caption_color_for(mode);
    st.outline_size = static_cast<int>(get_theme_constant("outline_size"));
    st.outline_color = get_theme_color("font_outline_color");
    double y = text_area.position.y + (text_area.size.y - t.y) * 0.5;
    shaped().draw(*this, {std::round(text_area.position.x), std::round(y)}, st, text_area.size.x);
  }
}

void Button::_fire() {
  // Handlers of toggled, the _on_pressed hook and handlers of pressed run in that order, and the
  // first two may free the button. Toggling comes first so that handlers of pressed already see
  // the new state.
  NodeRef self(this);
  if (toggle_mode_) set_pressed(!pressed_);
  if (!self.valid()) return;
  _on_pressed();
  if (!self.valid()) return;
  pressed.emit();
}

void Button::_end_press(bool fire) {
  if (!pressing_) return;
  // Cleared before the signal, so a handler that disables or hides the button re-enters here and
  // returns at once.
  pressing_ = false;
  NodeRef self(this);
  queue_redraw();
  button_up.emit();
  // disabled_ is read after button_up, so a handler that disables the button there also stops the
  // fire. In ButtonPress mode the firing took place on the press.
  if (fire && self.valid() && !disabled_ && action_mode_ == ActionMode::ButtonRelease) _fire();
}

void Button::_gui_input(const InputEvent& ev) {
  if (!ev.is_pointer()) return;
  if (ev.type == InputType::PointerDown) {
    // A disabled button, or a second finger during a press, swallows the event without starting
    // anything.
    if (disabled_ || pressing_) {
      accept_event();
      return;
    }
    pressing_ = true;
    inside_ = true;
    press_pointer_ = ev.pointer;
    queue_redraw();
    // Accepted before any signal goes out, as a handler may free the button.
    accept_event();
    NodeRef self(this);
    button_down.emit();
    if (self.valid() && action_mode_ == ActionMode::ButtonPress) _fire();
    return;
  }
  // Only the pointer that began the press can move or end it.
  if (!pressing_ || ev.pointer != press_pointer_) return;
  if (ev.type == InputType::PointerMove) {
    bool in = has_point(ev.position);
    if (in != inside_) {
      inside_ = in;
      queue_redraw();
    }
    accept_event();
    return;
  }
  // Release.
  bool fire = has_point(ev.position);
  // The test above uses the release position itself, so a release outside does not fire even if no
  // move came before it.
  accept_event();
  _end_press(fire);
}

void Button::_pointer_cancelled() {
  _end_press(false);
}

void Button::describe(NodeDescription& d) const {
  Control::describe(d);
  d.has_text = true;
  d.text = text_;
}

}  // namespace eng
